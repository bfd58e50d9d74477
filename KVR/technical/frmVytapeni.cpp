/*
 * Sets up the shared record list for the heating of one flat and supplies its dialog. The base
 * asks for that dialog through NewDialog when a record is added or edited.
 */
#include "KVR/technical/frmVytapeni.h"

#include "KVR/session/cAgenda.h"
#include "KVR/shell/CommandNames.h"
#include "KVR/technical/frmVytapeniDlg.h"

frmVytapeni::frmVytapeni(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cDruhEvidence(Main, Agenda,
                    FlatMember(cmd::frmVytapeni, QStringLiteral("Vytápění"), QStringLiteral("Vytapeni"),
                               {QStringLiteral("Vytápění"), QString(), 3000, false}, true),
                    207, true, parent)
{
    setWindowTitle(QStringLiteral("Vytápění"));
}

std::unique_ptr<cEvidenceDialog> frmVytapeni::NewDialog()
{
    // The dialog sums the rooms of this flat, on adding and on editing alike.
    auto dialog = std::make_unique<frmVytapeniDlg>(m_Agenda.DAODataDB(), this);
    // A new dialog starts with ID 0, so without this its "..." button would not sum this flat's
    // rooms.
    dialog->setPasportID(PasportID());
    return dialog;
}
