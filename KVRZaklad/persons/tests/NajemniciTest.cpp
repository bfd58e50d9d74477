// The person record and the shared person lookup of a data file.
#include "KVRZaklad/persons/tests/PersonsFixture.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRZaklad/persons/cNajemnici.h"
#include "KVRZaklad/persons/cNajemniciItem.h"
#include "platform/testsupport/TestHome.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <gtest/gtest.h>

using namespace personstest;

// Checks the texts a person record puts together, on items that never touch a database.
TEST(NajemniciItemTest, NamesAndAddresses)
{
    struct Case {
        int typ;
        QString prijmeni, jmeno, titul, obchJmeno;
        QString fullName;
    };
    // Kind 1 joins surname, first name and, after a comma, the title. The other kinds return the
    // firm name exactly as stored, blanks included, and ignore a surname. A title without a first
    // name keeps the blank between them: "Novák , Ing.".
    const Case names[] = {
        {1, "Novák", "Jan", "Ing.", "", "Novák Jan, Ing."},
        {1, "Novák", "Jan", "", "", "Novák Jan"},
        {1, "Novák", "", "", "", "Novák"},
        {1, "", "Jan", "", "", "Jan"},
        {1, "Novák", "", "Ing.", "", "Novák , Ing."},
        {2, "Novák", "Jan", "", " Stavby s.r.o. ", " Stavby s.r.o. "},
        {0, "", "", "", "Firma", "Firma"},
    };
    // A fresh item for each case keeps a value of the previous one from slipping in.
    for (const Case& c : names) {
        cNajemniciItem osoba;
        osoba.setTypPoplatnika(c.typ);
        osoba.setPrijmeni(c.prijmeni);
        osoba.setJmeno(c.jmeno);
        osoba.setTitul(c.titul);
        osoba.setObchJmeno(c.obchJmeno);
        EXPECT_EQ(osoba.FullName(), c.fullName);
    }

    struct Address {
        QString ulice, popisne, orientacni, psc, obec;
        QString uliceFull, adresa;
    };
    // The comma depends on the street part: with one it stays even if nothing follows, as in
    // "Dlouhá 123,", and without one the address starts at the postal code. Two blanks separate
    // code and town, so a missing code leaves three after the comma. Blanks at the end are cut.
    const Address addresses[] = {
        {"Dlouhá", "123", "4", "110 00", "Praha", "Dlouhá 123/4", "Dlouhá 123/4, 110 00  Praha"},
        {"Dlouhá", "123", "", "", "", "Dlouhá 123", "Dlouhá 123,"},
        {"Dlouhá", "", "4", "", "Praha", "Dlouhá/4", "Dlouhá/4,   Praha"},
        {"", "123", "4", "", "", "123/4", "123/4,"},
        {"", "", "", "110 00", "Praha", "", "110 00  Praha"},
    };
    for (const Address& a : addresses) {
        cNajemniciItem osoba;
        osoba.setUlice(a.ulice);
        osoba.setCisloPopisne(a.popisne);
        osoba.setCisloOrientacni(a.orientacni);
        osoba.setPSC(a.psc);
        osoba.setObec(a.obec);
        osoba.setCastObce(QStringLiteral("Nové Město"));   // no part of the address
        EXPECT_EQ(osoba.UliceFull(), a.uliceFull);
        EXPECT_EQ(osoba.Adresa(), a.adresa);
    }

    // An untouched item is a new record of kind 1, and its texts come out empty, without stray
    // commas or blanks.
    cNajemniciItem nova;
    EXPECT_EQ(nova.TypPoplatnika(), 1);
    EXPECT_TRUE(nova.NewRecord());
    EXPECT_EQ(nova.FullName(), QString());
    EXPECT_EQ(nova.Adresa(), QString());
    EXPECT_TRUE(vb::isNullOrEmpty(nova.DatumClenstviOd()));
    nova.setVariabilniSymbol(QString(25, u'9'));   // no limits in memory
    EXPECT_EQ(nova.VariabilniSymbol().size(), 25);
}

namespace {

// Adds persons directly to the table, so the tests read rows that the person class did not write
// itself.
class NajemniciTest : public PersonsTest {
protected:
    int Person(const QVariantMap& values) { return InsertRow(*connection, QStringLiteral("Najemnici"), values); }
    // The short form for a natural person: kind 1 makes the name come from surname and first name.
    int Person(const QString& prijmeni, const QString& jmeno)
    {
        return Person({{QStringLiteral("TypPoplatnika"), 1}, {QStringLiteral("Prijmeni"), prijmeni},
                       {QStringLiteral("Jmeno"), jmeno}});
    }
};

} // namespace

TEST_F(NajemniciTest, PersonRecordReadsEveryColumn)
{
    const int id = Person({{QStringLiteral("TypPoplatnika"), 1},
                           {QStringLiteral("Prijmeni"), QStringLiteral("Šťastná")},
                           {QStringLiteral("Jmeno"), QStringLiteral("Žofie")},
                           {QStringLiteral("RCICO"), QStringLiteral("8555051234")},
                           {QStringLiteral("VariabilniSymbol"), QStringLiteral("1234567890123")},
                           {QStringLiteral("DatumClenstviOd"), QDate(2001, 2, 3)},
                           {QStringLiteral("ClenskyPodil"), 1500.25},
                           {QStringLiteral("SpecifickySymbol"), QStringLiteral("77")}});
    // This row leaves out the kind and the numbers, to show what Null columns turn into when read.
    const int prazdna = Person({{QStringLiteral("ObchJmeno"), QStringLiteral("Bez typu")}});
    cADODBRecordset rs;
    rs.setMainConnection(connection);
    // Both rows are read through one recordset, and the order by ID puts the full one first, since
    // it was inserted first.
    rs.OpenRecordset(QStringLiteral("SELECT * FROM sqlNajemnici WHERE ID = %1 OR ID = %2 ORDER BY ID;").arg(id).arg(prazdna),
                     adoOpenStatic, adoLockReadOnly);
    cNajemniciItem osoba;
    ASSERT_TRUE(osoba.LoadData(rs));
    EXPECT_FALSE(osoba.NewRecord());
    EXPECT_EQ(osoba.ID(), id);
    EXPECT_EQ(osoba.RowGUID().size(), 32);
    EXPECT_EQ(osoba.FullName(), QStringLiteral("Šťastná Žofie"));
    EXPECT_EQ(osoba.RCICO(), QStringLiteral("8555051234"));
    EXPECT_EQ(osoba.VariabilniSymbol(), QStringLiteral("1234567890123"));
    // The membership dates are variants because they may be Null, as the end is below; a stored
    // one has to be converted before it can be compared.
    EXPECT_EQ(vb::CDate(osoba.DatumClenstviOd()).date(), QDate(2001, 2, 3));
    EXPECT_TRUE(vb::isNull(osoba.DatumClenstviDo()));
    EXPECT_EQ(osoba.ClenskyPodil(), vb::CCur(1500.25));
    EXPECT_EQ(osoba.SpecifickySymbol(), QStringLiteral("77"));

    // LoadData reads the current row and does not move on, so the caller steps through the
    // recordset.
    rs.MoveNext();
    cNajemniciItem firma;
    ASSERT_TRUE(firma.LoadData(rs));
    // A new item starts with kind 1, so this 0 shows that loading replaced the default.
    EXPECT_EQ(firma.TypPoplatnika(), 0);   // no kind stored: a firm
    EXPECT_EQ(firma.FullName(), QStringLiteral("Bez typu"));
    EXPECT_EQ(firma.Zelor(), 0);
    EXPECT_EQ(firma.ClenskyPodil(), vb::Currency());

    // Behind the last row LoadData returns False without an error or a message, and the item stays
    // a new record.
    rs.MoveNext();
    cNajemniciItem konec;
    EXPECT_FALSE(konec.LoadData(rs));
    EXPECT_TRUE(konec.NewRecord());
    rs.CloseMe();
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

TEST_F(NajemniciTest, APersonWithEmptyTextsIsStoredWithNulls)
{
    // The register's text columns refuse empty texts: a person without a title or firm name
    // is stored with those columns Null and reads back with empty texts.
    cNajemniciItem osoba;
    // The kind is not set here; the check for 1 at the end shows that the default was stored with
    // the row.
    osoba.setPrijmeni(QStringLiteral("Dvořák"));
    osoba.setJmeno(QStringLiteral("Karel"));
    osoba.setTitul(QString());
    osoba.setObchJmeno(QString());
    // Insert fills in the ID, which the query below needs to find the row.
    ASSERT_TRUE(osoba.Insert(*connection));
    ASSERT_GT(osoba.ID(), 0);
    cADODBRecordset rs;
    rs.setMainConnection(connection);
    rs.OpenRecordset(QStringLiteral("SELECT * FROM Najemnici WHERE ID = %1;").arg(osoba.ID()), adoOpenStatic,
                     adoLockReadOnly);
    // The raw field is checked because the item's getter returns an empty text for Null too and
    // would hide the difference.
    EXPECT_TRUE(vb::isNull(rs.Fields()->Item(QStringLiteral("Titul")).Value()));
    cNajemniciItem zpet;
    ASSERT_TRUE(zpet.LoadData(rs));
    EXPECT_EQ(zpet.FullName(), QStringLiteral("Dvořák Karel"));
    EXPECT_EQ(zpet.Titul(), QString());
    EXPECT_EQ(zpet.TypPoplatnika(), 1);
    rs.CloseMe();
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

TEST_F(NajemniciTest, LookupInCzechOrderByIdAndRowGuid)
{
    // The fixture has Novák Jan and Dvořák Petr.
    const int chalupa = Person(QStringLiteral("Chalupa"), QStringLiteral("Jiří"));
    // The names are picked for Czech sorting: Č follows C as a letter of its own, and Ch comes
    // after H, so Chalupa stands behind Hruška.
    const int cibulka = Person(QStringLiteral("Cibulka"), QStringLiteral("Ota"));
    const int cerny = Person(QStringLiteral("Černý"), QStringLiteral("Karel"));
    const int hruska = Person(QStringLiteral("Hruška"), QStringLiteral("Ivan"));
    const int firma = Person({{QStringLiteral("TypPoplatnika"), 2}, {QStringLiteral("ObchJmeno"), QStringLiteral("Ábel a syn")}});
    // Hruška's RowGUID is looked up later together with Novák's ID, to show which of the two
    // decides.
    const QString guid = Scalar(*connection, QStringLiteral("SELECT RowGUID FROM Najemnici WHERE ID = %1;").arg(hruska)).toString();

    cNajemnici najemnici;
    najemnici.setConnection(connection);
    EXPECT_EQ(najemnici.FindName(QVariant()), QString());   // no member yet: Null still gives ""
    // The first member opens the lookup; from here on records can be found.
    najemnici.AddMember(QStringLiteral("frmStrom"));

    // The rows run in the Czech order of the names.
    QStringList order;
    // The IDs are listed in the expected order, so this loop only proves that each person is found
    // with the right name. The sorted query below proves the order itself.
    for (int id : {firma, cibulka, cerny, ids.dvorak, hruska, chalupa, ids.novak}) {
        ASSERT_TRUE(najemnici.FindRecord(id));
        order << najemnici.Fields()->Item(QStringLiteral("Nazev")).Value().toString();
    }
    EXPECT_EQ(order, (QStringList{"Ábel a syn", "Cibulka Ota", "Černý Karel", "Dvořák Petr", "Hruška Ivan",
                                  "Chalupa Jiří", "Novák Jan"}));
    cADODBRecordset sorted;
    sorted.setMainConnection(connection);
    // Here the database does the sorting, and its result has to match the list above.
    sorted.OpenRecordset(QStringLiteral("SELECT * FROM sqlNajemnici ORDER BY Nazev;"), adoOpenStatic, adoLockReadOnly);
    QStringList rows;
    for (; !sorted.isEOF(); sorted.MoveNext())
        rows << sorted.Fields()->Item(QStringLiteral("Nazev")).Value().toString();
    sorted.CloseMe();
    EXPECT_EQ(rows, order);

    EXPECT_EQ(najemnici.FindName(cerny), QStringLiteral("Černý Karel"));
    // An unknown ID gives an empty name instead of an error.
    EXPECT_EQ(najemnici.FindName(987654), QString());
    ASSERT_TRUE(najemnici.FindRecord(ids.novak, guid));   // the RowGUID wins over the ID
    EXPECT_EQ(najemnici.Fields()->Item(QStringLiteral("ID")).Value().toInt(), hruska);
    // An apostrophe in the RowGUID must not break the search: nothing is found and no message
    // appears.
    EXPECT_FALSE(najemnici.FindRecord(0, QStringLiteral("x'y")));

    // Each call builds its own item, so changing one leaves the other as it was; only their
    // content is equal.
    const auto a = najemnici.FindItem(cerny);
    const auto b = najemnici.FindItem(cerny);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->FullName(), b->FullName());

    // A person saved meanwhile is seen after Requery.
    const int novy = Person(QStringLiteral("Řehoř"), QStringLiteral("Ondřej"));
    // The open lookup keeps the rows it read, so the person just inserted stays unknown until
    // Requery.
    EXPECT_EQ(najemnici.FindName(novy), QString());
    najemnici.Requery();
    EXPECT_EQ(najemnici.FindName(novy), QStringLiteral("Řehoř Ondřej"));

    // No selection was made, so the fields that report one still hold their starting values.
    EXPECT_EQ(najemnici.CloseStyle(), 0);
    EXPECT_EQ(najemnici.SelectedRecord(), 0);
    EXPECT_EQ(najemnici.SelectedName(), QString());
    EXPECT_TRUE(kvrtest::prompt().shown().empty()) << kvrtest::prompt().texts().join(u'\n').toStdString();
}

TEST_F(NajemniciTest, LookupOverAnEmptyRegister)
{
    // The units refer to their tenants, so those references are emptied before the persons are
    // deleted.
    Execute(*connection, QStringLiteral("UPDATE Pasporty SET Najemce = Null;"));
    Execute(*connection, QStringLiteral("DELETE FROM Najemnici;"));
    cNajemnici najemnici;
    najemnici.setConnection(connection);
    najemnici.Requery();   // closed: nothing happens
    // Two members share one open lookup, which has to last until the second of them leaves.
    najemnici.AddMember(QStringLiteral("a"));
    najemnici.AddMember(QStringLiteral("b"));
    // Open but without rows, the lookup answers False and null; it raises no error.
    EXPECT_FALSE(najemnici.FindRecord(1));
    EXPECT_EQ(najemnici.FindItem(1), nullptr);
    // Member names are compared without regard to case, so "A" takes out the member "a" and one is
    // left.
    najemnici.RemoveMember(QStringLiteral("A"));
    EXPECT_EQ(najemnici.MembersCount(), 1);
    EXPECT_FALSE(najemnici.FindRecord(1));   // still open
    najemnici.RemoveMember(QStringLiteral("b"));
    // The last member has left and the lookup is closed, so the same call that returned False
    // before now raises an error.
    EXPECT_NE(vb::ErrorNumberOf([&] { najemnici.FindRecord(1); }), 0);
}
