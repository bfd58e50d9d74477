#include "KVR/technical/frmKlozetDlg.h"

frmKlozetDlg::frmKlozetDlg(QWidget* parent)
    : cDruhDlg({QStringLiteral("frmKlozetDlg"), QStringLiteral("Klozet"), QStringLiteral("cboKlozet"), QString(),
                QStringLiteral("plocha:"), QString(), 202, QStringLiteral("Musí být zvolen typ klozetu !")},
               parent)
{
}
