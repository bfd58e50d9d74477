#include "KVRControls/controls/ucDateBox.h"

#include "KVRControls/controls/ControlsLog.h"
#include "KVRControls/controls/MaskEdBox.h"
#include "KVRControls/controls/PropertyBag.h"
#include "KVRControls/controls/StoredProperty.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbDate.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/color/OleColor.h"
#include "platform/widgets/keys/KeyCodes.h"

#include <QEvent>
#include <QStyle>

namespace {

using Kind = StoredProperty::Kind;

StoredProperty Property(const char* key, Kind kind, QVariant defaultValue)
{
    return {QString::fromLatin1(key), kind, std::move(defaultValue), {}};
}

std::optional<QDate> DateOf(const QString& text)
{
    if (text.isEmpty() || !vb::IsDate(text))
        return std::nullopt;
    return vb::CDate(text).date();
}

} // namespace

ucDateBox::ucDateBox(QWidget* parent) : ucEditControl(new MaskEdBox, parent)
{
    m_Box = static_cast<MaskEdBox*>(Edit());
    setObjectName(QStringLiteral("ucDateBox"));
    m_Box->setObjectName(QStringLiteral("txtDate"));
    setMinimumHeightTwips(MinimumHeightTwips());
    FitDateWidth();
}

void ucDateBox::FitDateWidth()
{
    // The text, the box's frame and inner margins, and the cursor.
    const int frame = m_Box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_Box);
    setMinimumWidth(m_Box->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) + 2 * frame + 6);
}

void ucDateBox::changeEvent(QEvent* event)
{
    ucEditControl::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitDateWidth();
}

const QList<StoredProperty>& ucDateBox::Stored()
{
    static const QList<StoredProperty> order = {
        Property("AllowPrompt", Kind::Boolean, false),
        Property("Appearance", Kind::Long, int(ThreeD)),
        Property("AutoTab", Kind::Boolean, false),
        Property("BackColor", Kind::Color, uint(olecolor::WindowBackground)),
        Property("BorderStyle", Kind::Long, int(FixedSingle)),
        Property("ClipMode", Kind::Long, int(MaskEdBox::IncludeLiterals)),
        Property("Enabled", Kind::Boolean, true),
        Property("Font", Kind::Font, {}),
        Property("ForeColor", Kind::Color, uint(olecolor::WindowText)),
        Property("Format", Kind::String, QStringLiteral("d/m/yyyy")),
        Property("Mask", Kind::String, QString()),
        Property("MaxLength", Kind::Long, 0),
        Property("PromptChar", Kind::String, QStringLiteral("_")),
        Property("PromptInclude", Kind::Boolean, false),
        Property("Required", Kind::Boolean, false),
    };
    return order;
}

void ucDateBox::ReadProperties(const PropertyBag& bag)
{
    LoadStored(bag, Stored());
}

void ucDateBox::WriteProperties(PropertyBag& bag) const
{
    StoredProperty::WriteAll(*this, bag, Stored());
}

QStringList ucDateBox::PropertyPages()
{
    return {QStringLiteral("ucDateBoxGeneral"), QStringLiteral("StandardFont"), QStringLiteral("StandardColor")};
}

bool ucDateBox::AllowPrompt() const { return m_Box->AllowPrompt(); }
bool ucDateBox::AutoTab() const { return m_Box->AutoTab(); }
int ucDateBox::ClipMode() const { return m_Box->ClipMode(); }
QString ucDateBox::Format() const { return m_Box->Format(); }
QString ucDateBox::Mask() const { return m_Box->Mask(); }
QString ucDateBox::PromptChar() const { return m_Box->PromptChar(); }
bool ucDateBox::PromptInclude() const { return m_Box->PromptInclude(); }
QString ucDateBox::Text() const { return m_Box->Text(); }

void ucDateBox::setAllowPrompt(bool value)
{
    m_Box->setAllowPrompt(value);
    Notify(QStringLiteral("AllowPrompt"));
}

void ucDateBox::setAutoTab(bool value)
{
    m_Box->setAutoTab(value);
    Notify(QStringLiteral("AutoTab"));
}

void ucDateBox::setClipMode(int value)
{
    m_Box->setClipMode(value);
    Notify(QStringLiteral("ClipMode"));
}

void ucDateBox::setFormat(const QString& value)
{
    m_Box->setFormat(value);
    Notify(QStringLiteral("Format"));
}

QString ucDateBox::FormattedText() const
{
    return kvrcontrols::Log().Frame(QStringLiteral("ucDateBox.FormattedText"), QString(), [this] {
        if (!RunMode())
            kvrcontrols::RaiseReadOnly();
        return m_Box->FormattedText();
    });
}

void ucDateBox::setMask(const QString& value)
{
    m_Box->setMask(value);
    Notify(QStringLiteral("Mask"));
}

void ucDateBox::setPromptChar(const QString& value)
{
    m_Box->setPromptChar(value);
    Notify(QStringLiteral("PromptChar"));
}

void ucDateBox::setPromptInclude(bool value)
{
    m_Box->setPromptInclude(value);
    Notify(QStringLiteral("PromptInclude"));
}

void ucDateBox::setText(const QString& value)
{
    m_Box->setText(value);
}

void ucDateBox::setRequired(bool value)
{
    m_Required = value;
    Notify(QStringLiteral("Required"));
}

QVariant ucDateBox::Value() const
{
    const auto date = DateOf(m_Box->FormattedText());
    return date ? QVariant(*date) : vb::Null();
}

void ucDateBox::setValue(const QVariant& value)
{
    if (vb::isNullOrEmpty(value))
        setText(QString());
    else
        setText(vb::Format(value, QStringLiteral("Short Date")));
}

void ucDateBox::PutDate(const QDate& date)
{
    setText(vb::Format(date, QStringLiteral("Short Date")));
    if (!m_Box->FormattedText().isEmpty())
        SelectWholeText();
}

void ucDateBox::OnKeyDown(qint16& keyCode, qint16 shift)
{
    if (keyCode != kvrkeys::Add && keyCode != kvrkeys::Subtract)
        return;
    try {
        QDate date = vb::Date();
        if (const auto current = DateOf(m_Box->FormattedText())) {
            const QString interval = (shift & kvrkeys::CtrlMask) ? QStringLiteral("m") : QStringLiteral("d");
            date = vb::DateAdd(interval, keyCode == kvrkeys::Add ? 1 : -1, *current);
        }
        PutDate(date);
    } catch (...) {
        // a date out of range leaves the field as it was
    }
    keyCode = 0;
}

void ucDateBox::OnKeyPress(qint16& keyAscii)
{
    if (keyAscii == '+' || keyAscii == '-')
        keyAscii = 0;
}

void ucDateBox::OnKeyUp(qint16& keyCode, qint16 shift)
{
    if (keyCode == kvrkeys::Add || keyCode == kvrkeys::Subtract) {
        keyCode = 0;
    } else if ((keyCode == kvrkeys::KeyD && (shift & kvrkeys::CtrlMask)) || keyCode == kvrkeys::Space) {
        keyCode = 0;
        PutDate(vb::Date());
    } else if (keyCode == kvrkeys::F4 || (keyCode == kvrkeys::Down && shift != 0)) {
        emit ShowMonthView();
    }
}

bool ucDateBox::CheckOnLeave()
{
    const QString text = m_Box->Text();
    if (text.isEmpty())
        return true;
    const QString formatted = m_Box->FormattedText();
    if (!DateOf(formatted))
        return false;
    if (formatted.compare(text, Qt::CaseInsensitive) != 0)
        setText(formatted);
    return true;
}

void ucDateBox::RefuseLeave()
{
    prompt::msgBox(QStringLiteral("Musí být zadáno platné datum !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                   QStringLiteral("Chybná hodnota"));
}
