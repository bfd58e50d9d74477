#pragma once
// The data-file register as a clerk who closes it at once: the main window's loading offers it
// when no data file was open, and the window tests go on without one.
#include <QDialog>

class ClosingRegister : public QDialog {
public:
    explicit ClosingRegister(QWidget* parent) : QDialog(parent) { setObjectName(QStringLiteral("frmPripojeniDat")); }

protected:
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    }
};
