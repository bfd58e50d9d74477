#include "KVR/passports/frmMistnostiModal.h"

frmMistnostiModal::frmMistnostiModal(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : frmMistnosti(Main, Agenda, QStringLiteral("frmMistnostiModal"), parent)
{
}
