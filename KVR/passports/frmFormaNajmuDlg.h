#pragma once
// One form-of-tenancy record of a flat ("Druh nájmu").
#include "KVR/passports/cKodDlg.h"

class frmFormaNajmuDlg : public cKodDlg {
    Q_OBJECT
public:
    explicit frmFormaNajmuDlg(QWidget* parent = nullptr);
};
