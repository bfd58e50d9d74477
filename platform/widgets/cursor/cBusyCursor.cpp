#include "platform/widgets/cursor/cBusyCursor.h"

#include <QApplication>
#include <QWidget>

cBusyCursor::cBusyCursor() : Program_(true)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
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
        // One kept past the application's end has nothing left to take back.
        if (qApp)
            QApplication::restoreOverrideCursor();
        return;
    }
    if (!Window_)
        return;
    if (WindowHadCursor_)
        Window_->setCursor(WindowCursor_);
    else
        Window_->unsetCursor();
}

cBusyCursor::Paused::Paused()
{
    while (const QCursor* cursor = QApplication::overrideCursor()) {
        Taken_.append(*cursor);
        QApplication::restoreOverrideCursor();
    }
}

cBusyCursor::Paused::~Paused()
{
    if (!qApp)
        return;
    for (auto cursor = Taken_.crbegin(); cursor != Taken_.crend(); ++cursor)
        QApplication::setOverrideCursor(*cursor);
}
