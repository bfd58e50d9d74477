/*
 * Turns the filter fields into a condition text and into a description in words. Build writes both
 * condition texts, which differ only in the pattern of a LIKE. It reads each value into a literal,
 * skips what is empty and joins the rest by AND or OR. Slovy goes through the same fields in the
 * same order, so a field added to one belongs in the other too. SetField fills fields from a
 * single column value, and its equal bounds come out of Build as an equality.
 */
#include "KVRZaklad/costs/cNakladyFilter.h"

#include "KVRZaklad/core/cFiltrPodminky.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <optional>

namespace {

// No amount means no bound. Text goes straight to the Currency reader and not through a Double;
// other types are converted only after TryCDbl has shown that they read as a number.
std::optional<vb::Currency> NakladyFilterCastka(const QVariant& Value)
{
    if (vb::isNullOrEmpty(Value))
        return std::nullopt;
    if (Value.typeId() == QMetaType::QString)
        return vb::Currency::fromText(Value.toString());
    const auto number = vb::TryCDbl(Value);
    return number ? std::optional<vb::Currency>(vb::CCur(Value)) : std::nullopt;
}

// A pair of bounds on one column: equal, from, to or the range whose bounds stay joined by AND.
QString NakladyFilterPair(const QString& Column, const QString& Od, const QString& Do)
{
    // Od and Do are finished literals, and empty text stands for a missing bound. For Celkem, the
    // literals 100 and 100 give ((Celkem)=100), 100 alone gives ((Celkem)>=100), and 100 with 500
    // gives (((Celkem)>=100) AND ((Celkem)<=500)).
    if (Od.isEmpty() && Do.isEmpty())
        return QString();
    if (!Od.isEmpty() && Od == Do)
        return QStringLiteral("((%1)=%2)").arg(Column, Od);
    if (Do.isEmpty())
        return QStringLiteral("((%1)>=%2)").arg(Column, Od);
    if (Od.isEmpty())
        return QStringLiteral("((%1)<=%2)").arg(Column, Do);
    // The outer brackets keep the range one condition when Build joins the conditions by OR.
    return QStringLiteral("(((%1)>=%2) AND ((%1)<=%3))").arg(Column, Od, Do);
}

QString NakladyFilterDateLiteral(const QVariant& Value)
{
    // A value that does not read as a date gives empty text, which NakladyFilterPair takes as a
    // missing bound; the other bound still applies.
    const QDate date = cNakladyFilter::Datum(Value);
    return date.isValid() ? jet::dateLiteral(date, jet::DateLiteralForm::YearMonthDay) : QString();
}

QString NakladyFilterNumberLiteral(const QVariant& Value)
{
    const auto amount = NakladyFilterCastka(Value);
    // The dereference relies on numberLiteral giving a text for every Currency.
    return amount ? *jet::numberLiteral(QVariant::fromValue(*amount)) : QString();
}

} // namespace

cNakladyFilter::cNakladyFilter()
{
    // A default QVariant is invalid and not Null, so the fields are set to Null here before first
    // use.
    ClearFields();
}

void cNakladyFilter::ClearFields()
{
    for (QVariant* field : {&VystaveniOd, &VystaveniDo, &SplatnostOd, &SplatnostDo, &UhradaOd, &UhradaDo, &OperaceOd,
                            &OperaceDo, &CelkemOd, &CelkemDo, &Dodavatel})
        *field = vb::Null();
    VarSymbol.clear();
    Popis.clear();
    ObdobiOd.clear();
    ObdobiDo.clear();
}

QDate cNakladyFilter::Datum(const QVariant& Value)
{
    if (vb::isNullOrEmpty(Value))
        return QDate();
    if (Value.typeId() == QMetaType::QDate)
        return Value.toDate();
    // The time of day is dropped, so bounds and equality work with whole days.
    if (Value.typeId() == QMetaType::QDateTime)
        return Value.toDateTime().date();
    return cFiltrPodminky::ParseDate(vb::CStr(Value));
}

void cNakladyFilter::SetField(const QString& Field, const QVariant& Value)
{
    // Both bounds take the same value, which NakladyFilterPair later writes as an equality.
    const auto pair = [&](QVariant& od, QVariant& doo) { od = doo = Value; };
    const auto text = [&] { return vb::isNullOrEmpty(Value) ? QString() : vb::CStr(Value); };
    // Keeps the first four and the last two characters, so "2024/03" becomes "202403" and "202403"
    // stays as it is. Empty text stays empty.
    const auto period = [&] {
        const QString t = text();
        return t.left(4) + t.right(2);
    };
    // Names are compared exactly, including case. For "Nazev" the Value has to be the supplier's
    // ID and not the name, because Build and Slovy read Dodavatel as a number.
    if (Field == QLatin1String("DatumVystaveni"))
        pair(VystaveniOd, VystaveniDo);
    else if (Field == QLatin1String("DatumSplatnosti"))
        pair(SplatnostOd, SplatnostDo);
    else if (Field == QLatin1String("DatumUhrady"))
        pair(UhradaOd, UhradaDo);
    else if (Field == QLatin1String("DatumOperace"))
        pair(OperaceOd, OperaceDo);
    else if (Field == QLatin1String("Celkem"))
        pair(CelkemOd, CelkemDo);
    else if (Field == QLatin1String("VS"))
        VarSymbol = text();
    else if (Field == QLatin1String("Nazev"))
        Dodavatel = Value;
    else if (Field == QLatin1String("Popis"))
        Popis = text();
    else if (Field == QLatin1String("ObdobiOd"))
        ObdobiOd = period();
    else if (Field == QLatin1String("ObdobiDo"))
        ObdobiDo = period();
}

QString cNakladyFilter::CreateFilterString() const
{
    return Build(false);
}

QString cNakladyFilter::RecordsetFilter() const
{
    return Build(true);
}

QString cNakladyFilter::Slovy(const cFiltrSlovy::Jmeno& NazevDodavatele) const
{
    cFiltrSlovy words{QString()};
    // The words have to follow the same operator as Build, so OR is switched on when OperatorAND
    // is false.
    words.setNebo(!OperatorAND);
    const auto date = [](const QVariant& value) {
        const QDate d = Datum(value);
        return d.isValid() ? d.toString(QStringLiteral("d.M.yyyy")) : QString();
    };
    const auto amount = [](const QVariant& value) { return cFiltrSlovy::CastkaText(value); };
    words.Rozsah(QStringLiteral("Vystaveno"), date(VystaveniOd), date(VystaveniDo));
    words.Rozsah(QStringLiteral("Splatnost"), date(SplatnostOd), date(SplatnostDo));
    words.Rozsah(QStringLiteral("Uhrazeno"), date(UhradaOd), date(UhradaDo));
    words.Rozsah(QStringLiteral("Datum operace"), date(OperaceOd), date(OperaceDo));
    words.Rozsah(QStringLiteral("Celkem"), amount(CelkemOd), amount(CelkemDo));
    if (!VarSymbol.isEmpty())
        words.Add(QStringLiteral("VS: ") + VarSymbol);
    // A Dodavatel that does not read as a number is left out, as in Build.
    if (const auto id = vb::isNullOrEmpty(Dodavatel) ? std::nullopt : vb::TryCDbl(Dodavatel)) {
        // The function may be unset, so it is tested before the call. Without a name the ID itself
        // is shown: 15 gives "Dodavatel: 15".
        const QString name = NazevDodavatele ? NazevDodavatele(qint32(*id)).trimmed() : QString();
        words.Add(QStringLiteral("Dodavatel: ") + (name.isEmpty() ? QString::number(qint64(*id)) : name));
    }
    if (!Popis.isEmpty())
        words.Add(QStringLiteral("Popis: ") + Popis);
    if (!ObdobiOd.isEmpty())
        words.Add(QStringLiteral("Období od: ") + cFiltrSlovy::ObdobiText(ObdobiOd));
    if (!ObdobiDo.isEmpty())
        words.Add(QStringLiteral("Období do: ") + cFiltrSlovy::ObdobiText(ObdobiDo));
    return words.Result();
}

QString cNakladyFilter::Build(bool ForRecordset) const
{
    QStringList conditions;
    // Empty conditions are dropped here, so the helpers can return empty text for an unset field
    // and no stray operator gets into the result.
    const auto add = [&](const QString& condition) {
        if (!condition.isEmpty())
            conditions << condition;
    };
    const auto dates = [&](const char* column, const QVariant& od, const QVariant& doo) {
        add(NakladyFilterPair(QString::fromLatin1(column), NakladyFilterDateLiteral(od), NakladyFilterDateLiteral(doo)));
    };
    const auto text = [&](const char* column, const QString& value) {
        if (value.isEmpty())
            return;
        // Only a "*" makes the value a pattern; "123" must match whole, "123*" becomes a LIKE. The
        // pattern is converted before textLiteral quotes it, so the quoting covers the final text.
        if (value.contains(u'*'))
            add(QStringLiteral("((%1) LIKE %2)")
                    .arg(QLatin1String(column),
                         jet::textLiteral(ForRecordset ? cFiltrPodminky::RecordsetPattern(value) : value)));
        else
            add(QStringLiteral("((%1)=%2)").arg(QLatin1String(column), jet::textLiteral(value)));
    };
    dates("DatumVystaveni", VystaveniOd, VystaveniDo);
    dates("DatumSplatnosti", SplatnostOd, SplatnostDo);
    dates("DatumUhrady", UhradaOd, UhradaDo);
    dates("DatumOperace", OperaceOd, OperaceDo);
    add(NakladyFilterPair(QStringLiteral("Celkem"), NakladyFilterNumberLiteral(CelkemOd), NakladyFilterNumberLiteral(CelkemDo)));
    text("VS", VarSymbol);
    if (const auto id = vb::isNullOrEmpty(Dodavatel) ? std::nullopt : vb::TryCDbl(Dodavatel))
        add(QStringLiteral("((Dodavatel)=%1)").arg(qint64(*id)));
    text("Popis", Popis);
    // Each period is compared for equality with its own column. The two do not form a range, and a
    // "*" has no special meaning here.
    if (!ObdobiOd.isEmpty())
        add(QStringLiteral("((ObdobiOd)=%1)").arg(jet::textLiteral(ObdobiOd)));
    if (!ObdobiDo.isEmpty())
        add(QStringLiteral("((ObdobiDo)=%1)").arg(jet::textLiteral(ObdobiDo)));
    // With no conditions the join gives empty text, which means no filter. A single condition
    // stands without an operator.
    return conditions.join(OperatorAND ? QStringLiteral(" AND ") : QStringLiteral(" OR "));
}
