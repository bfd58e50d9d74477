#include "KVR/technical/frmKoupelna.h"

#include "KVR/shell/CommandNames.h"
#include "KVR/technical/frmKoupelnaDlg.h"

frmKoupelna::frmKoupelna(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cDruhEvidence(Main, Agenda,
                    FlatMember(cmd::frmKoupelna, QStringLiteral("Koupelna"), QStringLiteral("Koupelna"),
                               {QStringLiteral("Typ koupelny"), QString(), 3000, false}, false),
                    201, false, parent)
{
    setWindowTitle(QStringLiteral("Koupelna"));
}

std::unique_ptr<cEvidenceDialog> frmKoupelna::NewDialog()
{
    return std::make_unique<frmKoupelnaDlg>(this);
}
