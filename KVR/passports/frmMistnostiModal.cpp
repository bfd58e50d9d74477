#include "KVR/passports/frmMistnostiModal.h"

frmMistnostiModal::frmMistnostiModal(frmMain& Main, cAgenda& Agenda, QWidget* parent)
    : frmMistnosti(Main, Agenda, QStringLiteral("frmMistnostiModal"), parent)
{
}
