/*
 * Builds a readable description of a filter from its item string. Id, Text and the amount, period
 * and date methods each read their items and add one "Label: value" phrase to m_Parts, in the
 * order they are called, and Result joins the phrases. The ranged kinds go through Bounds, which
 * differs between them only by the function that shows a value and the test for no value, and then
 * through Rozsah for the wording.
 */
#include "KVRZaklad/core/cFiltrSlovy.h"

#include "platform/core/reports/ReportFormat.h"

#include "KVRZaklad/core/cFiltrPodminky.h"

#include "platform/core/stringitems/modStringItems.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"

QString cFiltrSlovy::Item(const char* Name) const
{
    return vb::CStr(GetStringItem(m_Items, QString::fromLatin1(Name), QString())).trimmed();
}

void cFiltrSlovy::Add(const QString& Words)
{
    if (!Words.isEmpty())
        m_Parts << Words;
}

void cFiltrSlovy::Id(const char* Item, const QString& Label, const Jmeno& Name, const char* NoneValue)
{
    const QString value = this->Item(Item);
    if (value.isEmpty() || (NoneValue && value == QLatin1String(NoneValue)))
        return;
    const auto number = vb::TryCDbl(value);
    // The name is looked up only for a numeric value and when a lookup was given, as calling an
    // empty std::function throws. Otherwise the raw value is printed.
    const QString name = number && Name ? Name(qint32(*number)).trimmed() : QString();
    Add(QStringLiteral("%1: %2").arg(Label, name.isEmpty() ? value : name));
}

void cFiltrSlovy::Bounds(const char* Item, const QString& Label, const std::function<QString(const QString&)>& Shown,
                         const std::function<bool(const QString&)>& None)
{
    const QByteArray name(Item);
    const QString one = this->Item(Item);
    QString lower = this->Item((name + "Dolni").constData());
    QString upper = this->Item((name + "Horni").constData());
    // The test for no value touches only the pair and runs before the single item is copied over
    // both sides, so a single amount of 0 is still printed even with ZeroIsNone.
    if (None && None(lower))
        lower.clear();
    if (None && None(upper))
        upper.clear();
    if (!one.isEmpty())
        lower = upper = one;
    Rozsah(Label, lower.isEmpty() ? QString() : Shown(lower), upper.isEmpty() ? QString() : Shown(upper));
}

void cFiltrSlovy::Rozsah(const QString& Label, const QString& Od, const QString& Do)
{
    if (Od.isEmpty() && Do.isEmpty())
        return;
    // Equal ends collapse into one value, which is also how a single item, copied to both sides by
    // Bounds, is shown without a range.
    const QString shown = Od == Do        ? Od
                          : Do.isEmpty()  ? QStringLiteral("od ") + Od
                          : Od.isEmpty()  ? QStringLiteral("do ") + Do
                                          : Od + QStringLiteral(" – ") + Do;
    Add(QStringLiteral("%1: %2").arg(Label, shown));
}

std::optional<double> cFiltrSlovy::CastkaCislo(const QVariant& Value)
{
    if (vb::isNullOrEmpty(Value))
        return std::nullopt;
    if (Value.typeId() != QMetaType::QString)
        return vb::TryCDbl(Value);
    // As typed: "1 234,50".
    bool ok = false;
    const double number = cFiltrPodminky::Castka(Value.toString()).toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

QString cFiltrSlovy::CastkaText(const QVariant& Value)
{
    const auto number = CastkaCislo(Value);
    return number ? vb::Format(*number, QStringLiteral("Standard")) + QStringLiteral(" Kč") : vb::CStr(vb::Nz(Value, QString()));
}

void cFiltrSlovy::Castka(const char* Item, const QString& Label, bool ZeroIsNone)
{
    Bounds(
        Item, Label, [](const QString& text) { return CastkaText(text); },
        [ZeroIsNone](const QString& text) {
            // The comparison is numeric, so "0,00" counts as zero as well as "0". Text that is no
            // number stays a bound and is printed as typed.
            const auto value = CastkaCislo(text);
            return ZeroIsNone && value && *value == 0;
        });
}

void cFiltrSlovy::Obdobi(const char* Item, const QString& Label)
{
    Bounds(Item, Label, &cFiltrSlovy::ObdobiText);
}

void cFiltrSlovy::Datum(const char* Item, const QString& Label)
{
    Bounds(Item, Label, [](const QString& text) {
        const QDate date = cFiltrPodminky::ParseDate(text);
        // A text that cannot be read as a date is shown unchanged.
        return date.isValid() ? date.toString(QStringLiteral("d.M.yyyy")) : text;
    });
}

void cFiltrSlovy::Text(const char* Item, const QString& Label)
{
    if (const QString value = this->Item(Item); !value.isEmpty())
        Add(QStringLiteral("%1: %2").arg(Label, value));
}

QString cFiltrSlovy::Result() const
{
    const bool any = m_Nebo || Item("Operator").compare(QLatin1String("OR"), Qt::CaseInsensitive) == 0;
    return m_Parts.join(any ? QStringLiteral(" nebo ") : QStringLiteral("; "));
}

QString cFiltrSlovy::ObdobiText(const QString& Obdobi)
{
    return reports::ReportFormat::periodText(Obdobi);
}
