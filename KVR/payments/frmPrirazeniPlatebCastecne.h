#pragma once
// "Přiřazení částečných plateb": the two-list layout of the matching window, empty; it holds no
// data and offers no command. Its menu item is hidden at start. While open it is a user of the
// agenda's shared list of persons.
#include "KVR/payments/cPrirazeniOkno.h"

class frmPrirazeniPlatebCastecne : public cPrirazeniOkno {
    Q_OBJECT
public:
    frmPrirazeniPlatebCastecne(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPrirazeniPlatebCastecne() override;

    // Loads nothing.
    void NactiPlatby() { }

private:
    bool m_Registered = false;
};
