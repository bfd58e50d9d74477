#pragma once
// The rooms of a flat as the base-rent dialog opens them ("Místnosti"), modal: the same list
// and commands as the child window, without a key of the main window. Each stored or removed
// room reaches the dialog at once through the shared rooms collection.
#include "KVR/passports/frmMistnosti.h"

class frmMistnostiModal : public frmMistnosti {
    Q_OBJECT
public:
    frmMistnostiModal(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
};
