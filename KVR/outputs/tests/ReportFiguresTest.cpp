// The figures and headings of the reports on the sample agenda, as an office reads them: totals
// that are the sums of the rows printed, the rounding remainder of a settlement named, periods
// as month and year, the services by name, every column what its caption says.
#include "KVR/reports/ReportService.h"
#include "KVR/session/cAgenda.h"
#include "KVR/testsupport/PrescriptionWindowsFixture.h"
#include "KVRVystupy/settlement/VyuctovaniUpravy.h"
#include "KVRVystupy/settlement/cVyuctovani.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverka.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverkaItem.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverkaPolozky.h"
#include "KVRZaklad/payments/cNeprirazenePlatby.h"
#include "KVRZaklad/prescriptions/cPredpisySestavy.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/reports/ReportFormat.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/testsupport/TestHome.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <functional>

namespace {

class ReportFigures : public prescriptiontest::PrescriptionWindows {
protected:
    const reports::ReportDocument& print(Sestava sestava, const reports::ReportParameters& parameters)
    {
        const size_t before = output->documents.size();
        agenda->Sestavy().Show(sestava, Zobrazeni::Nahled, parameters);
        EXPECT_EQ(output->documents.size(), before + 1)
            << int(sestava) << ": " << kvrtest::prompt().texts().join('|').toStdString();
        static const reports::ReportDocument none;
        return output->documents.size() > before ? output->documents.back() : none;
    }

    static QStringList all(const reports::ReportDocument& document)
    {
        QStringList texts;
        for (int p = 0; p < document.pageCount(); ++p)
            texts << document.texts(p);
        return texts;
    }

    // The lines of a page: texts with the same top, left to right as placed.
    static QList<QStringList> lines(const reports::ReportDocument& document, int page)
    {
        QMap<int, QStringList> byTop;
        for (const auto& item : document.Pages[page].items)
            if (item.kind == reports::PageItem::Kind::Text)
                byTop[qRound(item.rect.top() * 10)] << item.text;
        return byTop.values();
    }

    static vb::Currency amount(const QString& text)
    {
        const auto value = vb::Currency::fromText(QString(text).remove(u'\u00A0').remove(u' '));
        EXPECT_TRUE(value.has_value()) << text.toStdString();
        return value.value_or(vb::Currency());
    }

    QList<QVariantList> rows(const QString& sql) const
    {
        const auto rs = db->OpenRecordset(sql, 4);
        return rs ? rs->RowLists() : QList<QVariantList>();
    }

    // The per-tenant rows of a stored settlement, made as its window makes them to print.
    void osoby(int vyuctovani) const
    {
        cVyuctovani hlavicky;
        hlavicky.setConnection(agenda->DataDBConnection());
        ASSERT_TRUE(hlavicky.LoadData(0, 0, QString(), QString(), vyuctovani, true));
        ASSERT_TRUE(hlavicky.Item(1));
        hlavicky.Item(1)->Polozky()->LoadData(0, false);
        ASSERT_TRUE(VyuctovaniUpravy::PripravOsoby(*hlavicky.Item(1), 1).Pripraveno);
    }

    // The sample's first settlement of a house, its per-tenant rows made (0 when there is none).
    int houseSettlement() const
    {
        const int id = rows(QStringLiteral("SELECT Min(v.ID) FROM Vyuctovani AS v INNER JOIN Pasporty AS d ON v.Pasport = d.ID "
                                           "WHERE d.Level = 3")).value(0).value(0).toInt();
        EXPECT_GT(id, 0);
        if (id > 0)
            osoby(id);
        return id;
    }

    int firstUnit(int vyuctovani) const
    {
        return rows(QStringLiteral("SELECT Min(Pasport) FROM VyuctovaniOsoby WHERE Vyuctovani = %1").arg(vyuctovani)).value(0).value(0).toInt();
    }

    // The sample's settlement of its estate (a group of two houses).
    int estate() const
    {
        const QList<QVariantList> found = rows(QStringLiteral(
            "SELECT v.ID FROM Vyuctovani AS v INNER JOIN Pasporty AS d ON v.Pasport = d.ID WHERE d.Level = 2"));
        EXPECT_EQ(found.size(), 1);
        return found.isEmpty() ? 0 : found.first().first().toInt();
    }

    reports::ReportParameters settlement(int id) const
    {
        reports::ReportParameters p;
        p.set(QStringLiteral("Vyuctovani"), QString::number(id));
        return p;
    }

    // The summaries' figures of one row: count, prescribed, paid, due, owed back, empty units.
    struct Souhrn {
        vb::Currency Pocet, Predepsano, Uhrazeno, KUhrade, Preplatky, Neobsazeno;
        void pridej(const QVariant& najemnik, const vb::Currency& celkem, const vb::Currency& zbyva)
        {
            Pocet += 1;
            Predepsano += celkem;
            Uhrazeno += celkem - zbyva;
            if (najemnik.toInt() == 0)
                Neobsazeno += zbyva;
            else if (zbyva > vb::Currency())
                KUhrade += zbyva;
            else
                Preplatky -= zbyva;
        }
        QList<vb::Currency> figures() const { return {Pocet, Predepsano, Uhrazeno, KUhrade, Preplatky, Neobsazeno}; }
    };

    // The stored prescriptions of a period ("": of all periods) summed as the lists sum them.
    Souhrn ulozeno(const QString& obdobi) const
    {
        Souhrn stored;
        for (const QVariantList& v : rows(QStringLiteral("SELECT Nz(Najemnik, 0), Celkem, KUhrade FROM Predpisy%1")
                                              .arg(obdobi.isEmpty() ? QString() : QStringLiteral(" WHERE Obdobi = '%1'").arg(obdobi))))
            stored.pridej(v[0], vb::CCur(v[1]), vb::CCur(v[2]));
        return stored;
    }

    // What the lists print: their captions, their footers and the total's figures. Every row and
    // footer reads Předpis = Uhrazeno + K úhradě − Přeplatky + Neobsazeno, none of them negative.
    struct Soupis {
        int captions = 0, footers = 0;
        QList<vb::Currency> total;
    };
    static Soupis soupis(const reports::ReportDocument& doc, const QString& footer)
    {
        Soupis out;
        for (int p = 0; p < doc.pageCount(); ++p)
            for (const QStringList& line : lines(doc, p)) {
                if (line.contains(QStringLiteral("Předpis"))) {
                    ++out.captions;
                    EXPECT_EQ(line.mid(line.indexOf(QStringLiteral("Předpis"))),
                              (QStringList{"Předpis", "Uhrazeno", "K úhradě", "Přeplatky", "Neobsazeno"}));
                    continue;
                }
                // A row's figures: the last five texts.
                QList<vb::Currency> f;
                for (const QString& t : line.size() < 6 ? QStringList() : line.mid(line.size() - 5))
                    if (const auto value = vb::Currency::fromText(QString(t).remove(u'\u00A0').remove(u' ')))
                        f << *value;
                if (f.size() != 5)
                    continue;
                for (int i = 2; i < 5; ++i)
                    EXPECT_GE(f[i], vb::Currency()) << line.join('|').toStdString();
                EXPECT_EQ(f[0], f[1] + f[2] - f[3] + f[4]) << line.join('|').toStdString();
                if (line.first().startsWith(footer))
                    ++out.footers;
                if (line.first() == QStringLiteral("Celkem"))
                    out.total = f;
            }
        return out;
    }

    // The stored prescriptions of a period (or a year) summed by the key `by` gives each: the
    // period, the year or "" with the house's caption.
    QMap<QString, Souhrn> souhrny(const QString& where, const std::function<QString(const QString&, const QString&)>& by) const
    {
        QMap<QString, Souhrn> out;
        for (const QVariantList& v : rows(QStringLiteral(
                 "SELECT p.Obdobi, d.Caption, Nz(p.Najemnik, 0), p.Celkem, p.KUhrade FROM ((Predpisy AS p INNER JOIN "
                 "Pasporty AS u ON p.Pasport = u.ID) INNER JOIN Pasporty AS f ON u.ParentID = f.ID) INNER JOIN Pasporty AS d "
                 "ON f.ParentID = d.ID WHERE %1").arg(where)))
            for (const QString& key : QSet<QString>{by(v[0].toString(), v[1].toString()), by(v[0].toString(), QString()), QString()})
                out[key].pridej(v[2], vb::CCur(v[3]), vb::CCur(v[4]));
        return out;
    }
};

} // namespace

TEST_F(ReportFigures, SettlementOverviewsNameTheUnitsCostsTheSharedOutTotalAndTheRemainder)
{
    static const QRegularExpression note(QStringLiteral(
        "^Náklady zúčtovací jednotky (.+) Kč, rozúčtováno celkem (.+) Kč, rozdíl ze zaokrouhlení (.+) Kč\\.$"));
    int remainders = 0, checked = 0;
    for (const QVariantList& v : rows(QStringLiteral("SELECT ID, Metoda, Naklady FROM Vyuctovani ORDER BY ID"))) {
        // The settlement's overview by units and its method's two overviews (the tenants'
        // statements are letters of their own).
        QList<Sestava> numbers{Sestava::VyuctovaniPrehled};
        for (const auto& sestava : VyuctovaniUpravy::SestavyMetody(v[1].toInt()))
            if (sestava.Druh != Sestava::VyuctovaniTUV && sestava.Druh != Sestava::VyuctovaniMeridla)
                numbers << sestava.Druh;
        for (const Sestava cislo : numbers) {
            const auto& doc = print(cislo, settlement(v[0].toInt()));
            // The per-consumer rows are made when the settlement's window prints: not stored for every one.
            if (all(doc).contains(QStringLiteral("Vyúčtování neobsahuje žádné položky.")))
                continue;
            ++checked;
            QRegularExpressionMatch m;
            for (const QString& t : all(doc))
                if (const auto found = note.match(t); found.hasMatch())
                    m = found;
            ASSERT_TRUE(m.hasMatch()) << int(cislo) << " " << all(doc).join('|').toStdString();
            const vb::Currency celkem = amount(m.captured(1)), rozuctovano = amount(m.captured(2)), zbytek = amount(m.captured(3));
            EXPECT_EQ(celkem, v[2].value<vb::Currency>()) << int(cislo);
            EXPECT_EQ(celkem - rozuctovano, zbytek) << int(cislo);
            // The shared-out figure is the one the total line prints as the costs.
            const QStringList total = doc.lineOf(QStringLiteral("Rozúčtováno celkem"));
            EXPECT_TRUE(total.contains(m.captured(2).replace(u' ', u'\u00A0')) || total.contains(m.captured(2)))
                << int(cislo) << " " << total.join('|').toStdString() << " / " << m.captured(2).toStdString();
            if (zbytek != vb::Currency())
                ++remainders;
        }
    }
    EXPECT_GT(checked, 20);
    EXPECT_GT(remainders, 0);   // the sample rounds some settlements
}

// The overview by meters prices a unit to the places the costs use (224,7191, not 224,72); by
// direct meters its note names the invoiced quantity the units' meters did not measure, and
// tells no difference when no invoiced quantity is given.
TEST_F(ReportFigures, TheMeterOverviewPricesToTheCostsPlacesAndNamesWhatDirectMetersDidNotMeasure)
{
    const int id = rows(QStringLiteral("SELECT Min(ID) FROM Vyuctovani WHERE Metoda = 2")).value(0).value(0).toInt();
    ASSERT_GT(id, 0);
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Vyuctovani SET Merne_naklady_voda = 224.7191 WHERE ID = %1").arg(id)));
    QStringList texts = all(print(Sestava::VyuctovaniMeridlaCelkem, settlement(id)));
    EXPECT_TRUE(texts.contains(QStringLiteral("224,7191"))) << texts.join(u'|').toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("224,72")));
    const auto note = [&] {
        const QStringList t = all(print(Sestava::VyuctovaniMeridlaCelkem, settlement(id)));
        const auto found = std::find_if(t.begin(), t.end(), [](const QString& x) { return x.startsWith(QStringLiteral("Náklady zúčtovací jednotky")); });
        return found == t.end() ? QString() : QString(*found).replace(u'\u00A0', u' ');
    };
    EXPECT_TRUE(note().contains(QStringLiteral(", rozdíl ze zaokrouhlení "))) << note().toStdString();
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Vyuctovani SET Metoda = 4, Mnozstvi_vody = 129.2, Pomerove_namery = 100 WHERE ID = %1").arg(id)));
    static const QRegularExpression nenamereno(QStringLiteral(
        "^Náklady zúčtovací jednotky .+ Kč, rozúčtováno celkem .+ Kč, rozdíl .+ Kč za množství, které měřidla jednotek "
        "nenaměřila: fakturováno 129,2, naměřeno 100 m³\\.$"));
    EXPECT_TRUE(nenamereno.match(note()).hasMatch()) << note().toStdString();
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Vyuctovani SET Mnozstvi_vody = 0 WHERE ID = %1").arg(id)));
    static const QRegularExpression bez(QStringLiteral("^Náklady zúčtovací jednotky .+ Kč, rozúčtováno celkem [0-9 ]+,[0-9]{2} Kč\\.$"));
    EXPECT_TRUE(bez.match(note()).hasMatch()) << note().toStdString();
}

TEST_F(ReportFigures, SettlementOverviewsSayWhichSignOfTheDifferenceIsAnOverpayment)
{
    const QString legend = QStringLiteral("Rozdíl = zálohy − náklady: kladný rozdíl je přeplatek, záporný nedoplatek.");
    int checked = 0;
    for (const QVariantList& v : rows(QStringLiteral("SELECT ID, Metoda FROM Vyuctovani ORDER BY ID"))) {
        QList<Sestava> numbers{Sestava::VyuctovaniPrehled, Sestava::VyuctovaniPrehledOsoby};
        for (const auto& sestava : VyuctovaniUpravy::SestavyMetody(v[1].toInt()))
            if (sestava.Druh != Sestava::VyuctovaniTUV && sestava.Druh != Sestava::VyuctovaniMeridla)
                numbers << sestava.Druh;
        for (const Sestava cislo : numbers) {
            const QStringList texts = all(print(cislo, settlement(v[0].toInt())));
            const bool empty = std::any_of(texts.begin(), texts.end(), [](const QString& t) {
                return t.startsWith(QStringLiteral("Vyúčtování neobsahuje žádné položky"));
            });
            if (texts.contains(QStringLiteral("Rozdíl")) && !empty) {
                ++checked;
                EXPECT_TRUE(texts.join(u' ').contains(legend)) << int(cislo);
            }
        }
    }
    EXPECT_GT(checked, 20);
    // The overviews over settlements: the difference is the advances less the costs.
    for (const Sestava cislo : {Sestava::VyuctovaniSouhrnObjekty, Sestava::VyuctovaniSouhrnOsoby}) {
        reports::ReportParameters p;
        p.set(QStringLiteral("Filter"), QString());
        const auto& doc = print(cislo, p);
        EXPECT_TRUE(all(doc).join(u' ').contains(legend)) << int(cislo);
        const QStringList total = doc.lineOf(QStringLiteral("Celkem"));
        ASSERT_GE(total.size(), 4) << int(cislo);
        const vb::Currency predepsano = amount(total[total.size() - 3]), naklady = amount(total[total.size() - 2]);
        EXPECT_EQ(amount(total.last()), predepsano - naklady) << int(cislo) << " " << total.join(u'|').toStdString();
        EXPECT_NE(predepsano, naklady);
    }
}

TEST_F(ReportFigures, TheOverviewByTenantNamesTheHouseInEveryHeadingAndKeepsEachHouseTogether)
{
    // Every house of the sample has its "byt č. 01": a heading without the house names two flats or more.
    reports::ReportParameters p;
    p.set(QStringLiteral("Filter"), QString());
    const QStringList texts = all(print(Sestava::VyuctovaniSouhrnOsoby, p));
    QStringList houses;
    int headings = 0;
    for (const QVariantList& v : rows(QStringLiteral(
             "SELECT DISTINCT d.Caption, u.Caption, IIf(n.TypPoplatnika = 1, n.Prijmeni & ' ' & n.Jmeno, n.ObchJmeno) "
             "FROM (((VyuctovaniOsoby AS o INNER JOIN Vyuctovani AS v ON o.Vyuctovani = v.ID) INNER JOIN Pasporty AS u "
             "ON o.Pasport = u.ID) INNER JOIN Pasporty AS d ON v.Pasport = d.ID) INNER JOIN Najemnici AS n ON o.Najemce = n.ID"))) {
        const QString heading = v[0].toString() + QStringLiteral(", ") + v[1].toString() + QStringLiteral(" – ") + v[2].toString();
        const qsizetype at = texts.indexOf(heading);
        EXPECT_GE(at, 0) << heading.toStdString();
        if (!houses.contains(v[0].toString()))
            houses << v[0].toString();
        ++headings;
    }
    EXPECT_GE(houses.size(), 2);
    EXPECT_GT(headings, 20);
    // The headings in the order printed: once a house's tenants end, it does not come back.
    QStringList order;
    for (const QString& text : texts)
        for (const QString& house : std::as_const(houses))
            if (text.startsWith(house + QStringLiteral(", ")) && !text.endsWith(QStringLiteral("(pokračování)"))) {
                if (order.isEmpty() || order.last() != house) {
                    EXPECT_FALSE(order.contains(house)) << house.toStdString() << " after " << order.join(u'|').toStdString();
                    order << house;
                }
            }
    EXPECT_EQ(order.size(), houses.size());
}

// The sample's estate settlement holds units of two houses, each with its "byt č. 01": its
// overviews name every unit with its house, and the overview of the settlements groups the rows
// by the unit of each settlement, never by the unit's caption.
TEST_F(ReportFigures, AnEstateSettlementNamesEachUnitWithItsHouseAndTheOverviewGroupsByTheUnit)
{
    const QList<QVariantList> estate = rows(QStringLiteral("SELECT v.ID, d.Caption, v.ObdobiOd, v.ObdobiDo FROM Vyuctovani AS v "
                                                           "INNER JOIN Pasporty AS d ON v.Pasport = d.ID WHERE d.Level = 2"));
    ASSERT_EQ(estate.size(), 1);
    const int id = estate.first().first().toInt();
    const auto obdobi = [](const QVariant& value) { return value.toString().mid(4) + u'/' + value.toString().left(4); };
    QStringList names;
    QSet<QString> houses;
    for (const QVariantList& v : rows(QStringLiteral(
             "SELECT IIf(f.Level = 3, f.Caption, h.Caption), u.Caption FROM ((VyuctovaniPolozky AS p INNER JOIN Pasporty AS u "
             "ON p.Pasport = u.ID) INNER JOIN Pasporty AS f ON u.ParentID = f.ID) LEFT JOIN Pasporty AS h ON f.ParentID = h.ID "
             "WHERE p.Vyuctovani = %1 ORDER BY p.Poradi").arg(id))) {
        names << v[0].toString() + QStringLiteral(" – ") + v[1].toString();
        houses.insert(v[0].toString());
    }
    EXPECT_EQ(houses.size(), 2);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
    for (const Sestava cislo : {Sestava::VyuctovaniPrehled, Sestava::VyuctovaniRovnomerneCelkem}) {
        const QStringList texts = all(print(cislo, settlement(id)));
        for (const QString& name : std::as_const(names))
            EXPECT_EQ(texts.count(name), 1) << int(cislo) << " " << name.toStdString();
    }
    // One group of the overview for each unit of each settlement, each ending with its footer.
    reports::ReportParameters p;
    p.set(QStringLiteral("Filter"), QString());
    const QStringList texts = all(print(Sestava::VyuctovaniSouhrnObjekty, p));
    const QList<QVariantList> units = rows(QStringLiteral("SELECT DISTINCT v.Pasport, p.Pasport FROM VyuctovaniPolozky AS p "
                                                          "INNER JOIN Vyuctovani AS v ON p.Vyuctovani = v.ID"));
    EXPECT_EQ(texts.count(QStringLiteral("Celkem za objekt")), units.size());
    const QString heading = estate.first()[1].toString() + QStringLiteral(", období ") + obdobi(estate.first()[2])
        + QStringLiteral(" – ") + obdobi(estate.first()[3]) + QStringLiteral(" – ");
    for (const QString& name : std::as_const(names))
        EXPECT_EQ(texts.count(heading + name), 1) << name.toStdString();
}

// The per-tenant rows of the sample's estate settlement, made as its window makes them to print,
// in every design that lists them: each unit is named with its house (its row, its letter, its
// consumer's heading), one heading for each unit and tenant and one group for each in the
// overview of the settlements; a house's settlement names its units by their captions alone.
// A spell a unit stood empty (a per-tenant row without a tenant) is the owner's share: every
// overview of the per-tenant rows names it so, never a unit with a dash and no name after it, and
// a spell of one month by that month alone.
TEST_F(ReportFigures, EveryPerConsumerOverviewNamesASpellTheUnitStoodEmptyAsTheOwnersShare)
{
    const int vyuctovani = houseSettlement();
    if (HasFailure())
        return;
    const int pasport = firstUnit(vyuctovani);
    // The owner's share of February, and a March without costs (which the check of zero costs lists).
    for (const char* values : {"'202502', '202502', 1082.9", "'202503', '202503', 0"})
        ASSERT_TRUE(execute(QStringLiteral("INSERT INTO VyuctovaniOsoby (Vyuctovani, Pasport, Najemce, ObdobiOd, ObdobiDo, Naklady, "
                                           "Predepsano, Poradi) VALUES (%1, %2, 0, %3, 0, 99)")
                                .arg(vyuctovani)
                                .arg(pasport)
                                .arg(QString::fromLatin1(values))));
    reports::ReportParameters vsechny;
    vsechny.set(QStringLiteral("Filter"), QString());
    const struct {
        Sestava sestava;
        reports::ReportParameters parameters;
    } designs[] = {
        {Sestava::VyuctovaniPrehledOsoby, settlement(vyuctovani)},         {Sestava::VyuctovaniTUVSpotrebitele, settlement(vyuctovani)},
        {Sestava::VyuctovaniNeurcenoSpotrebitele, settlement(vyuctovani)}, {Sestava::VyuctovaniOsobySpotrebitele, settlement(vyuctovani)},
        {Sestava::VyuctovaniMeridlaSpotrebitele, settlement(vyuctovani)},  {Sestava::VyuctovaniPlochaSpotrebitele, settlement(vyuctovani)},
        {Sestava::VyuctovaniFixniCastkaSpotrebitele, settlement(vyuctovani)},
        {Sestava::VyuctovaniRovnomerneSpotrebitele, settlement(vyuctovani)}, {Sestava::VyuctovaniSouhrnOsoby, vsechny},
        {Sestava::VyuctovaniNulovePolozky, vsechny},
    };
    for (const auto& design : designs) {
        const QStringList texts = all(print(design.sestava, design.parameters));
        // A narrow column breaks the words over two lines.
        EXPECT_TRUE(texts.join(u' ').contains(QStringLiteral("neobsazeno – podíl vlastníka")))
            << int(design.sestava) << "\n" << texts.join(u'|').toStdString();
        EXPECT_FALSE(std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.trimmed().endsWith(QStringLiteral(" –")); }))
            << int(design.sestava) << "\n" << texts.join(u'|').toStdString();
        // A spell of one month is that month, not a span from it to itself (the check of zero costs
        // lists the March alone).
        const QString mesic = design.sestava == Sestava::VyuctovaniNulovePolozky ? QStringLiteral("03/2025") : QStringLiteral("02/2025");
        EXPECT_TRUE(texts.contains(mesic)) << int(design.sestava) << "\n" << texts.join(u'|').toStdString();
        EXPECT_FALSE(texts.join(u' ').contains(mesic + QStringLiteral(" – ") + mesic)) << int(design.sestava);
        // Nor is its sum a tenant's.
        if (design.sestava == Sestava::VyuctovaniSouhrnOsoby) {
            EXPECT_EQ(texts.count(QStringLiteral("Celkem za podíl vlastníka")), 1) << texts.join(u'|').toStdString();
        }
    }
}

// The closing's overview by tenant: a month the unit stood empty is the owner's share, its costs
// and the advances of its months, which nobody owes, so no prescriptions, result, payments or
// balance, and every total is the tenants'. A unit's tenants follow one another by their months (the
// sample's byt č. 01 passes from Růžičková, January to June, to Svoboda).
TEST_F(ReportFigures, TheClosingsOverviewGivesTheOwnersShareNoBalanceAndAUnitsTenantsByTheirMonths)
{
    const QList<QVariantList> svoboda = rows(QStringLiteral(
        "SELECT r.Zaverka, r.Pasport, r.Poradi FROM VyuctovaniZaverkaPolozky AS r INNER JOIN Najemnici AS n ON n.ID = r.Najemce "
        "WHERE n.Prijmeni = 'Svoboda' AND r.Zaverka = (SELECT Min(ID) FROM VyuctovaniZaverka)"));
    ASSERT_EQ(svoboda.size(), 1);
    const int zaverka = svoboda[0][0].toInt();
    // An empty June of the unit: its whole prescription unpaid, as the closing reckons it.
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO VyuctovaniZaverkaPolozky (Zaverka, Pasport, Najemce, Predpisy, Zalohy, Naklady, "
                                       "Pohledavky, Platby, Vysledek, Poradi) VALUES (?, ?, 0, 9133, 2993, 3982.2, 9133, 0, -10122.2, ?)"),
                        {zaverka, svoboda[0][1], svoboda[0][2]}));
    // Of every closing the overview lists.
    const QList<QVariantList> soucty = rows(QStringLiteral("SELECT Sum(IIf(Najemce <> 0, Predpisy, 0)), Sum(IIf(Najemce <> 0, Zalohy, 0)), "
                                                            "Sum(IIf(Najemce <> 0, Vysledek, 0)), "
                                                            "Sum(IIf(Najemce <> 0, Naklady - Zalohy, 0)), "
                                                            "Sum(IIf(Najemce <> 0, Naklady, 0)) FROM VyuctovaniZaverkaPolozky"));
    reports::ReportParameters vsechny;
    vsechny.set(QStringLiteral("Filter"), QString());
    const reports::ReportDocument& document = print(Sestava::VyuctovaniSouhrnOsobyZaverka, vsechny);
    ASSERT_GT(document.pageCount(), 0);
    QList<QStringList> all;
    for (int p = 0; p < document.pageCount(); ++p)
        for (QStringList line : lines(document, p)) {
            for (QString& text : line)
                text.replace(QChar(0xA0), u' ');
            all << line;
        }
    const QString vlastnik = QStringLiteral("neobsazeno – podíl vlastníka");
    int owner = -1, ruzickova = -1, svobodova = -1;
    QStringList celkem;
    for (int l = 0; l < all.size(); ++l) {
        if (all[l].contains(vlastnik))
            owner = l;
        if (all[l].contains(QStringLiteral("Růžičková Ivana")))
            ruzickova = l;
        if (all[l].contains(QStringLiteral("Svoboda Petr")))
            svobodova = l;
        if (all[l].value(0) == QStringLiteral("Celkem"))
            celkem = all[l];
    }
    ASSERT_GE(owner, 0);
    // Its costs and the advances of its months; no result, which the legend would read as owed
    // or owed back, nor anything a tenant would owe.
    EXPECT_EQ(all[owner].mid(all[owner].indexOf(vlastnik)), (QStringList{vlastnik, "2 993,00", "3 982,20"}))
        << all[owner].join(u'|').toStdString();
    // The totals are the tenants': prescriptions, advances, costs, result and balance, so that the
    // total row's result is its costs less its advances, as the legend says.
    ASSERT_EQ(celkem.size(), 8) << celkem.join(u'|').toStdString();
    EXPECT_EQ(amount(celkem[1]).toDouble(), vb::CCur(soucty[0][0]).toDouble());
    EXPECT_EQ(amount(celkem[2]).toDouble(), vb::CCur(soucty[0][1]).toDouble());
    EXPECT_EQ(amount(celkem[3]).toDouble(), vb::CCur(soucty[0][4]).toDouble());
    EXPECT_EQ(amount(celkem[4]).toDouble(), vb::CCur(soucty[0][3]).toDouble());
    EXPECT_EQ(amount(celkem[4]), amount(celkem[3]) - amount(celkem[2])) << celkem.join(u'|').toStdString();
    EXPECT_EQ(amount(celkem[7]).toDouble(), vb::CCur(soucty[0][2]).toDouble());
    const QString legend = QStringList(document.texts(document.pageCount() - 1)).join(u' ');
    EXPECT_TRUE(legend.contains(QStringLiteral("Řádek „neobsazeno – podíl vlastníka“ uvádí zálohy a náklady měsíců, kdy jednotka "
                                               "stála prázdná: náklady nese vlastník, nikdo je nedluží, proto nemá předpisy, výsledek, "
                                               "platby ani saldo")))
        << legend.toStdString();
    ASSERT_GE(ruzickova, 0);
    ASSERT_GE(svobodova, 0);
    EXPECT_LT(ruzickova, svobodova);
}

TEST_F(ReportFigures, EveryPerConsumerDesignNamesAnEstatesUnitsWithTheirHousesAndAHousesByCaption)
{
    const int estate = this->estate();
    const QList<QVariantList> houses = rows(QStringLiteral(
        "SELECT v.ID FROM Vyuctovani AS v INNER JOIN Pasporty AS d ON v.Pasport = d.ID WHERE d.Level = 3 AND v.Metoda = "
        "(SELECT w.Metoda FROM Vyuctovani AS w WHERE w.ID = %1) ORDER BY v.ID").arg(estate));
    ASSERT_FALSE(houses.isEmpty());
    const int house = houses.first().first().toInt();
    for (const int vyuctovani : {estate, house}) {
        osoby(vyuctovani);
        if (HasFatalFailure())
            return;
    }
    // How each design names a per-tenant row: %1 the unit, %2 the tenant, %3 the settlement's
    // passport; a heading stands once for its unit and tenant, a row's text for each row.
    struct Design {
        Sestava sestava;
        const char* text;
        bool heading;
    };
    const Design designs[] = {
        {Sestava::VyuctovaniPrehledOsoby, "%1 – %2", true},
        {Sestava::VyuctovaniTUVSpotrebitele, "%1", false},
        {Sestava::VyuctovaniNeurcenoSpotrebitele, "%1", false},
        {Sestava::VyuctovaniOsobySpotrebitele, "%1", false},
        {Sestava::VyuctovaniMeridlaSpotrebitele, "%1", false},
        {Sestava::VyuctovaniPlochaSpotrebitele, "%1", false},
        {Sestava::VyuctovaniFixniCastkaSpotrebitele, "%1", false},
        {Sestava::VyuctovaniRovnomerneSpotrebitele, "%1", false},
        {Sestava::VyuctovaniTUV, "Jednotka: %1, %3", false},
        {Sestava::VyuctovaniMeridla, "Jednotka: %1, %3", false},
    };
    const QString radky = QStringLiteral(
        "SELECT o.Pasport, o.Najemce, IIf(f.Level = 3, f.Caption, h.Caption), u.Caption, "
        "IIf(n.TypPoplatnika = 1, n.Prijmeni & ' ' & n.Jmeno, n.ObchJmeno), d.Caption, v.Pasport, d.Level "
        "FROM (((((VyuctovaniOsoby AS o INNER JOIN Vyuctovani AS v ON o.Vyuctovani = v.ID) INNER JOIN Pasporty AS d "
        "ON v.Pasport = d.ID) INNER JOIN Pasporty AS u ON o.Pasport = u.ID) INNER JOIN Pasporty AS f ON u.ParentID = f.ID) "
        "LEFT JOIN Pasporty AS h ON f.ParentID = h.ID) LEFT JOIN Najemnici AS n ON o.Najemce = n.ID WHERE %1");
    // A unit as the reader tells it apart, and as it would stand in the other kind of settlement.
    const auto unit = [](const QVariantList& v, bool group) {
        return group ? v[2].toString() + QStringLiteral(" – ") + v[3].toString() : v[3].toString();
    };
    for (const int vyuctovani : {estate, house}) {
        SCOPED_TRACE(vyuctovani == estate ? "estate" : "house");
        const QList<QVariantList> osoby = rows(radky.arg(QStringLiteral("o.Vyuctovani = %1").arg(vyuctovani)));
        QSet<QString> houses;
        for (const QVariantList& v : osoby)
            houses.insert(v[2].toString());
        EXPECT_EQ(houses.size(), vyuctovani == estate ? 2 : 1);
        for (const Design& design : designs) {
            const QStringList texts = all(print(design.sestava, settlement(vyuctovani)));
            QMap<QString, int> expected;
            QSet<QString> wrong;
            for (const QVariantList& v : osoby) {
                const auto text = [&](bool group) {
                    return QString::fromUtf8(design.text)
                        .replace(QStringLiteral("%1"), unit(v, group))
                        .replace(QStringLiteral("%2"), v[4].toString())
                        .replace(QStringLiteral("%3"), v[5].toString());
                };
                const QString name = text(vyuctovani == estate);
                expected[name] = design.heading ? 1 : expected.value(name) + 1;
                wrong.insert(text(vyuctovani != estate));
            }
            for (auto it = expected.cbegin(); it != expected.cend(); ++it)
                EXPECT_EQ(texts.count(it.key()), it.value()) << int(design.sestava) << " " << it.key().toStdString();
            for (const QString& text : std::as_const(wrong))
                EXPECT_EQ(texts.count(text), 0) << int(design.sestava) << " " << text.toStdString();
        }
        // 08 heads its consumers with the settlement's passport as what it is: a house, or a group of houses.
        const QString celek = scalar(QStringLiteral("SELECT d.Caption FROM Vyuctovani AS v INNER JOIN Pasporty AS d ON v.Pasport = d.ID "
                                                    "WHERE v.ID = ?"), {vyuctovani}).toString();
        const QStringList texts = all(print(Sestava::VyuctovaniPrehledOsoby, settlement(vyuctovani)));
        const auto heads = [&](const QString& start) {
            return std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.startsWith(start); });
        };
        EXPECT_TRUE(heads((vyuctovani == estate ? QStringLiteral("Skupina domů: ") : QStringLiteral("Dům: ")) + celek + QStringLiteral(" – ")))
            << texts.join(u'|').toStdString();
        EXPECT_EQ(heads(QStringLiteral("Dům: ") + celek), vyuctovani == house);
    }
    // The overview of the settlements by tenant: a heading with the settlement's passport, the
    // unit (with its house in the estate's) and the tenant, one group for each.
    reports::ReportParameters p;
    p.set(QStringLiteral("Filter"), QString());
    const QStringList texts = all(print(Sestava::VyuctovaniSouhrnOsoby, p));
    QMap<QString, QSet<QString>> headings;
    for (const QVariantList& v : rows(radky.arg(QStringLiteral("1 = 1")))) {
        const QString heading =
            v[5].toString() + QStringLiteral(", ") + unit(v, v[7].toInt() < 3) + QStringLiteral(" – ") + v[4].toString();
        headings[heading].insert(v[6].toString() + u'/' + v[0].toString() + u'/' + v[1].toString());
    }
    int groups = 0;
    for (auto it = headings.cbegin(); it != headings.cend(); ++it) {
        EXPECT_EQ(texts.count(it.key()), it.value().size()) << it.key().toStdString();
        groups += int(it.value().size());
    }
    EXPECT_EQ(texts.count(QStringLiteral("Celkem za nájemníka")), groups);
}

// A house's closing takes in the estate's settlement with the per-tenant rows of both houses:
// its letters go to the tenants of its own units only, each unit named by its caption.
TEST_F(ReportFigures, AHousesClosingThatTakesInTheEstatesSettlementWritesToItsOwnUnitsOnly)
{
    const int estate = this->estate();
    osoby(estate);
    const QList<QVariantList> v = rows(QStringLiteral(
        "SELECT TOP 1 h.ID, h.Caption, w.ObdobiOd, w.ObdobiDo FROM Vyuctovani AS w, Pasporty AS h "
        "WHERE w.ID = %1 AND h.ParentID = w.Pasport AND h.Level = 3 ORDER BY h.Caption").arg(estate));
    ASSERT_EQ(v.size(), 1);
    const auto connection = agenda->DataDBConnection();
    cVyuctovaniZaverka zaverky;
    zaverky.setConnection(connection);
    auto zaverka = std::make_shared<cVyuctovaniZaverkaItem>();
    zaverka->Polozky().setConnection(connection);
    zaverka->setPasport(v[0][0].toInt());
    zaverka->setObdobiOd(v[0][2].toString());
    zaverka->setObdobiDo(v[0][3].toString());
    zaverka->setZpracoval(QStringLiteral("Správce"));
    zaverka->Vyuctovani().setConnection(connection);
    ASSERT_TRUE(zaverka->Vyuctovani().LoadData(0, 0, QString(), QString(), estate, true));
    ASSERT_TRUE(zaverky.VytvorZaverku(zaverka)) << kvrtest::prompt().texts().join(u'|').toStdString();
    // The letters the house's tenants are due: one for each unit and tenant with a share.
    QMap<QString, int> letters;
    int others = 0;
    for (const QVariantList& o : rows(QStringLiteral(
             "SELECT DISTINCT o.Pasport, o.Najemce, u.Caption, IIf(f.Level = 3, f.ID, f.ParentID) FROM (VyuctovaniOsoby AS o "
             "INNER JOIN Pasporty AS u ON o.Pasport = u.ID) INNER JOIN Pasporty AS f ON u.ParentID = f.ID "
             "WHERE o.Vyuctovani = %1 AND (o.Naklady <> 0 OR o.Predepsano <> 0)").arg(estate))) {
        if (o[3].toInt() == v[0][0].toInt())
            ++letters[QStringLiteral("Jednotka: %1, %2").arg(o[2].toString(), v[0][1].toString())];
        else
            ++others;
    }
    EXPECT_GT(others, 0);
    reports::ReportParameters p;
    p.set(QStringLiteral("Zaverka"), QString::number(zaverka->ID()));
    const QStringList texts = all(print(Sestava::VyuctovaniProSpotrebitele, p));
    int total = 0;
    for (auto it = letters.cbegin(); it != letters.cend(); ++it) {
        EXPECT_EQ(texts.count(it.key()), it.value()) << it.key().toStdString();
        total += it.value();
    }
    EXPECT_GT(total, 0);
    const auto jednotka = [](const QString& text) { return text.startsWith(QStringLiteral("Jednotka: ")); };
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), jednotka), total);
}

TEST_F(ReportFigures, MeterOverviewsPrintTheUnitPriceTheStatementPrints)
{
    const auto meters = rows(QStringLiteral("SELECT ID, Merne_naklady_voda FROM Vyuctovani WHERE Metoda = 2"));
    ASSERT_FALSE(meters.isEmpty());
    for (const QVariantList& v : meters) {
        // To the places the costs use, as the statement prints it.
        const QString price = reports::ReportFormat::text(QVariant::fromValue(v[1].value<vb::Currency>()), QStringLiteral("#,##0.00##"));
        for (const Sestava number : {Sestava::VyuctovaniMeridlaCelkem, Sestava::VyuctovaniMeridlaSpotrebitele}) {
            const auto& doc = print(number, settlement(v[0].toInt()));
            if (!all(doc).contains(QStringLiteral("Vyúčtování neobsahuje žádné položky."))) {
                EXPECT_TRUE(all(doc).contains(price)) << int(number) << " " << price.toStdString();
            }
        }
    }
}

TEST_F(ReportFigures, WholeCrownTablesTotalTheStoredAmountsAndNameTheRent)
{
    const auto connection = agenda->DataDBConnection();
    const QString obdobi = QString::number(cPredpisySestavy::Obdobi(connection).front().second);
    for (const Sestava number : {Sestava::PredpisyVypisObdobi, Sestava::PredpisyVypisObdobiRok}) {
        const bool rok = number == Sestava::PredpisyVypisObdobiRok;
        const QList<qint32> sluzby = cPredpisySestavy::SluzbyVypisu(connection, obdobi, rok);
        const auto& doc = print(number, cPredpisySestavy::ParametryVypisu(rok ? obdobi.left(4) : obdobi, sluzby));
        ASSERT_EQ(doc.pageCount(), 1);
        // The stored items by house and by column.
        QMap<QString, vb::Currency> domy;
        QMap<qint32, vb::Currency> sloupce;
        vb::Currency celkem;
        const QString kdy = rok ? QStringLiteral("Left(p.Obdobi, 4) = '%1'").arg(obdobi.left(4)) : QStringLiteral("p.Obdobi = '%1'").arg(obdobi);
        for (const QVariantList& v : rows(QStringLiteral(
                 "SELECT d.Caption, p.TypPredpisu, i.DruhSluzby, i.Castka FROM (((Predpisy AS p INNER JOIN Pasporty AS u "
                 "ON p.Pasport = u.ID) INNER JOIN Pasporty AS f ON u.ParentID = f.ID) INNER JOIN Pasporty AS d ON "
                 "f.ParentID = d.ID) INNER JOIN PredpisyPolozky AS i ON i.Predpis = p.ID WHERE %1").arg(kdy))) {
            const vb::Currency castka = vb::CCur(v[3]);
            domy[v[0].toString()] = domy.value(v[0].toString()) + castka;
            const qint32 sloupec = cPredpisySestavy::Sloupec(v[1], v[2]);
            sloupce[sloupec] = sloupce.value(sloupec) + castka;
            celkem = celkem + castka;
        }
        const auto shown = [](const vb::Currency& value) { return amount(reports::ReportFormat::text(QVariant::fromValue(value), QStringLiteral("#,##0"))); };
        const QList<QStringList> page = lines(doc, 0);
        int captions = -1, totalLine = -1;
        for (int l = 0; l < page.size(); ++l) {
            if (page[l].value(0) == QStringLiteral("Dům"))
                captions = l;
            if (page[l].value(0) == QStringLiteral("Celkem"))
                totalLine = l;
        }
        ASSERT_GE(captions, 0);
        ASSERT_GT(totalLine, captions);
        EXPECT_EQ(page[captions].value(1), QStringLiteral("Nájem"));
        for (const QString& caption : page[captions])
            EXPECT_FALSE(caption.startsWith(QStringLiteral("SL"))) << caption.toStdString();
        // Each house's row and the total are the stored amounts they name, rounded once.
        int houses = 0;
        for (int l = captions + 1; l < totalLine; ++l)
            if (domy.contains(page[l].value(0))) {
                ++houses;
                EXPECT_EQ(amount(page[l].last()), shown(domy.value(page[l].value(0)))) << int(number) << " " << page[l].join('|').toStdString();
            }
        EXPECT_EQ(houses, domy.size()) << int(number);
        const QStringList total = page[totalLine];
        ASSERT_EQ(total.size(), sluzby.size() + 2) << total.join('|').toStdString();
        for (int c = 0; c < sluzby.size(); ++c)
            EXPECT_EQ(amount(total[c + 1]), shown(sloupce.value(sluzby[c]))) << int(number) << " column " << sluzby[c];
        EXPECT_EQ(amount(total.last()), shown(celkem)) << int(number);
        const QString subtitle = rok ? QStringLiteral("Rok %1, částky v celých Kč").arg(obdobi.left(4))
                                     : QStringLiteral("Období %1/%2, částky v celých Kč").arg(obdobi.mid(4), obdobi.left(4));
        EXPECT_TRUE(all(doc).contains(subtitle)) << subtitle.toStdString();
    }
}

TEST_F(ReportFigures, PeriodsPrintAsMonthAndYearNeverAsSixDigits)
{
    const auto connection = agenda->DataDBConnection();
    const QString obdobi = QString::number(cPredpisySestavy::Obdobi(connection).front().second);
    const QString shown = QStringLiteral("%1/%2").arg(obdobi.mid(4), obdobi.left(4));
    static const QRegularExpression sixDigits(QStringLiteral("(^|\\D)20\\d\\d[01]\\d($|\\D)"));
    const int mesic = scalar(QStringLiteral("SELECT Max(Obdobi) FROM PrijatePlatby")).toInt();
    reports::ReportParameters platby;
    platby.set(QStringLiteral("Obdobi"), QString::number(mesic));
    const struct {
        Sestava number;
        reports::ReportParameters parameters;
    } cases[] = {
        {Sestava::PredpisyCelkovySoupis, cPredpisySestavy::ParametryVyberu(obdobi, QString())},
        {Sestava::PredpisyJmennySeznam, cPredpisySestavy::ParametryVyberu(obdobi, QString())},
        {Sestava::PredpisyPrimeZalohy, cPredpisySestavy::ParametryVyberu(obdobi, QString())},
        {Sestava::PredpisyCelkovySoupisNajemce, cPredpisySestavy::ParametryVyberu(QString(), QString())},
        {Sestava::PrijatePlatbySoupisUhrad, platby},
        {Sestava::PrijatePlatbyChybySIPO, {}},
    };
    for (const auto& c : cases) {
        const auto& doc = print(c.number, c.parameters);
        for (const QString& t : all(doc))
            EXPECT_FALSE(sixDigits.match(t).hasMatch()) << int(c.number) << ": " << t.toStdString();
        if (c.number != Sestava::PredpisyCelkovySoupisNajemce && c.number != Sestava::PrijatePlatbyChybySIPO) {
            EXPECT_TRUE(all(doc).join(u'\n').contains(
                c.number == Sestava::PrijatePlatbySoupisUhrad
                    ? QStringLiteral("%1/%2").arg(mesic % 100, 2, 10, QLatin1Char('0')).arg(mesic / 100)
                    : shown))
                << int(c.number);
        }
    }
}

TEST_F(ReportFigures, ListsSayTheirHouseTheirFilterAndTheirVariant)
{
    // Payments without a unit under their own heading, not under an empty "Dům:".
    const int mesic = scalar(QStringLiteral("SELECT Max(Obdobi) FROM PrijatePlatby")).toInt();
    reports::ReportParameters platby;
    platby.set(QStringLiteral("Obdobi"), QString::number(mesic));
    const QStringList soupis = all(print(Sestava::PrijatePlatbySoupisUhrad, platby));
    EXPECT_FALSE(soupis.contains(QStringLiteral("Dům: ")));
    EXPECT_TRUE(soupis.contains(QStringLiteral("Platby bez přiřazeného objektu")));

    // The two variants of the service kinds say which they are.
    reports::ReportParameters pouzivane;
    pouzivane.set(QStringLiteral("Filter"), QStringLiteral("(Use)=TRUE"));
    EXPECT_TRUE(all(print(Sestava::DruhySluzeb, pouzivane)).contains(QStringLiteral("Používané druhy služeb")));
    EXPECT_TRUE(all(print(Sestava::DruhySluzeb, {})).contains(QStringLiteral("Všechny kódy druhů služeb")));

    // A filtered list says its filter.
    const auto connection = agenda->DataDBConnection();
    const QString obdobi = QString::number(cPredpisySestavy::Obdobi(connection).front().second);
    const int dum = scalar(QStringLiteral("SELECT TOP 1 ID FROM Pasporty WHERE [Level] = 3 ORDER BY Caption")).toInt();
    const QString filter = QStringLiteral("DumID = %1").arg(dum);
    EXPECT_TRUE(all(print(Sestava::PredpisyCelkovySoupis, cPredpisySestavy::ParametryVyberu(obdobi, filter)))
                    .join(u'\n')
                    .contains(QStringLiteral("výběr: ") + filter));

    // The SIPO errors: the connection number in a column of its own, the amount apart.
    const auto& chyby = print(Sestava::PrijatePlatbyChybySIPO, {});
    const QStringList radek = chyby.lineOf(QStringLiteral("SIPO012"));
    EXPECT_TRUE(radek.contains(QStringLiteral("9999999999"))) << radek.join('|').toStdString();
    EXPECT_EQ(radek.last(), QStringLiteral("1\u00A0250,00"));

    // A person's movements: the address with the house number and the post code.
    const QVariantList osoba = rows(QStringLiteral(
        "SELECT TOP 1 n.ID, n.CisloPopisne, n.PSC FROM Najemnici AS n INNER JOIN Najemce AS t ON t.Najemnik = n.ID "
        "WHERE n.PSC Is Not Null AND n.CisloPopisne Is Not Null ORDER BY n.ID")).value(0);
    ASSERT_FALSE(osoba.isEmpty());
    reports::ReportParameters pohyby;
    pohyby.set(QStringLiteral("Filter"), QStringLiteral("Najemnik=%1").arg(osoba[0].toInt()));
    const QString heading = all(print(Sestava::NajemcePohyby, pohyby)).filter(QStringLiteral("Osoba: ")).value(0);
    EXPECT_TRUE(heading.contains(osoba[1].toString() + u',')) << heading.toStdString();
    EXPECT_TRUE(heading.contains(osoba[2].toString())) << heading.toStdString();
}

TEST_F(ReportFigures, EachTenantOfAUnitPrintsTheAreaHeIsChargedAndTheUnitCountsOnce)
{
    // A settlement by area whose unit had two tenants in the year: 71 m² for half a year each
    // charges each of them 35,5 m².
    const QVariantList v = rows(QStringLiteral(
        "SELECT TOP 1 o.Vyuctovani, o.Pasport FROM VyuctovaniOsoby AS o INNER JOIN Vyuctovani AS v ON o.Vyuctovani = v.ID "
        "WHERE v.Metoda = 8 GROUP BY o.Vyuctovani, o.Pasport HAVING Count(*) > 1")).value(0);
    ASSERT_FALSE(v.isEmpty());
    const int id = v[0].toInt();
    const auto& doc = print(Sestava::VyuctovaniPlochaSpotrebitele, settlement(id));
    const auto months = [](const QString& od, const QString& az) {
        return (az.left(4).toInt() - od.left(4).toInt()) * 12 + az.mid(4).toInt() - od.mid(4).toInt() + 1;
    };
    // Each unit's area once, however many consumers it had; each consumer's share of it on his row.
    vb::Currency plocha;
    QSet<int> units;
    int shared = 0;
    for (const QVariantList& o : rows(QStringLiteral(
             "SELECT o.Pasport, o.Mereno, o.ObdobiOd, o.ObdobiDo, v.ObdobiOd, v.ObdobiDo, n.Prijmeni & ' ' & n.Jmeno "
             "FROM (VyuctovaniOsoby AS o INNER JOIN Vyuctovani AS v ON v.ID = o.Vyuctovani) LEFT JOIN Najemnici AS n "
             "ON n.ID = o.Najemce WHERE o.Vyuctovani = %1 ORDER BY o.ID").arg(id))) {
        if (!units.contains(o[0].toInt())) {
            units.insert(o[0].toInt());
            plocha = plocha + vb::CCur(o[1]);
        }
        if (o[0].toInt() != v[1].toInt())
            continue;
        ++shared;
        const double podil = o[1].toDouble() * months(o[2].toString(), o[3].toString()) / months(o[4].toString(), o[5].toString());
        const QStringList line = doc.lineOf(o[6].toString());
        ASSERT_GE(line.size(), 4) << o[6].toString().toStdString();
        EXPECT_EQ(amount(line[3]), vb::Currency::fromDouble(podil)) << line.join('|').toStdString();
        EXPECT_LT(podil, o[1].toDouble()) << "part of the year";
    }
    EXPECT_GE(shared, 2);
    const QStringList total = doc.lineOf(QStringLiteral("Rozúčtováno celkem"));
    ASSERT_GE(total.size(), 2);
    EXPECT_EQ(amount(total[1]), plocha) << total.join('|').toStdString();
}

// The overview by user gives each tenant his quantity as his letter does: his hot water, his
// part of the unit's area, so that the column adds up to the house's (the sample's byt č. 01
// passes from Růžičková to Svoboda in the middle of the year).
TEST_F(ReportFigures, TheOverviewByUserGivesEachTenantHisQuantityAndAddsUpToTheHouses)
{
    int checked = 0;
    for (const QVariantList& v : rows(QStringLiteral("SELECT ID, Metoda FROM Vyuctovani WHERE Metoda IN (8, 16) ORDER BY ID"))) {
        const int id = v[0].toInt();
        SCOPED_TRACE(id);
        osoby(id);
        if (HasFatalFailure())
            return;
        const bool voda = v[1].toInt() == 16;
        const double dum = rows(QStringLiteral("SELECT Sum(%1) FROM VyuctovaniPolozky WHERE Vyuctovani = %2")
                                    .arg(voda ? QStringLiteral("Mnozstvi_vody") : QStringLiteral("Mereno"))
                                    .arg(id)).value(0).value(0).toDouble();
        ASSERT_GT(dum, 0.0);
        const auto& doc = print(Sestava::VyuctovaniPrehledOsoby, settlement(id));
        const QStringList total = doc.lineOf(QStringLiteral("Celkem za vyúčtování"));
        ASSERT_GE(total.size(), 2) << total.join(u'|').toStdString();
        EXPECT_NEAR(amount(total[1]).toDouble(), dum, 0.011) << total.join(u'|').toStdString();
        // A tenant of part of the year: his own water, his months' part of the area.
        for (const QVariantList& o : rows(QStringLiteral(
                 "SELECT o.Mnozstvi_vody, o.Mereno * ((Val(Left(o.ObdobiDo, 4)) - Val(Left(o.ObdobiOd, 4))) * 12 "
                 "+ Val(Right(o.ObdobiDo, 2)) - Val(Right(o.ObdobiOd, 2)) + 1) / 12, n.Prijmeni & ' ' & n.Jmeno, "
                 "Right(o.ObdobiOd, 2) & '/' & Left(o.ObdobiOd, 4) & ' – ' & Right(o.ObdobiDo, 2) & '/' & Left(o.ObdobiDo, 4) "
                 "FROM VyuctovaniOsoby AS o INNER JOIN Najemnici AS n ON n.ID = o.Najemce WHERE o.Vyuctovani = %1 "
                 "AND o.ObdobiOd <> Left(o.ObdobiOd, 4) & '01' AND o.ObdobiDo = Left(o.ObdobiOd, 4) & '12'").arg(id))) {
            const QStringList line = doc.lineOf(o[3].toString());
            ASSERT_GE(line.size(), 3) << o[2].toString().toStdString();
            EXPECT_EQ(line[2], reports::ReportFormat::text(voda ? o[0] : o[1], QStringLiteral("pocet")))
                << o[2].toString().toStdString() << ": " << line.join(u'|').toStdString();
            ++checked;
        }
    }
    EXPECT_GE(checked, 2);
}

// Under months that weigh unlike, the area overviews give a tenant the area times the weights of
// his months over those of all, as his letter does (77 m² × 40/100 = 30,8 m²), the owner's empty
// month its own, and the unit's rows add up to its area.
TEST_F(ReportFigures, UnderUnequalMonthWeightsTheAreaOverviewsShareTheAreaByTheWeights)
{
    const QVariantList v = rows(QStringLiteral(
        "SELECT TOP 1 o.Vyuctovani, o.Pasport FROM VyuctovaniOsoby AS o INNER JOIN Vyuctovani AS v ON o.Vyuctovani = v.ID "
        "WHERE v.Metoda = 8 GROUP BY o.Vyuctovani, o.Pasport HAVING Count(*) > 1")).value(0);
    ASSERT_FALSE(v.isEmpty());
    const int id = v[0].toInt(), pasport = v[1].toInt();
    // The decree's kind of weights: the winter months weigh most, the summer ones nothing.
    const int vahy[] = {16, 14, 13, 9, 5, 3, 0, 0, 4, 10, 12, 14};
    const QList<QVariantList> mesice = rows(QStringLiteral("SELECT Obdobi FROM VyuctovaniPomery WHERE Vyuctovani = %1 ORDER BY Obdobi").arg(id));
    ASSERT_EQ(mesice.size(), 12);
    QMap<QString, int> vaha;
    for (int m = 0; m < 12; ++m) {
        vaha[mesice[m][0].toString()] = vahy[m];
        ASSERT_TRUE(execute(QStringLiteral("UPDATE VyuctovaniPomery SET Koeficient = %1 WHERE Vyuctovani = %2 AND Obdobi = '%3'")
                                .arg(vahy[m]).arg(id).arg(mesice[m][0].toString())));
    }
    // The unit's first tenant leaves a month earlier: that month it stood empty, the owner's.
    const QVariantList prvni = rows(QStringLiteral("SELECT TOP 1 ID, ObdobiDo, Mereno FROM VyuctovaniOsoby WHERE Vyuctovani = %1 "
                                                   "AND Pasport = %2 ORDER BY ObdobiOd").arg(id).arg(pasport)).value(0);
    ASSERT_EQ(prvni.size(), 3);
    const QString konec = prvni[1].toString();
    ASSERT_NE(konec.right(2), QStringLiteral("01"));
    const QString predtim = konec.left(4) + QString::number(konec.right(2).toInt() - 1).rightJustified(2, u'0');
    ASSERT_TRUE(execute(QStringLiteral("UPDATE VyuctovaniOsoby SET ObdobiDo = '%1' WHERE ID = %2").arg(predtim).arg(prvni[0].toInt())));
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO VyuctovaniOsoby (Vyuctovani, Pasport, Najemce, ObdobiOd, ObdobiDo, Mereno, Naklady, "
                                       "Predepsano, Poradi) SELECT Vyuctovani, Pasport, 0, '%1', '%1', Mereno, 0, 0, Poradi FROM "
                                       "VyuctovaniOsoby WHERE ID = %2").arg(konec).arg(prvni[0].toInt())));
    const double plocha = prvni[2].toDouble();
    // Copies: a second print may move the first.
    const reports::ReportDocument prehled = print(Sestava::VyuctovaniPlochaSpotrebitele, settlement(id));
    const reports::ReportDocument osob = print(Sestava::VyuctovaniPrehledOsoby, settlement(id));
    double soucet = 0;
    int shared = 0;
    for (const QVariantList& o : rows(QStringLiteral(
             "SELECT ObdobiOd, ObdobiDo, Right(ObdobiOd, 2) & '/' & Left(ObdobiOd, 4) & IIf(ObdobiOd = ObdobiDo, '', ' – ' "
             "& Right(ObdobiDo, 2) & '/' & Left(ObdobiDo, 4)) FROM VyuctovaniOsoby WHERE Vyuctovani = %1 AND Pasport = %2 "
             "ORDER BY ObdobiOd").arg(id).arg(pasport))) {
        int cast = 0;
        for (auto m = vaha.cbegin(); m != vaha.cend(); ++m)
            if (m.key() >= o[0].toString() && m.key() <= o[1].toString())
                cast += m.value();
        const double podil = plocha * cast / 100.0;
        soucet += podil;
        ++shared;
        const QString mesice = o[2].toString();
        const QStringList radek = prehled.lineOf(mesice);
        ASSERT_GE(radek.size(), 4) << mesice.toStdString();
        EXPECT_EQ(radek[radek.indexOf(mesice) + 1], reports::ReportFormat::text(podil, QStringLiteral("#,##0.00")))
            << radek.join(u'|').toStdString();
        const QStringList uzivatel = osob.lineOf(mesice);
        ASSERT_GE(uzivatel.size(), 3) << mesice.toStdString();
        EXPECT_EQ(uzivatel[uzivatel.indexOf(mesice) + 1], reports::ReportFormat::text(podil, QStringLiteral("pocet")))
            << uzivatel.join(u'|').toStdString();
    }
    EXPECT_EQ(shared, 3);
    EXPECT_NEAR(soucet, plocha, 0.0001);
}

// The owner's share of a spell the unit stood empty shows its costs and the advances of its
// months but no difference, which would read as an overpayment or an underpayment; the totals of
// the difference are the tenants', and the legend says so.
TEST_F(ReportFigures, TheOwnersShareHasNoDifferenceOnAnyOverviewAndNoTotalCountsIt)
{
    const int vyuctovani = houseSettlement();
    if (HasFailure())
        return;
    const int pasport = firstUnit(vyuctovani);
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO VyuctovaniOsoby (Vyuctovani, Pasport, Najemce, ObdobiOd, ObdobiDo, Naklady, "
                                       "Predepsano, Poradi) VALUES (%1, %2, 0, '202502', '202502', 3161, 705.6, 99)")
                            .arg(vyuctovani)
                            .arg(pasport)));
    const QString rozdilVlastnika = reports::ReportFormat::text(QVariant::fromValue(vb::Currency::fromDouble(705.6 - 3161)), QStringLiteral("Standard"));
    const QString legend = QStringLiteral("Řádek „neobsazeno – podíl vlastníka“ uvádí náklady a zálohy měsíců, kdy jednotka stála "
                                          "prázdná: náklady nese vlastník a jeho zálohy nikdo neplatil, proto nemá rozdíl a součty "
                                          "rozdílu jej nezahrnují.");
    reports::ReportParameters vsechny;
    vsechny.set(QStringLiteral("Filter"), QString());
    const struct {
        Sestava sestava;
        reports::ReportParameters parameters;
        const char* total;
        bool vsechnaVyuctovani;
    } designs[] = {
        {Sestava::VyuctovaniPrehledOsoby, settlement(vyuctovani), "Celkem za vyúčtování", false},
        {Sestava::VyuctovaniTUVSpotrebitele, settlement(vyuctovani), "Rozúčtováno celkem", false},
        {Sestava::VyuctovaniNeurcenoSpotrebitele, settlement(vyuctovani), "Rozúčtováno celkem", false},
        {Sestava::VyuctovaniOsobySpotrebitele, settlement(vyuctovani), "Rozúčtováno celkem", false},
        {Sestava::VyuctovaniMeridlaSpotrebitele, settlement(vyuctovani), "Rozúčtováno celkem", false},
        {Sestava::VyuctovaniPlochaSpotrebitele, settlement(vyuctovani), "Rozúčtováno celkem", false},
        {Sestava::VyuctovaniFixniCastkaSpotrebitele, settlement(vyuctovani), "Rozúčtováno celkem", false},
        {Sestava::VyuctovaniRovnomerneSpotrebitele, settlement(vyuctovani), "Rozúčtováno celkem", false},
        {Sestava::VyuctovaniSouhrnOsoby, vsechny, "Celkem", true},
    };
    for (const auto& design : designs) {
        SCOPED_TRACE(int(design.sestava));
        const auto& doc = print(design.sestava, design.parameters);
        const QStringList texts = all(doc);
        EXPECT_FALSE(texts.contains(rozdilVlastnika)) << texts.join(u'|').toStdString();
        // The designs with a column of consumers print the owner's share on one line.
        if (design.sestava != Sestava::VyuctovaniPrehledOsoby && design.sestava != Sestava::VyuctovaniSouhrnOsoby) {
            EXPECT_TRUE(texts.contains(QStringLiteral("neobsazeno – podíl vlastníka"))) << texts.join(u'|').toStdString();
        }
        EXPECT_TRUE(texts.join(u' ').contains(legend)) << texts.join(u'|').toStdString();
        const vb::Currency najemnici = vb::CCur(rows(QStringLiteral("SELECT Sum(Predepsano - Naklady) FROM VyuctovaniOsoby WHERE "
                                                                    "Nz(Najemce, 0) <> 0%1")
                                                         .arg(design.vsechnaVyuctovani ? QString()
                                                                                       : QStringLiteral(" AND Vyuctovani = %1").arg(vyuctovani)))
                                                    .value(0).value(0));
        const QStringList total = doc.lineOf(QString::fromUtf8(design.total));
        ASSERT_GE(total.size(), 2) << total.join(u'|').toStdString();
        EXPECT_EQ(amount(total.last()), najemnici) << total.join(u'|').toStdString();
    }
    // The owner's sums on the overview by tenant: its advances and costs, no difference.
    reports::ReportParameters p;
    p.set(QStringLiteral("Filter"), QString());
    QStringList vlastnik = print(Sestava::VyuctovaniSouhrnOsoby, p).lineOf(QStringLiteral("Celkem za podíl vlastníka"));
    vlastnik.replaceInStrings(QChar(0xA0), QStringLiteral(" "));
    EXPECT_EQ(vlastnik.mid(0, 3), (QStringList{"Celkem za podíl vlastníka", "705,60", "3 161,00"}));
    EXPECT_TRUE(vlastnik.value(3).isEmpty()) << vlastnik.join(u'|').toStdString();
}

TEST_F(ReportFigures, InspectionCardsTakeAPageADevice)
{
    const int devices = scalar(QStringLiteral("SELECT Count(*) FROM Revize")).toInt();
    const auto& cards = print(Sestava::RevizeKarta, {});
    EXPECT_EQ(cards.pageCount(), devices);
}

// The summaries by house (39, 40, 41): each row, each period's footer and the total are the
// stored prescriptions they name, whole-crown houses beside a house with haléře; what is owed back
// (an overpayment, the credit of a closing) stands apart from what is owed, so that every row reads
// Předepsáno = Uhrazeno + K úhradě − Přeplatky + Neobsazeno.
TEST_F(ReportFigures, TheSummariesAddTheStoredAmountsAndKeepWhatIsOwedBackApart)
{
    const auto connection = agenda->DataDBConnection();
    const qint32 obdobi = cPredpisySestavy::Obdobi(connection).front().second;
    const QString mesic = QString::number(obdobi);
    const QString rok = mesic.left(4);
    // In the first house printed, so that whole-crown houses follow it.
    const QVariant halere = scalar(QStringLiteral(
        "SELECT TOP 1 p.ID FROM ((Predpisy AS p INNER JOIN Pasporty AS u ON p.Pasport = u.ID) INNER JOIN Pasporty AS f "
        "ON u.ParentID = f.ID) INNER JOIN Pasporty AS d ON f.ParentID = d.ID WHERE p.Obdobi = ? AND p.KUhrade > 0 "
        "AND p.Najemnik > 0 ORDER BY d.Caption, p.ID"), {mesic});
    ASSERT_TRUE(halere.isValid());
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET Celkem = Celkem + 0.5, KUhrade = KUhrade + 0.5 WHERE ID = ?"), {halere}));
    ASSERT_GT(scalar(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE Left(Obdobi, 4) = ? AND KUhrade < 0 AND Najemnik > 0"), {rok})
                  .toInt(), 0) << "the year holds an overpayment";
    const auto period = [](const QString& o) { return o.mid(4) + u'/' + o.left(4); };
    const struct {
        Sestava number;
        bool rok;
        std::function<QString(const QString&, const QString&)> key;
    } cases[] = {
        {Sestava::PredpisySouhrnObdobi, false, [&](const QString& o, const QString& dum) { return dum.isEmpty() ? QString() : period(o) + u'|' + dum; }},
        {Sestava::PredpisySouhrnRok, true, [](const QString&, const QString& dum) { return dum; }},
        {Sestava::PredpisySouhrnRokMesice, true, [&](const QString& o, const QString& dum) { return period(o) + u'|' + dum; }},
    };
    cNeprirazenePlatby neprirazene;
    ASSERT_TRUE(neprirazene.Nacti(connection));
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.number));
        const QString kdy = c.rok ? rok : mesic;
        const QMap<QString, Souhrn> expected =
            souhrny(c.rok ? QStringLiteral("Left(p.Obdobi, 4) = '%1'").arg(rok) : QStringLiteral("p.Obdobi = '%1'").arg(mesic), c.key);
        const auto& doc = print(c.number, cPredpisySestavy::ParametrySouhrnu(c.rok, kdy.toInt(), neprirazene.VPrehledu(connection, kdy, c.rok)));
        QSet<QString> seen;
        QString heading;   // the period a row of 41 stands under
        for (int p = 0; p < doc.pageCount(); ++p)
            for (const QStringList& line : lines(doc, p)) {
                const QString first = line.value(0);
                if (first.startsWith(QStringLiteral("Období ")) && line.size() == 1) {
                    heading = first.mid(7).section(u' ', 0, 0);
                    continue;
                }
                QString key;
                if (line.contains(QStringLiteral("Předepsáno")))
                    continue;
                if (first == QStringLiteral("Celkem")) {
                    key = QString();
                } else if (first == QStringLiteral("Celkem za období")) {
                    key = heading + u'|';
                } else if (line.size() == 7) {
                    key = c.number == Sestava::PredpisySouhrnRok ? line[0] : heading + u'|' + line[0];
                } else {
                    continue;
                }
                ASSERT_TRUE(expected.contains(key)) << key.toStdString() << ": " << line.join('|').toStdString();
                QList<vb::Currency> printed;
                for (const QString& figure : line.mid(1))
                    printed << amount(figure);
                EXPECT_EQ(printed, expected.value(key).figures()) << key.toStdString() << ": " << line.join('|').toStdString();
                ASSERT_EQ(printed.size(), 6);
                EXPECT_EQ(printed[1], printed[2] + printed[3] - printed[4] + printed[5]) << line.join('|').toStdString();
                seen.insert(key);
            }
        EXPECT_EQ(seen.size(), expected.size());
        if (c.number == Sestava::PredpisySouhrnRok) {
            EXPECT_GE(doc.pageOf(QStringLiteral("Rok ") + rok), 0);
        }
        const QString texts = all(doc).join(u' ');
        EXPECT_TRUE(texts.contains(QStringLiteral("Předepsáno = Uhrazeno + K úhradě − Přeplatky + Neobsazeno."))) << texts.toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("nejsou v částce K úhradě.")));
        EXPECT_FALSE(texts.contains(QStringLiteral("za rok"))) << texts.toStdString();
    }
}

// The prescriptions' lists (01 by houses, 25 by tenants): "K úhradě" is what is still owed,
// "Přeplatky" what is owed back and "Neobsazeno" what is left of an empty unit's months, each
// summed apart; every row reads Předpis = Uhrazeno + K úhradě − Přeplatky + Neobsazeno.
TEST_F(ReportFigures, ThePrescriptionListsSumWhatIsOwedAndWhatIsOwedBackApart)
{
    const auto connection = agenda->DataDBConnection();
    const QString rok = QString::number(cPredpisySestavy::Obdobi(connection).front().second / 100);
    const QString preplaceno =
        scalar(QStringLiteral("SELECT Max(Obdobi) FROM Predpisy WHERE Left(Obdobi, 4) = ? AND KUhrade < 0"), {rok}).toString();
    ASSERT_FALSE(preplaceno.isEmpty()) << "a month with an overpayment";
    const struct {
        Sestava number;
        QString obdobi;
        QString footer;
    } cases[] = {
        {Sestava::PredpisyCelkovySoupis, preplaceno, QStringLiteral("Celkem za dům")},
        {Sestava::PredpisyCelkovySoupisNajemce, QString(), QStringLiteral("Celkem za nájemce")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.number));
        const Souhrn stored = ulozeno(c.obdobi);
        const Soupis printed = soupis(print(c.number, cPredpisySestavy::ParametryVyberu(c.obdobi, QString())), c.footer);
        EXPECT_GT(printed.captions, 0);
        EXPECT_GT(printed.footers, 0);
        EXPECT_EQ(printed.total, stored.figures().mid(1));
        EXPECT_GT(stored.Preplatky, vb::Currency());
    }
}

// December 2026 two flats stood empty (their prescriptions have no payer, 6 838,00 and 11 139,00):
// the lists keep them out of "K úhradě" as the period's summary does and name the rows
// "neobsazeno"; the list by tenants puts them under a heading of their own, never a tenant
// without a name. Under both lists stand the payments of the payers still asked to pay that are
// linked to no prescription, and those of nobody (SIPO012, 1 250,00, without a payer or a unit).
TEST_F(ReportFigures, TheListsKeepAnEmptyMonthApartAsTheSummaryDoesAndNameTheUnlinkedPayments)
{
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET Najemnik = 0 WHERE Obdobi = '202612' AND TypPredpisu = 1 AND Najemnik IN "
                                       "(SELECT ID FROM Najemnici WHERE (Prijmeni = 'Veselá' AND Jmeno = 'Anna') OR (Prijmeni = "
                                       "'Nováková' AND Jmeno = 'Lenka'))")));
    const Souhrn stored = ulozeno(QStringLiteral("202612"));
    EXPECT_EQ(stored.Neobsazeno, vb::CCur(QStringLiteral("17977")));
    // Copies: a later print may move the documents kept.
    const reports::ReportDocument list = print(Sestava::PredpisyCelkovySoupis, cPredpisySestavy::ParametryVyberu(QStringLiteral("202612"), QString()));
    const Soupis printed = soupis(list, QStringLiteral("Celkem za dům"));
    EXPECT_EQ(printed.total, stored.figures().mid(1));
    int neobsazeno = 0;
    for (int p = 0; p < list.pageCount(); ++p)
        for (const QStringList& line : lines(list, p))
            neobsazeno += line.value(1) == QStringLiteral("neobsazeno") ? 1 : 0;
    EXPECT_EQ(neobsazeno, 2);
    // The list of names (21) and of direct and advance sums (62) mark those rows too.
    for (const Sestava jmenne : {Sestava::PredpisyJmennySeznam, Sestava::PredpisyPrimeZalohy}) {
        const reports::ReportDocument doc = print(jmenne, cPredpisySestavy::ParametryVyberu(QStringLiteral("202612"), QString()));
        EXPECT_EQ(all(doc).count(QStringLiteral("neobsazeno")), 2) << int(jmenne);
    }

    // The summary of the period shows the same amounts owed and empty.
    const reports::ReportDocument summary = print(Sestava::PredpisySouhrnObdobi, cPredpisySestavy::ParametrySouhrnu(false, 202612, QString()));
    QStringList celkem;
    for (int p = 0; p < summary.pageCount(); ++p)
        for (const QStringList& line : lines(summary, p))
            if (line.value(0) == QStringLiteral("Celkem"))
                celkem = line;
    ASSERT_EQ(celkem.size(), 7) << celkem.join(u'|').toStdString();
    EXPECT_EQ(amount(celkem[4]), printed.total.value(2));
    EXPECT_EQ(amount(celkem[6]), printed.total.value(4));
    EXPECT_EQ(amount(celkem[4]), vb::CCur(QStringLiteral("20782")));

    // Veselá owes nothing in December now; Jelínková and Marek do and have payments without a link.
    // The note says that it names only theirs (and those of nobody), not Veselá's nor Svoboda's.
    const QString named = QStringLiteral("Platby nepřiřazené k předpisům nejsou v soupisu započteny (přiřaďte je v seznamu plateb). "
                                         "Uvedeny jsou jen platby plátců, kteří v soupisu dluží, a platby bez plátce: "
                                         "Jelínková Markéta: 1 platba 7\u00A0022,00 Kč; Marek Jaroslav: 1 platba 7\u00A0876,00 Kč; "
                                         "bez plátce: 1 platba 1\u00A0250,00 Kč.");
    EXPECT_TRUE(all(list).join(u' ').contains(named)) << all(list).join(u'|').toStdString();
    EXPECT_FALSE(all(list).join(u' ').contains(QStringLiteral("Svoboda Petr: 1 platba")));

    const reports::ReportDocument tenants = print(Sestava::PredpisyCelkovySoupisNajemce, cPredpisySestavy::ParametryVyberu(QString(), QString()));
    const QStringList texts = all(tenants);
    EXPECT_TRUE(texts.contains(QStringLiteral("Neobsazeno: předpisy jednotek v měsících bez nájemce")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Nájemce:"))) << "a group without a name";
    EXPECT_FALSE(texts.contains(QStringLiteral("Nájemce: ")));
    EXPECT_EQ(soupis(tenants, QStringLiteral("Celkem")).total, ulozeno(QString()).figures().mid(1));
    EXPECT_TRUE(texts.join(u' ').contains(QStringLiteral("Platby nepřiřazené k předpisům nejsou v soupisu započteny")));
    EXPECT_TRUE(texts.join(u' ').contains(QStringLiteral("Veselá Anna: 1 platba 7\u00A0338,00 Kč")));
    EXPECT_TRUE(texts.join(u' ').contains(QStringLiteral("; bez plátce: 1 platba 1\u00A0250,00 Kč.")));
}
