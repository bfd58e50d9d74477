#pragma once
// The discounts of a flat as the base-rent dialog opens them ("Slevy a přirážky k základnímu
// nájemnému"), modal: the same list and commands as the child window, without a key of the
// main window. Each stored or removed discount reaches the dialog at once through the shared
// collection.
#include "KVR/rent/frmNajemneSlevy.h"

class frmNajemneSlevyModal : public frmNajemneSlevy {
    Q_OBJECT
public:
    explicit frmNajemneSlevyModal(IMainWindow& Main, QWidget* parent = nullptr);
};
