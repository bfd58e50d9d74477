/*
 * Supplies the prescription reports with their pick lists, columns and parameters. A report column
 * is a single number: from 0 up it is the service of a rent prescription, below 0 it is the type
 * of another prescription. Sloupec makes that number, NazevTypu names the negative ones, and
 * SluzbyVypisu and SluzbyDomu collect those that occur. The queries run through
 * PredpisySestavyRows, which calls back for each row, and the parameter builders then pass the
 * chosen period, columns or filter on as text.
 */
#include "KVRZaklad/prescriptions/cPredpisySestavy.h"

#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/jet/SqlLiteral.h"

#include <algorithm>
#include <functional>

using reports::ReportParameters;

namespace {

// Runs a read-only query and hands each row to `row`.
template <class Row>
void PredpisySestavyRows(const std::shared_ptr<cConnection>& connection, const QString& sql, Row&& row)
{
    // The callback gets this one recordset standing on the current row, so it must copy out what
    // it keeps and leave the moving to the loop. An empty result never calls it, which gives the
    // callers an empty list or set.
    cADODBRecordset rs;
    EntityRows::Open(rs, connection, sql, adoOpenStatic, adoLockReadOnly);
    while (!rs.isEOF()) {
        row(rs);
        EntityRows::MoveNext(rs);
    }
    rs.CloseMe();
}

// The condition on Predpisy.Obdobi: the period, or every period of its calendar year.
QString PredpisySestavyObdobi(const QString& column, const QString& obdobi, bool rok)
{
    if (!rok)
        return QStringLiteral("(%1 = %2)").arg(column, jet::textLiteral(obdobi));
    // Only the year part is used: "202403" gives the range from "202401" to "202412". Comparing as
    // text works because the periods are six digits wide, year first.
    const QString year = obdobi.left(4);
    return QStringLiteral("(%1 >= %2 AND %1 <= %3)")
        .arg(column, jet::textLiteral(year + QStringLiteral("01")), jet::textLiteral(year + QStringLiteral("12")));
}

// Rent prescriptions: those of the monthly run (an old row without a type is one).
QString PredpisySestavyNajem(const QString& table)
{
    // Has to agree with the rent test in Sloupec. The Is Null part makes the condition true for a
    // missing type and never Null itself, so NOT in SluzbyDomu selects exactly the remaining
    // prescriptions.
    return QStringLiteral("(%1.TypPredpisu Is Null OR %1.TypPredpisu = 1)").arg(table);
}

// The columns of the other types in the order of their types.
void PredpisySestavyTypy(QList<qint32>& sloupce, QList<qint32> typy)
{
    // The type columns are negative, so descending order puts the lowest type first: -5, -2, -7
    // becomes -2, -5, -7. The list is passed by value, so sorting leaves the caller's untouched.
    // Repeats are dropped while appending.
    std::sort(typy.begin(), typy.end(), std::greater<>());
    for (const qint32 typ : typy)
        if (!sloupce.contains(typ))
            sloupce.append(typ);
}

void PredpisySestavySluzby(ReportParameters& items, const QList<qint32>& sluzby)
{
    // The names count from 1: the columns 0, 4, -3 give Sluzby 3, SL1 0, SL2 4 and SL3 -3. An
    // empty list gives Sluzby 0 and no SL entry.
    items.set(QStringLiteral("Sluzby"), QString::number(sluzby.size()));
    for (int i = 0; i < sluzby.size(); ++i)
        items.set(QStringLiteral("SL%1").arg(i + 1), QString::number(sluzby[i]));
}

} // namespace

QString cPredpisySestavy::ObdobiText(const QString& Obdobi)
{
    // Turns "202403" into "2024 / 03".
    return Obdobi.left(4) + QStringLiteral(" / ") + Obdobi.mid(4);
}

QList<cPredpisySestavy::Polozka> cPredpisySestavy::Obdobi(const std::shared_ptr<cConnection>& Connection)
{
    QList<Polozka> list;
    PredpisySestavyRows(Connection,
                        QStringLiteral("SELECT Predpisy.Obdobi From Predpisy GROUP BY Predpisy.Obdobi ORDER BY "
                                       "Predpisy.Obdobi DESC;"),
                        [&](cADODBRecordset& rs) {
                            // Each period is listed once, newest first, as a display text with its
                            // number, such as "2024 / 03" with 202403. Roky depends on this order.
                            // A period that is not a number gets 0.
                            const QString obdobi = EntityRows::Text(rs, QStringLiteral("Obdobi")).trimmed();
                            list.append({ObdobiText(obdobi), obdobi.toInt()});
                        });
    return list;
}

QList<cPredpisySestavy::Polozka> cPredpisySestavy::Roky(const QList<Polozka>& Obdobi)
{
    QList<Polozka> list;
    for (const auto& [text, obdobi] : Obdobi) {
        const QString rok = text.left(4);
        // Compares with the last year only, so the periods must come grouped by year, as Obdobi
        // returns them: 2024 / 02, 2024 / 01, 2023 / 12 gives 2024, 2023. In a mixed list a year
        // could appear twice.
        if (list.isEmpty() || list.last().first != rok)
            list.append({rok, rok.toInt()});
    }
    return list;
}

qint32 cPredpisySestavy::Sloupec(const QVariant& TypPredpisu, const QVariant& DruhSluzby)
{
    // Rent is split by service, and a line without one counts as 0. Any other prescription falls
    // into one column for its type, whatever its service: type 1 with service 12 gives 12, type 3
    // gives -3, type 9 gives -7.
    if (TypPredpisu.isNull() || TypPredpisu.toInt() == 1)
        return DruhSluzby.isNull() ? 0 : DruhSluzby.toInt();
    const int typ = TypPredpisu.toInt();
    return typ >= 2 && typ <= 6 ? -typ : -7;
}

QString cPredpisySestavy::NazevTypu(qint32 Sloupec)
{
    // The cases mirror the numbers made by Sloupec. The shared column -7 has no case of its own
    // and takes the default, as would a service number, so pass only type columns.
    switch (Sloupec) {
    case -2: return QStringLiteral("Počáteční stav");
    case -3: return QStringLiteral("Vyúčtování");
    case -4: return QStringLiteral("Pohledávka");
    case -5: return QStringLiteral("Penále");
    case -6: return QStringLiteral("Pokuta");
    default: return QStringLiteral("Ostatní");
    }
}

QList<qint32> cPredpisySestavy::SluzbyVypisu(const std::shared_ptr<cConnection>& Connection, const QString& Obdobi,
                                             bool Rok)
{
    QList<qint32> sluzby, typy;
    PredpisySestavyRows(Connection,
                        QStringLiteral("SELECT DISTINCT PredpisyPolozky.Poradi, PredpisyPolozky.DruhSluzby, "
                                       "Predpisy.TypPredpisu FROM Predpisy INNER JOIN PredpisyPolozky ON Predpisy.ID = "
                                       "PredpisyPolozky.Predpis WHERE %1 ORDER BY PredpisyPolozky.Poradi, "
                                       "PredpisyPolozky.DruhSluzby;")
                            .arg(PredpisySestavyObdobi(QStringLiteral("Predpisy.Obdobi"), Obdobi, Rok)),
                        [&](cADODBRecordset& rs) {
                            const qint32 sloupec = Sloupec(EntityRows::ColumnValue(rs, QStringLiteral("TypPredpisu")),
                                                           EntityRows::ColumnValue(rs, QStringLiteral("DruhSluzby")));
                            // Services keep the order in which their lines first appear, and types
                            // wait in a list of their own so that they end up behind all services.
                            // DISTINCT covers three fields, so a service can come back with
                            // another Poradi and is skipped then. Services 0 and 5 of rent
                            // followed by a line of type 3 give 0, 5, -3.
                            QList<qint32>& kam = sloupec < 0 ? typy : sluzby;
                            if (!kam.contains(sloupec))
                                kam.append(sloupec);
                        });
    PredpisySestavyTypy(sluzby, typy);
    return sluzby;
}

QSet<qint32> cPredpisySestavy::PlatciKUhrade(const std::shared_ptr<cConnection>& Connection, const QString& Obdobi, bool Rok)
{
    // A payer with several unpaid prescriptions appears once. Rows whose Najemnik is 0 or Null
    // drop out, as a comparison with Null is not true.
    QSet<qint32> platci;
    PredpisySestavyRows(Connection,
                        QStringLiteral("SELECT DISTINCT Predpisy.Najemnik FROM Predpisy WHERE %1 AND (Predpisy.KUhrade > 0) "
                                       "AND (Predpisy.Najemnik <> 0);")
                            .arg(PredpisySestavyObdobi(QStringLiteral("Predpisy.Obdobi"), Obdobi, Rok)),
                        [&](cADODBRecordset& rs) { platci.insert(EntityRows::Long(rs, QStringLiteral("Najemnik"))); });
    return platci;
}

ReportParameters cPredpisySestavy::ParametryVypisu(const QString& Obdobi, const QList<qint32>& Sluzby)
{
    ReportParameters items;
    items.set(QStringLiteral("Obdobi"), Obdobi);
    PredpisySestavySluzby(items, Sluzby);
    return items;
}

ReportParameters cPredpisySestavy::ParametryTabulky(const QString& Obdobi, qint32 DumID, const QList<qint32>& Sluzby)
{
    ReportParameters items;
    items.set(QStringLiteral("Obdobi"), Obdobi);
    items.set(QStringLiteral("DumID"), QString::number(DumID));
    PredpisySestavySluzby(items, Sluzby);
    return items;
}

ReportParameters cPredpisySestavy::ParametryVyberu(const QString& Obdobi, const QString& Filter, const QString& FilterPopis)
{
    ReportParameters items;
    items.set(QStringLiteral("Obdobi"), Obdobi);
    items.set(QStringLiteral("Filter"), Filter);
    // Without a description the parameter is left out altogether rather than set to an empty text.
    if (!FilterPopis.isEmpty())
        items.set(QStringLiteral("FilterPopis"), FilterPopis);
    return items;
}

QList<cPredpisySestavy::Polozka> cPredpisySestavy::DomyObdobi(const std::shared_ptr<cConnection>& Connection,
                                                             const QString& Obdobi)
{
    // The condition is fixed to a single period, so having Obdobi among the selected fields does
    // not split a house into several rows.
    QList<Polozka> list;
    PredpisySestavyRows(Connection,
                        QStringLiteral("SELECT DISTINCT sqlPasportyDomy.DumID, sqlPasportyDomy.FullName, "
                                       "sqlPredpisyArchiv.Obdobi FROM sqlPredpisyArchiv INNER JOIN sqlPasportyDomy ON "
                                       "sqlPredpisyArchiv.DumID = sqlPasportyDomy.DumID WHERE %1 ORDER BY "
                                       "sqlPasportyDomy.FullName;")
                            .arg(PredpisySestavyObdobi(QStringLiteral("sqlPredpisyArchiv.Obdobi"), Obdobi, false)),
                        [&](cADODBRecordset& rs) {
                            list.append({EntityRows::Text(rs, QStringLiteral("FullName")),
                                         EntityRows::Long(rs, QStringLiteral("DumID"))});
                        });
    return list;
}

QList<cPredpisySestavy::Polozka> cPredpisySestavy::SluzbyDomu(const std::shared_ptr<cConnection>& Connection,
                                                             const QString& Obdobi, qint32 DumID)
{
    QList<Polozka> list;
    // Both queries below use these two conditions, the second with the rent test negated. Together
    // they cover the house's prescriptions of the period without counting one as both rent and
    // another type.
    const QString obdobi = PredpisySestavyObdobi(QStringLiteral("sqlPredpisyArchiv.Obdobi"), Obdobi, false);
    const QString najem = PredpisySestavyNajem(QStringLiteral("sqlPredpisyArchiv"));
    PredpisySestavyRows(
        Connection,
        QStringLiteral("SELECT DISTINCT PredpisyPolozky.DruhSluzby, DruhySluzeb.Kod, DruhySluzeb.Nazev FROM "
                       "(sqlPredpisyArchiv INNER JOIN PredpisyPolozky ON sqlPredpisyArchiv.ID = PredpisyPolozky.Predpis) "
                       "LEFT JOIN DruhySluzeb ON DruhySluzeb.ID = PredpisyPolozky.DruhSluzby WHERE %1 AND "
                       "(sqlPredpisyArchiv.DumID = %2) AND %3 AND (PredpisyPolozky.DruhSluzby Is Not Null) ORDER BY "
                       "DruhySluzeb.Kod;")
            .arg(obdobi)
            .arg(DumID)
            .arg(najem),
        [&](cADODBRecordset& rs) {
            // Service 0 is the basic rent and gets a fixed name. The LEFT JOIN keeps a service
            // that has no row in DruhySluzeb; an inner join would lose it from the list.
            const qint32 druh = EntityRows::Long(rs, QStringLiteral("DruhSluzby"));
            const QString text = druh == 0 ? QStringLiteral("Základní (regulované) nájemné")
                                           : EntityRows::Text(rs, QStringLiteral("Kod")) + u' '
                                                 + EntityRows::Text(rs, QStringLiteral("Nazev"));
            list.append({text, druh});
        });
    QList<qint32> typy;
    PredpisySestavyRows(Connection,
                        QStringLiteral("SELECT DISTINCT sqlPredpisyArchiv.TypPredpisu FROM sqlPredpisyArchiv INNER JOIN "
                                       "PredpisyPolozky ON sqlPredpisyArchiv.ID = PredpisyPolozky.Predpis WHERE %1 AND "
                                       "(sqlPredpisyArchiv.DumID = %2) AND NOT %3;")
                            .arg(obdobi)
                            .arg(DumID)
                            .arg(najem),
                        [&](cADODBRecordset& rs) {
                            // No service is needed: the query has left out rent, and Sloupec looks
                            // at the service for rent only.
                            typy.append(Sloupec(EntityRows::ColumnValue(rs, QStringLiteral("TypPredpisu")), QVariant()));
                        });
    // Several types can share column -7, types 8 and 9 for example, and merge into one entry here.
    // The types follow the services in the result, as they do in SluzbyVypisu.
    QList<qint32> sloupce;
    PredpisySestavyTypy(sloupce, typy);
    for (const qint32 sloupec : sloupce)
        list.append({NazevTypu(sloupec), sloupec});
    return list;
}

QString cPredpisySestavy::ZpravaOdstraneni(int Pocet)
{
    // Czech needs separate forms for 1, for 2 to 4 and for 5 and more: 3 gives "Byly odstraněny 3
    // záznamy!", 5 gives "Bylo odstraněno 5 záznamů!". A negative count reads as none.
    if (Pocet <= 0)
        return QStringLiteral("Nebyl odstraněn žádný záznam !");
    if (Pocet == 1)
        return QStringLiteral("Byl odstraněn 1 záznam!");
    if (Pocet <= 4)
        return QStringLiteral("Byly odstraněny %1 záznamy!").arg(Pocet);
    return QStringLiteral("Bylo odstraněno %1 záznamů!").arg(Pocet);
}

QString cPredpisySestavy::NormalizujObdobi(const QString& Text)
{
    // Brings typed periods to the form of ObdobiText: "2024/03" and "202403" both become "2024 /
    // 03". Spaces go first so that the parts can be cut by position. A text without a slash that
    // is not six characters long comes back unchanged.
    if (Text.contains(u'/')) {
        QString text = Text;
        text.remove(u' ');
        return text.left(4) + QStringLiteral(" / ") + text.right(2);
    }
    return Text.size() == 6 ? ObdobiText(Text) : Text;
}

QString cPredpisySestavy::FiltrSouhrnu(bool Rok, qint32 Hodnota)
{
    // Hodnota is the number from the Obdobi or Roky list and must suit the switch: 202403 with Rok
    // false, 2024 with Rok true. It is compared as text, in line with the text column Obdobi.
    return QStringLiteral("%1=%2").arg(Rok ? QStringLiteral("ObdobiRok") : QStringLiteral("Obdobi"),
                                        jet::textLiteral(QString::number(Hodnota)));
}

ReportParameters cPredpisySestavy::ParametrySouhrnu(bool Rok, qint32 Hodnota, const QString& Neprirazene)
{
    ReportParameters items;
    items.set(QStringLiteral("Filter"), FiltrSouhrnu(Rok, Hodnota));
    // As with FilterPopis in ParametryVyberu, an empty text leaves the parameter out.
    if (!Neprirazene.isEmpty())
        items.set(QStringLiteral("Neprirazene"), Neprirazene);
    return items;
}
