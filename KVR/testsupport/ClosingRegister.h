#pragma once
// The data-file register as a clerk who closes it at once: the main window's loading offers it
// when no data file was open, and the window tests go on without one. Counts its showings in
// `shown` when given.
#include <QDialog>

class ClosingRegister : public QDialog {
public:
    explicit ClosingRegister(QWidget* parent, int* shown = nullptr) : QDialog(parent), m_Shown(shown)
    {
        setObjectName(QStringLiteral("frmPripojeniDat"));
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        if (m_Shown)
            ++*m_Shown;
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    }

private:
    int* m_Shown;
};
