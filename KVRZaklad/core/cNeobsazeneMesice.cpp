/*
 * Words a note about prescriptions of unoccupied units. Text sorts them by period, collects a line
 * for each in radky and closes a paragraph whenever the period changes; Jednotka supplies the unit
 * names used in those lines and Ukonceni puts the finished note under a message.
 */
#include "KVRZaklad/core/cNeobsazeneMesice.h"

#include "platform/core/reports/ReportFormat.h"
#include "platform/core/vb/VbFormat.h"

#include <QStringList>
#include <algorithm>

namespace {

// The prescriptions named one by one: a box of a few lines, the rest counted.
constexpr qsizetype kNeobsazeneVypsat = 10;

} // namespace

QString cNeobsazeneMesice::Jednotka(const QString& Dum, const QString& Objekt, qint32 Pasport)
{
    if (Objekt.isEmpty())
        return QStringLiteral("jednotka ID %1").arg(Pasport);
    return Dum.isEmpty() ? Objekt : Dum + QStringLiteral(" / ") + Objekt;
}

QString cNeobsazeneMesice::Text(const QList<Predpis>& Predpisy, const QString& Proc)
{
    // Grouped by period, each in the order given.
    QList<Predpis> predpisy = Predpisy;
    // YYYYMM sorts by time even as text, 202512 before 202601. The stable sort keeps the caller's
    // order within a period.
    std::stable_sort(predpisy.begin(), predpisy.end(), [](const Predpis& a, const Predpis& b) { return a.Obdobi < b.Obdobi; });
    QStringList odstavce;
    QString obdobi;
    QStringList radky;
    const auto uzavri = [&] {
        if (!radky.isEmpty())
            odstavce << QStringLiteral("Tyto jednotky byly v období %1 neobsazené. Jejich předpisy nemají plátce, a proto %2:\n\n")
                                .arg(reports::ReportFormat::periodText(obdobi), Proc)
                            + radky.join(QLatin1Char('\n'));
        radky.clear();
    };
    qsizetype pocet = 0;
    for (const Predpis& predpis : std::as_const(predpisy)) {
        // Counting goes on past the limit so that the last line can give the full total: 12
        // prescriptions print 10 lines and "celkem 12 předpisů".
        if (++pocet > kNeobsazeneVypsat)
            continue;
        if (predpis.Obdobi != obdobi) {
            // The paragraph must be closed before obdobi changes, as uzavri reads it for the
            // heading. On the first row radky is empty and nothing is written.
            uzavri();
            obdobi = predpis.Obdobi;
        }
        radky << QStringLiteral("%1: předpis %2, %3 Kč")
                     .arg(predpis.Jednotka)
                     .arg(predpis.ID)
                     .arg(vb::Format(QVariant::fromValue(predpis.Castka), QStringLiteral("Standard")));
    }
    uzavri();
    QString text = odstavce.join(QStringLiteral("\n\n"));
    if (pocet > kNeobsazeneVypsat)
        text += QStringLiteral("\na další, celkem %1 předpisů").arg(pocet);
    return text;
}

QString cNeobsazeneMesice::Ukonceni(const QString& Zprava, const QString& Poznamka)
{
    return Poznamka.isEmpty() ? Zprava : Zprava + QStringLiteral("\n\n") + Poznamka;
}
