/*
 * Watches a field's focus events and runs its check when the focus moves to another widget of the
 * same form. FocusIn arms the check through m_Inside; FocusOut goes to Left, which either lets the
 * focus go or swallows the click, takes the focus back and then calls the refusal callback.
 */
#include "KVRControls/controls/LeaveCheck.h"

#include "KVRControls/controls/ucEditControl.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiSubWindow>

namespace {

// Eats the mouse's button events up to and including the next release, then goes.
class ClickEater : public QObject {
public:
    ClickEater() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            // Deletion is deferred because the object is still running its own event filter here.
            deleteLater();
            qApp->removeEventFilter(this);
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

LeaveCheck::LeaveCheck(QWidget* field, Check check, Refuse refuse)
    : QObject(field), m_Field(field), m_Check(std::move(check)), m_Refuse(std::move(refuse))
{
    field->installEventFilter(this);
    // An editable combo box gives the focus to its edit field.
    if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(this);
}

LeaveCheck* LeaveCheck::Attach(QWidget* field, Check check, Refuse refuse)
{
    return new LeaveCheck(field, std::move(check), std::move(refuse));
}

void LeaveCheck::SwallowClick()
{
    // With no button held there is no release to come, and the eater would eat the user's next
    // click instead.
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        new ClickEater;
}

bool LeaveCheck::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // A window switch keeps m_Inside: coming back is no new entry.
        if (!m_Inside && !m_Restoring) {
            m_Inside = true;
            emit Entered();
        }
    } else if (event->type() == QEvent::FocusOut) {
        Left(static_cast<QFocusEvent*>(event)->reason());
    }
    return false;
}

void LeaveCheck::Left(int reason)
{
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || !m_Inside || m_Restoring)
        return;
    // Qt has already switched focusWidget() to the new widget when FocusOut arrives, so this is
    // the target of the move.
    QWidget* next = QApplication::focusWidget();
    // Moves between the field's own parts are no leaving.
    if (next && (next == m_Field || m_Field->isAncestorOf(next)))
        return;
    // Cleared before m_Check runs, so a focus change made inside the check cannot start a second
    // one.
    m_Inside = false;
    const QVariant causes = next ? next->property(ucEditControl::CausesValidationProperty) : QVariant();
    // An unset CausesValidation counts as true. With no target, a hidden field or a target on
    // another form, the focus goes unchecked.
    const bool validates = next && m_Field->isVisible() && FormOf(next) == FormOf(m_Field)
        && (!causes.isValid() || causes.toBool());
    if (!validates || m_Check())
        return;
    if (reason == Qt::MouseFocusReason)
        SwallowClick();
    m_Restoring = true;
    m_Field->setFocus(Qt::OtherFocusReason);
    m_Restoring = false;
    // FocusIn skipped its branch while m_Restoring was set, so the flag is set by hand; otherwise
    // the next leaving would go unchecked.
    m_Inside = true;
    if (m_Refuse)
        m_Refuse();
}

const QWidget* LeaveCheck::FormOf(const QWidget* widget)
{
    while (widget && !widget->isWindow() && !qobject_cast<const QMdiSubWindow*>(widget))
        widget = widget->parentWidget();
    return widget;
}
