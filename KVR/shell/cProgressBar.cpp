#include "KVR/shell/cProgressBar.h"

#include <QCoreApplication>
#include <QProgressBar>

#include <cmath>

namespace {

// A bar of more steps moves by this part of its length: each step would have the style measure
// the bar's text again, for a move of less than a pixel.
constexpr qint64 kBarParts = 1000;

int steps(float value)
{
    return int(std::lround(value));
}

} // namespace

cProgressBar::cProgressBar(QObject* parent)
    : QObject(parent)
{
}

bool cProgressBar::Visible() const
{
    return m_Control && m_Control->isVisible();
}

void cProgressBar::setVisible(bool value)
{
    if (m_Control)
        m_Control->setVisible(value);
    if (value)
        emit OnActivate();
    else
        emit OnDeactivate();
    KeepResponsive();
}

void cProgressBar::setMin(float value)
{
    m_Min = value;
    if (m_Control)
        m_Control->setMinimum(steps(value));
}

void cProgressBar::setMax(float value)
{
    m_Max = value;
    if (m_Control)
        m_Control->setMaximum(steps(value));
}

void cProgressBar::setValue(float value)
{
    if (value > m_Max)
        return;
    Show(value);
    emit OnChange(value);
    KeepResponsive();
}

void cProgressBar::Activate(float MaxValue)
{
    Show(m_Min);
    if (MaxValue != 0)
        setMax(MaxValue);
    m_Repaint.shown();
    setVisible(true);
}

void cProgressBar::Deactivate()
{
    Show(m_Min);
    setVisible(false);
}

void cProgressBar::Increment()
{
    setValue(m_Value + 1);
}

void cProgressBar::Show(float value)
{
    m_Value = value;
    if (!m_Control)
        return;
    const int step = std::max(steps(value), m_Control->minimum());
    if (Moves(step))
        m_Control->setValue(step);
}

bool cProgressBar::Moves(int step) const
{
    const qint64 min = m_Control->minimum();
    const qint64 max = m_Control->maximum();
    if (max - min <= kBarParts || step <= min || step >= max)
        return true;
    const auto part = [&](qint64 v) { return (v - min) * kBarParts / (max - min); };
    return part(step) != part(m_Control->value());
}

void cProgressBar::KeepResponsive()
{
    // Paint and window events only: a click must not start a second operation meanwhile.
    if (!m_Repaint.due())
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
