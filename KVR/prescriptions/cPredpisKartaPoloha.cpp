/*
 * Puts a card's MDI window at its corner once per object, however often it is asked, and on
 * closing saves the corner and removes the card from the open forms.
 */
#include "KVR/prescriptions/cPredpisKartaPoloha.h"

#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/windowparts/cChildPosition.h"

#include <QMdiArea>
#include <QMdiSubWindow>

void cPredpisKartaPoloha::Umisti(QWidget* Card, IMainWindow& Main)
{
    if (m_Placed)
        return;
    m_Placed = true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(Card->parentWidget()))
        cChildPosition::PlaceCorner(sub, Main.MdiArea()->viewport()->rect(), m_TopKey, m_LeftKey, m_DefaultTop, m_DefaultLeft);
}

void cPredpisKartaPoloha::Zavri(QWidget* Card, IMainWindow& Main) const
{
    // A minimized window's corner is that of its icon, so the one saved earlier is kept.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(Card->parentWidget()); sub && !sub->isMinimized())
        cChildPosition::SaveCorner(sub, m_TopKey, m_LeftKey);
    if (!m_MultiFormID.isEmpty())
        Main.MultiForms().Remove(m_MultiFormID);
}
