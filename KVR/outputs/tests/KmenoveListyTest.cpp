// The record sheets of flats on the sample agenda: the Kmen rows of flats added with the cases that
// matter (two tenancies, a legal entity, no tenancy, the variable symbol's sources, rent components
// paid directly, as advances and as equipment, no base rent), the marks of exactly the rows on the
// sheets, a failed fill that leaves Kmen and the marks as they were, and the window from the menu.
#include "KVR/app/frmMain.h"
#include "KVR/helpers/modResourceUtil.h"
#include "KVR/outputs/frmSestavyKmenoveListy.h"
#include "KVR/reports/ReportService.h"
#include "KVR/reports/cSestavyKmenoveListy.h"
#include "KVR/session/cAgenda.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVR/testsupport/UnitReportFixture.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVR/windowparts/cRevizeKalendar.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRZaklad/prescriptions/cPredpisySestavy.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/widgets/reports/ReportPainter.h"

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QUuid>

namespace persontest {

// Adds to the unit fixture what these tests read and write over and over: a unit's row in the
// report table, the marked records of an agenda table, and a rent component.
class KmenoveListy : public UnitReportFixture {
protected:
    // Gives the values of the unit's first Kmen row in the order of the columns asked for. No row,
    // or no recordset, gives an empty list, so callers test the size before they index it.
    QVariantList kmenRow(int pasport, const QStringList& columns)
    {
        const auto rs = agenda->Sestavy().SestavyDB().OpenRecordset(
            QStringLiteral("SELECT %1 FROM Kmen WHERE Pasport = %2;").arg(columns.join(u','), QString::number(pasport)),
            4);
        QVariantList out;
        for (int c = 0; rs && !rs->isEOF() && c < columns.size(); ++c)
            out << rs->value(c);
        return out;
    }
    // The IDs come in rising order, so an expected list has to be written in the order its records
    // were inserted.
    QList<int> marked(const QString& table)
    {
        QList<int> ids;
        const auto rs = db->OpenRecordset(QStringLiteral("SELECT ID FROM %1 WHERE rEvidencniList = TRUE ORDER BY ID;").arg(table), 4);
        for (; rs && !rs->isEOF(); rs->MoveNext())
            ids << rs->value(0).toInt();
        return ids;
    }
    // Returns the new component's ID. In the sums expected below, use 2 is an advance, while 1, 0
    // and a null use are paid directly; the last argument makes it the component for the flat's
    // equipment.
    int component(int najemne, int poradi, double castka, const QVariant& pouziti, bool vybaveni)
    {
        return insert(QStringLiteral("NajemneSlozky"), QStringLiteral("Najemne, Poradi, Castka, Pouziti, VybaveniBytu"),
                      {najemne, poradi, castka, pouziti, vybaveni});
    }
};

TEST(KmenoveListyKategorie, OnlyOneToFourHaveATextEverythingElseIsUnknown)
{
    // A null code gives the text for an unknown category here, yet a flat with no category record
    // at all gets an empty column on its sheet, as the tests below expect.
    const QList<QPair<QVariant, QString>> cases{
        {QVariant(), QStringLiteral("nezjištěna")},   {1, QStringLiteral("I. kategorie")},
        {2, QStringLiteral("II. kategorie")},         {3, QStringLiteral("III. kategorie")},
        {4, QStringLiteral("IV. kategorie")},         {0, QStringLiteral("nezjištěna")},
        {5, QStringLiteral("nezjištěna")},            {-1, QStringLiteral("nezjištěna")},
        {QStringLiteral("x"), QStringLiteral("nezjištěna")},
    };
    for (const auto& [kod, text] : cases)
        EXPECT_EQ(cSestavyKmenoveListy::KategorieText(kod), text) << kod.toString().toStdString();
}

TEST_F(KmenoveListy, RowsAndMarksFollowTheDay)
{
    const QDate den(QDate::currentDate().year() - 1, 6, 30);
    // Run in 2025, the day is 30 June 2024, jaro 1 March 2024, loni 1 January 2023 and zima 31
    // December 2023. Records from loni to zima have therefore ended by the day, and those without
    // an end still hold.
    const QDate jaro(den.year(), 3, 1), loni(den.year() - 1, 1, 1), zima(den.year() - 1, 12, 31);
    // Marks left by an earlier build must go.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Spolubydlici SET rEvidencniList = TRUE;")));

    const int a = unit(true, QStringLiteral("K1"), QStringLiteral("7001"));
    const int novak = person(1, QStringLiteral("Novák"), QStringLiteral("5001"), QStringLiteral("6001"), QStringLiteral("800101/1234"));
    const int firma = person(2, QStringLiteral("Stavby s.r.o."), QStringLiteral("8002"), QString(), QStringLiteral("12345678"));
    // Both tenancies are open on the day; the one that started later, Novák's, has to give the
    // sheet. The flat has a symbol of its own, 7001, which goes before his 5001.
    tenancy(a, firma, loni);
    tenancy(a, novak, jaro);
    insert(QStringLiteral("Kategorie"), QStringLiteral("Pasport, Kategorie, PlatiOd"), {a, 2, loni});
    insert(QStringLiteral("Klozet"), QStringLiteral("Pasport, Typ, PlatiOd"), {a, 1, loni});
    // Ended before the day: neither its 900 nor its mark may appear.
    insert(QStringLiteral("NajemZakladni"), QStringLiteral("Pasport, Najem, NajemVybaveni, PlatiOd, PlatiDo"), {a, 900, 0, loni, zima});
    const int zakladA = insert(QStringLiteral("NajemZakladni"), QStringLiteral("Pasport, Najem, NajemVybaveni, PlatiOd"),
                               {a, 1000, 200, jaro});
    const int najemA = insert(QStringLiteral("Najemne"), QStringLiteral("Pasport, PlatiOd"), {a, jaro});
    // Directly paid are the rent 1 000 and the components 100, 50 and 10, together 1 160; the
    // advance is 300 and the total 1 460. The equipment's 999 stays out of the sums, as the flat
    // has no equipment, but its record is still marked, and so it belongs to this list.
    const QList<int> slozkyA{component(najemA, 1, 100, 1, false), component(najemA, 2, 300, 2, false),
                             component(najemA, 3, 50, QVariant(), false), component(najemA, 4, 999, 2, true),
                             component(najemA, 5, 10, 0, false)};
    // An ended rent record whose 5 000 would show at once in the sums if the dates were not
    // respected.
    const int stary = insert(QStringLiteral("Najemne"), QStringLiteral("Pasport, PlatiOd, PlatiDo"), {a, loni, zima});
    component(stary, 1, 5000, 1, false);
    const int spolubydlici = insert(QStringLiteral("Spolubydlici"), QStringLiteral("Pasport, Jmeno, PlatiOd"), {a, QStringLiteral("Eva"), loni});
    insert(QStringLiteral("Spolubydlici"), QStringLiteral("Pasport, Jmeno, PlatiOd, PlatiDo"), {a, QStringLiteral("Petr"), loni, zima});

    // The flat has no symbol, so the firm's 8002 is used. Category 7 has no text, and there is no
    // base rent, which leaves an advance of 100 as the whole payment.
    const int b = unit(true, QStringLiteral("K2"), QString());
    tenancy(b, firma, loni);
    insert(QStringLiteral("Kategorie"), QStringLiteral("Pasport, Kategorie, PlatiOd"), {b, 7, loni});
    const int najemB = insert(QStringLiteral("Najemne"), QStringLiteral("Pasport, PlatiOd"), {b, loni});
    const int slozkaB = component(najemB, 1, 100, 2, false);
    const int c = unit(true, QStringLiteral("K3"), QString());
    // The space has a tenancy like the flats, so its kind is the one reason for it to get no row.
    const int space = unit(false, QStringLiteral("K4"), QStringLiteral("9004"));
    tenancy(space, firma, loni);

    cSestavyKmenoveListy listy(*db, agenda->Sestavy().SestavyDB(), agenda->DataDBConnection());
    int kroky = 0;
    // The space goes first, so skipping it must not end the build. The step callback is counted
    // for it too: four units give four steps although only three rows are made. The address
    // callback supplies the town expected in "Obec".
    const auto sestava = listy.Sestav({space, a, b, c}, den, QStringLiteral("Správa"),
                                      [](const QVariant&) { return QStringLiteral("Praha"); }, [&] { ++kroky; });
    EXPECT_EQ(kroky, 4);
    ASSERT_NO_THROW(listy.Zapis(sestava)) << kvrtest::prompt().texts().join(u'|').toStdString();

    // The values of each case below follow this order; a column added here needs a value in every
    // case.
    const QStringList columns{"Najemce", "VS", "RodneCislo", "UzivanoOd", "Kategorie", "Klozet", "MesicniNajemne",
                              "Najem_zakladni", "PlatneMesic", "Platba_prima", "Platba_zaloha", "Platba_celkem",
                              "CisloBytu", "Obec"};
    const QString nl = QStringLiteral("\r\n");
    struct Case {
        const char* name;
        int pasport;
        QVariantList values;
    };
    const QVariant none;
    const QList<Case> cases{
        // The flat has no equipment: its base rent's stored 200 for equipment is not charged.
        // What is no advance is paid directly: the rent 1 000 with the components of use 1, 0 and none.
        {"the later tenancy; the flat's symbol; sums by use, equipment left out", a,
         {QStringLiteral("Novák Jan ") + nl + QStringLiteral("Polní 7") + nl + QStringLiteral("11000 Praha"),
          QStringLiteral("7001"), QStringLiteral("800101/1234"), QDateTime(jaro.startOfDay()), QStringLiteral("II. kategorie"),
          modResourceUtil::KlozetText(1), 1000.0, 1000.0, 3, 1160.0, 300.0, 1460.0, QStringLiteral("1"), QStringLiteral("Praha")}},
        {"a legal entity gives its symbol; no base rent counts 0; unknown category", b,
         {QStringLiteral("Stavby s.r.o.") + nl + QStringLiteral("Polní 7") + nl + QStringLiteral("11000 Praha"),
          QStringLiteral("8002"), QStringLiteral("12345678"), QDateTime(loni.startOfDay()), QStringLiteral("nezjištěna"), none,
          none, none, 1, 0.0, 100.0, 100.0, QStringLiteral("2"), QStringLiteral("Praha")}},
        {"no tenancy, no rent", c,
         {QStringLiteral("nenalezen"), none, none, none, none, none, none, none, none, none, none, none,
          QStringLiteral("3"), QStringLiteral("Praha")}},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        const QVariantList row = kmenRow(cs.pasport, columns);
        // Stops the case when the row is missing, before the loop reads by index.
        ASSERT_EQ(row.size(), columns.size());
        for (int i = 0; i < columns.size(); ++i) {
            const QVariant want = cs.values.at(i), got = row.at(i);
            // A null must stay a null and not turn into 0: the second flat has no base rent but a
            // direct payment of 0. Amounts are compared as Currency, so binary fractions cannot
            // spoil the match.
            if (want.isNull())
                EXPECT_TRUE(got.isNull()) << columns.at(i).toStdString() << " " << got.toString().toStdString();
            else if (want.typeId() == QMetaType::Double)
                EXPECT_EQ(vb::CCur(got), vb::Currency::fromDouble(want.toDouble())) << columns.at(i).toStdString();
            else if (want.typeId() == QMetaType::Int)
                EXPECT_EQ(got.toInt(), want.toInt()) << columns.at(i).toStdString();
            else if (want.typeId() == QMetaType::QDateTime)
                EXPECT_EQ(got.toDate(), want.toDate()) << columns.at(i).toStdString();
            else
                EXPECT_EQ(got.toString(), want.toString()) << columns.at(i).toStdString();
        }
    }
    EXPECT_TRUE(kmenRow(space, {"Najemce"}).isEmpty()) << "a space gets no sheet";
    // The comparison covers the whole table. All of its rows were marked at the start, so this
    // also proves that the old marks were cleared; Petr, who left at the end of zima, is not among
    // them.
    EXPECT_EQ(marked(QStringLiteral("Spolubydlici")), QList<int>{spolubydlici});
    EXPECT_EQ(marked(QStringLiteral("NajemZakladni")), QList<int>{zakladA});
    QList<int> slozky = slozkyA;
    slozky << slozkaB;
    EXPECT_EQ(marked(QStringLiteral("NajemneSlozky")), slozky);

    // A row the report table refuses: nothing of this build stays.
    auto spatna = listy.Sestav({c}, den, QString(), {});
    ASSERT_EQ(spatna.Kmen.size(), 1);
    // The build itself only gathers rows in memory, so one can be spoiled before it is written. A
    // town of 300 characters has to make the write throw.
    spatna.Kmen[0].insert(QStringLiteral("Obec"), QString(300, u'x'));
    EXPECT_ANY_THROW(listy.Zapis(spatna));
    // The refused build held only the flat without a tenancy. The first flat's row can therefore
    // be here only if the earlier contents of Kmen were kept.
    EXPECT_FALSE(kmenRow(a, {"Najemce"}).isEmpty());
    EXPECT_EQ(marked(QStringLiteral("NajemZakladni")), QList<int>{zakladA});
}

// Each dated table of the sheet gives the row valid on the day as every reader of dated records
// finds it: of those covering the day the latest to start, of two from one day the later entered.
TEST_F(KmenoveListy, EachDatedTableGivesTheRowValidOnTheDay)
{
    const QDate den(QDate::currentDate().year() - 1, 6, 30);
    const QDate loni(den.year() - 1, 1, 1), zima(den.year() - 1, 12, 31), jaro(den.year(), 3, 1);
    const QDate vcera = den.addDays(-1), zitra = den.addDays(1);
    // One code serves two tables: it is the category stored and also the number of the tenant, so
    // a single expected value checks both readers.
    struct Zaznam {
        int kod;
        QDate od, konec;   // an invalid end: open-ended
    };
    const struct {
        const char* name;
        QList<Zaznam> zaznamy;   // in the order entered
        // In the second case the record of code 4 ends on 29 June, a day before the sheet's day,
        // and the record of code 2 holds again.
        int platny;              // 0: none covers the day
    } cases[] = {
        {"two cover the day: the later to start, though entered first", {{3, jaro, {}}, {1, loni, {}}}, 3},
        {"a short one inside a longer one has ended: the longer holds again", {{2, loni, {}}, {4, jaro, vcera}}, 2},
        {"the open-ended one covers, the closed one has ended", {{2, loni, zima}, {4, jaro, {}}}, 4},
        {"none covers the day", {{1, loni, zima}, {2, zitra, {}}}, 0},
        {"two from one day: the later entered", {{1, jaro, {}}, {3, jaro, {}}}, 3},
    };
    QList<int> pasporty;
    QHash<int, int> najemnici;
    // The tenants are named by their code, so the name printed tells which record was taken.
    for (int kod = 1; kod <= 4; ++kod)
        najemnici.insert(kod, person(1, QStringLiteral("Nájemce%1").arg(kod), QString(), QString(), QString()));
    for (const auto& c : cases) {
        const int pasport = unit(true, QStringLiteral("P%1").arg(pasporty.size() + 1), QString());
        pasporty << pasport;
        // Entered in the order listed, which decides the last case: two records from one day
        // differ only in which came later.
        for (const Zaznam& z : c.zaznamy) {
            const QVariant konec = z.konec.isValid() ? QVariant(z.konec) : QVariant();
            insert(QStringLiteral("Kategorie"), QStringLiteral("Pasport, Kategorie, PlatiOd, PlatiDo"), {pasport, z.kod, z.od, konec});
            insert(QStringLiteral("Najemce"), QStringLiteral("Pasport, Najemnik, PlatiOd, PlatiDo"),
                   {pasport, najemnici.value(z.kod), z.od, konec});
        }
    }
    cSestavyKmenoveListy listy(*db, agenda->Sestavy().SestavyDB(), agenda->DataDBConnection());
    ASSERT_NO_THROW(listy.Zapis(listy.Sestav(pasporty, den, QString(), {})));
    // The flats were added in the order of the cases, so the index pairs them.
    for (qsizetype i = 0; i < pasporty.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        const QVariantList row = kmenRow(pasporty.at(i), {"Kategorie", "Najemce"});
        ASSERT_EQ(row.size(), 2);
        // Without a valid record the category stays null, while the tenant gets the text
        // "nenalezen".
        if (c.platny == 0) {
            EXPECT_TRUE(row.at(0).isNull()) << row.at(0).toString().toStdString();
            EXPECT_EQ(row.at(1).toString(), QStringLiteral("nenalezen"));
        } else {
            EXPECT_EQ(row.at(0).toString(), cSestavyKmenoveListy::KategorieText(c.platny));
            EXPECT_TRUE(row.at(1).toString().startsWith(QStringLiteral("Nájemce%1 ").arg(c.platny))) << row.at(1).toString().toStdString();
        }
    }
}

TEST_F(KmenoveListy, PerPersonComponentsPrintPerPersonPersonsAndTheLineAndTheTotalIsThePrescriptions)
{
    const QDate den(QDate::currentDate().year() - 1, 6, 30);
    const QDate od(den.year(), 1, 1);
    int najemnik = 0;
    // Makes a flat with a base rent of 12 498, three components charged per person (280, 60 and
    // 75) and one flat charge of 500. The tenant goes into the outer variable, which holds that of
    // the last flat made.
    const auto perPerson = [&](const QString& cislo, double osoby) {
        const int pasport = unit(true, cislo, QString());
        najemnik = person(1, QStringLiteral("Nová"), QStringLiteral("5101"), QString(), QString());
        tenancy(pasport, najemnik, od);
        insert(QStringLiteral("NajemZakladni"), QStringLiteral("Pasport, Najem, NajemVybaveni, PlatiOd"), {pasport, 12498, 0, od});
        insert(QStringLiteral("PocetObyvatel"), QStringLiteral("Pasport, PocetObyvatel, PlatiOd"), {pasport, osoby, od});
        const int najemne = insert(QStringLiteral("Najemne"), QStringLiteral("Pasport, PlatiOd, Jednotkove"), {pasport, od, true});
        int poradi = 0;
        for (const auto& [nazev, castka] : {std::pair{"Studená voda a stočné", 280.0}, std::pair{"Teplá voda", 60.0},
                                            std::pair{"Výtah", 75.0}})
            insert(QStringLiteral("NajemneSlozky"), QStringLiteral("Najemne, Nazev, Poradi, Castka, Pouziti, VybaveniBytu, Jednotkove"),
                   {najemne, QString::fromUtf8(nazev), ++poradi, castka, 2, false, true});
        insert(QStringLiteral("NajemneSlozky"), QStringLiteral("Najemne, Nazev, Poradi, Castka, Pouziti, VybaveniBytu, Jednotkove"),
               {najemne, QStringLiteral("Fond oprav"), ++poradi, 500, 2, false, false});
        return pasport;
    };
    // The month's prescription stored (four persons then); the other flat has none: its total
    // is reckoned with the persons valid on the day.
    const int stored = perPerson(QStringLiteral("P1"), 4);
    // Inserted before the second flat is made, because that call overwrites the tenant. The total
    // is 12 498 + 4 × 415 + 500 = 14 658, where 415 is the sum of the three amounts per person.
    insert(QStringLiteral("Predpisy"), QStringLiteral("Pasport, Najemnik, Obdobi, TypPredpisu, Celkem, PocetObyvatel, Jednotkove"),
           {stored, najemnik, den.toString(QStringLiteral("yyyyMM")), 1, 14658, 4, true});
    const int reckoned = perPerson(QStringLiteral("P2"), 3);

    cSestavyKmenoveListy listy(*db, agenda->Sestavy().SestavyDB(), agenda->DataDBConnection());
    ASSERT_NO_THROW(listy.Zapis(listy.Sestav({stored, reckoned}, den, QStringLiteral("Správa"), {})));
    EXPECT_EQ(vb::CCur(kmenRow(stored, {"Platba_celkem"}).value(0)), vb::Currency::fromDouble(14658));
    // Four persons at 280, 60 and 75 give 1 120, 240 and 300, and the charge of 500 is not
    // multiplied; together 2 160.
    EXPECT_EQ(vb::CCur(kmenRow(stored, {"Platba_zaloha"}).value(0)), vb::Currency::fromDouble(1120 + 240 + 300 + 500));
    // With three persons the same components give 840, 180 and 225, and the total is 14 243.
    EXPECT_EQ(vb::CCur(kmenRow(reckoned, {"Platba_celkem"}).value(0)), vb::Currency::fromDouble(12498 + 840 + 180 + 225 + 500));
    EXPECT_EQ(kmenRow(reckoned, {"Osoby"}).value(0).toDouble(), 3.0);

    // The report prints what Zapis has just stored, so it has to come after it.
    agenda->Sestavy().Show(Sestava::KmenoveListy, Zobrazeni::Nahled, {});
    ASSERT_FALSE(output->documents.empty()) << kvrtest::prompt().texts().join(u'|').toStdString();
    const reports::ReportDocument& report = output->documents.back();
    ASSERT_EQ(report.pageCount(), 2);
    const struct {
        const char* line;
        QStringList first, second;
    } cases[] = {
        {"Studená voda a stočné", {"Studená voda a stočné", "280,00", "4", "1 120,00"}, {"Studená voda a stočné", "280,00", "3", "840,00"}},
        {"Teplá voda", {"Teplá voda", "60,00", "4", "240,00"}, {"Teplá voda", "60,00", "3", "180,00"}},
        {"Fond oprav", {"Fond oprav", "500,00"}, {"Fond oprav", "500,00"}},
        {"Platba celkem:", {"Platba celkem:", "14 658,00"}, {"Platba celkem:", "14 243,00"}},
        {"Platné od:", {"Platné od:", QStringLiteral("01/%1").arg(od.year())}, {"Platné od:", QStringLiteral("01/%1").arg(od.year())}},
    };
    // A component charged per person prints four texts: the name, the amount per person, the
    // persons and the product. The flat charge prints the name and the amount alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        QStringList onPages[2];
        for (int page = 0; page < 2; ++page) {
            const QList<reports::PageItem>& items = report.Pages[page].items;
            // The first text equal to the caption gives the height of the line, and the texts at
            // that height, within 0.01, make up its cells. If the caption is not on the page the
            // height stays -1, no cells are gathered and the comparison fails.
            double top = -1;
            for (const auto& item : items)
                if (item.text == QString::fromUtf8(c.line) && top < 0)
                    top = item.rect.top();
            for (const auto& item : items)
                if (item.kind == reports::PageItem::Kind::Text && qAbs(item.rect.top() - top) < 0.01)
                    onPages[page] << QString(item.text).replace(QChar(0xA0), u' ');
        }
        EXPECT_EQ(onPages[0], c.first);
        EXPECT_EQ(onPages[1], c.second);
    }
}

TEST_F(KmenoveListy, TheEquipmentListAndTheBaseRentsEquipmentPrintTheRentThePrescriptionTakes)
{
    const QDate den(QDate::currentDate().year() - 1, 6, 30);
    const QDate od(den.year(), 1, 1);
    const int pasport = unit(true, QStringLiteral("E1"), QString());
    tenancy(pasport, person(1, QStringLiteral("Dvořák"), QStringLiteral("5201"), QString(), QString()), od);
    // The base rent still holds 0 for equipment, as entered before the equipment was.
    insert(QStringLiteral("NajemZakladni"), QStringLiteral("Pasport, Najem, NajemVybaveni, PlatiOd"), {pasport, 5000, 0, od});
    const int najemne = insert(QStringLiteral("Najemne"), QStringLiteral("Pasport, PlatiOd"), {pasport, od});
    // The component itself holds 0: what it charges has to come from the pieces of equipment, not
    // from its stored amount.
    insert(QStringLiteral("NajemneSlozky"), QStringLiteral("Najemne, Nazev, Poradi, Castka, Pouziti, VybaveniBytu"),
           {najemne, QStringLiteral("Za vybavení bytu"), 1, 0, 1, true});
    component(najemne, 2, 300, 2, false);
    // Three pieces at their own rent; the fridge, written off, charges 10,00 of its stored 25,00.
    const struct {
        const char* popis;
        double najemne;
        bool vlastni;
    } kusy[] = {{"Kuchyňská linka", 133.40, true}, {"Lednice", 25.00, false}, {"Sporák", 23.33, true}, {"Kotel", 177.87, true}};
    // The pieces charge 133,40 + 10,00 + 23,33 + 177,87 = 344,60. With the fridge's stored 25,00
    // the sum would be 359,60, so the two rules cannot be confused.
    for (const auto& kus : kusy)
        insert(QStringLiteral("VybaveniBytu"),
               QStringLiteral("RowGUID, Pasport, Popis, Pocet, PorCena, TypVybaveni, Opotrebeni, Najemne, NajemneKS, PlatiOd, VlastniHodnota"),
               {QUuid::createUuid().toString(QUuid::Id128), pasport, QString::fromUtf8(kus.popis), 1, 0, 1, 0, kus.najemne,
                kus.najemne, od, kus.vlastni});

    // The same equipment in a flat whose rent has no component for it: listed, not charged.
    const int bezSlozky = unit(true, QStringLiteral("E2"), QString());
    insert(QStringLiteral("NajemZakladni"), QStringLiteral("Pasport, Najem, NajemVybaveni, PlatiOd"), {bezSlozky, 4000, 0, od});
    component(insert(QStringLiteral("Najemne"), QStringLiteral("Pasport, PlatiOd"), {bezSlozky, od}), 1, 300, 2, false);
    // Worth 177,87 a month, but no component of this flat's rent takes it up; the sheet has to
    // list it and say so in a note.
    insert(QStringLiteral("VybaveniBytu"), QStringLiteral("RowGUID, Pasport, Popis, Pocet, Najemne, PlatiOd, VlastniHodnota"),
           {QUuid::createUuid().toString(QUuid::Id128), bezSlozky, QStringLiteral("Kotel"), 1, 177.87, od, true});

    cSestavyKmenoveListy listy(*db, agenda->Sestavy().SestavyDB(), agenda->DataDBConnection());
    ASSERT_NO_THROW(listy.Zapis(listy.Sestav({pasport, bezSlozky}, den, QStringLiteral("Správa"), {})))
        << kvrtest::prompt().texts().join(u'|').toStdString();
    EXPECT_EQ(vb::CCur(kmenRow(pasport, {"NajemVybaveni"}).value(0)), vb::Currency::fromDouble(344.60));
    // The base rent on the sheet is 5 000 with the equipment's 344,60, and the advance of 300
    // brings the total to 5 644,60.
    EXPECT_EQ(vb::CCur(kmenRow(pasport, {"Najem_zakladni"}).value(0)), vb::Currency::fromDouble(5344.60));
    EXPECT_EQ(vb::CCur(kmenRow(pasport, {"Platba_celkem"}).value(0)), vb::Currency::fromDouble(5644.60));
    // Four pieces of the first flat and one of the second: equipment that is not charged is marked
    // too, since it is listed.
    EXPECT_EQ(marked(QStringLiteral("VybaveniBytu")).size(), 5);
    // 4 000 and the advance of 300; the boiler's 177,87 stays out of the total.
    EXPECT_EQ(vb::CCur(kmenRow(bezSlozky, {"Platba_celkem"}).value(0)), vb::Currency::fromDouble(4300));
    // Its base rent is the rent alone: the equipment the tenant is not charged is not in it.
    EXPECT_EQ(vb::CCur(kmenRow(bezSlozky, {"Najem_zakladni"}).value(0)), vb::Currency::fromDouble(4000));
    EXPECT_EQ(kmenRow(bezSlozky, {"VybaveniMimoPredpis"}).value(0).toString().replace(QChar(0xA0), u' '),
              QStringLiteral("nájemné za vybavení 177,87 Kč předpis nezahrnuje, nájemné bytu nemá složku za vybavení"));
    EXPECT_TRUE(kmenRow(pasport, {"VybaveniMimoPredpis"}).value(0).isNull());

    agenda->Sestavy().Show(Sestava::KmenoveListy, Zobrazeni::Nahled, {});
    ASSERT_FALSE(output->documents.empty()) << kvrtest::prompt().texts().join(u'|').toStdString();
    QStringList page = output->documents.back().texts(0);
    // Amounts are printed with non-breaking spaces; they become plain ones so that the expected
    // texts can be written normally.
    for (QString& text : page)
        text.replace(QChar(0xA0), u' ');
    const QString all = page.join(u'|');
    // The texts are joined in the order of the page, so a match also proves that the name, the
    // count and the amount stand next to each other.
    for (const char* radek : {"Kuchyňská linka|1|133,40|", "Lednice|1|10,00|", "Sporák|1|23,33|", "Kotel|1|177,87|"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(radek))) << radek << " " << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Nájem|Za vybavení|Platí od|5 000,00|344,60|"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Za vybavení bytu|344,60|"))) << "the component charges it: " << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("Vybavení:|"))) << all.toStdString();
}

// After a change of the rent not yet prescribed, the parts and the total come from the rent
// records valid on the day and add up; the month's prescription, which differs, is named beside.
TEST_F(KmenoveListy, ThePartsAndTheTotalComeFromTheRentRecordsAndADifferentPrescriptionIsNamed)
{
    const QDate den(QDate::currentDate().year() - 1, 6, 30);
    const QDate od(den.year(), 1, 1);
    const int pasport = unit(true, QStringLiteral("Z1"), QString());
    const int najemnik = person(1, QStringLiteral("Král"), QStringLiteral("5301"), QString(), QString());
    tenancy(pasport, najemnik, od);
    insert(QStringLiteral("NajemZakladni"), QStringLiteral("Pasport, Najem, NajemVybaveni, PlatiOd"), {pasport, 5000, 0, od});
    // The rent records give 5 000 directly and 450 in advance, together 5 450, against the 5 300
    // prescribed for the month.
    component(insert(QStringLiteral("Najemne"), QStringLiteral("Pasport, PlatiOd"), {pasport, od}), 1, 450, 2, false);
    // Made before the record began: the record is newer than the prescription.
    insert(QStringLiteral("Predpisy"), QStringLiteral("Pasport, Najemnik, Obdobi, TypPredpisu, Celkem, DatumTvorby"),
           {pasport, najemnik, den.toString(QStringLiteral("yyyyMM")), 1, 5300, QDateTime(od.addDays(-5).startOfDay())});
    cSestavyKmenoveListy listy(*db, agenda->Sestavy().SestavyDB(), agenda->DataDBConnection());
    ASSERT_NO_THROW(listy.Zapis(listy.Sestav({pasport}, den, QStringLiteral("Správa"), {})));
    const QVariantList kmen = kmenRow(pasport, {"Platba_prima", "Platba_zaloha", "Platba_celkem", "PredpisMesice"});
    // Keeps the indexes below within the row.
    ASSERT_EQ(kmen.size(), 4);
    EXPECT_EQ(vb::CCur(kmen[0]), vb::Currency::fromDouble(5000));
    EXPECT_EQ(vb::CCur(kmen[1]), vb::Currency::fromDouble(450));
    EXPECT_EQ(vb::CCur(kmen[2]), vb::Currency::fromDouble(5450));
    // The prescription was made on 27 December, before the record began on 1 January, which is why
    // the note may give a change not yet prescribed as the reason.
    const QString poznamka = QStringLiteral("předpis za %1 je 5 300,00 Kč (změna nájemného dosud nebyla předepsána)")
                                 .arg(den.toString(QStringLiteral("MM/yyyy")));
    EXPECT_EQ(kmen[3].toString().replace(QChar(0xA0), u' '), poznamka);

    agenda->Sestavy().Show(Sestava::KmenoveListy, Zobrazeni::Nahled, {});
    ASSERT_FALSE(output->documents.empty()) << kvrtest::prompt().texts().join(u'|').toStdString();
    QString all = output->documents.back().texts(0).join(u'|');
    all.replace(QChar(0xA0), u' ');
    // Parts, total and note are matched as one run of texts, so the note must stand right after
    // the total.
    EXPECT_TRUE(all.contains(QStringLiteral("Platba přímá / zálohová:|5 000,00 / 450,00|Platba celkem:|5 450,00|Předpis měsíce:|")
                             + poznamka))
        << all.toStdString();
}

// Two rent records valid on one day: the latest to start gives the sheet, each of its components
// once; a record that charges no base rent shows none and its total has none, as the month's
// prescription; the note on a different prescription says why only where that is so.
TEST_F(KmenoveListy, TheRecordValidOnTheDayAloneGivesTheRentAndTheNoteIsTrue)
{
    const QDate den(QDate::currentDate().year() - 1, 6, 10);
    // The sheet's day is 10 June. The first two dates start records that hold on it, and konec, 20
    // June, starts one that does not hold yet.
    const QDate leden(den.year(), 1, 1), duben(den.year(), 4, 1), konec(den.year(), 6, 20);
    const QString obdobi = den.toString(QStringLiteral("yyyyMM"));
    // Each flat gets a base rent of 6 000 and two rent records that overlap on the day. The flag
    // says whether the April one charges the base rent; the January one charges it in every flat.
    const auto byt = [&](const QString& cislo, bool zakladni) {
        const int pasport = unit(true, cislo, QString());
        tenancy(pasport, person(1, QStringLiteral("Malá"), QStringLiteral("5401"), QString(), QString()), leden);
        insert(QStringLiteral("NajemZakladni"), QStringLiteral("Pasport, Najem, NajemVybaveni, PlatiOd"), {pasport, 6000, 0, leden});
        // An open record from January and one from April inside it, both valid on the day.
        component(insert(QStringLiteral("Najemne"), QStringLiteral("Pasport, PlatiOd, Zakladni"), {pasport, leden, true}), 1, 700, 2,
                  false);
        const int duben_ = insert(QStringLiteral("Najemne"), QStringLiteral("Pasport, PlatiOd, PlatiDo, Zakladni"),
                                  {pasport, duben, QDate(den.year(), 12, 31), zakladni});
        // April alone gives 800 in advance and 300 directly. If the January component were read as
        // well, the advances would come to 1 500.
        component(duben_, 1, 800, 2, false);
        component(duben_, 2, 300, 1, false);
        return pasport;
    };
    const int dva = byt(QStringLiteral("R1"), true);
    const int bezZakladniho = byt(QStringLiteral("R2"), false);
    // A change from the 20th: the month's run takes it, the sheet of the 10th does not.
    const int zmena = byt(QStringLiteral("R3"), true);
    // With this record the month comes to 6 000 + 2 000 = 8 000, the amount prescribed below,
    // while the sheet of the 10th stays at 7 100.
    component(insert(QStringLiteral("Najemne"), QStringLiteral("Pasport, PlatiOd, Zakladni"), {zmena, konec, true}), 1, 2000, 2, false);
    // All the prescriptions are made on 25 May, after the April records began, so none of these
    // differences may be put down to a change not yet prescribed.
    const auto predpis = [&](int pasport, double celkem, const QDate& vytvoren) {
        insert(QStringLiteral("Predpisy"), QStringLiteral("Pasport, Najemnik, Obdobi, TypPredpisu, Celkem, DatumTvorby"),
               {pasport, 0, obdobi, 1, celkem, QDateTime(vytvoren.startOfDay())});
    };
    predpis(dva, 7100, QDate(den.year(), 5, 25));
    predpis(bezZakladniho, 1100, QDate(den.year(), 5, 25));
    predpis(zmena, 8000, QDate(den.year(), 5, 25));
    const int rucne = byt(QStringLiteral("R4"), true);
    predpis(rucne, 7000, QDate(den.year(), 5, 25));   // changed by hand

    cSestavyKmenoveListy listy(*db, agenda->Sestavy().SestavyDB(), agenda->DataDBConnection());
    ASSERT_NO_THROW(listy.Zapis(listy.Sestav({dva, bezZakladniho, zmena, rucne}, den, QStringLiteral("Správa"), {})));
    const QString mesic = den.toString(QStringLiteral("MM/yyyy"));
    struct Case {
        const char* name;
        int pasport;
        QVariant zakladni;
        double prima, zaloha, celkem;
        QString poznamka;
    };
    // With the base rent, 6 000 + 300 is paid directly and 800 in advance, 7 100 in all; without
    // it 300 + 800 = 1 100. The first two flats match their prescriptions and get an empty note.
    // The third names the date its 8 000 comes from, and the fourth, 7 000 against 7 100, says
    // only that it differs.
    for (const Case& c :
         {Case{"two records of one day: the April one alone", dva, 6000.0, 6300, 800, 7100, QString()},
          Case{"a record without base rent", bezZakladniho, QVariant(), 300, 800, 1100, QString()},
          Case{"a change later in the month", zmena, 6000.0, 6300, 800, 7100,
               QStringLiteral("předpis za %1 je 8 000,00 Kč (podle nájemného platného od %2)").arg(mesic, konec.toString("d.M.yyyy"))},
          Case{"a prescription changed by hand", rucne, 6000.0, 6300, 800, 7100,
               QStringLiteral("předpis za %1 je 7 000,00 Kč (liší se od nájemného platného ke dni %2)").arg(mesic, den.toString("d.M.yyyy"))}}) {
        SCOPED_TRACE(c.name);
        const QVariantList kmen =
            kmenRow(c.pasport, {"MesicniNajemne", "Platba_prima", "Platba_zaloha", "Platba_celkem", "PredpisMesice", "PlatneMesic"});
        ASSERT_EQ(kmen.size(), 6);
        // A record that charges no base rent has to leave the column empty, which a comparison of
        // amounts could not tell from 0.
        if (c.zakladni.isNull())
            EXPECT_TRUE(kmen[0].isNull()) << kmen[0].toString().toStdString();
        else
            EXPECT_EQ(vb::CCur(kmen[0]), vb::Currency::fromDouble(c.zakladni.toDouble()));
        EXPECT_EQ(vb::CCur(kmen[1]), vb::Currency::fromDouble(c.prima));
        EXPECT_EQ(vb::CCur(kmen[2]), vb::Currency::fromDouble(c.zaloha));
        EXPECT_EQ(vb::CCur(kmen[3]), vb::Currency::fromDouble(c.celkem));
        EXPECT_EQ(kmen[4].toString().replace(QChar(0xA0), u' '), c.poznamka);
        // April, the month the valid record began, also in the flat that has a newer record from
        // 20 June.
        EXPECT_EQ(kmen[5].toInt(), 4);
    }
}

TEST_F(KmenoveListy, TheWindowTicksABuildingBuildsTheSheetsAndPreviewsReport12)
{
    window->RunMenuCommand(QStringLiteral("mnuVystupnyKmenoveListy"));
    // A command that opened no window, or another one, gives null here; the prompts' texts then
    // tell why.
    auto* w = qobject_cast<frmSestavyKmenoveListy*>(window->ActiveChild());
    ASSERT_TRUE(w) << kvrtest::prompt().texts().join(u'|').toStdString();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Sestava: Evidenční listy"));
    EXPECT_EQ(w->txtDatum()->Value().toDate(), QDate::currentDate());
    EXPECT_EQ(w->cmdStorno()->text(), QStringLiteral("Storno"));
    QTreeWidgetItem* dum = nullptr;
    // Stops at the first node whose caption begins with the street, so one building is ticked.
    for (QTreeWidgetItemIterator it(w->tvwDomy()); *it && !dum; ++it)
        if ((*it)->text(0).startsWith(QStringLiteral("Květinová")))
            dum = *it;
    ASSERT_TRUE(dum);
    dum->setCheckState(0, Qt::Checked);
    w->txtDatum()->setText(QString());   // no date: the build runs for today
    w->cmdReport()->click();
    // No message may have appeared: the missing date is filled in without a question, and the
    // field then shows today.
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{});
    EXPECT_EQ(w->txtDatum()->Value().toDate(), QDate::currentDate());
    // The button offers to leave without a report at first, and to close the window once one has
    // been built.
    EXPECT_EQ(w->cmdStorno()->text(), QStringLiteral("Zavří&t"));

    // A row per flat of the building, nothing of any other.
    const int dumID = cPasportTree::NodeKey(dum).mid(2).toInt();
    const int flats = scalar(QStringLiteral("SELECT Count(*) FROM Pasporty INNER JOIN sqlPasporFullPath"
                                            " ON Pasporty.ID = sqlPasporFullPath.ID WHERE Pasporty.PasportType = 2"
                                            " AND sqlPasporFullPath.DumID = ?;"),
                             {dumID}).toInt();
    // Without a flat in the building the count below would agree at 0 and prove nothing.
    ASSERT_GT(flats, 0);
    const auto rs = agenda->Sestavy().SestavyDB().OpenRecordset(
        QStringLiteral("SELECT Count(*), Max(Ulice), Min(Najemce) FROM Kmen;"), 4);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->value(0).toInt(), flats);
    // One building has one street, so the highest value stands for every row, and the node's
    // caption has to begin with it.
    EXPECT_TRUE(dum->text(0).startsWith(rs->value(1).toString())) << rs->value(1).toString().toStdString();
    // The marks belong to the building's flats only.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Spolubydlici INNER JOIN sqlPasporFullPath"
                                    " ON Spolubydlici.Pasport = sqlPasporFullPath.ID"
                                    " WHERE Spolubydlici.rEvidencniList = TRUE AND sqlPasporFullPath.DumID <> ?;"),
                     {dumID}).toInt(), 0);

    ASSERT_EQ(output->documents.size(), 1U);
    EXPECT_EQ(output->views.back(), Zobrazeni::Nahled);
    const reports::ReportDocument& report = output->documents.back();
    EXPECT_EQ(report.Name, QStringLiteral("KmenoveListy"));
    // At least, not exactly: a sheet with long lists may run on to another page.
    ASSERT_GE(report.pageCount(), flats) << "a sheet a flat";
    EXPECT_TRUE(report.texts(0).join(u'\n').contains(QStringLiteral("Spolubydlící"))) << report.texts(0).join(u'|').toStdString();
    const QString pdf = kvrtest::path(QStringLiteral("KmenoveListy.pdf"));
    // The document is painted to a file as well, which goes through the drawing and not just the
    // page's texts. The size test rules out an empty file.
    ASSERT_TRUE(reports::ReportPainter::writePdf(report, pdf));
    EXPECT_GT(QFile(pdf).size(), 1000);
}

TEST_F(KmenoveListy, TheSearchStepsThroughTenantsAndEscClosesTheCalendarFirst)
{
    window->RunMenuCommand(QStringLiteral("mnuVystupnyKmenoveListy"));
    auto* w = qobject_cast<frmSestavyKmenoveListy*>(window->ActiveChild());
    ASSERT_TRUE(w);
    // The answer is queued before the click, because the search asks for the name at once.
    kvrtest::prompt().input(QStringLiteral("Králová"));
    w->cmdFind()->click();
    // The changed caption shows that a search is under way; the loop below uses it to see when the
    // search has run out.
    EXPECT_EQ(w->cmdFind()->text(), QStringLiteral("Najdi &další"));
    ASSERT_TRUE(w->tvwDomy()->currentItem());
    const QString otazka = QStringLiteral("Zadejte jméno hledaného uživatele bytu nebo nebytového prostoru\r\n\r\n"
                                          "Vyhledá se pouze aktuální uživatel bytu nebo nebytového prostoru");
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{otazka});
    // Further presses ask nothing until no further unit is found.
    for (int i = 0; i < 20 && w->cmdFind()->text() != QStringLiteral("&Hledej"); ++i)
        w->cmdFind()->click();
    EXPECT_EQ(kvrtest::prompt().texts(), (QStringList{otazka, QStringLiteral("Nenalezen žádný další odpovídající záznam !")}));
    kvrtest::prompt().clear();
    // A new search after the last one ran out asks again. A name that matches nobody gets a
    // different message from the one for no further match, and the caption stays at the start of a
    // search.
    kvrtest::prompt().input(QStringLiteral("Xyzzyová"));
    w->cmdFind()->click();
    EXPECT_EQ(kvrtest::prompt().texts(), (QStringList{otazka, QStringLiteral("Nenalezen žádný odpovídající záznam !")}));
    EXPECT_EQ(w->cmdFind()->text(), QStringLiteral("&Hledej"));

    w->cmdDatum()->click();
    ASSERT_TRUE(w->Kalendar().IsOpen());
    // The first Esc is used up by the open calendar, and the window has to remain the active
    // child; the second one, with the calendar closed, closes the window.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->Kalendar().IsOpen());
    EXPECT_EQ(window->ActiveChild(), w);
    // Closing may delete the window, so it is watched through a QPointer from here on; gone or
    // merely hidden, it counts as closed.
    QPointer<frmSestavyKmenoveListy> zustal(w);
    QTest::keyClick(w, Qt::Key_Escape);
    // Lets events posted by the closing run before the result is read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(zustal.isNull() || !zustal->isVisible());
}

// The sheet and the list of direct and advance sums split a flat's month alike, and every row of
// the list adds up: an item that is no advance (the rent, the equipment's component of use
// "neurčeno") is paid directly.
TEST_F(KmenoveListy, TheSheetAndTheDirectAndAdvanceListSplitAFlatWithEquipmentAlikeAndEachRowAddsUp)
{
    const QString obdobi = scalar(QStringLiteral("SELECT Max(Obdobi) FROM Predpisy WHERE TypPredpisu = 1;")).toString();
    ASSERT_EQ(obdobi.size(), 6);
    // The last day of the month: "202502" becomes 1 February 2025, a month later 1 March, and a
    // day back 28 February.
    const QDate den = QDate(obdobi.left(4).toInt(), obdobi.mid(4).toInt(), 1).addMonths(1).addDays(-1);
    // The sample's flats whose rent has the equipment's component, with their tenant of the month.
    const auto rs = db->OpenRecordset(
        QStringLiteral("SELECT DISTINCT p.Pasport, n.Prijmeni & ' ' & n.Jmeno FROM ((Predpisy AS p INNER JOIN Najemnici AS n "
                       "ON n.ID = p.Najemnik) INNER JOIN Najemne AS r ON r.Pasport = p.Pasport) INNER JOIN NajemneSlozky AS s "
                       "ON s.Najemne = r.ID WHERE p.Obdobi = '%1' AND p.TypPredpisu = 1 AND s.VybaveniBytu = True AND "
                       "s.Pouziti = 0 ORDER BY p.Pasport").arg(obdobi), 4);
    ASSERT_TRUE(rs);
    QList<int> byty;
    QStringList jmena;
    // The query is DISTINCT, so a flat with several matching rent records does not come back once
    // for each of them. The two lists stay parallel and are read by one index below.
    for (; !rs->isEOF(); rs->MoveNext()) {
        byty << rs->value(0).toInt();
        jmena << rs->value(1).toString();
    }
    // An empty list would let the comparison of the two reports pass without comparing a flat.
    ASSERT_FALSE(byty.isEmpty());
    cSestavyKmenoveListy listy(*db, agenda->Sestavy().SestavyDB(), agenda->DataDBConnection());
    ASSERT_NO_THROW(listy.Zapis(listy.Sestav(byty, den, QStringLiteral("Správa"), {})));

    // The list is printed for the same month as the sheets, whose day is that month's last.
    agenda->Sestavy().Show(Sestava::PredpisyPrimeZalohy, Zobrazeni::Nahled, cPredpisySestavy::ParametryVyberu(obdobi, QString()));
    ASSERT_FALSE(output->documents.empty()) << kvrtest::prompt().texts().join(u'|').toStdString();
    const reports::ReportDocument& list = output->documents.back();
    // Takes the spaces out before reading the number, so "1 460,00" is read as 1460,00. A text
    // that is no amount gives an empty result, which the loop uses to tell rows from captions.
    const auto amount = [](QString text) { return vb::Currency::fromText(text.remove(QChar(0xA0)).remove(u' ')); };
    // Every row, every house's sum and the total: direct plus advances is the total.
    int rows = 0;
    for (const auto& page : list.Pages) {
        QMap<int, QStringList> lines;
        // Texts are grouped into lines by their height in tenths: heights 120.02 and 120.04 both
        // give the key 1200 and fall into one line.
        for (const auto& item : page.items)
            if (item.kind == reports::PageItem::Kind::Text)
                lines[qRound(item.rect.top() * 10)] << item.text;
        for (const QStringList& line : std::as_const(lines)) {
            // Read from the end, because the columns before the amounts may differ in number: the
            // last text is the total, the one before it the advances, and the third from the end
            // the direct payments. value gives an empty text for an index outside the line, so a
            // short line does no harm here.
            const auto celkem = amount(line.value(line.size() - 1)), zalohy = amount(line.value(line.size() - 2)),
                       prime = amount(line.value(line.size() - 3));
            // A caption and three amounts are the least a row can have; headings and notes drop
            // out here.
            if (line.size() < 4 || !celkem || !zalohy || !prime)
                continue;
            ++rows;
            EXPECT_EQ(*prime + *zalohy, *celkem) << line.join(u'|').toStdString();
        }
    }
    // Guards the filter above: if it skipped nearly every line, the sums would have been checked
    // on almost nothing.
    EXPECT_GT(rows, 40);
    for (int i = 0; i < byty.size(); ++i) {
        SCOPED_TRACE(jmena[i].toStdString());
        // The line is looked up by the tenant's name as the query put it together, surname first.
        const QStringList row = list.lineOf(jmena[i]);
        ASSERT_GE(row.size(), 5) << row.join(u'|').toStdString();
        const QVariantList kmen = kmenRow(byty[i], {"Platba_prima", "Platba_zaloha", "Platba_celkem"});
        ASSERT_EQ(kmen.size(), 3);
        // On the list the third text is the direct payment and the fourth the advances; they have
        // to equal the two parts stored for the flat's sheet.
        EXPECT_EQ(amount(row[2]), vb::CCur(kmen[0])) << row.join(u'|').toStdString();
        EXPECT_EQ(amount(row[3]), vb::CCur(kmen[1])) << row.join(u'|').toStdString();
        // The sheet's own parts have to add up as well, with nothing of the equipment lost between
        // them.
        EXPECT_EQ(vb::CCur(kmen[0]) + vb::CCur(kmen[1]), vb::CCur(kmen[2]));
    }
}

} // namespace persontest
