#pragma once
// The bathroom record of a flat ("Koupelna").
#include "KVR/technical/cDruhDlg.h"

class frmKoupelnaDlg : public cDruhDlg {
    Q_OBJECT
public:
    explicit frmKoupelnaDlg(QWidget* parent = nullptr);
};
