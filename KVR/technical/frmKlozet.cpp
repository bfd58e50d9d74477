#include "KVR/technical/frmKlozet.h"

#include "KVR/shell/CommandNames.h"
#include "KVR/technical/frmKlozetDlg.h"

frmKlozet::frmKlozet(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cDruhEvidence(Main, Agenda,
                    FlatMember(cmd::frmKlozet, QStringLiteral("Klozet"), QStringLiteral("Klozet"),
                               {QStringLiteral("Klozet"), QString(), 3000, false}, false),
                    202, false, parent)
{
    setWindowTitle(QStringLiteral("Klozet"));
}

std::unique_ptr<cEvidenceDialog> frmKlozet::NewDialog()
{
    return std::make_unique<frmKlozetDlg>(this);
}
