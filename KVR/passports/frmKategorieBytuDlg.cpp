/*
 * Hands cKodDlg the labels, the five category choices and the message for a missing choice.
 */
#include "KVR/passports/frmKategorieBytuDlg.h"

// The definition is filled by position, and two neighbouring texts swapped by mistake would still
// compile.
frmKategorieBytuDlg::frmKategorieBytuDlg(QWidget* parent)
    : cKodDlg({QStringLiteral("frmKategorieBytuDlg"), QStringLiteral("Kategorie bytu"), QStringLiteral("cboKategorie"),
               QStringLiteral("Kategorie bytu:"),
               {QStringLiteral("neurčeno"), QStringLiteral("I. kategorie"), QStringLiteral("II. kategorie"),
                QStringLiteral("III. kategorie"), QStringLiteral("IV. kategorie")},
               0, QStringLiteral("Musí být zvolena kategorie bytu !"), QStringLiteral("Kategorie"),
               QStringLiteral("Kategorie")},
              parent)
{
}
