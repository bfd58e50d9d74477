#include "KVR/rent/frmNajemneSlevyModal.h"

frmNajemneSlevyModal::frmNajemneSlevyModal(frmMain& Main, QWidget* parent)
    : frmNajemneSlevy(Main, QStringLiteral("frmNajemneSlevyModal"), parent)
{
}
