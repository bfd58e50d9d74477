#include "KVRControls/controls/ucEditControl.h"
#include "KVRControls/controls/LeaveCheck.h"

#include "KVRControls/controls/ControlsLog.h"
#include "KVRControls/controls/MaxLengthValidator.h"
#include "KVRControls/controls/PropertyBag.h"
#include "KVRControls/controls/StoredProperty.h"
#include "platform/widgets/color/OleColor.h"
#include "platform/widgets/keys/KeyCodes.h"
#include "platform/widgets/twips/Twips.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTimer>

namespace {

bool IsWindowSwitch(const QFocusEvent* event)
{
    // A menu or another window taking the focus for a while is no move out of the field.
    return event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
}

// The form a widget sits on: its window, or the MDI child window that holds it.
qint16 VbButtons(Qt::MouseButtons buttons)
{
    return qint16(((buttons & Qt::LeftButton) ? 1 : 0) | ((buttons & Qt::RightButton) ? 2 : 0)
                  | ((buttons & Qt::MiddleButton) ? 4 : 0));
}

} // namespace

ucEditControl::ucEditControl(QLineEdit* edit, QWidget* parent)
    : QWidget(parent), m_Edit(edit), m_BackColor(olecolor::WindowBackground), m_ForeColor(olecolor::WindowText)
{
    m_Edit->setParent(this);
    m_MaxLength = new MaxLengthValidator(m_Edit);
    m_Edit->setValidator(m_MaxLength);
    m_Edit->installEventFilter(this);
    setFocusProxy(m_Edit);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    connect(m_Edit, &QLineEdit::textChanged, this, [this] {
        m_PendingUpdate = true;
        emit Change();
    });
    ApplyColors();
    resize(twips::toPixels(2520), twips::toPixels(285));
}

void ucEditControl::Notify(const QString& name)
{
    if (!m_Loading)
        emit PropertyChanged(name);
}

void ucEditControl::LoadStored(const PropertyBag& bag, const QList<StoredProperty>& properties)
{
    m_RunMode = bag.UserMode();
    m_Loading = true;
    StoredProperty::ReadAll(*this, bag, properties);
    m_Loading = false;
    m_PendingUpdate = false;
}

void ucEditControl::setAppearance(int value)
{
    m_Appearance = value;
    Notify(QStringLiteral("Appearance"));
}

void ucEditControl::setBackColor(uint value)
{
    m_BackColor = value;
    ApplyColors();
    Notify(QStringLiteral("BackColor"));
}

void ucEditControl::setBorderStyle(int value)
{
    m_BorderStyle = value;
    m_Edit->setFrame(value != None);
    setMinimumHeightTwips(MinimumHeightTwips());
    Notify(QStringLiteral("BorderStyle"));
}

void ucEditControl::setEnabled(bool value)
{
    QWidget::setEnabled(value);
    m_Edit->setEnabled(value);
    Notify(QStringLiteral("Enabled"));
}

QFont ucEditControl::Font() const
{
    return m_Edit->font();
}

void ucEditControl::setFont(const QFont& value)
{
    m_Edit->setFont(value);
    updateGeometry();
    Notify(QStringLiteral("Font"));
}

bool ucEditControl::FontBold() const
{
    return m_Edit->font().bold();
}

bool ucEditControl::setFontBold(bool value)
{
    return SetFontStyle(QStringLiteral("setFontBold"), true, value);
}

bool ucEditControl::FontItalic() const
{
    return m_Edit->font().italic();
}

bool ucEditControl::setFontItalic(bool value)
{
    return SetFontStyle(QStringLiteral("setFontItalic"), false, value);
}

bool ucEditControl::SetFontStyle(const QString& where, bool bold, bool value)
{
    return kvrcontrols::Log().Frame(QString::fromLatin1(metaObject()->className()) + u'.' + where, [&] {
        if (!m_RunMode)
            kvrcontrols::RaiseReadOnly();
        QFont font = m_Edit->font();
        if (bold)
            font.setBold(value);
        else
            font.setItalic(value);
        m_Edit->setFont(font);
    });
}

void ucEditControl::setForeColor(uint value)
{
    m_ForeColor = value;
    ApplyColors();
    Notify(QStringLiteral("ForeColor"));
}

int ucEditControl::MaxLength() const
{
    return m_MaxLength->MaxLength();
}

void ucEditControl::setMaxLength(int value)
{
    m_MaxLength->setMaxLength(value);
    Notify(QStringLiteral("MaxLength"));
}

void ucEditControl::ApplyColors()
{
    QPalette palette = m_Edit->palette();
    const QPalette& scheme = QApplication::palette();
    // A disabled field keeps the scheme's grey look, so it does not read as one to type in.
    const QColor back = olecolor::toQColor(m_BackColor, scheme);
    const QColor text = olecolor::toQColor(m_ForeColor, scheme);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, back);
        palette.setColor(group, QPalette::Text, text);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, scheme.color(QPalette::Disabled, QPalette::Base));
    m_Edit->setPalette(palette);
}

QSize ucEditControl::sizeHint() const
{
    return {twips::toPixels(2520), qMax(minimumHeight(), m_Edit->sizeHint().height())};
}

QSize ucEditControl::minimumSizeHint() const
{
    return {m_Edit->minimumSizeHint().width(), minimumHeight()};
}

void ucEditControl::setMinimumHeightTwips(int value)
{
    setMinimumHeight(twips::toPixels(value));
    updateGeometry();
}

void ucEditControl::SelectWholeText()
{
    if (!m_Edit->text().isEmpty())
        m_Edit->setSelection(0, int(m_Edit->text().size()));
}

void ucEditControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_Edit->setGeometry(rect());
}

bool ucEditControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_Edit)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        return HandleKeyPress(static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
        HandleKeyRelease(static_cast<QKeyEvent*>(event));
        return false;
    case QEvent::FocusIn:
        HandleFocusIn(static_cast<QFocusEvent*>(event));
        return true;
    case QEvent::FocusOut:
        HandleFocusOut(static_cast<QFocusEvent*>(event));
        return true;
    case QEvent::ContextMenu:
        return OnContextMenu();
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return HandleMouse(static_cast<QMouseEvent*>(event));
    default:
        return false;
    }
}

bool ucEditControl::HandleKeyPress(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return false;
    const auto pressed = qint16(kvrkeys::KeyCode(event));
    qint16 keyCode = pressed;
    const auto shift = qint16(kvrkeys::ShiftState(event->modifiers()));
    OnKeyDown(keyCode, shift);
    qint16 keyShift = shift;
    emit KeyDown(keyCode, keyShift);

    const auto typed = qint16(kvrkeys::KeyAscii(event));
    const bool zeroed = pressed != 0 && keyCode == 0;   // a key the handlers zeroed does nothing
    if (typed == 0)
        return zeroed;
    qint16 keyAscii = typed;
    if (keyAscii == kvrkeys::Return) {
        kvrkeys::SendTab();   // the window moves the focus along its tab order
        return true;           // Enter is never typed and never reaches KeyPress
    }
    OnKeyPress(keyAscii);
    emit KeyPress(keyAscii);
    if (keyAscii == 0)
        return true;
    if (keyAscii == typed && !zeroed)
        return false;          // the field takes the key as it came
    if (QChar(ushort(keyAscii)).isPrint())
        m_Edit->insert(QString(QChar(ushort(keyAscii))));
    return true;
}

void ucEditControl::HandleKeyRelease(QKeyEvent* event)
{
    if (event->isAutoRepeat() || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return;
    auto keyCode = qint16(kvrkeys::KeyCode(event));
    const auto shift = qint16(kvrkeys::ShiftState(event->modifiers()));
    OnKeyUp(keyCode, shift);
    qint16 keyShift = shift;
    emit KeyUp(keyCode, keyShift);
}

void ucEditControl::HandleFocusIn(QFocusEvent* event)
{
    static_cast<QObject*>(m_Edit)->event(event);
    // Coming back from another window is no new entry; the first focus of a shown window is.
    if (m_Restoring || (IsWindowSwitch(event) && m_Entered))
        return;
    m_Entered = true;
    m_PendingUpdate = false;
    SelectWholeText();
    if (event->reason() == Qt::MouseFocusReason) {
        // The click that gave the focus places the caret afterwards; select again once it has,
        // unless the user is already dragging a selection of his own.
        QTimer::singleShot(0, m_Edit, [this] {
            if (m_Entered && !m_Edit->hasSelectedText())
                SelectWholeText();
        });
    }
}

void ucEditControl::HandleFocusOut(QFocusEvent* event)
{
    static_cast<QObject*>(m_Edit)->event(event);
    if (IsWindowSwitch(event) || !m_Entered)
        return;
    m_Entered = false;
    const QWidget* next = QApplication::focusWidget();
    const QVariant causes = next ? next->property(CausesValidationProperty) : QVariant();
    // Only a move within the form checks the field, as a move to another window does not.
    const bool validates = next && isVisible() && LeaveCheck::FormOf(next) == LeaveCheck::FormOf(this) && (!causes.isValid() || causes.toBool());
    if (validates && !CheckOnLeave()) {
        // The move is cancelled: the focus comes back without counting as a new entry.
        m_Restoring = true;
        m_Edit->setFocus(Qt::OtherFocusReason);
        m_Restoring = false;
        m_Entered = true;
        RefuseLeave();
        return;
    }
    if (m_PendingUpdate && (validates || ReportsUnchecked())) {
        m_PendingUpdate = false;
        emit AfterUpdate();
    }
}

bool ucEditControl::HandleMouse(QMouseEvent* event)
{
    const auto shift = qint16(kvrkeys::ShiftState(event->modifiers()));
    const float x = float(twips::fromPixels(event->position().x()));
    const float y = float(twips::fromPixels(event->position().y()));
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        emit MouseDown(VbButtons(event->button()), shift, x, y);
        break;
    case QEvent::MouseButtonRelease:
        emit MouseUp(VbButtons(event->button()), shift, x, y);
        if (event->button() == Qt::LeftButton && m_Edit->rect().contains(event->position().toPoint()))
            emit Click();
        break;
    case QEvent::MouseButtonDblClick:
        emit DblClick();
        break;
    default:
        emit MouseMove(VbButtons(event->buttons()), shift, x, y);
        break;
    }
    return false;
}
