#pragma once
// The check a field makes when the focus leaves it for another control of its window (one
// whose "CausesValidation" property is not false): a refused check keeps the focus in the field
// and swallows the click that tried to take it, so the clicked button or list does not act.
// A move to another window, a menu or a popup checks nothing.
#include <QObject>
#include <functional>

class QWidget;

class LeaveCheck : public QObject {
    Q_OBJECT
public:
    // True lets the focus go.
    using Check = std::function<bool()>;
    // Tells the user why the field could not be left; the focus is already back in it.
    using Refuse = std::function<void()>;

    // The top-level window or MDI child a widget lies on: a check runs only for a move within it.
    static const QWidget* FormOf(const QWidget* widget);

    // The check lives as long as the field.
    static LeaveCheck* Attach(QWidget* field, Check check, Refuse refuse = {});
    // Drops the presses and releases of the mouse button now held, up to its release.
    static void SwallowClick();

signals:
    // The focus came into the field from elsewhere (not back after a refusal).
    void Entered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LeaveCheck(QWidget* field, Check check, Refuse refuse);
    void Left(int reason);

    QWidget* m_Field;
    Check m_Check;
    Refuse m_Refuse;
    bool m_Inside = false;
    bool m_Restoring = false;
};
