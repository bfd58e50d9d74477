/*
 * Hands cKodDlg the texts and the four choices for one rent record and adds no behaviour of its
 * own.
 */
#include "KVR/passports/frmFormaNajmuDlg.h"

// The braces fill the base's definition by position, so their order matters.
frmFormaNajmuDlg::frmFormaNajmuDlg(QWidget* parent)
    : cKodDlg({QStringLiteral("frmFormaNajmuDlg"), QStringLiteral("Druh nájmu"), QStringLiteral("cboDruh"),
               QStringLiteral("Druh nájmu:"),
               {QStringLiteral("neurčeno"), QStringLiteral("regulované"), QStringLiteral("věcně usměrňované"),
                QStringLiteral("smluvní (volné)")},
               2, QStringLiteral("Musí být zvolen druh nájemného!"), QStringLiteral("Druh nájmu"), QStringLiteral("Forma")},
              parent)
{
}
