// The monthly run over many units reads their own rows and rent by one SELECT a kind (the
// preloads) instead of unit by unit: it must store exactly what the unit-by-unit reads store,
// for a flat whose rent and base rent change in the middle of the month, one with a discount,
// a flat without rent, one whose tenancy has ended and a space.
#include "KVRZaklad/persons/tests/PersonsFixture.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cFields.h"
#include "KVRZaklad/billing/cNovePredpisy.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportBytu.h"
#include "KVRZaklad/passports/cPasportJednotekPreload.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "KVRZaklad/persons/cNajemnici.h"
#include "KVRZaklad/rent/cPredpisyPreload.h"
#include "platform/testsupport/TestHome.h"

#include <gtest/gtest.h>
#include <optional>

using namespace personstest;
using passporttest::InsertDetail;

namespace {

// SetUp lays out the units, and Run stores one period, reads it back as text and deletes it again,
// so a test can take the same period twice, with and without the preloads, and compare the two
// lists line by line.
class MonthlyRunPreload : public PersonsTest {
protected:
    void SetUp() override
    {
        // Goes first: the inserts below need the connection and the ids of the tree and the
        // persons.
        PersonsTest::SetUp();
        InsertDetail(*connection, QStringLiteral("PasportyByty"), ids.byt1,
                     {{QStringLiteral("Nazev"), QStringLiteral("Byt 1")},
                      {QStringLiteral("VariabilniSymbol"), QStringLiteral("1001")}});
        InsertDetail(*connection, QStringLiteral("PasportyByty"), ids.byt2,
                     {{QStringLiteral("Nazev"), QStringLiteral("Byt 2")}});
        InsertDetail(*connection, QStringLiteral("PasportyByty"), ids.byt3,
                     {{QStringLiteral("Nazev"), QStringLiteral("Byt 3")}});
        InsertDetail(*connection, QStringLiteral("PasportyProstory"), ids.obchod,
                     {{QStringLiteral("Nazev"), QStringLiteral("Obchod")},
                      {QStringLiteral("VariabilniSymbol"), QStringLiteral("9")}});
        // The tenant of flat 3 (until May) and of the space gets a symbol too, so the compared VS
        // column covers units with a symbol of their own and a unit without one.
        Execute(*connection,
                QStringLiteral("UPDATE Najemnici SET VariabilniSymbol = '3003' WHERE ID = %1;").arg(ids.dvorak));

        // Flat 1: the rent and the base rent change on 15 June, the residents on 10 June.
        const int jaro = Rent(ids.byt1, QDate(2024, 1, 1), QDate(2024, 6, 14), true);
        Component(jaro, 1, QStringLiteral("Vodné"), QStringLiteral("120.25"), true, false);
        // 999 is a marker: the equipment component takes its amount from the flat's VybaveniBytu
        // row (150), so a 999 in a total would mean that the component's own amount was used.
        Component(jaro, 2, QStringLiteral("Vybavení"), QStringLiteral("999"), false, true);
        // The open end date keeps this rent valid from 15 June on. June therefore has two rents,
        // and the run is expected to take this later one, with its three components.
        const int leto = Rent(ids.byt1, QDate(2024, 6, 15), QDate(), true);
        Component(leto, 1, QStringLiteral("Vodné"), QStringLiteral("130"), true, false);
        Component(leto, 2, QStringLiteral("Správa"), QStringLiteral("100"), false, false);
        Component(leto, 3, QStringLiteral("Vybavení"), QStringLiteral("999"), false, true);
        InsertDated(QStringLiteral("NajemZakladni"), ids.byt1, QDate(2024, 1, 1), QDate(2024, 6, 14),
                    {{QStringLiteral("Najem"), 3000}});
        InsertDated(QStringLiteral("NajemZakladni"), ids.byt1, QDate(2024, 6, 15), QDate(),
                    {{QStringLiteral("Najem"), 3300}});
        // The June total expected below holds the 3300 of the base rent in full, so this discount
        // does not lower the stored amount a second time.
        InsertDated(QStringLiteral("NajemneSlevy"), ids.byt1, QDate(2024, 1, 1), QDate(),
                    {{QStringLiteral("Procento"), -10}, {QStringLiteral("Popis"), QStringLiteral("Kvalita")}});
        InsertDated(QStringLiteral("VybaveniBytu"), ids.byt1, QDate(2024, 1, 1), QDate(),
                    {{QStringLiteral("Najemne"), 150}});
        InsertDated(QStringLiteral("PocetObyvatel"), ids.byt1, QDate(2024, 1, 1), QDate(2024, 6, 9),
                    {{QStringLiteral("PocetObyvatel"), 3}});
        // Two residents from 10 June on: the per-person Vodné of June is 2 x 130 = 260, not 3 x
        // 130.
        InsertDated(QStringLiteral("PocetObyvatel"), ids.byt1, QDate(2024, 6, 10), QDate(),
                    {{QStringLiteral("PocetObyvatel"), 2}});
        InsertDated(QStringLiteral("Najemce"), ids.byt1, QDate(2024, 1, 1), QDate(),
                    {{QStringLiteral("Najemnik"), ids.novak}});
        // Flat 2 has a tenant and no rent. Flat 3's tenancy ends with May.
        InsertDated(QStringLiteral("Najemce"), ids.byt2, QDate(2024, 1, 1), QDate(),
                    {{QStringLiteral("Najemnik"), ids.novak}});
        // A rent without base rent and without an end, while the tenancy below ends on 31 May: in
        // June the flat still has 50 to prescribe but nobody to pay it.
        Component(Rent(ids.byt3, QDate(2024, 1, 1), QDate(), false), 1, QStringLiteral("Výtah"), QStringLiteral("50"),
                  false, false);
        InsertDated(QStringLiteral("Najemce"), ids.byt3, QDate(2024, 1, 1), QDate(2024, 5, 31),
                    {{QStringLiteral("Najemnik"), ids.dvorak}});
        // The space: components only, its equipment line stays zero.
        const int obchod = Rent(ids.obchod, QDate(2024, 3, 1), QDate(), false);
        // Rent and tenancy of the space start on 1 March, so a run of February finds the space
        // without either.
        Component(obchod, 1, QStringLiteral("Nájem prostoru"), QStringLiteral("8000"), false, false);
        Component(obchod, 2, QStringLiteral("Vybavení"), QStringLiteral("500"), false, true);
        InsertDated(QStringLiteral("Najemce"), ids.obchod, QDate(2024, 3, 1), QDate(),
                    {{QStringLiteral("Najemnik"), ids.dvorak}});
    }

    // Returns the ID of the new Najemne row, which Component needs to attach its lines; zakladni
    // says whether the rent asks for a base rent beside its components.
    int Rent(int pasport, const QDate& od, const QDate& do_, bool zakladni)
    {
        return InsertDated(QStringLiteral("Najemne"), pasport, od, do_,
                           {{QStringLiteral("Zakladni"), zakladni},
                            {QStringLiteral("ZakladniSIPO"), QStringLiteral("101")},
                            {QStringLiteral("Jednotkove"), true}});
    }

    void Component(int najemne, int poradi, const QString& nazev, const QString& castka, bool jednotkove, bool vybaveni)
    {
        // The code is made from the order, "21" for the first component and "22" for the second,
        // so lines swapped within a unit show in the comparison. The amount is parsed with a
        // decimal point whatever the default locale is.
        InsertRow(*connection, QStringLiteral("NajemneSlozky"),
                  {{QStringLiteral("Najemne"), najemne},
                   {QStringLiteral("Nazev"), nazev},
                   {QStringLiteral("Poradi"), poradi},
                   {QStringLiteral("Castka"), castka.toDouble()},
                   {QStringLiteral("KodSIPO"), QStringLiteral("2%1").arg(poradi)},
                   {QStringLiteral("Jednotkove"), jednotkove},
                   {QStringLiteral("VybaveniBytu"), vybaveni}});
    }

    // Every node of the tree, freshly read, as the run's window hands them over.
    std::unique_ptr<cPasporty> Tree() const
    {
        // Built anew for each run, so no passport carries data read by an earlier run into the
        // next one. The nodes that are no flat or space go in as well; the run prescribes nothing
        // for them.
        auto pasporty = std::make_unique<cPasporty>();
        pasporty->setConnection(connection);
        for (const int id : {ids.skupina, ids.dum1, ids.patro11, ids.byt2, ids.byt1, ids.prizemi1, ids.obchod, ids.dum2,
                             ids.patro21, ids.byt3}) {
            auto pasport = std::make_shared<cPasport>();
            pasport->setConnection(connection);
            EXPECT_TRUE(pasport->LoadData(id, false));
            pasporty->Add(pasport, pasport->Key());
        }
        return pasporty;
    }

    // The run of the period stored; its rows as "column=value" lines by unit and line order.
    QStringList Run(const QString& obdobi, bool preloaded)
    {
        // The preloads are not handed to the run: it is enough that they exist on the same
        // connection while it works. They are optionals of the function's scope because they must
        // outlive the if below, and they end with Run, so a later call with false reads unit by
        // unit again.
        std::optional<cPasportJednotekPreload> jednotky;
        std::optional<cPredpisyPreload> najemne;
        if (preloaded) {
            jednotky.emplace(connection);
            najemne.emplace(connection);
        }
        cNajemnici najemnici;
        najemnici.setConnection(connection);
        najemnici.AddMember(QStringLiteral("frmPredpisy"));
        cNovePredpisy beh;
        beh.setConnection(connection);
        beh.setNajemnici(&najemnici);
        cNovePredpisy::Udaje udaje;
        udaje.Obdobi = obdobi;
        // A fixed issue date: left invalid, it would become the moment of making, and DatumTvorby
        // would differ between the two runs compared.
        udaje.Vystaveno = QDate(2024, 6, 1);
        udaje.Splatno = QDate(2024, 6, 15);
        QString chyba;
        // The temporary tree lives until the end of this whole expression, so it outlasts the run.
        // Existujici stays 0, which holds only because the period's prescriptions are deleted at
        // the end of each Run.
        EXPECT_TRUE(beh.Vytvor(*Tree(), nullptr, udaje, nullptr, &chyba)) << chyba.toStdString();
        // Kept in the fixture because beh ends with this function; the next Run overwrites it.
        vynechane = beh.Vynechane();
        // Neither query selects the ID of a prescription or of a line, since a second run gets new
        // ones. Ordering by Pasport and Poradi makes the lists independent of the order of the
        // tree. The prescriptions come first, then all their lines.
        const QStringList rows =
            Rows(QStringLiteral("SELECT Pasport, Najemnik, Celkem, KUhrade, VS, Jednotkove, PocetObyvatel, "
                                "TypPredpisu, DatumTvorby, Splatno, BankovniUcet, Mena FROM Predpisy "
                                "WHERE Obdobi = '%1' ORDER BY Pasport;")
                     .arg(obdobi)) +
            Rows(QStringLiteral(
                     "SELECT Predpisy.Pasport, PredpisyPolozky.Popis, PredpisyPolozky.Poradi, PredpisyPolozky.Castka, "
                     "PredpisyPolozky.KodSIPO, PredpisyPolozky.UcetZelor, PredpisyPolozky.Osvobozeni, "
                     "PredpisyPolozky.Pouziti, PredpisyPolozky.Jednotkove, PredpisyPolozky.CastkaJednotka "
                     "FROM PredpisyPolozky INNER JOIN Predpisy ON PredpisyPolozky.Predpis = Predpisy.ID "
                     "WHERE Predpisy.Obdobi = '%1' ORDER BY Predpisy.Pasport, PredpisyPolozky.Poradi;")
                     .arg(obdobi));
        // Empties the period for the next run: with rows left in it, Vytvor would count more than
        // Existujici and store nothing.
        Execute(*connection, QStringLiteral("DELETE * FROM Predpisy WHERE Obdobi = '%1';").arg(obdobi));
        return rows;
    }

    // What the last run named as left out.
    QStringList vynechane;

    // Takes a whole SELECT and gives one text per row, the values joined by "|". Within this class
    // it hides the Rows of a table and a condition that other tests of the fixture use.
    QStringList Rows(const QString& sql) const
    {
        QStringList rows;
        cADODBRecordset rs;
        rs.setMainConnection(connection);
        rs.OpenRecordset(sql, adoOpenStatic, adoLockReadOnly);
        EXPECT_EQ(rs.State(), adoStateOpen) << sql.toStdString();
        // The state is asked again because the expectation above does not stop the test: a query
        // that failed to open gives an empty list instead of a read from a closed recordset.
        for (; rs.State() == adoStateOpen && !rs.isEOF(); rs.MoveNext(true)) {
            QStringList values;
            for (int i = 0; i < rs.Fields()->Count(); ++i)
                values << rs.Fields()->Item(i).Value().toString();
            rows << values.join(u'|');
        }
        rs.CloseMe();
        return rows;
    }
};

} // namespace

TEST_F(MonthlyRunPreload, StoresWhatTheUnitByUnitReadsStore)
{
    // May has the spring rent with 3 residents and flat 3 still let, June the changes within the
    // month and flat 3 empty, February the time before the space was let.
    for (const char* obdobi : {"202405", "202406", "202402"}) {
        SCOPED_TRACE(obdobi);
        const QStringList unitByUnit = Run(QLatin1String(obdobi), false);
        // Copied before the second Run replaces the member.
        const QStringList leftOut = vynechane;
        const QStringList preloaded = Run(QLatin1String(obdobi), true);
        EXPECT_EQ(preloaded, unitByUnit);
        EXPECT_EQ(vynechane, leftOut);
        // Two empty lists would be equal as well; this makes sure that something was stored and
        // compared.
        EXPECT_FALSE(unitByUnit.isEmpty());
    }
    // June: flat 1 by its summer rent, 2 residents and own symbol; flat 3 without a tenant;
    // the space by its components; flat 2 has none.
    const QStringList cerven = Run(QStringLiteral("202406"), true);
    // Three prescriptions, then their lines: four of flat 1 (base rent, Vodné, Správa, Vybavení),
    // one of flat 3 and two of the space. The assertion stops the test on a short list, so at(0)
    // below is in range.
    ASSERT_EQ(cerven.size(), 3 + 4 + 1 + 2) << cerven.join(u'\n').toStdString();
    // 3300 base rent + 2 x 130 Vodné + 100 Správa + 150 equipment = 3810, all of it still to be
    // paid, under the flat's own symbol 1001.
    EXPECT_TRUE(cerven.at(0).startsWith(QStringLiteral("%1|%2|3810|3810|1001|").arg(ids.byt1).arg(ids.novak)))
        << cerven.at(0).toStdString();
    // Tenant 0 and total 50 fit only the prescription row, because a line row has its text in the
    // second place. value(0) gives an empty string when nothing matches, which the next check
    // reports.
    const QString byt3 = cerven.filter(QRegularExpression(QStringLiteral("^%1\\|0\\|50\\|").arg(ids.byt3))).value(0);
    EXPECT_FALSE(byt3.isEmpty()) << cerven.join(u'\n').toStdString();
    // The bar after the ID keeps a longer ID with the same beginning from matching; the pattern
    // would find a prescription row as well as a line row.
    EXPECT_TRUE(cerven.filter(QRegularExpression(QStringLiteral("^%1\\|").arg(ids.byt2))).isEmpty());
    // Flat 2 is let without a rent: the run names it.
    EXPECT_EQ(vynechane, QStringList{QStringLiteral("Dům Lipová 1 / Byt 2: bez předpisu, nájemné: nemá žádný záznam")});
    // The runs must get through without any message to the user.
    EXPECT_TRUE(kvrtest::prompt().shown().empty()) << kvrtest::prompt().texts().join(u'\n').toStdString();
}

// A unit's own row preloaded serves until the file changes; a unit without a row has none.
TEST_F(MonthlyRunPreload, UnitRowsServeUntilTheFileChanges)
{
    // Has to exist before the first LoadData and stay alive for the whole test, or the reads would
    // go to the table directly and prove nothing about the preload.
    cPasportJednotekPreload preload(connection);
    const auto tree = Tree();
    const auto byt1 = tree->FindItem(ids.byt1)->PasportBytu();
    ASSERT_NE(byt1, nullptr);
    // With 0 the object loads the row of its own passport; an ID that no row has gives false, also
    // while the preload is alive.
    ASSERT_TRUE(byt1->LoadData(0));
    EXPECT_EQ(byt1->VariabilniSymbol(), QStringLiteral("1001"));
    EXPECT_EQ(byt1->Nazev(), QStringLiteral("Byt 1"));
    EXPECT_FALSE(byt1->LoadData(987654));

    // Written through the same connection after the row was served once: the 1002 expected next
    // shows that the preloaded 1001 is not given out again, and that the failed load before did no
    // harm to the object.
    Execute(*connection, QStringLiteral("UPDATE PasportyByty SET VariabilniSymbol = '1002' WHERE Nazev = 'Byt 1';"));
    ASSERT_TRUE(byt1->LoadData(0));
    EXPECT_EQ(byt1->VariabilniSymbol(), QStringLiteral("1002"));
    // The table of the tree nodes is not among those with a shape, and the answer for it is null.
    EXPECT_EQ(cPasportJednotekPreload::Shape(QStringLiteral("Pasporty")), nullptr);
}
