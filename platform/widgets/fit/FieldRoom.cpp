#include "platform/widgets/fit/FieldRoom.h"

#include "platform/widgets/fit/TextRoom.h"

#include <QLineEdit>
#include <QLocale>
#include <QStyle>

namespace fit {

namespace {

const char* const kLongest = "kvrFitLongest";

} // namespace

QString FieldRoom::Amount()
{
    return QLocale().toString(9999999.99, 'f', 2);
}

QString FieldRoom::Date()
{
    return QStringLiteral("00.00.0000");
}

void FieldRoom::SetLongest(QWidget& box, const QString& longest)
{
    box.setProperty(kLongest, longest);
}

QString FieldRoom::Longest(const QWidget& box)
{
    const QVariant own = box.property(kLongest);
    // A control that wraps its box keeps the value for it.
    if (!own.isValid() && box.parentWidget())
        return box.parentWidget()->property(kLongest).toString();
    return own.toString();
}

int FieldRoom::Need(const QLineEdit& box, const QString& text)
{
    if (text.isEmpty())
        return 0;
    const int frame = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box) : 0;
    const QMargins margins = box.textMargins();
    // The box keeps two pixels of its own on either side and one for the cursor.
    return TextRoom::ElidedWidth(box.font(), text) + 1 + 2 * frame + margins.left() + margins.right() + 4;
}

int FieldRoom::Need(const QLineEdit& box)
{
    return std::max(Need(box, box.displayText()), Need(box, Longest(box)));
}

} // namespace fit
