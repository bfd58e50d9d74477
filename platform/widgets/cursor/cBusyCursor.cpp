#include "platform/widgets/cursor/cBusyCursor.h"

#include <QApplication>
#include <QWidget>

int cBusyCursor::Busy_ = 0;
int cBusyCursor::Paused_ = 0;
bool cBusyCursor::Shown_ = false;

cBusyCursor::cBusyCursor() : Program_(true)
{
    ++Busy_;
    Apply();
}

cBusyCursor::cBusyCursor(QWidget* Window) : Program_(false), Window_(Window)
{
    if (!Window_)
        return;
    WindowHadCursor_ = Window_->testAttribute(Qt::WA_SetCursor);
    WindowCursor_ = Window_->cursor();
    Window_->setCursor(Qt::WaitCursor);
}

cBusyCursor::~cBusyCursor()
{
    if (Program_) {
        --Busy_;
        Apply();
        return;
    }
    if (!Window_)
        return;
    if (WindowHadCursor_)
        Window_->setCursor(WindowCursor_);
    else
        Window_->unsetCursor();
}

void cBusyCursor::Apply()
{
    const bool wanted = Busy_ > 0 && Paused_ == 0;
    if (wanted == Shown_)
        return;
    Shown_ = wanted;
    // One kept past the application's end has nothing left to take back.
    if (!qApp)
        return;
    if (wanted)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

cBusyCursor::Paused::Paused()
{
    ++Paused_;
    Apply();
}

cBusyCursor::Paused::~Paused()
{
    --Paused_;
    Apply();
}
