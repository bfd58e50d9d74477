#include "KVR/windowparts/cStavDialog.h"

#include <QAbstractButton>
#include <QEvent>

cStavDialog::cStavDialog(QWidget* parent) : QDialog(parent) { }

bool cStavDialog::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    // Filled by its opener before it is shown: what it shows then is what is stored.
    if (event->type() == QEvent::Show && !m_Shown) {
        m_Shown = true;
        m_Stav.Zapamatuj(this);
    }
    return handled;
}

bool cStavDialog::MuzeOdmitnout()
{
    if (!m_OK || m_JenProCteni)
        return true;
    bool potvrzeno = false;
    const bool muze = m_Stav.MuzeZavrit(this, [this, &potvrzeno] {
        m_OK->click();
        potvrzeno = result() == QDialog::Accepted;
        return potvrzeno;
    });
    return muze && !potvrzeno;
}

void cStavDialog::reject()
{
    if (MuzeOdmitnout())
        QDialog::reject();
}
