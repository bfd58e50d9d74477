/*
 * Passes its own command name to the otherwise unchanged rooms window.
 */
#include "KVR/passports/frmMistnostiModal.h"

#include "KVR/shell/CommandNames.h"

frmMistnostiModal::frmMistnostiModal(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : frmMistnosti(Main, Agenda, cmd::frmMistnostiModal, parent)
{
}
