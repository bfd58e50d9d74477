/*
 * Wraps a QLineEdit as a text field with VB-style properties, a numeric check on leaving and
 * storage in a PropertyBag. Text, selection and the locked state live in the QLineEdit, while the
 * other settings are members that the setters change and announce through Notify. Two ordered
 * tables drive storage, the loading one being derived from the saving one. HoldsNumber serves both
 * CheckOnLeave and NumericValue, so the check and the typed read-out agree on what a number is.
 */
#include "KVRControls/controls/ucTextBox.h"

#include "KVRControls/controls/PasswordCharStyle.h"
#include "KVRControls/controls/PropertyBag.h"
#include "KVRControls/controls/StoredProperty.h"
#include "KVRControls/controls/frmAboutTextBox.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/widgets/color/OleColor.h"
#include "platform/widgets/twips/Twips.h"

#include <QCursor>
#include <algorithm>
#include <QLineEdit>

namespace {

using Kind = StoredProperty::Kind;

StoredProperty Stored(const char* key, Kind kind, QVariant defaultValue, QVariant missing = {})
{
    return {QString::fromLatin1(key), kind, std::move(defaultValue), std::move(missing)};
}

} // namespace

ucTextBox::ucTextBox(QWidget* parent) : ucEditControl(new QLineEdit, parent)
{
    setObjectName(QStringLiteral("ucTextBox"));
    Edit()->setObjectName(QStringLiteral("txtText"));
    // The base constructor cannot reach this class's override of MinimumHeightTwips, so the height
    // is set here.
    setMinimumHeightTwips(MinimumHeightTwips());
}

const QList<StoredProperty>& ucTextBox::WriteOrder()
{
    static const QList<StoredProperty> order = {
        Stored("Alignment", Kind::Long, 0),
        Stored("Appearance", Kind::Long, int(ThreeD)),
        Stored("BackColor", Kind::Color, uint(olecolor::WindowBackground)),
        Stored("BorderStyle", Kind::Long, int(FixedSingle)),
        Stored("Enabled", Kind::Boolean, true),
        Stored("Font", Kind::Font, {}),
        Stored("ForeColor", Kind::Color, uint(olecolor::WindowText)),
        Stored("Locked", Kind::Boolean, false),
        Stored("MaxLength", Kind::Long, 0),
        Stored("PasswordChar", Kind::String, QString()),
        Stored("Text", Kind::String, QString()),
        Stored("NumericOnly", Kind::Boolean, false),
        Stored("Required", Kind::Boolean, false),
        Stored("SelLength", Kind::Long, {}, 0),
        Stored("SelStart", Kind::Long, {}, 0),
        Stored("OwnLocalMenu", Kind::Boolean, {}, false),
    };
    return order;
}

const QList<StoredProperty>& ucTextBox::ReadOrder()
{
    // The selection last, so that it lands in the loaded text.
    static const QList<StoredProperty> order = [] {
        QList<StoredProperty> list = WriteOrder();
        const auto at = [&list](const char* key) {
            return std::find_if(list.begin(), list.end(), [key](const StoredProperty& p) { return p.Key == QLatin1String(key); });
        };
        // Turns the tail Required, SelLength, SelStart, OwnLocalMenu into OwnLocalMenu, Required,
        // SelLength, SelStart. The rows are found by key, so these keys must stay in WriteOrder.
        std::rotate(at("Required"), at("OwnLocalMenu"), list.end());
        // SelStart has to load before SelLength: setSelStart moves the cursor and drops any
        // selection, and setSelLength then selects from that position.
        std::iter_swap(at("SelLength"), at("SelStart"));
        return list;
    }();
    return order;
}

void ucTextBox::ReadProperties(const PropertyBag& bag)
{
    LoadStored(bag, ReadOrder());
    // Must follow the loading, which brings in m_OwnLocalMenu. OnContextMenu tests this flag and
    // not the property itself.
    m_MenuAttached = m_OwnLocalMenu && RunMode();
}

void ucTextBox::WriteProperties(PropertyBag& bag) const
{
    StoredProperty::WriteAll(*this, bag, WriteOrder());
}

void ucTextBox::setAlignment(int value)
{
    m_Alignment = value;
    // A value other than 1 or 2 shows as left, though Alignment() still returns it as given.
    const Qt::Alignment horizontal = value == 1 ? Qt::AlignRight : value == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    Edit()->setAlignment(horizontal | Qt::AlignVCenter);
    Notify(QStringLiteral("Alignment"));
}

bool ucTextBox::Locked() const
{
    return Edit()->isReadOnly();
}

void ucTextBox::setLocked(bool value)
{
    Edit()->setReadOnly(value);
    Notify(QStringLiteral("Locked"));
}

void ucTextBox::setPasswordChar(const QString& value)
{
    m_PasswordChar = value;
    // The field must let go of the old style before it is deleted, or it would go on drawing with
    // a dangling pointer.
    if (m_PasswordStyle) {
        Edit()->setStyle(nullptr);
        delete m_PasswordStyle;
        m_PasswordStyle = nullptr;
    }
    if (!value.isEmpty()) {
        // Only the first character goes to the style: "ab" passes on "a", while PasswordChar()
        // still returns "ab".
        m_PasswordStyle = new PasswordCharStyle(value.at(0), Edit());
        Edit()->setStyle(m_PasswordStyle);
    }
    Edit()->setEchoMode(value.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
    Notify(QStringLiteral("PasswordChar"));
}

int ucTextBox::SelLength() const
{
    return Edit()->selectionLength();
}

void ucTextBox::setSelLength(int value)
{
    // A negative length selects nothing. An existing selection keeps its start; without one the
    // new selection begins at the cursor.
    Edit()->setSelection(SelStart(), qMax(0, value));
    Notify(QStringLiteral("SelLength"));
}

int ucTextBox::SelStart() const
{
    // QLineEdit reports -1 as the selection start when nothing is selected, so the cursor position
    // stands in.
    return Edit()->hasSelectedText() ? Edit()->selectionStart() : Edit()->cursorPosition();
}

void ucTextBox::setSelStart(int value)
{
    // Clamped to the text: with five characters, 9 becomes 5 and -1 becomes 0.
    Edit()->setCursorPosition(qBound(0, value, int(Edit()->text().size())));
    Notify(QStringLiteral("SelStart"));
}

QString ucTextBox::SelText() const
{
    return Edit()->selectedText();
}

void ucTextBox::setSelText(const QString& value)
{
    // Replaces the selected text, or inserts at the cursor when nothing is selected.
    Edit()->insert(value);
}

QString ucTextBox::Text() const
{
    return Edit()->text();
}

void ucTextBox::setText(const QString& value)
{
    Edit()->setText(value);
    Notify(QStringLiteral("Text"));
}

void ucTextBox::setNumericOnly(bool value)
{
    m_NumericOnly = value;
    Notify(QStringLiteral("NumericOnly"));
}

void ucTextBox::setRequired(bool value)
{
    m_Required = value;
    Notify(QStringLiteral("Required"));
}

void ucTextBox::setOwnLocalMenu(bool value)
{
    m_OwnLocalMenu = value;
    Notify(QStringLiteral("OwnLocalMenu"));
}

std::optional<vb::Currency> ucTextBox::Castka(const QString& Text, vb::MoneyText::Places Places)
{
    return vb::MoneyText::read(Text, Places);
}

bool ucTextBox::HoldsNumber() const
{
    const QString text = Text();
    if (m_AmountOnly)
        return Castka(text, vb::MoneyText::Places::Four).has_value();
    return !text.isEmpty() && vb::IsNumeric(text);
}

QVariant ucTextBox::NumericValue(int DataType) const
{
    // The qint16 tells "no number" from a real zero, which comes back in the type asked for.
    const QVariant none = QVariant::fromValue<qint16>(0);
    if (!m_NumericOnly || !HoldsNumber())
        return none;
    const QVariant text(Text());
    // Being numeric says nothing of the range: "3000000000" is a number but does not fit the Long
    // of case 3.
    try {
        switch (DataType) {
        case 3: return QVariant::fromValue<qint32>(vb::CLng(text));
        case 4: return QVariant::fromValue<float>(vb::CSng(text));
        case 6: return QVariant::fromValue(vb::CCur(text));
        default: return QVariant::fromValue<double>(vb::CDbl(text));
        }
    } catch (...) {
        return none;   // an overflow reads as no number
    }
}

void ucTextBox::ShowAbout()
{
    frmAboutTextBox about(this);
    about.exec();
}

bool ucTextBox::CheckOnLeave()
{
    // Blanks alone count as empty for an amount; in the plain numeric mode they go on to
    // HoldsNumber.
    const bool empty = m_AmountOnly ? Text().trimmed().isEmpty() : Text().isEmpty();
    // Required matters only together with NumericOnly. An empty required field falls through to
    // HoldsNumber, which finds no number and so refuses.
    if (!m_NumericOnly || (empty && !m_Required))
        return true;
    return HoldsNumber();
}

void ucTextBox::RefuseLeave()
{
    prompt::msgBox(m_AmountOnly ? QStringLiteral("Musí být zadána platná částka v Kč, například 1 000,50 !")
                                : QStringLiteral("Musí být zadána platná číselná hodnota !"),
                   prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Číslo"));
}

bool ucTextBox::OnContextMenu()
{
    if (!m_MenuAttached)
        return false;
    // m_Owner is a QPointer, so the field's own window serves both when no owner was set and when
    // the owner has been destroyed.
    const QWidget* owner = m_Owner ? m_Owner.data() : window();
    const QPoint at = owner->mapFromGlobal(QCursor::pos());
    emit PopupMenu(float(twips::fromPixels(at.x())), float(twips::fromPixels(at.y())));
    return true;
}

int ucTextBox::MinimumHeightTwips() const
{
    // At 15 twips to the pixel these are 17 pixels without a border and 19 with one.
    return BorderStyle() == None ? 255 : 285;
}
