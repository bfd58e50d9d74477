/*
 * Hooks the notices of unassigned payments into the report service. The two prescription lists get
 * theirs as a report item worked out from the rows they print, by way of Dluznici. The closing's
 * letters and the rent statement instead have a report table filled with one text per payer. The
 * callbacks run after Registruj has returned, so they hold copies of the connection getter and ask
 * it for a connection at each run.
 */
#include "KVR/reports/SestavyNeprirazene.h"

#include "KVR/reports/ReportService.h"
#include "KVR/reports/SestavyTabulky.h"
#include "KVRZaklad/payments/cNeprirazenePlatby.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/reports/ReportRows.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <functional>

void SestavyNeprirazene::Registruj(ReportService& Sestavy, Spojeni Connection)
{
    const auto notice = [Connection](const reports::ReportRows& rows, reports::ReportParameters& items) {
        const QString text =
            cNeprirazenePlatby::Upozorneni(Connection(), Dluznici(rows), QStringLiteral("v soupisu"), QDate(), QDate(),
                                           QStringLiteral("plátců, kteří v soupisu dluží, a platby bez plátce"));
        // With no text the item is left unset rather than set to an empty string.
        if (!text.isEmpty())
            items.set(QStringLiteral("Neprirazene"), text);
    };
    for (const Sestava sestava : {Sestava::PredpisyCelkovySoupis, Sestava::PredpisyCelkovySoupisNajemce})
        Sestavy.setRowsItems(sestava, notice);
    // The closing's letters and the rent statement name each payer's own, from the report table.
    const auto fill = [Connection](const std::function<QString(const cNeprirazenePlatby::Platce&)>& text) {
        // The text function is captured by value, since fill's parameter is gone by the time the
        // filler runs.
        return [Connection, text](cDAODBServices& db, reports::ReportParameters&) {
            cNeprirazenePlatby platby;
            platby.Nacti(Connection());
            QList<SestavyTabulky::Neprirazene> rows;
            for (const cNeprirazenePlatby::Platce& platce : platby.Platci())
                rows.append({platce.Najemnik, text(platce)});
            SestavyTabulky::FillNeprirazenePlatby(db, rows);
            return true;
        };
    };
    Sestavy.setTableFiller(Sestava::VyuctovaniProSpotrebitele, fill([](const cNeprirazenePlatby::Platce& platce) {
        return cNeprirazenePlatby::VDopisu(platce, QStringLiteral("ve vyúčtování"));
    }));
    Sestavy.setTableFiller(Sestava::MesicniPredpisUhrad, fill(&cNeprirazenePlatby::VeVypisu));
}

QSet<int> SestavyNeprirazene::Dluznici(const reports::ReportRows& Rows)
{
    QSet<int> out;
    const int najemnik = Rows.columnIndex(QStringLiteral("Najemnik"));
    const int dluh = Rows.columnIndex(QStringLiteral("Dluh"));
    if (najemnik < 0 || dluh < 0)
        return out;
    // Rows are judged singly, not netted per payer, and a Null Dluh counts as 0. Rows 5/200,
    // 5/-300, 12/0 and 0/90 give only payer 5: 200 is above zero, 12 owes nothing, and id 0 stands
    // for no payer.
    for (const QVariantList& row : Rows.Rows)
        if (const int id = row.value(najemnik).toInt(); id != 0 && vb::CCur(vb::Nz(row.value(dluh), 0)) > vb::Currency())
            out.insert(id);
    return out;
}
