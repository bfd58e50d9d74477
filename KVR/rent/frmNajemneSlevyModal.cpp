/*
 * Runs the discounts window under a name of its own.
 */
#include "KVR/rent/frmNajemneSlevyModal.h"

frmNajemneSlevyModal::frmNajemneSlevyModal(IMainWindow& Main, QWidget* parent)
    : frmNajemneSlevy(Main, QStringLiteral("frmNajemneSlevyModal"), parent)
{
}
