#pragma once
// "Blížící se termíny": a small tool window at the top right of the main window's work area
// listing the logged-in user's tasks that are due within five days (and those without a
// deadline), opened after an agenda opens when there is one due.
#include <QWidget>
#include <memory>

class QTableWidget;
class cUkoly;
class IMainWindow;

class frmUkolyStartup : public QWidget {
    Q_OBJECT
public:
    explicit frmUkolyStartup(const cUkoly& Ukoly, QWidget* parent = nullptr);

    // Opens the window for the logged-in user when a task of theirs falls due within five days;
    // the window, or null when none is due (or nobody is logged in).
    static frmUkolyStartup* OpenWhenDue(IMainWindow& Main);
    // The same for a user's ID.
    static frmUkolyStartup* OpenWhenDue(IMainWindow& Main, int UserID);

    QTableWidget* fgUkoly() const { return m_Grid; }

private:
    QTableWidget* m_Grid = nullptr;
};
