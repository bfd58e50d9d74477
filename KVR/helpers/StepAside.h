#pragma once
// Hides a shown window (the splash) while a dialog of the start needs the screen, and shows it
// again afterwards.
#include <QApplication>
#include <QPointer>
#include <QWidget>

class StepAside {
public:
    explicit StepAside(QWidget* window) : m_Window(window && window->isVisible() ? window : nullptr)
    {
        if (m_Window)
            m_Window->hide();
    }
    ~StepAside()
    {
        if (m_Window)
            m_Window->show();
    }
    // The shown top-level window of that name ("frmSplash"), or null.
    static QWidget* Shown(const QString& name)
    {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows) {
            if (window->objectName() == name && window->isVisible())
                return window;
        }
        return nullptr;
    }
    StepAside(const StepAside&) = delete;
    StepAside& operator=(const StepAside&) = delete;

private:
    QPointer<QWidget> m_Window;
};
