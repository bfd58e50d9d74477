#include "KVR/technical/frmKoupelna.h"

#include "KVR/technical/frmKoupelnaDlg.h"

frmKoupelna::frmKoupelna(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cDruhEvidence(Main, Agenda,
                    FlatMember(QStringLiteral("frmKoupelna"), QStringLiteral("Koupelna"), QStringLiteral("Koupelna"),
                               {QStringLiteral("Typ koupelny"), QString(), 3000, false}, false),
                    201, false, parent)
{
    setWindowTitle(QStringLiteral("Koupelna"));
}

std::unique_ptr<cEvidenceDialog> frmKoupelna::NewDialog()
{
    return std::make_unique<frmKoupelnaDlg>(this);
}
