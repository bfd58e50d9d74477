/*
 * Turns values into text that can stand in a Jet SQL statement. literal picks the form by the
 * value's stored type and hands the work to the text, date or number writer, while numberLiteral
 * also accepts text, which canonicalNumber rewrites digit by digit. A missing value or an invalid
 * date becomes NULL; a value that cannot be written gives nullopt, which the caller has to handle
 * before it builds the statement. likePattern gives only the pattern, not a quoted literal.
 */
#include "platform/core/jet/SqlLiteral.h"

#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QRegularExpression>

#include <cmath>

namespace jet {
namespace {

QString datePart(const QDate& date, DateLiteralForm form)
{
    return date.toString(form == DateLiteralForm::YearMonthDay ? QStringLiteral("yyyy/MM/dd")
                                                               : QStringLiteral("MM/dd/yyyy"));
}

// The number in `text` (Czech or C form, spaces between digit groups allowed) as a Jet
// literal; empty when the text is not a number.
QString canonicalNumber(QString text)
{
    // Digits on both sides of the separator are optional here, so the check after the match is
    // what rejects text such as "," or an empty string. A second separator does not match:
    // "1.234,50" is refused, not read as a grouped number.
    static const QRegularExpression number(
        QStringLiteral("^([+-]?)(\\d*)(?:[.,](\\d*))?(?:[eE]([+-]?\\d+))?$"));
    static const QRegularExpression groupSeparators(QStringLiteral("[\\s\\x{00A0}\\x{202F}]"));
    static const QRegularExpression leadingZeros(QStringLiteral("^0+(?=\\d)"));
    text.remove(groupSeparators);
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return {};
    // "-007,50" ends as "-7.50", ",5" as "0.5" and "12," as "12"; a plus sign is dropped and
    // trailing zeros stay.
    QString whole = m.captured(2);
    whole.remove(leadingZeros);
    QString result = (m.captured(1) == QLatin1String("-") ? QStringLiteral("-") : QString())
        + (whole.isEmpty() ? QStringLiteral("0") : whole);
    if (!m.captured(3).isEmpty())
        result += QLatin1Char('.') + m.captured(3);
    if (!m.captured(4).isEmpty())
        result += QLatin1Char('E') + m.captured(4);
    return result;
}

} // namespace

QString nullLiteral()
{
    return QStringLiteral("NULL");
}

QString textLiteral(const QString& text)
{
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

QString dateLiteral(const QDate& date, DateLiteralForm form)
{
    if (!date.isValid())
        return nullLiteral();
    return u'#' + datePart(date, form) + u'#';
}

QString dateLiteral(const QDateTime& moment, DateLiteralForm form)
{
    if (!moment.isValid())
        return nullLiteral();
    const QTime time = moment.time();
    // Midnight is written as a bare date; 14:05:09 on the last day of 2026 gives #12/31/2026
    // 14:05:09#.
    if (time == QTime(0, 0))
        return dateLiteral(moment.date(), form);
    return u'#' + datePart(moment.date(), form) + u' ' + time.toString(QStringLiteral("HH:mm:ss")) + u'#';
}

std::optional<QString> numberLiteral(const QVariant& value)
{
    if (vb::isNullOrEmpty(value))
        return nullLiteral();
    const int type = value.metaType().id();
    if (type == qMetaTypeId<vb::Currency>())
        return value.value<vb::Currency>().toString();
    if (type == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    if (type == QMetaType::Double || type == QMetaType::Float) {
        const double d = value.toDouble();
        if (!std::isfinite(d))
            return std::nullopt;
        // Digits are limited to what the type holds reliably, so a double sum of 0.1 and 0.2 is
        // written 0.3 and not 0.30000000000000004.
        return QString::number(d, 'g', type == QMetaType::Float ? 7 : 15);
    }
    if (vb::isNumericValue(value))
        return value.toString();   // the integer types
    const QString literal = canonicalNumber(type == QMetaType::QString ? value.toString() : vb::CStr(value));
    if (literal.isEmpty())
        return std::nullopt;
    return literal;
}

std::optional<QString> literal(const QVariant& value)
{
    if (vb::isNullOrEmpty(value))
        return nullLiteral();
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return textLiteral(value.toString());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate:
        return dateLiteral(value.toDate());
    case QMetaType::QDateTime:
        return dateLiteral(value.toDateTime());
    default:
        if (!vb::isNumericValue(value))
            return std::nullopt;
        return numberLiteral(value);
    }
}

QString likePattern(const QString& text, LikeSyntax syntax, QStringView anyText, QStringView oneChar)
{
    const bool ado = syntax == LikeSyntax::Ado;
    const QStringView special = ado ? u"%_[" : u"*?#[";
    QString pattern;
    pattern.reserve(text.size());
    // anyText is tested first, then oneChar, and only then the escape: with Ado and anyText "*",
    // "50%*" becomes "50[%]%". An apostrophe passes unchanged, so the pattern still has to go
    // through textLiteral.
    for (const QChar c : text) {
        if (anyText.contains(c))
            pattern += ado ? u'%' : u'*';
        else if (oneChar.contains(c))
            pattern += ado ? u'_' : u'?';
        else if (special.contains(c))
            pattern += u'[' + QString(c) + u']';
        else
            pattern += c;
    }
    return pattern;
}

} // namespace jet
