/*
 * Adds up percentages of the held rows under two different rules of validity. GetValid takes one
 * kind and compares whole months as text; CaptionForPasport takes today's date, compares exact
 * days and words the sums of the three known kinds. Both walk the rows afresh at each call and
 * keep no running total, so a changed row shows in the next answer.
 */
#include "KVRZaklad/rent/cNajemneSlevy.h"

#include "KVRZaklad/core/modMain.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QDate>
#include <QLocale>
#include <QStringList>
#include <array>

namespace {

// Counts in force on `today`: a start not later, and an end not earlier or none.
bool InForce(const cNajemneSlevyItem& item, const QDate& today)
{
    // IsDate goes first so that CDate meets only real dates. A row without a start never counts;
    // one starting today does.
    if (!cTimeBoundedItem::IsDate(item.PlatiOd()) || vb::CDate(item.PlatiOd()).date() > today)
        return false;
    if (vb::isNull(item.PlatiDo()) || vb::isEmpty(item.PlatiDo()))
        return true;
    return cTimeBoundedItem::IsDate(item.PlatiDo()) && vb::CDate(item.PlatiDo()).date() >= today;
}

} // namespace

float cNajemneSlevy::GetValid(int UrceniSlevy, const QString& ObdobiHledani)
{
    const QString obdobi = ObdobiHledani.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyyMM")) : ObdobiHledani;
    // The sum lives outside the trapped body, so a failure part way returns what was added by
    // then.
    float total = 0;
    modMain::Trap(Where(QStringLiteral("GetValid")), [&] {
        for (const auto& held : Items()) {
            const auto item = Typed(held);
            const QString od = item->PlatiOdObdobi();
            const QString do_ = item->PlatiDoObdobi();
            // Six-digit periods order as text like the months they name.
            if (item->UrceniSlevy() == UrceniSlevy && !od.isEmpty() && od <= obdobi
                && (do_.isEmpty() || do_ >= obdobi))
                total += item->Procento();
        }
    });
    return total;
}

QString cNajemneSlevy::CaptionForPasport() const
{
    if (Count() == 0)
        return QStringLiteral("není uvedeno");
    std::array<float, 3> totals{0, 0, 0};
    const QDate today = QDate::currentDate();
    for (const auto& held : Items()) {
        const auto item = Typed(held);
        const int kind = item->UrceniSlevy();
        // The kind is the index plus one, so the range test also keeps an unknown kind from
        // writing outside the array.
        if (kind >= 1 && kind <= 3 && InForce(*item, today))
            totals[kind - 1] += item->Procento();
    }
    static const std::array<QString, 3> words{QStringLiteral("kvalita: "), QStringLiteral("poloha: "),
                                              QStringLiteral("obchodní: ")};
    // A general number: only the decimals needed, no thousands separator.
    QLocale locale;
    // Seven digits fit a float: 3.3 held as a float and widened would otherwise show as
    // 3.29999995.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QStringList parts;
    for (size_t i = 0; i < totals.size(); ++i) {
        // Rows of one kind that cancel out, such as 5 and -5, leave no entry.
        if (totals[i] != 0)
            parts << words[i] + locale.toString(double(totals[i]), 'g', 7) + u'%';
    }
    return parts.isEmpty() ? QStringLiteral("není uvedeno") : parts.join(QStringLiteral("; "));
}
