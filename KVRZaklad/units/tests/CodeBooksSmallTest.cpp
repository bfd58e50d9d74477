// The regions code book and its picker protocol, the flat types with their usage check, and
// the groups code book with the group string of the assignment dialog.
#include "KVRZaklad/passports/tests/PassportFixture.h"

#include "KVRZaklad/units/IRegionyVyber.h"
#include "KVRZaklad/units/cRegiony.h"
#include "KVRZaklad/units/cSkupiny.h"
#include "KVRZaklad/units/cSkupinyVyber.h"
#include "KVRZaklad/units/cTypyBytuKody.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/Database.h"
#include "platform/testsupport/TestHome.h"

#include <gtest/gtest.h>

using namespace passporttest;

namespace {

// The picker as a scripted clerk: records what was listed, then answers.
struct FakePicker : IRegionyVyber {
    // Kept outside the picker because the factory makes a new FakePicker for each request: the
    // test sets the answer beforehand and reads the record after the picker is gone.
    struct Script {
        QList<std::pair<QString, int>> listed;
        int closeStyle = 2;
        QVariant selected;   // Null: nothing selected
        int shown = 0;
        bool held = false;   // the code book reference while shown
        bool released = false;
    };
    explicit FakePicker(Script& s) : script(s) { }
    // The code book is handed over before the dialog is shown and taken back with a null pointer
    // afterwards. The null call is only noted in the script, which lets a test check that the
    // picker was told to let go.
    void setRegiony(cRegiony* value) override
    {
        if (value)
            regiony = value;
        else
            script.released = true;
    }
    // Clearing empties the record as well, so listed holds what the latest request filled in and
    // not a sum over several requests.
    void ListClear() override { script.listed.clear(); }
    void AddItem(const QString& Text, const QVariant& ID) override { script.listed.append({Text, ID.toInt()}); }
    // Returns at once instead of waiting for a clerk; the outcome is read afterwards through
    // CloseStyle and SelectedItem.
    void ShowModal() override
    {
        ++script.shown;
        script.held = regiony != nullptr;
    }
    int CloseStyle() const override { return script.closeStyle; }
    // The text is a mere filler for a selected row. The tests judge the answer by the returned
    // identity.
    QVariant SelectedItem(QString& Text) override
    {
        Text = script.selected.isNull() ? QString() : QStringLiteral("x");
        return script.selected;
    }
    Script& script;
    cRegiony* regiony = nullptr;
};

// Gives each test a region code book on the fixture's connection and a scripted picker in place of
// the real dialog.
class RegionyTest : public PassportTest {
protected:
    void SetUp() override
    {
        PassportTest::SetUp();
        regiony.setConnection(connection);
        // The factory is static and its lambda holds this fixture, so TearDown has to take it out
        // again; otherwise a later test could call into a destroyed object.
        cRegiony::setPickerFactory([this] { return std::make_unique<FakePicker>(script); });
        kvrtest::prompt().clear();
    }
    void TearDown() override { cRegiony::setPickerFactory({}); }
    // Inserts straight into the table, past cRegiony, so a cache that is already filled does not
    // learn of the row. Returns the new row's identity.
    int Row(const QVariant& kraj, const QVariant& okres, const QVariant& obec)
    {
        const auto database = connection->Connection()->database();
        EXPECT_TRUE(database->execute(QStringLiteral("INSERT INTO Regiony (Kraj, Okres, Obec) VALUES (?, ?, ?)"), {kraj, okres, obec},
                                      jet::Dialect::Ado));
        return int(database->lastInsertId());
    }
    int Rows() { return Scalar(*connection, QStringLiteral("SELECT Count(*) FROM Regiony")).toInt(); }

    cRegiony regiony;
    FakePicker::Script script;
};

} // namespace

// The name is the first filled column in the order Kraj, Obec, Okres: the row with Okres "Beroun"
// and Obec "Králův Dvůr" reads "Králův Dvůr".
TEST_F(RegionyTest, FindNameTakesKrajThenObecThenOkres)
{
    Execute(*connection, QStringLiteral("DELETE FROM Regiony"));
    const QVariant null;
    const int krajObec = Row(QStringLiteral("Středočeský"), null, QStringLiteral("Beroun"));
    const int obecOkres = Row(null, QStringLiteral("Beroun"), QStringLiteral("Králův Dvůr"));
    const int okres = Row(null, QStringLiteral("Rakovník"), null);
    const int zadny = Row(null, null, null);
    // Besides the four rows, the cases cover an identity that does not exist, one that is no
    // number, and a valid one passed as text, which is still found.
    const std::pair<QVariant, QString> cases[] = {
        {krajObec, QStringLiteral("Středočeský")}, {obecOkres, QStringLiteral("Králův Dvůr")},
        {okres, QStringLiteral("Rakovník")},
        {zadny, QString()},                         {99999, QString()},
        {QStringLiteral("abc"), QString()},         {QString::number(okres), QStringLiteral("Rakovník")},
    };
    for (const auto& [id, name] : cases)
        EXPECT_EQ(regiony.FindName(id), name) << id.toString().toStdString();
    // The first lookup loads the whole table, hence four items, and the failed lookups stay
    // silent.
    EXPECT_EQ(regiony.Count(), 4);
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
}

// Shows when the cache is filled: a Null identity does not touch the table, an empty cache is read
// again on each lookup, and a filled one is trusted from then on.
TEST_F(RegionyTest, FindNameOfNullReadsNothingAndAnEmptyTableIsReadAgain)
{
    Execute(*connection, QStringLiteral("DELETE FROM Regiony"));
    EXPECT_EQ(regiony.FindName(QVariant()), QString());
    EXPECT_EQ(regiony.Count(), 0);
    EXPECT_EQ(regiony.FindName(1), QString());
    const int id = Row(QStringLiteral("Jihočeský"), QVariant(), QVariant());
    // Still empty in memory, so the table is read again.
    EXPECT_EQ(regiony.FindName(id), QStringLiteral("Jihočeský"));
    // Rows added by other means are not seen once the cache holds rows.
    const int later = Row(QStringLiteral("Plzeňský"), QVariant(), QVariant());
    EXPECT_EQ(regiony.FindName(later), QString());
}

// Rows are listed by whether the column of the kind is filled: "Rakovník" appears among the
// districts although it has an Obec too, while the row with only a Kraj is left out.
TEST_F(RegionyTest, SelectRegionListsOnlyTheKindAndAnswersByCloseStyle)
{
    Execute(*connection, QStringLiteral("DELETE FROM Regiony"));
    Row(QStringLiteral("Středočeský"), QVariant(), QVariant());
    const int beroun = Row(QVariant(), QStringLiteral("Beroun"), QVariant());
    const int rakovnik = Row(QVariant(), QStringLiteral("Rakovník"), QStringLiteral("Lužná"));
    int kind = kvrRegionOkres;
    script.closeStyle = 1;
    script.selected = beroun;
    // The second argument is the caller's present region. Close style 1 replaces it with the
    // selection; here 7 gives way to Beroun.
    EXPECT_EQ(regiony.SelectRegion(kind, 7), QVariant(beroun));
    EXPECT_EQ(kind, kvrRegionOkres);
    EXPECT_EQ(script.listed, (QList<std::pair<QString, int>>{{QStringLiteral("Beroun"), beroun}, {QStringLiteral("Rakovník"), rakovnik}}));
    EXPECT_TRUE(script.held);
    EXPECT_TRUE(script.released);

    script.selected = QVariant();   // OK with nothing selected clears the caller's region
    EXPECT_TRUE(regiony.SelectRegion(kind, 7).isNull());
    script.closeStyle = 2;          // Storno, Esc or the frame
    EXPECT_EQ(regiony.SelectRegion(kind, 7), QVariant(7));
    // Without a present region a cancelled dialog has nothing to hand back, so the result is Null.
    EXPECT_TRUE(regiony.SelectRegion(kind).isNull());
    // For a kind outside the known ones the dialog is still shown, but with its list cleared and
    // nothing added.
    int other = 4;
    regiony.SelectRegion(other, 7);
    EXPECT_TRUE(script.listed.isEmpty());
    // Without a window system nothing is shown and the value stays.
    cRegiony::setPickerFactory({});
    EXPECT_EQ(regiony.SelectRegion(kind, 7), QVariant(7));
    // Five requests reached the picker; the sixth, made without a factory, did not.
    EXPECT_EQ(script.shown, 5);
}

// Follows one name through adding, finding and removing, comparing table and cache after each
// step, and then a second name that cannot be removed because a building uses it.
TEST_F(RegionyTest, AddAndRemoveKeepTheCacheInStepWithTheTable)
{
    Execute(*connection, QStringLiteral("DELETE FROM Regiony"));
    int kind = kvrRegionObec;
    // AddNewRecord stores the name in the column of the kind chosen last, so a request has to come
    // first. Its answer does not matter here.
    regiony.SelectRegion(kind);
    const int rows = Rows();
    // The apostrophes check that the name reaches the table unchanged instead of breaking the SQL
    // text.
    const int id = regiony.AddNewRecord(QStringLiteral("Dvůr 'U Lípy'"));
    ASSERT_NE(id, 0);
    EXPECT_EQ(Rows(), rows + 1);
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Obec FROM Regiony WHERE ID=%1").arg(id)).toString(),
              QStringLiteral("Dvůr 'U Lípy'"));
    // Just the column of the chosen kind is filled; the others stay Null.
    EXPECT_TRUE(Scalar(*connection, QStringLiteral("SELECT Kraj FROM Regiony WHERE ID=%1").arg(id)).isNull());
    EXPECT_EQ(regiony.FindName(id), QStringLiteral("Dvůr 'U Lípy'"));
    // A second name of the same text gets its own row and identity.
    const int second = regiony.AddNewRecord(QStringLiteral("Dvůr 'U Lípy'"));
    EXPECT_NE(second, 0);
    EXPECT_NE(second, id);

    EXPECT_TRUE(regiony.RemoveRecord(id));
    EXPECT_EQ(regiony.FindName(id), QString());
    EXPECT_EQ(Rows(), rows + 1);
    // The row is already gone, so the second removal fails and says so. The single prompt below
    // also shows that the successful removal was silent.
    EXPECT_FALSE(regiony.RemoveRecord(id));
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Záznam nebyl odstraněn !")});

    // A region a building names stays, and the refusal says so.
    Execute(*connection, QStringLiteral("INSERT INTO PasportyDum ([Group], Obec) VALUES (1, %1)").arg(second));
    EXPECT_EQ(regiony.Blokace(second), QStringLiteral("Záznam nelze odstranit, je použit:\r\ndomy (obec): 1"));
    // Emptied so that the comparison below sees the refusal alone.
    kvrtest::prompt().clear();
    EXPECT_FALSE(regiony.RemoveRecord(second));
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{regiony.Blokace(second)});
    // The refused region has to survive in the cache as well as in the table.
    EXPECT_EQ(regiony.FindName(second), QStringLiteral("Dvůr 'U Lípy'"));
    EXPECT_EQ(Rows(), rows + 1);
}

// Both refusals give 0 as the identity. The order matters: the first name is tried before
// SelectRegion sets a kind. The table is not emptied here, so row counts are compared with the
// starting one.
TEST_F(RegionyTest, ATooLongNameOrNoKindAddsNothing)
{
    const int rows = Rows();
    EXPECT_EQ(regiony.AddNewRecord(QStringLiteral("Obec")), 0);   // no kind chosen yet
    int kind = kvrRegionKraj;
    regiony.SelectRegion(kind);
    kvrtest::prompt().clear();
    EXPECT_EQ(regiony.AddNewRecord(QString(51, u'x')), 0);
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(kvrtest::prompt().shown().size(), 1u);
    // Fifty characters are the longest name accepted; 51 were refused above with one prompt.
    EXPECT_EQ(regiony.AddNewRecord(QString(50, u'x')) != 0, true);
}

// ---- flat types ----

TEST_F(PassportTest, AFlatTypeInUseIsNotRemoved)
{
    // Three types are set up: one unused, one named by a flat's record and one named by a dated
    // TypBytu row. Only the unused one may go.
    cTypyBytuKody typy;
    typy.setConnection(connection);
    typy.LoadData();
    const auto add = [&](const char* kod) {
        auto item = std::make_shared<cTypyBytuKodyItem>();
        item->setKod(QString::fromUtf8(kod));
        item->setPopis(QStringLiteral("popis"));
        EXPECT_TRUE(typy.SaveData(QString(), item));
        return item;
    };
    const auto volny = add("1+1");
    const auto pasport = add("2+1");
    const auto datovany = add("3+1");
    EXPECT_TRUE(Scalar(*connection, QStringLiteral("SELECT Poznamka FROM TypyBytuKody WHERE ID=%1").arg(volny->ID())).isNull());
    InsertDetail(*connection, QStringLiteral("PasportyByty"), ids.byt1, {{QStringLiteral("TypBytu"), pasport->ID()}});
    // The dated row ended on 1 January 2002, so a use that lies in the past blocks the removal
    // just as a current one does.
    Execute(*connection, QStringLiteral("INSERT INTO TypBytu (Pasport, Typ, PlatiOd, PlatiDo) VALUES (%1, %2, #1/1/2001#, #1/1/2002#)")
                             .arg(ids.byt2)
                             .arg(datovany->ID()));
    kvrtest::prompt().clear();
    EXPECT_FALSE(typy.Odstran(pasport->Key()));
    EXPECT_FALSE(typy.Odstran(datovany->Key()));
    EXPECT_EQ(kvrtest::prompt().texts().size(), 2);
    EXPECT_EQ(kvrtest::prompt().texts().first(), QStringLiteral("Tento typ bytu je použit v některém z pasportů! Nelze odstranit !"));
    EXPECT_TRUE(typy.Odstran(volny->Key()));
    // Two types remain in the table and in the loaded collection, so the refused removals changed
    // neither.
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Count(*) FROM TypyBytuKody")).toInt(), 2);
    EXPECT_EQ(typy.Count(), 2);
}

// ---- groups ----

namespace {

// The members are public because the case table's lambdas reach Index and skupiny through a
// SkupinyTest reference, which protected access would not allow from the derived test class.
class SkupinyTest : public PassportTest {
public:
    void SetUp() override
    {
        PassportTest::SetUp();
        dao = std::make_shared<cDAODBServices>();
        // The groups go through a DAO service opened on the same database file as the fixture's
        // connection. If it cannot be opened, the test ends here and does not run on without a
        // service.
        ASSERT_TRUE(dao->Init(connection->FileName()));
        skupiny.setDAODB(dao);
    }
    // Stands in for the dialog's opener: reading uses a fresh cSkupiny each time and so sees the
    // table as it is now, inserting goes through the fixture's code book. Both callbacks must be
    // set before LoadData, which fills the list.
    void Model(cSkupinyVyber& vyber)
    {
        vyber.Nacti = [this](cSkupinyVyber::Skupiny& out) {
            cSkupiny kniha;
            kniha.setDAODB(dao);
            if (!kniha.LoadData())
                return false;
            for (const auto& s : kniha)
                out.append({s->Nazev().toString(), s->ID().toInt()});
            return true;
        };
        vyber.Vloz = [this](const QString& nazev) { return skupiny.Pridej(nazev); };
        vyber.LoadData();
    }
    // Writes tick and text of an entry into one string, so a whole list can be compared at once
    // and a mismatch is readable.
    QStringList Entries(const cSkupinyVyber& vyber) const
    {
        QStringList out;
        for (const auto& p : vyber.Polozky())
            out << (p.Oznacena ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + p.Text;
        return out;
    }
    // The first entry with exactly this text, or -1. With a name held twice, the second entry is
    // not reachable this way.
    int Index(const cSkupinyVyber& vyber, const QString& text) const
    {
        for (int i = 0; i < vyber.Polozky().size(); ++i)
            if (vyber.Polozky().at(i).Text == text)
                return i;
        return -1;
    }
    // Loads a new cSkupiny, so the result shows what is in the table and not what the fixture's
    // object remembers.
    QStringList Stored()
    {
        QStringList out;
        cSkupiny kniha;
        kniha.setDAODB(dao);
        kniha.LoadData();
        for (const auto& s : kniha)
            out << s->Nazev().toString();
        return out;
    }

    std::shared_ptr<cDAODBServices> dao;
    cSkupiny skupiny;
};

} // namespace

// Names are neither trimmed nor checked for duplicates. The expected order shows the sorting: the
// leading blanks come first, and "alfa" stands before "Beta" regardless of case.
TEST_F(SkupinyTest, TheCodeBookStoresNamesAsTyped)
{
    EXPECT_NE(skupiny.Pridej(QStringLiteral("Beta")), 0);
    EXPECT_NE(skupiny.Pridej(QStringLiteral("alfa")), 0);
    EXPECT_NE(skupiny.Pridej(QStringLiteral("  Delta ")), 0);
    const int druha = skupiny.Pridej(QStringLiteral("Beta"));
    EXPECT_NE(druha, 0);
    EXPECT_EQ(Stored(), (QStringList{"  Delta ", "alfa", "Beta", "Beta"}));
    // Removal goes by identity, so of the two equal names just the second one disappears.
    EXPECT_TRUE(skupiny.Odstran(druha));
    EXPECT_EQ(Stored().size(), 3);
    kvrtest::prompt().clear();
    EXPECT_EQ(skupiny.Pridej(QString(51, u'x')), 0);
    EXPECT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_EQ(Stored().size(), 3);
}

// The group string cases: the code book Alfa, Beta (and Gama where named), the string the
// opener sets, what the clerk does, and what the dialog shows and returns.
TEST_F(SkupinyTest, TheGroupStringFollowsTheTicks)
{
    // One row of the table: the starting code book, the string set, the clerk's action and three
    // expected results. act may be null when setting the string is the whole case.
    struct Case {
        const char* name;
        QStringList codeBook;
        QString set;
        std::function<void(cSkupinyVyber&, SkupinyTest&)> act;
        QString text;            // the text afterwards
        QStringList entries;     // the list afterwards
        QStringList stored;      // the code book afterwards
    };
    // NastavOznaceni brings the ticks in line with the typed text and adds unknown names to the
    // code book.
    const auto ok = [](cSkupinyVyber& v, SkupinyTest&) { v.NastavOznaceni(true); };
    const QStringList ab{"Alfa", "Beta"};
    // Names are matched trimmed and regardless of case, and blank parts are skipped. The text
    // changes only when a tick does: it is then rebuilt from the ticked entries, so unticking Beta
    // turns "beta;ALFA ;  ; Gama" into "Alfa; Gama". This explains the two cases with "Alfa;
    // Delta": if Alfa was already ticked, Delta is reached and ticked; if not, ticking Alfa
    // rebuilds the text to "Alfa", and Delta enters the code book but stays unticked.
    const Case cases[] = {
        {"placeholders for unknown names, the text unchanged", ab, "beta;ALFA ;  ; Gama", nullptr, "beta;ALFA ;  ; Gama",
         {"[x] Alfa", "[x] Beta", "[x] Gama (není v seznamu skupin)"}, ab},
        {"OK without changes inserts nothing", ab, "beta;ALFA ;  ; Gama", ok, "beta;ALFA ;  ; Gama",
         {"[x] Alfa", "[x] Beta", "[x] Gama (není v seznamu skupin)"}, ab},
        {"clearing a tick rebuilds the text", ab, "beta;ALFA ;  ; Gama",
         [](cSkupinyVyber& v, SkupinyTest& t) { v.setOznacena(t.Index(v, "Beta"), false); }, "Alfa; Gama",
         {"[x] Alfa", "[ ] Beta", "[x] Gama (není v seznamu skupin)"}, ab},
        {"a name twice ticks one entry", {"Alfa", "Alfa", "Beta"}, "Alfa; alfa", nullptr, "Alfa; alfa",
         {"[x] Alfa", "[ ] Alfa", "[ ] Beta"}, {"Alfa", "Alfa", "Beta"}},
        {"a typed name goes into the code book", ab, "Alfa",
         [](cSkupinyVyber& v, SkupinyTest&) { v.setText("Alfa; Delta"); v.NastavOznaceni(true); }, "Alfa; Delta",
         {"[x] Alfa", "[ ] Beta", "[x] Delta"}, {"Alfa", "Beta", "Delta"}},
        {"a new tick rebuilds the text before later names", ab, "",
         [](cSkupinyVyber& v, SkupinyTest&) { v.setText("Alfa; Delta"); v.NastavOznaceni(true); }, "Alfa",
         {"[x] Alfa", "[ ] Beta", "[ ] Delta"}, {"Alfa", "Beta", "Delta"}},
        {"a name removed from the text keeps its tick", ab, "Alfa; Beta",
         [](cSkupinyVyber& v, SkupinyTest&) { v.setText("Alfa"); v.NastavOznaceni(true); }, "Alfa",
         {"[x] Alfa", "[x] Beta"}, ab},
        {"ticking a named group brings every tick back", {"Alfa", "Beta", "Gama"}, "Alfa; Beta",
         [](cSkupinyVyber& v, SkupinyTest&) { v.setText("Alfa; Gama"); v.NastavOznaceni(true); }, "Alfa; Beta; Gama",
         {"[x] Alfa", "[x] Beta", "[x] Gama"}, {"Alfa", "Beta", "Gama"}},
        {"apostrophes reach the table", ab, "",
         [](cSkupinyVyber& v, SkupinyTest&) { v.setText("Dvůr 'A'"); v.NastavOznaceni(true); }, "Dvůr 'A'",
         {"[ ] Alfa", "[ ] Beta", "[x] Dvůr 'A'"}, {"Alfa", "Beta", "Dvůr 'A'"}},
        {"an empty string adds nothing", ab, "", ok, "", {"[ ] Alfa", "[ ] Beta"}, ab},
        {"the code book changed elsewhere", ab, "Alfa; Beta",
         [](cSkupinyVyber& v, SkupinyTest& t) {
             t.skupiny.Pridej("Delta");
             // Cislo has to be read from the list before Obnov, which reloads it. Beta was ticked,
             // so it stays as a placeholder and the text keeps it, while the new Delta appears
             // unticked.
             t.skupiny.Odstran(v.Polozky().at(t.Index(v, "Beta")).Cislo);
             v.Obnov();
         },
         "Alfa; Beta", {"[x] Alfa", "[x] Beta (není v seznamu skupin)", "[ ] Delta"}, {"Alfa", "Delta"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so each starts by emptying the table and filling in its
        // own code book.
        PassportTest::connection->Execute(QStringLiteral("DELETE FROM Skupiny"));
        for (const QString& nazev : c.codeBook)
            skupiny.Pridej(nazev);
        cSkupinyVyber vyber;
        Model(vyber);
        // Set after Model has loaded the list, so the names can be matched against the entries.
        vyber.setSkupiny(c.set);
        if (c.act)
            c.act(vyber, *this);
        EXPECT_EQ(vyber.Text(), c.text);
        EXPECT_EQ(Entries(vyber), c.entries);
        // Read from the table, so a case that should insert nothing is caught if it does, even
        // when the dialog looks right.
        EXPECT_EQ(Stored(), c.stored);
    }
}
