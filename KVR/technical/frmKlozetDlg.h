#pragma once
// The toilet record of a flat ("Klozet").
#include "KVR/technical/cDruhDlg.h"

class frmKlozetDlg : public cDruhDlg {
    Q_OBJECT
public:
    explicit frmKlozetDlg(QWidget* parent = nullptr);
};
