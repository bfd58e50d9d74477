/*
 * Turns single values into printed text and fills the {Name} places of a pattern with them. text()
 * decides by Null first, then the two named formats, then any other format, and last by the
 * value's type. expand() and expandLine() send each place through text(), while replacePlaces()
 * puts in its callback's strings unformatted. Nothing is kept between calls except the compiled
 * expressions.
 */
#include "platform/core/reports/ReportFormat.h"

#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbFormat.h"

#include <QDateTime>
#include <QRegularExpression>

namespace reports {

QString ReportFormat::text(const QVariant& value, const QString& format)
{
    if (!value.isValid() || value.isNull())
        return QString();
    if (format.compare(QLatin1String("obdobi"), Qt::CaseInsensitive) == 0)
        return periodText(value);
    if (format.compare(QLatin1String("pocet"), Qt::CaseInsensitive) == 0)
        return countText(value);
    if (!format.isEmpty())
        return vb::Format(value, format);
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("Ano") : QStringLiteral("Ne");
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("d.M.yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // Midnight counts as no time: 17.12.2026 0:00 prints as "17.12.2026".
        return dt.time() == QTime(0, 0) ? dt.date().toString(QStringLiteral("d.M.yyyy"))
                                        : dt.toString(QStringLiteral("d.M.yyyy H:mm"));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return vb::Format(value, QStringLiteral("Standard"));
    default:
        break;
    }
    // The id of this type is known at run time, so it cannot be a case of the switch.
    if (value.typeId() == qMetaTypeId<vb::Currency>())
        return value.value<vb::Currency>().toLocalString(2, true);
    return value.toString();
}

QString ReportFormat::countText(const QVariant& value)
{
    // Whole counts print whole; a part (half a month) as far as it was computed, to hundredths.
    QString text = vb::Format(value, QStringLiteral("#,##0.00"));
    // Zeros are cut only behind a decimal comma: "5,50" becomes "5,5" and "12,00" becomes "12",
    // while a text without a comma keeps its zeros.
    if (const qsizetype comma = text.lastIndexOf(u','); comma >= 0) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u','))
            text.chop(1);
    }
    return text;
}

namespace {

// Each "{Name}" or "{Name:format}" of the text replaced by what `place` gives for them.
QString ReplaceEachPlace(const QString& text, const std::function<QString(const QString&, const QString&)>& place)
{
    static const QRegularExpression placeRe(QStringLiteral("\\{(\\w+)(?::([^{}]+))?\\}"));
    QString result;
    qsizetype from = 0;
    auto it = placeRe.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        // Text put in for a place is not searched again, so braces inside a value print as they
        // are.
        result += text.mid(from, m.capturedStart() - from) + place(m.captured(1), m.captured(2));
        from = m.capturedEnd();
    }
    return result + text.mid(from);
}

} // namespace

QString ReportFormat::replacePlaces(const QString& text, const std::function<QString(const QString& name)>& place)
{
    return ReplaceEachPlace(text, [&place](const QString& name, const QString& format) {
        // A place with a format is put back unchanged, without asking `place`, so a later expand()
        // can still fill it.
        return format.isEmpty() ? place(name) : QStringLiteral("{%1:%2}").arg(name, format);
    });
}

QString ReportFormat::expand(const QString& pattern, const Lookup& lookup)
{
    QString shown;
    expandLine(pattern, lookup, &shown);
    return shown;
}

QString ReportFormat::periodText(const QVariant& value)
{
    const QString period = value.toString().trimmed();
    static const QRegularExpression monthRe(QStringLiteral("^(\\d{4})(\\d{2})$"));
    const auto m = monthRe.match(period);
    // Anything but exactly six digits comes back trimmed and otherwise unchanged.
    if (!m.hasMatch())
        return period;
    return QStringLiteral("%1/%2").arg(m.captured(2), m.captured(1));
}

bool ReportFormat::expandLine(const QString& pattern, const Lookup& lookup, QString* shown)
{
    // "{Name:format}" prints the value in the format, "{Obdobi:obdobi}" as "12/2026".
    bool places = false, filled = false;
    *shown = ReplaceEachPlace(pattern, [&](const QString& name, const QString& format) {
        const QString value = text(lookup(name), format);
        places = true;
        filled = filled || !value.trimmed().isEmpty();
        return value;
    });
    // A pattern without places counts as filled; with places, one non-blank value is enough.
    return !places || filled;
}

} // namespace reports
