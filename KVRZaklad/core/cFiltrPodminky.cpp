/*
 * Turns the items of a filter string into criteria text for a recordset. Item reads one value,
 * Number and the bound methods make a literal of it, and Id, ExactNumber and Range wrap literals
 * into parenthesised conditions that Add collects in m_Parts. A value that Number or DateBound
 * cannot convert leaves its reason in m_Failure, so Result comes last and gives either the joined
 * conditions or nothing. The static helpers share none of this state.
 */
#include "KVRZaklad/core/cFiltrPodminky.h"

#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/stringitems/modStringItems.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

QString cFiltrPodminky::Item(const char* Name) const
{
    const QString text = vb::CStr(GetStringItem(m_Items, QString::fromLatin1(Name), QString()));
    return m_Trimmed ? text.trimmed() : text;
}

qint32 cFiltrPodminky::IdItem(const char* Name) const
{
    const QString text = Item(Name);
    const auto number = text.isEmpty() ? std::nullopt : vb::TryCDbl(text);
    return number ? qint32(*number) : -1;
}

// Lower and Upper keep what the caller passed when no item is set. The single item fills both
// first and the pair then overrides each side: 202601 with an upper bound of 202606 gives 202601
// to 202606.
void cFiltrPodminky::Bounds(const char* Name, QString& Lower, QString& Upper, bool (*Valid)(const QString&)) const
{
    const QString one = Item(Name);
    if (!one.isEmpty() && (!Valid || Valid(one)))
        Lower = Upper = one;
    const QByteArray name(Name);
    if (const QString lower = Item((name + "Dolni").constData()); !lower.isEmpty())
        Lower = lower;
    if (const QString upper = Item((name + "Horni").constData()); !upper.isEmpty())
        Upper = upper;
}

// Dropping empty text here keeps Result from joining a blank part into a dangling AND or OR.
void cFiltrPodminky::Add(const QString& Condition)
{
    if (!Condition.isEmpty())
        m_Parts << Condition;
}

QString cFiltrPodminky::Number(const QString& Value, const QString& What)
{
    const auto literal = jet::numberLiteral(Value);
    // A null literal counts as a failure too, since a comparison with Null would match no row. The
    // empty return only tells the caller to add no condition; the noted failure is what stops
    // Result.
    if (!literal || *literal == jet::nullLiteral()) {
        Fail(QStringLiteral("%1 „%2“ není číslo.").arg(What, Value));
        return QString();
    }
    return *literal;
}

void cFiltrPodminky::Id(const char* Item, const char* Field, bool MinusOneIsNone)
{
    const QString value = this->Item(Item).trimmed();
    if (value.isEmpty() || (MinusOneIsNone && value == QLatin1String("-1")))
        return;
    const QString number = Number(value, QStringLiteral("Podmínka %1").arg(QString::fromLatin1(Item)));
    if (!number.isEmpty())
        Add(QStringLiteral("(%1 = %2)").arg(QString::fromLatin1(Field), number));
}

void cFiltrPodminky::ExactNumber(const char* Item, const char* Field)
{
    const QString value = this->Item(Item);
    if (value.isEmpty() || !vb::IsNumeric(value))
        return;
    if (const auto literal = jet::numberLiteral(value); literal && *literal != jet::nullLiteral())
        Add(QStringLiteral("(%1 = %2)").arg(QString::fromLatin1(Field), *literal));
}

void cFiltrPodminky::Range(const QString& Field, const QString& Lower, const QString& Upper)
{
    if (Lower.isEmpty() && Upper.isEmpty())
        return;
    const QString low = Lower.isEmpty() ? QString() : QStringLiteral("(%1 >= %2)").arg(Field, Lower);
    const QString high = Upper.isEmpty() ? QString() : QStringLiteral("(%1 <= %2)").arg(Field, Upper);
    // With one bound set the other string is empty, so plain concatenation yields that bound
    // alone. The outer parentheses keep a full pair together when Result joins the parts with OR.
    Add(low.isEmpty() || high.isEmpty() ? low + high : QStringLiteral("(%1 AND %2)").arg(low, high));
}

QString cFiltrPodminky::AmountBound(const char* Item, const QString& What, bool ZeroIsNone)
{
    const QString value = this->Item(Item);
    if (value.isEmpty() || (ZeroIsNone && value.trimmed() == QLatin1String("0")))
        return QString();
    return Number(value, What);
}

QString cFiltrPodminky::PeriodBound(const char* Item) const
{
    const QString value = this->Item(Item);
    return value.isEmpty() ? QString() : jet::textLiteral(value);
}

QString cFiltrPodminky::DateBound(const char* Item)
{
    const QString value = this->Item(Item).trimmed();
    if (value.isEmpty())
        return QString();
    const QDate date = ParseDate(value);
    if (!date.isValid()) {
        Fail(QStringLiteral("Datum „%1“ není platné datum.").arg(value));
        return QString();
    }
    return jet::dateLiteral(date);
}

void cFiltrPodminky::Fail(const QString& Reason)
{
    // The first reason is kept, so the message names the earliest bad item even if later ones fail
    // as well.
    if (m_Failure.isEmpty())
        m_Failure = Reason;
}

std::optional<QString> cFiltrPodminky::Result(QString* Chyba) const
{
    if (!m_Failure.isEmpty()) {
        if (Chyba)
            *Chyba = m_Failure;
        return std::nullopt;
    }
    // Without any conditions the join gives an empty string inside the optional, which callers can
    // tell from the nullopt of a failure.
    const bool any = Item("Operator").trimmed().compare(QLatin1String("OR"), Qt::CaseInsensitive) == 0;
    return m_Parts.join(any ? QStringLiteral(" OR ") : QStringLiteral(" AND "));
}

QDate cFiltrPodminky::ParseDate(const QString& Text)
{
    const QString text = Text.trimmed();
    for (const char* form : {"d.M.yyyy", "d.M.yy", "d. M. yyyy"}) {
        QDate date = QDate::fromString(text, QString::fromLatin1(form));
        if (date.isValid()) {
            // Qt reads a two-digit year into the 1900s, so 1.3.03 arrives as 1903 and becomes
            // 2003, while 1.3.45 stays 1945. The test of the form leaves a year typed with four
            // digits, such as 1903, alone.
            if (date.year() < 1930 && QString::fromLatin1(form).endsWith(QLatin1String(".yy")))
                date = date.addYears(100);
            return date;
        }
    }
    // Texts in none of the Czech forms get a second chance through the VB conversion; any time of
    // day is dropped.
    const auto other = text.isEmpty() || !vb::IsDate(text) ? std::nullopt : vb::TryCDate(text);
    return other ? other->date() : QDate();
}

QString cFiltrPodminky::Castka(QString Text)
{
    // "1 234,50" becomes "1234.50". A second comma stays in the text, so a later conversion to a
    // number still rejects it.
    const int comma = Text.indexOf(u',');
    if (comma >= 0)
        Text[comma] = u'.';
    Text.remove(u' ');
    Text.remove(QChar(0x00A0));
    Text.remove(QChar(0x202F));
    return Text;
}

QString cFiltrPodminky::RecordsetPattern(const QString& Text)
{
    QString pattern;
    for (const QChar c : Text) {
        // A wildcard of the recordset is put in brackets to stand for itself: "50%*" becomes
        // "50[%]%".
        if (c == u'*')
            pattern += u'%';
        else if (c == u'%' || c == u'_' || c == u'[')
            pattern += u'[' + QString(c) + u']';
        else
            pattern += c;
    }
    return pattern;
}

vb::Currency cFiltrPodminky::Penize(const QVariant& Value)
{
    return vb::isNullOrEmpty(Value) ? vb::Currency() : vb::CCur(Value);
}

QString cFiltrPodminky::VyberDleSloupce(const QString& DataField, const std::function<QVariant(const QString&)>& Pole,
                                        const QString& TextBunky, std::initializer_list<Vlastni> Own)
{
    // The first match wins, regardless of letter case. A Null field is stored as an empty text.
    for (const Vlastni& vlastni : Own) {
        if (DataField.compare(QLatin1String(vlastni.Sloupec), Qt::CaseInsensitive) == 0)
            return SetStringItem(QString(), QString::fromLatin1(vlastni.Polozka),
                                 vb::CStr(vb::Nz(Pole(QString::fromLatin1(vlastni.Pole)), QString())));
    }
    return SetStringItem(QString(), DataField, TextBunky);
}

QList<vb::Currency> cFiltrPodminky::Secti(jet::Recordset& Rows, const QStringList& Fields)
{
    QList<vb::Currency> sums(Fields.size());
    const auto clone = Rows.Clone();
    if (!clone)
        return sums;
    // The filter is set on the clone explicitly, so that viewCount and value below cover the same
    // rows the caller's recordset lets through.
    clone->setFilter(Rows.Filter());
    QList<int> columns;
    for (const QString& field : Fields)
        columns << clone->fieldIndex(field);
    const int rows = clone->viewCount();
    for (int i = 0; i < rows; ++i) {
        for (int f = 0; f < columns.size(); ++f) {
            // A field that was not found has a negative index; skipping it leaves its sum at 0 and
            // keeps the sums aligned with Fields.
            if (columns.at(f) >= 0)
                sums[f] += Penize(clone->value(i, columns.at(f)));
        }
    }
    clone->Close();
    return sums;
}
