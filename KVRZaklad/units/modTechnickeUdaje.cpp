/*
 * Converts between stored values of the technical record and the texts its windows show, and sums
 * the heated area of a flat. Kinds are looked up in an item string by keys "K0", "K1" and so on,
 * areas and dates have one function for showing and one for reading back. Null and unset values
 * come out as empty text, and typed text that cannot be read as a number or date becomes an
 * invalid QVariant instead of an error.
 */
#include "KVRZaklad/units/modTechnickeUdaje.h"

#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/stringitems/modStringItems.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"

namespace modTechnickeUdaje {

namespace {

const QString kNeurceno = QStringLiteral("[neurčeno]");
const QString kPlochaFormat = QStringLiteral("#0.00");

} // namespace

QStringList Druhy(const QString& ItemString)
{
    QStringList druhy{kNeurceno};
    // A missing or non-numeric "K0" leaves just the first entry. With "K0" = 3 the list has four
    // entries, positions 0 to 3.
    const int count = vb::TryCDbl(GetStringItem(ItemString, QStringLiteral("K0"), 0)).value_or(0);
    for (int code = 1; code <= count; ++code)
        druhy << GetStringItem(ItemString, QStringLiteral("K%1").arg(code), QStringLiteral("nenalezeno")).toString();
    return druhy;
}

QString DruhText(const QString& ItemString, const QVariant& Code)
{
    if (vb::isNull(Code) || !Code.isValid())
        return {};
    const std::optional<double> code = vb::TryCDbl(Code);
    if (!code)
        return QStringLiteral("nenalezen");
    // Compared as a number, so a code held as the text "0" is recognised as well.
    if (*code == 0)
        return kNeurceno;
    return GetStringItem(ItemString, QStringLiteral("K") + vb::CStr(Code), QStringLiteral("nenalezen")).toString();
}

QString PlochaText(const QVariant& Plocha)
{
    if (!Plocha.isValid() || vb::isNull(Plocha))
        return {};
    return vb::Format(Plocha, kPlochaFormat);
}

QVariant PlochaHodnota(const QString& Text)
{
    const QString text = Text.trimmed();
    if (text.isEmpty())
        return {};
    if (const std::optional<double> number = vb::TryCDbl(text))
        return *number;
    bool ok = false;
    const double number = QString(text).replace(u',', u'.').toDouble(&ok);
    return ok ? QVariant(number) : QVariant();
}

bool PlochaPlatna(const QString& Text)
{
    // PlochaHodnota gives an invalid value for blank and for unreadable text alike, so blank has
    // to be accepted here first.
    return Text.trimmed().isEmpty() || PlochaHodnota(Text).isValid();
}

QString MistnostiSql(qint32 PasportID)
{
    return QStringLiteral("SELECT * FROM Mistnosti WHERE ((Pasport)=%1) ORDER BY Poradi;").arg(PasportID);
}

// Leaves the recordset at its end, so a second call without moving back returns 0, as does a flat
// without rooms.
float VytapenaPlocha(jet::Recordset& Mistnosti)
{
    float sum = 0.0f;
    const int column = Mistnosti.fieldIndex(QStringLiteral("Zapocitatelna_teplo"));
    while (!Mistnosti.isEOF()) {
        const QVariant value = Mistnosti.value(column);
        if (value.isValid() && !vb::isNull(value))
            sum = float(sum + vb::CSng(value));
        Mistnosti.MoveNext();
    }
    return sum;
}

QString VytahOznaceni(const QString& Text)
{
    return Text.isEmpty() ? QStringLiteral("výtah") : Text;
}

int TypVytahuVolba(const QVariant& TypVytahu)
{
    const std::optional<double> code = TypVytahu.isValid() && !vb::isNull(TypVytahu) ? vb::TryCDbl(TypVytahu)
                                                                                      : std::nullopt;
    // The text "1" selects 1 too; Null, unreadable text and other numbers fall to 2, so one of the
    // two options is always chosen.
    return code && *code == 1 ? 1 : 2;
}

QString TypVytahuText(const QVariant& TypVytahu)
{
    return TypVytahuVolba(TypVytahu) == 1 ? QStringLiteral("osobní") : QStringLiteral("nákladní");
}

QString DatumText(const QVariant& Datum)
{
    if (!Datum.isValid() || vb::isNull(Datum))
        return {};
    const std::optional<QDateTime> date = vb::TryCDate(Datum);
    return date ? vb::Format(*date, QStringLiteral("Short Date")) : QString();
}

QVariant DatumHodnota(const QString& Text)
{
    if (Text.trimmed().isEmpty())
        return {};
    const std::optional<QDateTime> date = vb::TryCDate(Text);
    // Only the day is kept; a typed time of day is dropped.
    return date ? QVariant(date->date()) : QVariant();
}

} // namespace modTechnickeUdaje
