#include "KVRZaklad/core/cFiltrSlovy.h"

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

void cFiltrSlovy::Id(const char* Item, const QString& Label, const Jmeno& Name, bool MinusOneIsNone)
{
    const QString value = this->Item(Item);
    if (value.isEmpty() || (MinusOneIsNone && value == QLatin1String("-1")))
        return;
    const auto number = vb::TryCDbl(value);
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
    if (None && None(lower))
        lower.clear();
    if (None && None(upper))
        upper.clear();
    if (!one.isEmpty())
        lower = upper = one;
    if (lower.isEmpty() && upper.isEmpty())
        return;
    const QString shown = lower == upper      ? Shown(lower)
                          : upper.isEmpty()   ? QStringLiteral("od ") + Shown(lower)
                          : lower.isEmpty()   ? QStringLiteral("do ") + Shown(upper)
                                              : Shown(lower) + QStringLiteral(" – ") + Shown(upper);
    Add(QStringLiteral("%1: %2").arg(Label, shown));
}

void cFiltrSlovy::Castka(const char* Item, const QString& Label, bool ZeroIsNone)
{
    const auto number = [](const QString& text) { return vb::TryCDbl(cFiltrPodminky::Castka(text)); };
    Bounds(
        Item, Label,
        [&number](const QString& text) {
            const auto value = number(text);
            return value ? vb::Format(*value, QStringLiteral("Standard")) + QStringLiteral(" Kč") : text;
        },
        [&number, ZeroIsNone](const QString& text) {
            const auto value = number(text);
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
    const bool any = Item("Operator").compare(QLatin1String("OR"), Qt::CaseInsensitive) == 0;
    return m_Parts.join(any ? QStringLiteral(" nebo ") : QStringLiteral("; "));
}

QString cFiltrSlovy::ObdobiText(const QString& Obdobi)
{
    return Obdobi.size() == 6 ? Obdobi.right(2) + u'/' + Obdobi.left(4) : Obdobi;
}
