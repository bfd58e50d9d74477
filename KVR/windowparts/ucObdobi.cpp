/*
 * Lets the user type an accounting period into two boxes, year and month, and hands it out as six
 * digits such as "202403". An event filter on both boxes turns keys, mouse and focus into the
 * control's own signals. Leaving a box queues a check of its content, which warns and takes the
 * focus back on bad input. m_Changed collects edits from the moment the focus enters the control
 * until the month is left and accepted; then AfterUpdate is sent once. m_Refocusing keeps the
 * control's own focus moves from starting further checks.
 */
#include "KVR/windowparts/ucObdobi.h"
#include "platform/widgets/twips/Twips.h"

#include "platform/core/log/CurrentError.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/color/OleColor.h"
#include "platform/widgets/keys/KeyCodes.h"

#include <QApplication>
#include <QDate>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace {

// The control keeps the size it was designed with (1215 x 285 twips).
const QSize kSize(twips::toPixels(1215), twips::toPixels(285));

const QString kBackColor = QStringLiteral("BackColor");
const QString kEnabled = QStringLiteral("Enabled");
const QString kForeColor = QStringLiteral("ForeColor");
const QString kLocked = QStringLiteral("Locked");
const quint32 kDefaultBack = olecolor::WindowBackground;
const quint32 kDefaultFore = olecolor::WindowText;

const QString kNumberText = QStringLiteral("Musí být zadána platná číselná hodnota !");
const QString kNumberTitle = QStringLiteral("Číslo");
const QString kPeriodTitle = QStringLiteral("Zúčtovací obdobi");

// Empty text, other characters and numbers too big for an int all give no value; blanks at the
// ends do not matter.
std::optional<int> numberOf(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Adds up the buttons held: left 1, right 2, middle 4, so left and middle together give 5.
int vbButtons(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) | (buttons & Qt::MiddleButton ? 4 : 0);
}

// Focus moving to another window, a popup or the menu is no move within the form.
bool leavesWithinForm(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
        && reason != Qt::MenuBarFocusReason;
}

// Takes its place and size in twips. The validator lets typing and pasting bring in digits only;
// setText does not ask it, but is still cut to maxLength.
QLineEdit* makeBox(QWidget* parent, const QRect& twips, int maxLength)
{
    auto* box = new QLineEdit(parent);
    box->setGeometry(twips::toPixels(twips.x()), twips::toPixels(twips.y()), twips::toPixels(twips.width()), twips::toPixels(twips.height()));
    box->setMaxLength(maxLength);
    box->setAlignment(Qt::AlignCenter);
    box->setTextMargins(0, 0, 0, 0);
    // The box is the validator's parent and deletes it.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
    return box;
}

} // namespace

// The parts fill the width without gaps: the year takes 615 twips, the slash 225 up to 840, and
// the month 375 up to 1215.
ucObdobi::ucObdobi(QWidget* parent)
    : QWidget(parent),
      m_Rok(makeBox(this, QRect(0, 0, 615, 285), 4)),
      m_Label(new QLabel(QStringLiteral("/"), this)),
      m_Mesic(makeBox(this, QRect(840, 0, 375, 285), 2)),
      m_BackColor(kDefaultBack),
      m_ForeColor(kDefaultFore)
{
    m_Rok->setObjectName(QStringLiteral("txtRok"));
    m_Mesic->setObjectName(QStringLiteral("txtMesic"));
    m_Label->setObjectName(QStringLiteral("Label1"));
    m_Label->setGeometry(twips::toPixels(615), twips::toPixels(30), twips::toPixels(225), twips::toPixels(195));
    m_Label->setAlignment(Qt::AlignCenter);
    setFixedSize(kSize);
    // Focus given to the control as a whole goes to the year box.
    setFocusProxy(m_Rok);
    setFocusPolicy(Qt::StrongFocus);
    setTabOrder(m_Rok, m_Mesic);
    for (QLineEdit* box : {m_Rok, m_Mesic}) {
        box->installEventFilter(this);
        // textChanged also comes from setText, so a period set by the program raises Change and
        // marks the control as changed just as typing does.
        connect(box, &QLineEdit::textChanged, this, [this, box]() {
            emit Change(IndexOf(box));
            m_Changed = true;
        });
    }
    // The application's signal is needed because a box's own focus event does not name the widget
    // at the other end of the move.
    connect(qApp, &QApplication::focusChanged, this, &ucObdobi::FocusChanged);
    ApplyColors();
    m_Changed = false;
}

// The application's focus moves while the children go with the base class; by then this is no
// ucObdobi to be told.
ucObdobi::~ucObdobi()
{
    disconnect(qApp, &QApplication::focusChanged, this, &ucObdobi::FocusChanged);
}

// The next calendar year is still accepted. The limit is worked out at each call, so it moves on
// in a program left running over New Year.
int ucObdobi::LastYear()
{
    return QDate::currentDate().year() + 1;
}

void ucObdobi::setBackColor(quint32 value)
{
    m_BackColor = value;
    ApplyColors();
    emit PropertyChanged(kBackColor);
}

void ucObdobi::setEnabled(bool value)
{
    // The boxes are switched one by one as well. Once disabled that way, they would stay disabled
    // if only the base class were told to enable the control.
    QWidget::setEnabled(value);
    m_Rok->setEnabled(value);
    m_Mesic->setEnabled(value);
    emit PropertyChanged(kEnabled);
}

void ucObdobi::setForeColor(quint32 value)
{
    m_ForeColor = value;
    ApplyColors();
    emit PropertyChanged(kForeColor);
}

bool ucObdobi::Locked() const
{
    // setLocked treats both boxes alike, so the year box can answer for the two.
    return m_Rok->isReadOnly();
}

void ucObdobi::setLocked(bool value)
{
    m_Rok->setReadOnly(value);
    m_Mesic->setReadOnly(value);
    emit PropertyChanged(kLocked);
}

int ucObdobi::ObdobiRok() const
{
    // An empty year reads as 0, and no range is checked here; Obdobi() does that.
    return numberOf(m_Rok->text()).value_or(0);
}

void ucObdobi::setObdobiRok(int value)
{
    m_Rok->setText(QString::number(value));
}

int ucObdobi::ObdobiMesic() const
{
    // Forces the number into 0 to 12, so a half-checked 13 reads as 12. Obdobi() is stricter and
    // gives an empty text for the same input.
    return std::clamp(numberOf(m_Mesic->text()).value_or(0), 0, 12);
}

void ucObdobi::setObdobiMesic(int value)
{
    m_Mesic->setText(QString::number(value));
}

QString ucObdobi::Obdobi() const
{
    // Read while a box is still being typed in, the period must not be a half-typed one.
    const int year = ObdobiRok();
    if (year < FirstYear() || year > LastYear())
        return {};
    const QString monthText = m_Mesic->text().trimmed();
    // An empty month counts as 0, the whole year: 2024 with no month gives "202400", with 3 it
    // gives "202403".
    const std::optional<int> month = monthText.isEmpty() ? std::optional<int>(0) : numberOf(monthText);
    if (!month || *month < 0 || *month > 12)
        return {};
    return QStringLiteral("%1%2").arg(year, 4, 10, QLatin1Char('0')).arg(*month, 2, 10, QLatin1Char('0'));
}

void ucObdobi::setObdobi(const QString& value)
{
    static const QRegularExpression sixDigits(QStringLiteral("^[0-9]{6}$"));
    // Anything but exactly six digits empties both boxes. The range is not checked, so "202413" is
    // shown as 2024 and 13 although Obdobi() then gives nothing.
    const bool period = sixDigits.match(value).hasMatch();
    // Change goes out for the year before the month is written, so a handler that reads the period
    // then still sees the old month.
    m_Rok->setText(period ? value.left(4) : QString());
    m_Mesic->setText(period ? value.right(2) : QString());
}

int ucObdobi::ObdobiLng() const
{
    // The period as a number, such as 202403, or 0 when Obdobi() is empty.
    return numberOf(Obdobi()).value_or(0);
}

void ucObdobi::ReadProperties(const QVariantMap& bag)
{
    // A key missing from the bag leaves the property as it is.
    const auto read = [&bag](const QString& key, auto apply) {
        const QVariant value = bag.value(key);
        if (value.isValid())
            apply(value);
    };
    const auto color = [](const QVariant& value, auto set) {
        bool ok = false;
        // Colours are stored as 64-bit numbers, so they are read as such and then narrowed; text
        // that is no number is ignored.
        const quint32 number = quint32(value.toLongLong(&ok));
        if (ok)
            set(number);
    };
    read(kBackColor, [&](const QVariant& v) { color(v, [this](quint32 c) { setBackColor(c); }); });
    read(kEnabled, [this](const QVariant& v) { setEnabled(v.toBool()); });
    read(kForeColor, [&](const QVariant& v) { color(v, [this](quint32 c) { setForeColor(c); }); });
    read(kLocked, [this](const QVariant& v) { setLocked(v.toBool()); });
    // Loading the properties is not an edit by the user and must not lead to AfterUpdate.
    m_Changed = false;
    kvrlog::CurrentError::clear();
}

void ucObdobi::WriteProperties(QVariantMap& bag) const
{
    // Defaults are not kept, and an older entry is removed; otherwise the next read would bring
    // the former value back.
    const auto write = [&bag](const QString& key, const QVariant& value, const QVariant& defaultValue) {
        if (value == defaultValue)
            bag.remove(key);
        else
            bag.insert(key, value);
    };
    write(kBackColor, qint64(m_BackColor), qint64(kDefaultBack));
    write(kEnabled, Enabled(), true);
    write(kForeColor, qint64(m_ForeColor), qint64(kDefaultFore));
    write(kLocked, Locked(), false);
}

bool ucObdobi::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box != m_Rok && box != m_Mesic)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        // The result decides whether the box sees the key at all: true drops it. Releases, focus
        // and mouse events are passed on after the signals.
        return KeyPressed(box, static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
        KeyReleased(box, static_cast<QKeyEvent*>(event));
        break;
    case QEvent::FocusIn:
        if (!box->text().isEmpty())
            box->selectAll();
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
            // Again once the click has placed the caret.
            QTimer::singleShot(0, box, [box]() {
                if (box->hasFocus() && !box->text().isEmpty())
                    box->selectAll();
            });
        }
        break;
    case QEvent::FocusOut:
        FocusLeft(box, static_cast<QFocusEvent*>(event));
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        MouseEvent(box, event);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ucObdobi::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Puts the designed size back; the resize calls this method once more, where the sizes agree
    // and it ends.
    if (size() != kSize)
        resize(kSize);
}

int ucObdobi::IndexOf(QObject* box) const
{
    // Whatever is not the year counts as the month, so callers must pass one of the two boxes.
    return box == m_Rok ? IndexRok : IndexMesic;
}

// True when the key is dropped.
bool ucObdobi::KeyPressed(QLineEdit* box, QKeyEvent* event)
{
    const int index = IndexOf(box);
    int keyCode = kvrkeys::KeyCode(event);
    int shift = kvrkeys::ShiftState(event->modifiers());
    emit KeyDown(keyCode, shift, index);
    // These keys raise KeyDown but no KeyPress, and go on to Qt, which moves the focus or handles
    // Escape.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab || event->key() == Qt::Key_Escape)
        return false;
    int keyAscii = kvrkeys::KeyAscii(event);
    if (keyAscii == kvrkeys::Return) {
        // Return works like Tab and never reaches the box itself.
        kvrkeys::SendTab();
        return true;
    }
    if (keyAscii == 0 || keyAscii == 127 || (keyAscii < ' ' && keyAscii != kvrkeys::Back))
        return false;   // no typed character: editing and clipboard keys do their own work
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    // A character that is no digit is offered to KeyPress handlers as 0. If it is still 0
    // afterwards the key is dropped, so "a" types nothing unless a handler sets, say, "5", which
    // is then inserted.
    if (!digit && keyAscii != kvrkeys::Back)
        keyAscii = 0;
    const int filtered = keyAscii;
    emit KeyPress(keyAscii, index);
    if (keyAscii == 0)
        return true;
    // Unchanged by the handlers, the key goes to the box, which inserts the digit or deletes by
    // itself.
    if (keyAscii == filtered)
        return false;
    if (keyAscii >= '0' && keyAscii <= '9')
        box->insert(QString(QChar(keyAscii)));   // a handler put another digit in its place
    return true;
}

void ucObdobi::KeyReleased(QLineEdit* box, QKeyEvent* event)
{
    // A key held down sends repeated releases; only the real one counts.
    if (event->isAutoRepeat())
        return;
    int keyCode = kvrkeys::KeyCode(event);
    int shift = kvrkeys::ShiftState(event->modifiers());
    emit KeyUp(keyCode, shift, IndexOf(box));
    // A complete year sends the focus on to the month.
    if (box != m_Rok || m_Rok->text().size() != 4 || keyCode == kvrkeys::Return || m_Rok->hasSelectedText())
        return;
    if (keyCode == kvrkeys::Tab || keyCode == 16 || keyCode == 17 || keyCode == 18)
        return;   // the focus has moved already, or only a modifier was released
    // A bad year is reported at once, on the fourth digit, and the user stays in the box.
    if (ProverRok())
        m_Mesic->setFocus(Qt::TabFocusReason);
    else
        Refocus(m_Rok);
}

void ucObdobi::MouseEvent(QLineEdit* box, QEvent* event)
{
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const int index = IndexOf(box);
    // A move has no button of its own, so all those held are given; a press or release names the
    // one that caused it.
    const int button = event->type() == QEvent::MouseMove ? vbButtons(mouse->buttons()) : vbButtons(mouse->button());
    const int shift = kvrkeys::ShiftState(mouse->modifiers());
    // Positions are handed out in twips relative to the box, not to the whole control.
    const float x = float(mouse->position().x() * twips::PerPixel);
    const float y = float(mouse->position().y() * twips::PerPixel);
    switch (event->type()) {
    case QEvent::MouseButtonPress: emit MouseDown(button, shift, x, y, index); break;
    case QEvent::MouseButtonRelease:
        emit MouseUp(button, shift, x, y, index);
        // A click needs the release to fall inside the box; dragging out before letting go gives
        // MouseUp alone. MouseUp comes first.
        if (box->rect().contains(mouse->position().toPoint()))
            emit Click(index);
        break;
    case QEvent::MouseButtonDblClick: emit DblClick(index); break;
    default: emit MouseMove(button, shift, x, y, index); break;
    }
}

void ucObdobi::FocusLeft(QLineEdit* box, QFocusEvent* event)
{
    // Refocus itself takes the focus from the other box. Without the flag, sending the user back
    // to a bad year would also start a check of the month.
    if (m_Refocusing || !leavesWithinForm(event->reason()))
        return;
    // Checked once the focus has settled, so a failed check can take it back.
    QMetaObject::invokeMethod(this, [this, box]() {
        if (!isVisible() || box->hasFocus())
            return;   // gone, or the user is back in the box
        if (box == m_Rok)
            ValidateRok();
        else
            ValidateMesic();
    }, Qt::QueuedConnection);
}

void ucObdobi::FocusChanged(QWidget* old, QWidget* now)
{
    const bool inside = now && (now == m_Rok || now == m_Mesic);
    const bool wasInside = old && (old == m_Rok || old == m_Mesic);
    // Moving between the two boxes keeps the mark, and so does coming back from another window. A
    // changed year is thus still known when the month is left.
    if (inside && !wasInside && old && old->window() == window() && !m_Refocusing)
        m_Changed = false;   // the focus entered the field from elsewhere on the form
}

// Checks the year and warns but leaves the focus alone, so both callers can decide on the next
// step. An empty year is accepted here; ValidateMesic objects to it only if a month is given.
bool ucObdobi::ProverRok()
{
    const QString text = m_Rok->text().trimmed();
    if (text.isEmpty())
        return true;
    const std::optional<int> year = numberOf(text);
    if (!year) {
        Warn(kNumberText, kNumberTitle);
        return false;
    }
    if (*year < FirstYear() || *year > LastYear()) {
        Warn(QStringLiteral("Musí být zadán platný rok !"), kPeriodTitle);
        return false;
    }
    return true;
}

void ucObdobi::ValidateRok()
{
    if (!ProverRok())
        Refocus(m_Rok);
}

// The month closes the entry: only here is AfterUpdate sent, and only if the month passes. An
// empty month is accepted with or without a year, but a month such as 3 needs a year, and the user
// is sent to that box.
void ucObdobi::ValidateMesic()
{
    const QString text = m_Mesic->text().trimmed();
    if (!text.isEmpty()) {
        const std::optional<int> month = numberOf(text);
        if (!month) {
            Warn(kNumberText, kNumberTitle);
            Refocus(m_Mesic);
            return;
        }
        if (*month < 0 || *month > 12) {
            Warn(QStringLiteral("Musí být zadán platný měsíc nebo nula, pokud se platba týká celého kalendářního roku !"),
                 kPeriodTitle);
            Refocus(m_Mesic);
            return;
        }
        if (m_Rok->text().trimmed().isEmpty()) {
            Warn(QStringLiteral("Musí být uveden rok !"), QStringLiteral("Zúčtovací období"));
            Refocus(m_Rok);
            return;
        }
    }
    if (m_Changed) {
        // Cleared before the signal, so that a change made by a handler is kept as a new one and
        // not wiped afterwards.
        m_Changed = false;
        emit AfterUpdate();
    }
}

void ucObdobi::Warn(const QString& text, const QString& title) const
{
    prompt::msgBox(text, prompt::Buttons::Ok, prompt::Icon::Exclamation, title);
}

void ucObdobi::Refocus(QLineEdit* box)
{
    // setFocus delivers the focus events before it returns, so the flag needs to be up just for
    // this call.
    m_Refocusing = true;
    box->setFocus(Qt::OtherFocusReason);
    m_Refocusing = false;
}

void ucObdobi::ApplyColors()
{
    for (QLineEdit* box : {m_Rok, m_Mesic}) {
        QPalette palette = box->palette();
        // The OLE colour is resolved against the application's palette, not the box's own, which
        // may already hold an earlier colour. The slash label is not coloured here.
        palette.setColor(QPalette::Base, olecolor::toQColor(m_BackColor, QApplication::palette()));
        palette.setColor(QPalette::Text, olecolor::toQColor(m_ForeColor, QApplication::palette()));
        box->setPalette(palette);
    }
}
