#include "KVR/technical/frmKoupelnaDlg.h"

frmKoupelnaDlg::frmKoupelnaDlg(QWidget* parent)
    : cDruhDlg({QStringLiteral("frmKoupelnaDlg"), QStringLiteral("Koupelna"), QStringLiteral("cboKoupelna"),
                QStringLiteral("Typ bytové koupelny"), QStringLiteral("plocha:"),
                QStringLiteral("Plocha koupelny - pouze informativní charakter"), 201,
                QStringLiteral("Musí být zvolen typ bytové koupelny !")},
               parent)
{
}
