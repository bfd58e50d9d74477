#pragma once
// One flat-category record of a flat ("Kategorie bytu").
#include "KVR/passports/cKodDlg.h"

class frmKategorieBytuDlg : public cKodDlg {
    Q_OBJECT
public:
    explicit frmKategorieBytuDlg(QWidget* parent = nullptr);
};
