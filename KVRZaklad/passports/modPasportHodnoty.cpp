/*
 * Converts attribute values in both directions: to the text of a list or input box, and from a
 * typed answer to a new value with its text. An edit takes its starting text from Proposal and
 * hands the answer to Prijmi, whose state tells the caller whether to keep, replace or refuse.
 * Nothing is stored here.
 */
#include "KVRZaklad/passports/modPasportHodnoty.h"

#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"

#include <cmath>

namespace modPasportHodnoty {

namespace {

const QString kStandard = QStringLiteral("Standard");
const QString kShortDate = QStringLiteral("Short Date");

bool Blank(const QVariant& value)
{
    return vb::isNull(value) || vb::isEmpty(value);
}

QString AsText(const QVariant& value)
{
    return Blank(value) ? QString() : vb::CStr(value);
}

Vysledek Zmena(const QVariant& value, const QString& text)
{
    return {Vysledek::Zmena, value, text};
}

// The first comma becomes the point that Val reads.
QString PointNumber(const QString& text)
{
    QString number = text;
    const auto comma = number.indexOf(u',');
    if (comma >= 0)
        number[comma] = u'.';
    return number;
}

} // namespace

QString BooleanText(const QVariant& Value)
{
    if (Blank(Value))
        return QString();
    // Whatever reads as a number is true unless it is zero, so -1 and 1 both give "a n o"; CBool
    // decides only for the rest.
    const auto number = vb::TryCDbl(Value);
    const bool yes = number ? *number != 0 : vb::CBool(Value);
    return yes ? QStringLiteral("a n o") : QStringLiteral("n e");
}

QString HodnotaText(const QVariant& Value, VarType_Const Typ)
{
    switch (Typ) {
    case kvrCurrency: return Blank(Value) ? QString() : vb::Format(Value, kStandard);
    case kvrDate: return Blank(Value) ? QString() : vb::Format(Value, kShortDate);
    case kvrBoolean: return BooleanText(Value);
    case kvrTable: return QStringLiteral("viz tabulka");
    default: return AsText(Value);
    }
}

QString Prompt(const QString& Caption, const QVariant& Rozmer)
{
    QString text = QStringLiteral("Zadejte číselnou hodnotu pro\r\n") + Caption;
    const QString unit = AsText(Rozmer);
    if (!unit.isEmpty())
        text += QStringLiteral(" [%1]").arg(unit);
    return text + u':';
}

bool UsesInputBox(VarType_Const Typ)
{
    return Typ == kvrLong || Typ == kvrDouble || Typ == kvrCurrency || Typ == kvrDate || Typ == kvrString;
}

// Unlike in HodnotaText, yes-or-no and table values get no wording of their own here, as neither
// is edited in the input box.
QString Proposal(const QVariant& Value, VarType_Const Typ)
{
    switch (Typ) {
    case kvrDouble:
    case kvrCurrency: return Blank(Value) ? QString() : vb::Format(Value, kStandard);
    case kvrDate: return Blank(Value) ? QString() : vb::Format(Value, kShortDate);
    default: return AsText(Value);
    }
}

Vysledek Prijmi(VarType_Const Typ, const std::optional<QString>& Odpoved)
{
    if (!Odpoved)
        return {};
    const QString& answer = *Odpoved;
    // For text, "" keeps the old value, so an answer of blanks is the way to clear it; " a " is
    // stored as "a".
    if (Typ == kvrString) {
        if (answer.isEmpty())
            return {};
        const QString trimmed = answer.trimmed();
        return trimmed.isEmpty() ? Zmena(QVariant(), QString()) : Zmena(trimmed, trimmed);
    }
    // Tested before the format checks, since "" is neither a number nor a date and would be
    // refused.
    if (answer.isEmpty())
        return Zmena(QVariant(), QString());
    switch (Typ) {
    case kvrLong: {
        if (!vb::IsNumeric(answer))
            return {Vysledek::SpatnyFormat, {}, {}};
        // Val stops at a comma, so an accepted "12,7" gives 12. The result stays a double.
        const double whole = std::floor(vb::Val(answer));
        return Zmena(whole, vb::CStr(whole));
    }
    case kvrDouble:
        if (!vb::IsNumeric(answer))
            return {Vysledek::SpatnyFormat, {}, {}};
        // Value and text are derived separately: Val needs "3.5" for a typed "3,5", while Format
        // takes the answer as typed.
        return Zmena(vb::Val(PointNumber(answer)), vb::Format(answer, kStandard));
    case kvrCurrency:
        if (!vb::IsNumeric(answer))
            return {Vysledek::SpatnyFormat, {}, {}};
        return Zmena(QVariant::fromValue(vb::CCur(answer)), vb::Format(answer, kStandard));
    case kvrDate: {
        if (!vb::IsDate(answer))
            return {Vysledek::SpatnyFormat, {}, {}};
        return Zmena(vb::CDate(answer), vb::Format(answer, kShortDate));
    }
    // Types that UsesInputBox excludes end here and change nothing.
    default: return {};
    }
}

QVariant MemoValue(const QString& Text)
{
    // A memo of blanks is no memo: the column takes Null, never the empty text.
    const QString trimmed = Text.trimmed();
    return trimmed.isEmpty() ? QVariant() : QVariant(trimmed);
}

} // namespace modPasportHodnoty
