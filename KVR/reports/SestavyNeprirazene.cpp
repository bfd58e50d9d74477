#include "KVR/reports/SestavyNeprirazene.h"

#include "KVR/reports/ReportService.h"
#include "KVR/reports/SestavyTabulky.h"
#include "KVRZaklad/payments/cNeprirazenePlatby.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/reports/ReportRows.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

void SestavyNeprirazene::Registruj(ReportService& Sestavy, Spojeni Connection)
{
    const auto notice = [Connection](const reports::ReportRows& rows, reports::ReportParameters& items) {
        const QString text = cNeprirazenePlatby::Upozorneni(Connection(), Dluznici(rows), QStringLiteral("v soupisu"));
        if (!text.isEmpty())
            items.set(QStringLiteral("Neprirazene"), text);
    };
    for (const Sestava sestava : {Sestava::PredpisyCelkovySoupis, Sestava::PredpisyCelkovySoupisNajemce})
        Sestavy.setRowsItems(sestava, notice);
    // The closing's letters name each tenant's own, by the payer, from the report table.
    Sestavy.setTableFiller(Sestava::VyuctovaniProSpotrebitele, [Connection](cDAODBServices& db, reports::ReportParameters&) {
        cNeprirazenePlatby platby;
        platby.Nacti(Connection());
        QList<SestavyTabulky::Neprirazene> rows;
        for (const cNeprirazenePlatby::Platce& platce : platby.Platci())
            rows.append({platce.Najemnik, cNeprirazenePlatby::VDopisu(platce, QStringLiteral("ve vyúčtování"))});
        SestavyTabulky::FillNeprirazenePlatby(db, rows);
        return true;
    });
}

QSet<int> SestavyNeprirazene::Dluznici(const reports::ReportRows& Rows)
{
    QSet<int> out;
    const int najemnik = Rows.columnIndex(QStringLiteral("Najemnik"));
    const int dluh = Rows.columnIndex(QStringLiteral("Dluh"));
    if (najemnik < 0 || dluh < 0)
        return out;
    for (const QVariantList& row : Rows.Rows)
        if (const int id = row.value(najemnik).toInt(); id != 0 && vb::CCur(vb::Nz(row.value(dluh), 0)) > vb::Currency())
            out.insert(id);
    return out;
}
