// The flat and space cards on the tree's data file: "Byt 1" and "Prostor 2" get detail rows,
// value templates with table and plain values, the building "Dům Lipová 1" a detail row, and
// the code book two flat types. History windows stand in as scripted windows registered here.
#include "KVR/app/frmMain.h"
#include "KVR/passports/IPasportHistorie.h"
#include "KVR/passports/cPasportDomuSluzby.h"
#include "KVR/passports/cUnitRecordWindow.h"
#include "KVR/passports/frmMajetkovaSkupinaDlg.h"
#include "KVR/passports/frmPasportBytu.h"
#include "KVR/passports/frmPasportProstor.h"
#include "KVR/passports/modPasportKarty.h"
#include "KVR/rent/modRent.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IPasportDomuEvidence.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/testsupport/PasportTreeFixture.h"
#include "KVR/testsupport/ScriptedRevize.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/passports/LOCAL_MENU_ITEMS.h"
#include "KVRZaklad/passports/cPasportValue.h"
#include "KVRZaklad/persons/cNajemce.h"
#include "KVRZaklad/units/cMajetkovaSkupina.h"
#include "KVRZaklad/units/cMistnosti.h"
#include "KVRZaklad/units/cMistnostiItem.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/testsupport/TestHome.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include "platform/core/guid/modGUID.h"

namespace pasporttest {

namespace {

using kvrtest::kNotAvailable;

// One row of a value tree. parent names the key of a row that stands earlier in the same array, or
// is null for a top-level group; type decides which column of PasportyHodnoty takes value. The
// "PLOCHA" row of the flat, for instance, hangs under "TECHNIKA" and puts 3.5 into the column for
// doubles.
struct JednotkaTemplate {
    const char* parent;
    const char* key;
    const char* nazev;
    int type;
    // A null pointer is stored as Null, which leaves the entry question without a unit: "Popis:"
    // against "Plocha výlohy [m2]:".
    const char* rozmer;
    QVariant value;
};

// A history window as a script: records what it is handed, in order, and loads as told.
class ScriptedHistorie : public QWidget, public IPasportHistorie, public IPasportDomuEvidence {
public:
    // Static because the card creates its windows itself through the command registry, so a test
    // holds no pointer to them. All scripted windows write into this one list, whichever row
    // opened them, and a test clears it before each step whose calls it compares as a whole.
    static inline QStringList calls;
    // The answer of every scripted LoadData until it is changed. SetUp puts it back to true, so a
    // test that ends with false does not affect the next one.
    static inline bool loads = true;
    // The collection last handed over, the same object the card works with and not a copy.
    // Changing it from a test therefore plays the part of the clerk working in the history window.
    // Being a shared pointer, it also keeps the collection alive after the card is closed.
    static inline std::shared_ptr<cNajemce> najemce;
    static inline std::shared_ptr<cMistnosti> mistnosti;
    static inline std::shared_ptr<cMajetkovaSkupina> skupiny;

    void setMultiFormID(const QString& value) override { calls << "MultiFormID=" + value; }
    void setNajemce(std::shared_ptr<cNajemce> value) override
    {
        calls << "Najemce";
        najemce = value;
    }
    void setKategorie(std::shared_ptr<cKategorie>) override { calls << "Kategorie"; }
    void setNajemne(std::shared_ptr<cNajemne>) override { calls << "Najemne"; }
    void setNajemZakladni(std::shared_ptr<cNajemZakladni>) override { calls << "NajemZakladni"; }
    void setPocetObyvatel(std::shared_ptr<cPocetObyvatel>) override { calls << "PocetObyvatel"; }
    void setMistnosti(std::shared_ptr<cMistnosti> value) override
    {
        // A null collection leaves its own mark, so an expected "Mistnosti" proves that the rooms
        // really came and not just that the setter was called.
        calls << (value ? "Mistnosti" : "Mistnosti=0");
        mistnosti = value;
    }
    void setVztahNajemce(std::shared_ptr<cVztahNajemceKBytu>) override { calls << "VztahNajemce"; }
    void setSkupiny(std::shared_ptr<cMajetkovaSkupina> value) override
    {
        calls << "Skupiny";
        skupiny = value;
    }
    void setCisloObjektu(const QString& value) override { calls << "CisloObjektu=" + value; }
    void setCisloDomu(const QString& value) override { calls << "CisloDomu=" + value; }
    void setPasportCaption(const QString& value) override { calls << "PasportCaption=" + value; }
    void setPasportNebyt(bool value) override { calls << QStringLiteral("PasportNebyt=%1").arg(value); }
    void setPasportID(qint32 value) override { calls << QStringLiteral("PasportID=%1").arg(value); }
    void setUrceniMeridla(qint32 value) override { calls << QStringLiteral("UrceniMeridla=%1").arg(value); }
    // The call is recorded before the result is returned, so a refused load still ends the list
    // with "LoadData", as the space's meters show.
    bool LoadData() override
    {
        calls << "LoadData";
        return loads;
    }

protected:
    // setWindowTitle is not virtual, so the title is caught through the event Qt sends from inside
    // that call. The event arrives at once, not through the queue, and so "Caption=" lands in
    // calls at its true place between the setters.
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::WindowTitleChange)
            calls << "Caption=" + windowTitle();
        QWidget::changeEvent(event);
    }
};

} // namespace

class PasportJednotky : public PasportTree {
protected:
    void SetUp() override
    {
        // The base goes first: the database, the window and the id map used below are its own, and
        // the inserts hang detail rows on passports that must already exist in the tree.
        PasportTree::SetUp();
        ScriptedHistorie::calls.clear();
        ScriptedHistorie::loads = true;
        // "3+1" goes in before "2+1", yet the card lists "2+1" at index 0 and "3+1" at index 1.
        // The tests that choose by index thus notice a list that falls back to the order of
        // insertion.
        ASSERT_TRUE(execute("INSERT INTO TypyBytuKody (Kod, Popis) VALUES ('3+1', 'Tři pokoje')"));
        ASSERT_TRUE(execute("INSERT INTO TypyBytuKody (Kod, Popis) VALUES ('2+1', 'Dva pokoje')"));
        typ21 = scalar("SELECT ID FROM TypyBytuKody WHERE Kod='2+1'").toInt();
        typ31 = scalar("SELECT ID FROM TypyBytuKody WHERE Kod='3+1'").toInt();
        // The building's own name "Lipová 1" differs from its tree caption "Dům Lipová 1", which
        // lets the devices test tell the two apart. The house number 5 comes back in the property
        // groups as "005".
        ASSERT_TRUE(db->Execute("INSERT INTO PasportyDum (Nazev, [Group], CisloDomu) VALUES ('Lipová 1', FALSE, '5')"));
        ASSERT_TRUE(db->Execute("UPDATE Pasporty SET PasportSource=? WHERE ID=?",
                                {scalar("SELECT Max(ID) FROM PasportyDum"), id["Dům Lipová 1"]}));
        // The four areas all differ, so a value read into the wrong box shows: 55.5, 50.25, 40 and
        // 45 must appear in txtPlocha0 to txtPlocha3 in this order. FormaBytu 2 is the second
        // entry of its list, since the stored number is the index plus one.
        ASSERT_TRUE(db->Execute("INSERT INTO PasportyByty (Nazev, Cislo, CisloBytu, VelikostBytu, FormaBytu, TypBytu, "
                                "Celkova_plocha, Podlahova_plocha, Zapocitatelna_tuv, Zapocitatelna_teplo, PocetMistnosti, "
                                "VariabilniSymbol) VALUES ('Byt 1', 11, '7', '2+1', 2, ?, 55.5, 50.25, 40, 45, 3, '1007')",
                                {typ21}));
        bytRow = scalar("SELECT Max(ID) FROM PasportyByty").toInt();
        // PasportSource is the link from the tree's passport to its detail row. "Byt 3" gets none
        // here, and the first test relies on that when it expects its card not to open.
        ASSERT_TRUE(db->Execute("UPDATE Pasporty SET PasportSource=? WHERE ID=?", {bytRow, id["Byt 1"]}));
        // The symbol 2012 belongs to this space from the start; the symbol test types it into the
        // flat to provoke the question about a shared symbol.
        ASSERT_TRUE(db->Execute("INSERT INTO PasportyProstory (Nazev, Cislo, CisloProstoru, Celkova_plocha, "
                                "Podlahova_plocha, Zapocitatelna_tuv, Zapocitatelna_teplo, PocetMistnosti, VariabilniSymbol) "
                                "VALUES ('Dílna', 5, '12', 30, 28, 0, 28, 2, '2012')"));
        prostorRow = scalar("SELECT Max(ID) FROM PasportyProstory").toInt();
        ASSERT_TRUE(db->Execute("UPDATE Pasporty SET PasportSource=? WHERE ID=?", {prostorRow, id["Prostor 2"]}));
        // The order of rows matters twice. A group must stand before its children, because
        // insertTemplates finds the parent among rows already written, and the position becomes
        // Poradi, so "Nájem" is the first group and the one the card shows on opening.
        const JednotkaTemplate byt[] = {
            {nullptr, "NAJEM", "Nájem", kvrGroup, nullptr, {}},
            {"NAJEM", "NAJEMCE", "Nájemce", kvrTable, nullptr, {}},
            {"NAJEM", "KATEGORIE", "Kategorie", kvrTable, nullptr, {}},
            {"NAJEM", "OBYVATELE", "Obyvatelé", kvrTable, nullptr, {}},
            {"NAJEM", "ZAKLADNINAJEM", "Základní nájemné", kvrTable, nullptr, {}},
            {"NAJEM", "MAJETKOVASKUPINA", "Majetková skupina", kvrTable, nullptr, {}},
            {"NAJEM", "PREDPIS", "Předpis", kvrTable, nullptr, {}},
            {nullptr, "TECHNIKA", "Technika", kvrGroup, nullptr, {}},
            {"TECHNIKA", "PARKOVANI", "Parkování", kvrTable, nullptr, {}},
            {"TECHNIKA", "BID12000", "Koupelna", kvrTable, nullptr, {}},
            {"TECHNIKA", "BID14000", "Místnosti", kvrTable, nullptr, {}},
            {"TECHNIKA", "VODA_STUDENA", "Studená voda", kvrTable, nullptr, {}},
            {"TECHNIKA", "POCET", "Počet oken", kvrLong, "ks", 4},
            {"TECHNIKA", "PLOCHA", "Plocha balkonu", kvrDouble, "m2", 3.5},
            {"TECHNIKA", "VYTAH", "Výtah", kvrBoolean, nullptr, 0},
            {"TECHNIKA", "POPIS", "Popis", kvrString, nullptr, QStringLiteral("Rohový")},
        };
        // Several keys repeat those of the flat but need not behave alike: "KATEGORIE" opens a
        // window on the flat and does nothing on the space. Rooms and persons have keys of their
        // own here, "MISTNOSTI" and "OSOBY", where the flat uses "BID14000" and "OBYVATELE".
        const JednotkaTemplate prostor[] = {
            {nullptr, "PROSTOR", "Prostor", kvrGroup, nullptr, {}},
            {"PROSTOR", "NAJEMCE", "Nájemce", kvrTable, nullptr, {}},
            {"PROSTOR", "OSOBY", "Počet osob", kvrTable, nullptr, {}},
            {"PROSTOR", "KATEGORIE", "Kategorie", kvrTable, nullptr, {}},
            {"PROSTOR", "MISTNOSTI", "Místnosti", kvrTable, nullptr, {}},
            {"PROSTOR", "MAJETKOVASKUPINA", "Majetková skupina", kvrTable, nullptr, {}},
            {"PROSTOR", "PLOCHA", "Plocha výlohy", kvrDouble, "m2", 2.0},
            {"PROSTOR", "VODA_TEPLA", "Teplá voda", kvrTable, nullptr, {}},
        };
        // This must come before any card is opened, since the card's tenant collection identifies
        // its records by that key when it saves or deletes them.
        giveGuids("Najemce");
        // TypPasportu is 2 for the flat's templates and 3 for the space's. The first argument and
        // the passport have to agree, because templates belong to a type while values belong to
        // one passport.
        insertTemplates(2, id["Byt 1"], byt, std::size(byt));
        insertTemplates(3, id["Prostor 2"], prostor, std::size(prostor));
        // Whatever the preparation may have shown or queued is dropped, so shown() in a test
        // begins with the test's own messages.
        kvrtest::prompt().clear();
    }

    void TearDown() override
    {
        // The hook is shared by the whole process and its function keeps the scripted collection
        // of one test alive. Left in place, it would feed those devices to cards opened by later
        // tests.
        cPasportDomuSluzby::Revize() = nullptr;
        // The statics outlive the fixture. Without these resets a collection over the old database
        // would survive into the next test, where openTenantsOfByt1 could take it for one handed
        // over by the new card. They are released before the base is torn down.
        ScriptedHistorie::najemce.reset();
        ScriptedHistorie::mistnosti.reset();
        ScriptedHistorie::skupiny.reset();
        PasportTree::TearDown();
    }

    // Rows written by SQL get the RowGUID the entities read them by.
    void giveGuids(const char* table)
    {
        const auto rs = db->OpenRecordset(QStringLiteral("SELECT ID FROM %1 WHERE RowGUID Is Null").arg(QLatin1String(table)), 4);
        // The IDs are gathered first and the rows updated afterwards, because each update takes a
        // row out of the very condition the recordset was opened with.
        QList<int> ids;
        for (; rs && !rs->isEOF(); rs->MoveNext())
            ids << rs->value(0).toInt();
        // Every row gets a GUID generated for it alone. The table name has to be put into the
        // text, as SQL binds only values; the GUID and the ID are bound.
        for (int row : ids)
            ASSERT_TRUE(db->Execute(QStringLiteral("UPDATE %1 SET RowGUID=? WHERE ID=?").arg(QLatin1String(table)),
                                    {NewGuidString(), row}))
                << db->ErrorDescription().toStdString();
    }

    // Writes each array row twice: as a template of the passport type and as a value of the given
    // passport. The two tables form parallel trees with IDs of their own. All earlier templates of
    // the type are deleted first, so the card shows just the rows of the array.
    void insertTemplates(int typ, int pasport, const JednotkaTemplate* templates, size_t count)
    {
        ASSERT_TRUE(execute(QStringLiteral("DELETE FROM PasportyPolozky WHERE TypPasportu=%1").arg(typ)));
        // Key to row ID, one map for each table, filled as the rows are written. A parent ID from
        // the template table would point at a wrong row among the values, hence two maps.
        QHash<QString, QVariant> groupTemplate, groupValue;
        for (size_t i = 0; i < count; ++i) {
            const JednotkaTemplate& t = templates[i];
            const QString key = QString::fromLatin1(t.key);
            // A parent key not yet in the map yields an invalid QVariant, which is stored as Null
            // and makes the row top-level without any error.
            const QVariant parent = t.parent ? groupTemplate.value(QString::fromLatin1(t.parent)) : QVariant();
            // Child carries True for groups and False for value rows. Poradi is i + 1, so the
            // first array row gets 1.
            ASSERT_TRUE(db->Execute("INSERT INTO PasportyPolozky (TypPasportu, Parent, Child, Nazev, [Key], ValueType, Rozmer, "
                                    "Poradi, Show) VALUES (?, ?, ?, ?, ?, ?, ?, ?, TRUE)",
                                    {typ, parent, t.type == kvrGroup, QString::fromUtf8(t.nazev), key, t.type,
                                     t.rozmer ? QVariant(QString::fromUtf8(t.rozmer)) : QVariant(), int(i) + 1}));
            groupTemplate[key] = scalar("SELECT Max(ID) FROM PasportyPolozky");
            // This object serves only to turn the type into a column name. A kvrLong value goes to
            // ValueLong, for instance, and a kvrString value to ValueString, the columns the
            // generic entry test reads back.
            cPasportValue typed;
            typed.setValueTyp(VarType_Const(t.type));
            const QVariant group = t.parent ? groupValue.value(QString::fromLatin1(t.parent)) : QVariant();
            ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO PasportyHodnoty (PasportID, GroupID, ValueName, ValueType, %1) "
                                                   "VALUES (?, ?, ?, ?, ?)").arg(typed.FieldName()),
                                    {pasport, group, key, t.type, t.value}));
            groupValue[key] = scalar("SELECT Max(ID) FROM PasportyHodnoty");
        }
    }

    // Opens the card the way the program does and returns it, or null when it did not open, so
    // callers assert the result before using it. The caption decides the kind: "Byt 1" begins with
    // "Byt" and takes the flat's path, "Prostor 2" the other one. It must also be a key of the id
    // map. domu is the building's passport ID; with 0 the card has no house.
    frmPasportJednotky* openCard(const char* caption, int domu = 0)
    {
        const int pasport = id[QString::fromUtf8(caption)];
        const bool byt = QString::fromUtf8(caption).startsWith("Byt");
        const bool opened = byt ? modPasportKarty::OtevriPasportBytu(*window, pasport, QString::fromUtf8(caption), domu)
                                : modPasportKarty::OtevriPasportProstoru(*window, pasport, QString::fromUtf8(caption), domu);
        if (!opened)
            return nullptr;
        // Focus events reach only an active window, and the card reacts to focus. EXPECT is used
        // for the wait because the fatal ASSERT macros cannot stand in a function that returns a
        // value.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // The card is looked up under its window key, the kind followed by the passport ID. The
        // cast gives null if something other than a unit card is registered there.
        return qobject_cast<frmPasportJednotky*>(
            window->MultiForms().Item(QStringLiteral("%1%2").arg(byt ? "PASBYT" : "PASPROSTOR").arg(pasport)));
    }
    // A new room "m" of the area (total and floor) and use, neither held nor stored.
    static std::shared_ptr<cMistnostiItem> newRoom(const cMistnosti& mistnosti, float plocha, int pouziti)
    {
        // The item comes from the collection it will be saved into, but joins it only when the
        // caller passes it to SaveData or UlozMistnost.
        auto item = mistnosti.CreateItem();
        item->setPopis(QStringLiteral("m"));
        item->setCelkova_plocha(plocha);
        item->setPodlahova_plocha(plocha);
        item->setPouziti(pouziti);
        return item;
    }
    // Byt 1's card opened from the unfolded tree, with its tenants' window over the card's one
    // tenancy; null when either is missing.
    frmPasportJednotky* openTenantsOfByt1(int domu = 0)
    {
        // The window has to be registered before the tenant row is activated, for that is when the
        // card asks the registry for it.
        registerHistorie(cmd::frmNajemce);
        openTree();
        // Unfolded from the top down, house and then floor, so that the flat's node is there when
        // a test reads its text after a change of tenant.
        node(QStringLiteral("ID%1").arg(id["Dům Lipová 1"]))->setExpanded(true);
        node(QStringLiteral("ID%1").arg(id["1. patro"]))->setExpanded(true);
        auto* card = openCard("Byt 1", domu);
        if (!card)
            return nullptr;
        // Activating the row creates the scripted window and hands it the card's tenants, which
        // the static najemce then holds for the test.
        activate(card, "NAJEMCE");
        return ScriptedHistorie::najemce && ScriptedHistorie::najemce->Count() == 1 ? card : nullptr;
    }
    // Finds a control by its object name and type together. A name that exists with another type
    // gives null just as an unknown name does.
    template <class T>
    T* part(QWidget* card, const char* name)
    {
        return card->findChild<T*>(name);
    }
    // ucTextBox is tried first because it is read through Text(); any other name must belong to a
    // QLineEdit, which is dereferenced without a check.
    QString text(QWidget* card, const char* name)
    {
        if (auto* box = part<ucTextBox>(card, name))
            return box->Text();
        return part<QLineEdit>(card, name)->text();
    }
    // Making a group current is what fills the value list, so rows outside the group shown at
    // opening are reached only after this call. The caption must match exactly; when nothing
    // matches, the null item clears the selection.
    void showGroup(QWidget* card, const QString& caption)
    {
        auto* groups = part<QTreeWidget>(card, "tvwSkupiny");
        groups->setCurrentItem(groups->findItems(caption, Qt::MatchExactly).value(0));
    }
    QTreeWidgetItem* row(QWidget* card, const QString& key) { return valueRow(card, key); }
    void activate(QWidget* card, const QString& key) { activateRow(card, key); }
    // The registry is one for the process. The name is noted in registered next to the
    // registration, as in the other tests that register windows. The factory makes a new window
    // without a parent for each opening, and the caller takes it over.
    void registerHistorie(cCommandName name)
    {
        registered << name;
        cCommandRegistry::instance().Register(name, [](IMainWindow&) { return new ScriptedHistorie; });
    }
    // Reads the stored column afresh, past the card, so a test can tell what was written from what
    // the boxes merely show.
    QVariant bytColumn(const char* column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM PasportyByty WHERE ID=%2").arg(QLatin1String(column)).arg(bytRow));
    }

    int typ21 = 0;
    int typ31 = 0;
    // The ID of the detail row in PasportyByty. It is not id["Byt 1"], which is the passport's ID
    // in Pasporty; window keys and values use the latter.
    int bytRow = 0;
    int prostorRow = 0;
};

TEST_F(PasportJednotky, FlatCardOpensFromTheTreeWithEveryField)
{
    openTree();
    tree()->setCurrentItem(node(QStringLiteral("ID%1").arg(id["Dům Lipová 1"])));
    node(QStringLiteral("ID%1").arg(id["Dům Lipová 1"]))->setExpanded(true);
    node(QStringLiteral("ID%1").arg(id["1. patro"]))->setExpanded(true);
    // OPEN acts on the current node, so the flat must be selected last.
    tree()->setCurrentItem(node(QStringLiteral("ID%1").arg(id["Byt 1"])));
    auto* w = dynamic_cast<MainFormChild*>(window->ActiveChild());
    ASSERT_EQ(w->MainFormAction("OPEN"), MainFormChild::Handled);
    auto* card = qobject_cast<frmPasportBytu*>(window->ActiveChild());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->MultiFormID(), QStringLiteral("PASBYT%1").arg(id["Byt 1"]));
    EXPECT_EQ(text(card, "txtNazev"), "Byt 1");
    EXPECT_EQ(text(card, "txtCislo"), "11");
    EXPECT_EQ(text(card, "txtCisloBytu"), "7");
    EXPECT_EQ(text(card, "txtNajemce"), "Novák Jan");
    EXPECT_FALSE(part<QLineEdit>(card, "txtNajemce")->font().italic());
    // The combo joins code and description with three spaces, while TypBytu holds the ID of the
    // code book row.
    EXPECT_EQ(part<QComboBox>(card, "cboTypBytu")->currentText(), "2+1   Dva pokoje");
    EXPECT_EQ(part<QComboBox>(card, "cboTypBytu")->count(), 2);
    EXPECT_EQ(part<QComboBox>(card, "cboVelikostBytu")->currentText(), "2+1");
    EXPECT_EQ(part<QComboBox>(card, "cboFormaBytu")->currentText(), "rozdělený");
    // The sizes of the whole file come on the first focus, the typed size kept.
    auto* velikost = part<QComboBox>(card, "cboVelikostBytu");
    // The text "2+1" is already displayed although the list is empty: the size is free text, and
    // its suggestions are read only when they are needed.
    EXPECT_EQ(velikost->count(), 0);
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The line edit inside the combo is what takes the focus. processEvents lets the card finish
    // the work it starts on that focus.
    velikost->lineEdit()->setFocus();
    QApplication::processEvents();
    EXPECT_GE(velikost->findText("2+1"), 0);
    EXPECT_EQ(velikost->currentText(), "2+1");
    // Areas are shown with a decimal comma and two places, so the stored 55.5 reads "55,50" and 40
    // reads "40,00".
    EXPECT_EQ(text(card, "txtPlocha0"), "55,50");
    EXPECT_EQ(text(card, "txtPlocha1"), "50,25");
    EXPECT_EQ(text(card, "txtPlocha2"), "40,00");
    EXPECT_EQ(text(card, "txtPlocha3"), "45,00");
    EXPECT_EQ(text(card, "txtPocetMistnosti"), "3");
    EXPECT_EQ(text(card, "txtVarSymbol"), "1007");
    // Neither loading the boxes nor filling the sizes list counts as an edit. If either did,
    // closing an untouched card would ask about saving.
    EXPECT_FALSE(card->Changed());
    // The first group is shown; the devices' node comes last.
    auto* groups = part<QTreeWidget>(card, "tvwSkupiny");
    EXPECT_EQ(groups->currentItem()->text(0), "Nájem");
    // This group is in no template written by the fixture; the card adds it itself behind the
    // groups of the passport.
    EXPECT_EQ(groups->topLevelItem(groups->topLevelItemCount() - 1)->text(0), "Technická zařízení");
    EXPECT_TRUE(row(card, "NAJEMCE")->text(1).startsWith("Novák Jan"));
    EXPECT_TRUE(window->ToolButton("SAVE")->isEnabled());
    EXPECT_FALSE(window->ToolButton("PREVIEW")->isEnabled()) << "the card prints nothing through the toolbar";
    EXPECT_FALSE(window->ToolButton("PRINT")->isEnabled());
    // A second opening brings the card forward; closing it unchanged asks nothing.
    EXPECT_TRUE(modPasportKarty::OtevriPasportBytu(*window, id["Byt 1"], "jinak", 0));
    EXPECT_EQ(window->MultiForms().FormsOfKind("PASBYT").size(), 1);
    // The card sits inside an MDI subwindow, and closing that parent is what a user does. The card
    // pointer is not used after this.
    card->parentWidget()->close();
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_FALSE(window->MultiForms().Contains(QStringLiteral("PASBYT%1").arg(id["Byt 1"])));
    // A unit without its record yields no card.
    EXPECT_FALSE(modPasportKarty::OtevriPasportBytu(*window, id["Byt 3"], "Byt 3", 0));
    EXPECT_EQ(shown().last(), "Nelze načíst pasport bytu !");
    EXPECT_FALSE(modPasportKarty::OtevriPasportBytu(*window, id["Garáž"], "", 0));
}

TEST_F(PasportJednotky, FlatCardSavesEveryFieldAndRenamesTheTreeNode)
{
    openTree();
    node(QStringLiteral("ID%1").arg(id["Dům Lipová 1"]))->setExpanded(true);
    node(QStringLiteral("ID%1").arg(id["1. patro"]))->setExpanded(true);
    auto* card = openCard("Byt 1");
    ASSERT_TRUE(card);
    part<QLineEdit>(card, "txtNazev")->setText("Byt 1A");
    part<QLineEdit>(card, "txtCislo")->setText("");
    part<QLineEdit>(card, "txtCisloBytu")->setText("8");
    // The position in the list and the stored value are unrelated here: index 1 is saved as typ31,
    // the ID of the code book row.
    part<QComboBox>(card, "cboTypBytu")->setCurrentIndex(1);   // "3+1" sorts after "2+1"
    part<QComboBox>(card, "cboVelikostBytu")->setEditText("3+1");
    // Index 0 is stored as FormaBytu 1, the reverse of the plus-one rule by which a stored 2 was
    // shown as the second entry.
    part<QComboBox>(card, "cboFormaBytu")->setCurrentIndex(0);
    part<ucTextBox>(card, "txtPlocha0")->setText("60,5");
    part<ucTextBox>(card, "txtPlocha1")->setText("");
    part<ucTextBox>(card, "txtPocetMistnosti")->setText("4");
    part<ucTextBox>(card, "txtVarSymbol")->setText("2008");
    EXPECT_TRUE(card->Changed());
    // Saves through the main window's menu, which passes the command to the active card; the other
    // tests call SaveData directly.
    window->RunMenuCommand(QStringLiteral("mnuSpravaSave"));
    EXPECT_FALSE(card->Changed());
    EXPECT_EQ(bytColumn("Nazev").toString(), "Byt 1A");
    EXPECT_EQ(bytColumn("Cislo").toInt(), 0);
    EXPECT_EQ(bytColumn("CisloBytu").toString(), "8");
    EXPECT_EQ(bytColumn("TypBytu").toInt(), typ31);
    EXPECT_EQ(bytColumn("VelikostBytu").toString(), "3+1");
    EXPECT_EQ(bytColumn("FormaBytu").toInt(), 1);
    EXPECT_FLOAT_EQ(bytColumn("Celkova_plocha").toFloat(), 60.5f);
    EXPECT_FLOAT_EQ(bytColumn("Podlahova_plocha").toFloat(), 0.0f);
    EXPECT_FLOAT_EQ(bytColumn("PocetMistnosti").toFloat(), 4.0f);
    EXPECT_EQ(bytColumn("VariabilniSymbol").toString(), "2008");
    // The name is stored in two places, the detail row and the passport's Caption. The second is
    // what the tree builds its text from.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Caption FROM Pasporty WHERE ID=%1").arg(id["Byt 1"])).toString(), "Byt 1A");
    EXPECT_TRUE(node(QStringLiteral("ID%1").arg(id["Byt 1"]))->text(0).startsWith("Byt 1A (Novák Jan"));
    // The title keeps the caption the card was opened with, even though the name and the tree have
    // changed.
    EXPECT_EQ(card->windowTitle(), "Byt 1");
    // Saving an unchanged card writes nothing; the key still answers.
    EXPECT_FALSE(card->SaveData());
    EXPECT_EQ(card->MainFormAction("SAVE"), MainFormChild::Handled);
    // Action names are compared with their case: "SAVE" is taken, "save" is left to others.
    EXPECT_EQ(card->MainFormAction("save"), MainFormChild::NotHandled);
    EXPECT_EQ(card->MainFormAction("PRINT"), MainFormChild::NotHandled);
}

// The flat given the symbol of the space: the card names the space and keeps the symbol only
// when the clerk says so.
TEST_F(PasportJednotky, ASymbolAnotherUnitCarriesIsSavedOnlyWhenTheClerkKeepsIt)
{
    auto* card = openCard("Byt 1");
    ASSERT_TRUE(card);
    part<ucTextBox>(card, "txtVarSymbol")->setText("2012");
    // Answers are queued before the action, because the question comes up and must be answered
    // while SaveData is still running.
    kvrtest::prompt().answer(prompt::Answer::No);
    // SaveData returns false when the clerk refuses, when writing fails and when there is nothing
    // to write. Changed() separates the cases: it stays true after a refusal or a failure and is
    // false on an untouched card.
    EXPECT_FALSE(card->SaveData());
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().front().startsWith("Variabilní symbol 2012 nese již Prostor 2 / ")) << shown().front().toStdString();
    EXPECT_TRUE(shown().front().endsWith("Ponechat symbol i u této jednotky?"));
    EXPECT_TRUE(card->Changed());
    // A refusal leaves the file with the old symbol and the box with the typed one, so the clerk
    // can correct it without typing it again.
    EXPECT_EQ(bytColumn("VariabilniSymbol").toString(), "1007");
    EXPECT_EQ(text(card, "txtVarSymbol"), "2012");

    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    EXPECT_TRUE(card->SaveData());
    EXPECT_EQ(bytColumn("VariabilniSymbol").toString(), "2012");
    // Kept once, it is not asked again at the next save; a symbol of its own is not asked at all.
    kvrtest::prompt().clear();
    // Some other field has to change, since an unchanged card is not written at all and the save
    // would say nothing about the symbol.
    part<QLineEdit>(card, "txtCisloBytu")->setText("9");
    EXPECT_TRUE(card->SaveData());
    part<ucTextBox>(card, "txtVarSymbol")->setText("3003");
    EXPECT_TRUE(card->SaveData());
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(bytColumn("VariabilniSymbol").toString(), "3003");
}

TEST_F(PasportJednotky, FlatFormOutsideTheListIsKeptAndATypeMissingInTheCodeBookIsNone)
{
    // Two values no list knows, written past the card. Both leave their combo without a selection,
    // yet they are saved differently: the form keeps its 7, the type becomes 0.
    ASSERT_TRUE(db->Execute("UPDATE PasportyByty SET FormaBytu=7, TypBytu=999 WHERE ID=?", {bytRow}));
    auto* card = openCard("Byt 1");
    ASSERT_TRUE(card);
    EXPECT_EQ(part<QComboBox>(card, "cboFormaBytu")->currentIndex(), -1);
    EXPECT_EQ(part<QComboBox>(card, "cboTypBytu")->currentIndex(), -1);
    part<QLineEdit>(card, "txtCisloBytu")->setText("9");
    EXPECT_TRUE(card->SaveData());
    EXPECT_EQ(bytColumn("FormaBytu").toInt(), 7);
    EXPECT_EQ(bytColumn("TypBytu").toInt(), 0);
    // "..." brings the stored type back.
    ASSERT_TRUE(db->Execute("UPDATE PasportyByty SET TypBytu=? WHERE ID=?", {typ31, bytRow}));
    // The row was changed by SQL behind the open card, so the card has to read it again before the
    // button can bring back the stored type.
    card->ReadData();
    part<QComboBox>(card, "cboTypBytu")->setCurrentIndex(0);
    part<QPushButton>(card, "cmdTypBytu")->click();
    EXPECT_EQ(part<QComboBox>(card, "cboTypBytu")->currentText(), "3+1   Tři pokoje");
}

TEST_F(PasportJednotky, ClosingAChangedCardAsksWithThreeAnswers)
{
    auto* card = openCard("Prostor 2");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->windowTitle(), "Prostor 2");
    EXPECT_EQ(text(card, "txtNazev"), "Dílna");
    EXPECT_EQ(text(card, "txtCislo"), "5");
    EXPECT_EQ(text(card, "txtCisloProstoru"), "12");
    EXPECT_EQ(text(card, "txtPlocha1"), "28,00");
    EXPECT_FALSE(card->Changed());
    part<ucTextBox>(card, "txtCisloProstoru")->setText("14");
    // Cancel must keep the card open with its edit, for the second closing, answered with Yes, is
    // the one that writes "14".
    kvrtest::prompt().answer(prompt::Answer::Cancel);
    card->parentWidget()->close();
    EXPECT_EQ(kvrtest::prompt().shown().back().title, "Pasport nebytového prostoru");
    EXPECT_EQ(shown(), QStringList{"Uložit změněné hodnoty v pasportu ?"});
    ASSERT_TRUE(window->MultiForms().Contains(QStringLiteral("PASPROSTOR%1").arg(id["Prostor 2"])));
    kvrtest::prompt().answer(prompt::Answer::Yes);
    card->parentWidget()->close();
    EXPECT_FALSE(window->MultiForms().Contains(QStringLiteral("PASPROSTOR%1").arg(id["Prostor 2"])));
    EXPECT_EQ(scalar(QStringLiteral("SELECT CisloProstoru FROM PasportyProstory WHERE ID=%1").arg(prostorRow)).toString(), "14");
    // The earlier card is gone with its window, so the pointer is taken anew from a fresh opening,
    // and again after the next closing.
    card = openCard("Prostor 2");
    part<ucTextBox>(card, "txtCisloProstoru")->setText("15");
    part<ucTextBox>(card, "txtCislo")->setText("");
    // After No neither edit is stored: the number of the space remains "14" and not "15".
    kvrtest::prompt().answer(prompt::Answer::No);
    card->parentWidget()->close();
    EXPECT_EQ(scalar(QStringLiteral("SELECT CisloProstoru FROM PasportyProstory WHERE ID=%1").arg(prostorRow)).toString(), "14");
    // The empty number is saved as 0.
    card = openCard("Prostor 2");
    part<ucTextBox>(card, "txtCislo")->setText("");
    EXPECT_TRUE(card->SaveData());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Cislo FROM PasportyProstory WHERE ID=%1").arg(prostorRow)).toInt(), 0);
}

TEST_F(PasportJednotky, AFailedSaveLeavesTheFileAndTheCardChanged)
{
    auto* card = openCard("Byt 1");
    ASSERT_TRUE(card);
    part<QLineEdit>(card, "txtCisloBytu")->setText("99");
    // The detail row disappears under the open card, so there is nothing left for the save to
    // update and it has to fail.
    ASSERT_TRUE(execute(QStringLiteral("DELETE FROM PasportyByty WHERE ID=%1").arg(bytRow)));
    // A changed name would also be written to the passport's Caption. The Caption still reading
    // "Byt 1" at the end shows that both rows are written together or not at all.
    part<QLineEdit>(card, "txtNazev")->setText("Nový název");
    EXPECT_FALSE(card->SaveData());
    EXPECT_TRUE(card->Changed());
    // The passport row was not written either.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Caption FROM Pasporty WHERE ID=%1").arg(id["Byt 1"])).toString(), "Byt 1");
}

TEST_F(PasportJednotky, RowsAndEditorsGoByTheExactKey)
{
    auto* card = openCard("Byt 1");
    ASSERT_TRUE(card);
    // A key the card knows shows a text of its own when the history is empty; "viz tabulka" only
    // refers to the table behind the row.
    EXPECT_EQ(row(card, "KATEGORIE")->text(1), "není uvedeno");
    EXPECT_EQ(row(card, "PREDPIS")->text(1), "viz tabulka");
    // The residents open under the flat's key, with the co-residents button.
    kvrtest::prompt().clear();
    activate(card, "OBYVATELE");
    EXPECT_TRUE(shown().isEmpty());
    // Each history window has a key made of a prefix for its kind and the unit's passport ID, so
    // every unit can have one window of each kind open.
    QWidget* obyvatele = window->MultiForms().Item("PASBYTOBYVATELE" + QString::number(id["Byt 1"]));
    ASSERT_TRUE(obyvatele);
    EXPECT_EQ(obyvatele->windowTitle(), "Počet obyvatel - Byt 1");
    EXPECT_TRUE(obyvatele->findChild<QPushButton*>("cmdSpolubydlici")->isVisible());
    // The base rent opens its window.
    registered << cmd::frmNajemneZakladni << cmd::frmNajemneSlevy << cmd::frmNajemneZakladniPrehled << cmd::frmDruhySluzeb
               << cmd::frmZmenyHodnot << cmd::frmNajemneSablony;
    // Registers the real rent windows instead of scripted ones. Their names went into registered
    // just before.
    modRent::RegisterWindows();
    kvrtest::prompt().clear();
    // A No waits in case the opening asks something; the check afterwards excludes only the notice
    // that the window is not available.
    kvrtest::prompt().answer(prompt::Answer::No);
    activate(card, "ZAKLADNINAJEM");
    EXPECT_FALSE(shown().contains(kNotAvailable));
    QWidget* zakladni = window->MultiForms().Item("PASBYTZAKLNAJ" + QString::number(id["Byt 1"]));
    ASSERT_TRUE(zakladni);
    EXPECT_EQ(zakladni->windowTitle(), "Základní nájemné - Byt 1");
    // The rent prescriptions open under the unit's key.
    kvrtest::prompt().clear();
    activate(card, "PREDPIS");
    EXPECT_TRUE(shown().isEmpty());
    QWidget* predpisy = window->MultiForms().Item("PASBYTPREDPISNAJMU" + QString::number(id["Byt 1"]));
    ASSERT_TRUE(predpisy);
    EXPECT_EQ(predpisy->windowTitle(), "Nájemné - Byt 1");
    // A table value of a key the card does not know opens the generic entry, which does nothing for it.
    showGroup(card, "Technika");
    EXPECT_EQ(row(card, "PARKOVANI")->text(1), "viz tabulka");
    kvrtest::prompt().clear();
    activate(card, "PARKOVANI");
    EXPECT_TRUE(shown().isEmpty());
    // Both keys have an entry of their own on the card, but no window is registered for them in
    // this test. The card then reports that instead of falling back to the generic entry.
    for (const char* key : {"BID12000", "VODA_STUDENA"}) {
        kvrtest::prompt().clear();
        activate(card, QString::fromLatin1(key));
        EXPECT_EQ(shown(), QStringList{kNotAvailable}) << key;
    }
    // The rooms row opens the flat's rooms.
    kvrtest::prompt().clear();
    activate(card, "BID14000");
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(window->MultiForms().Contains(QStringLiteral("PASBYTMISTNOSTI") + QString::number(id["Byt 1"])));
    // The value 0 of a kvrBoolean row is shown as "n e", with the space between the letters.
    EXPECT_EQ(row(card, "VYTAH")->text(1), "n e");
    // Opening histories is no edit of the passport, however many rows were activated.
    EXPECT_FALSE(card->Changed());

    auto* prostor = openCard("Prostor 2");
    ASSERT_TRUE(prostor);
    EXPECT_EQ(row(prostor, "OSOBY")->text(1), "není uvedeno");
    EXPECT_EQ(row(prostor, "KATEGORIE")->text(1), "viz tabulka");
    kvrtest::prompt().clear();
    activate(prostor, "KATEGORIE");
    EXPECT_TRUE(shown().isEmpty());
    kvrtest::prompt().clear();
    activate(prostor, "MISTNOSTI");
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(window->MultiForms().Contains(QStringLiteral("PASNEBYTMISTNOSTI") + QString::number(id["Prostor 2"])));
    kvrtest::prompt().clear();
    activate(prostor, "VODA_TEPLA");
    EXPECT_EQ(shown(), QStringList{kNotAvailable});
    // A space's persons: the same window without the co-residents.
    kvrtest::prompt().clear();
    activate(prostor, "OSOBY");
    EXPECT_TRUE(shown().isEmpty());
    QWidget* osoby = window->MultiForms().Item("PASNEBYTOBYVATELE" + QString::number(id["Prostor 2"]));
    ASSERT_TRUE(osoby);
    EXPECT_EQ(osoby->windowTitle(), "Počet osob - Prostor 2");
    EXPECT_FALSE(osoby->findChild<QPushButton*>("cmdSpolubydlici")->isVisible());
}

TEST_F(PasportJednotky, TenancyHistoryWindowsOpenFromTheirRowsOverTheCardsCollections)
{
    // The real history windows are used here, not the scripted ones. The building is passed
    // because its number is needed in the property group dialog.
    auto* card = openCard("Byt 1", id["Dům Lipová 1"]);
    ASSERT_TRUE(card);
    const QString byt = QString::number(id["Byt 1"]);
    const auto history = [&](const QString& key) { return qobject_cast<cUnitRecordWindow*>(window->MultiForms().Item(key)); };
    activate(card, "NAJEMCE");
    cUnitRecordWindow* najemce = history("NAJEMCE" + byt);
    ASSERT_TRUE(najemce);
    EXPECT_EQ(najemce->windowTitle(), "Nájemce - Byt 1");
    ASSERT_EQ(najemce->List()->topLevelItemCount(), 1);
    EXPECT_EQ(najemce->List()->topLevelItem(0)->text(0), "Novák Jan");
    EXPECT_EQ(najemce->List()->topLevelItem(0)->text(1), "1.1.2024");
    activate(card, "KATEGORIE");
    cUnitRecordWindow* kategorie = history("PASBYTKATEGORIE" + byt);
    ASSERT_TRUE(kategorie);
    EXPECT_EQ(kategorie->windowTitle(), "Kategorie bytu - Byt 1");
    EXPECT_EQ(kategorie->List()->topLevelItemCount(), 0);
    // With no record in the list there is nothing to edit, so the button stays disabled.
    EXPECT_FALSE(kategorie->cmdEdit()->isEnabled());
    // The property groups start the dialog from the unit's house and object numbers.
    activate(card, "MAJETKOVASKUPINA");
    cUnitRecordWindow* skupiny = history("MAJETKOVASKUPINA" + byt);
    ASSERT_TRUE(skupiny);
    // The handler has to be set before the click, because cmdAdd opens a modal dialog and click()
    // does not return until it is closed.
    systemdbtest::WhenModal<frmMajetkovaSkupinaDlg>([](frmMajetkovaSkupinaDlg* d) {
        // The numbers are padded with zeros, the house to three digits and the object to two: 5
        // becomes "005" and 7 becomes "07".
        EXPECT_EQ(d->txtCisloDomu()->Text(), "005");
        EXPECT_EQ(d->txtObjekt()->Text(), "07");
        d->reject();
    });
    skupiny->cmdAdd()->click();
    EXPECT_EQ(skupiny->List()->topLevelItemCount(), 0);
    // Ending the tenancy in the window reaches the card through the shared collection.
    najemce->List()->setCurrentItem(najemce->List()->topLevelItem(0));
    kvrtest::prompt().clear();
    // Removing a tenant asks first; without the Yes the record would stay and the card would have
    // nothing to react to.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    najemce->cmdRemove()->click();
    EXPECT_EQ(najemce->List()->topLevelItemCount(), 0);
    EXPECT_EQ(text(card, "txtNajemce"), "objekt není obsazen");
}

TEST_F(PasportJednotky, GenericEntryByTypeWithTheCardsTitles)
{
    auto* card = openCard("Byt 1");
    ASSERT_TRUE(card);
    showGroup(card, "Technika");
    struct Case {
        const char* key;
        // std::nullopt stands for a cancelled entry, which must leave the value and its font
        // alone. It is different from an empty text, which would be an answer.
        std::optional<QString> answer;
        QString text;
        bool bold;
    };
    // Worked through: "-3,7" for a long is cut towards zero to -3, not rounded to -4; "12,5" for a
    // double is shown as "12,50"; the text loses its outer spaces. The cancelled "POPIS" must
    // stand before the accepted one, because a changed value stays bold.
    const Case cases[] = {
        {"POCET", QStringLiteral("-3,7"), "-3", true},
        {"PLOCHA", QStringLiteral("12,5"), "12,50", true},
        {"POPIS", std::nullopt, "Rohový", false},
        {"POPIS", QStringLiteral("  Nárožní "), "Nárožní", true},
    };
    for (const Case& c : cases) {
        kvrtest::prompt().clear();
        kvrtest::prompt().input(c.answer);
        activate(card, QString::fromLatin1(c.key));
        EXPECT_EQ(row(card, c.key)->text(1), c.text) << c.key;
        EXPECT_EQ(row(card, c.key)->font(1).bold(), c.bold) << c.key;
        EXPECT_EQ(kvrtest::prompt().shown().back().title, "Pasport bytu") << c.key;
    }
    // The wording is the same for a text value. No unit follows the name because the template of
    // "POPIS" has a Null Rozmer.
    EXPECT_EQ(kvrtest::prompt().shown().back().text, "Zadejte číselnou hodnotu pro\r\nPopis:");
    EXPECT_TRUE(card->Changed());
    EXPECT_TRUE(card->SaveData());
    // The name alone is enough to find the row, as only the flat has "POCET" and "POPIS". "PLOCHA"
    // is in both units and would need the passport ID as well.
    EXPECT_EQ(scalar("SELECT ValueLong FROM PasportyHodnoty WHERE ValueName='POCET'").toInt(), -3);
    EXPECT_EQ(scalar("SELECT ValueString FROM PasportyHodnoty WHERE ValueName='POPIS'").toString(), "Nárožní");

    auto* prostor = openCard("Prostor 2");
    kvrtest::prompt().clear();
    // A text that is no number is refused with a message and the value stays as it was, so the
    // card does not count as changed.
    kvrtest::prompt().input(QStringLiteral("abc"));
    activate(prostor, "PLOCHA");
    EXPECT_EQ(kvrtest::prompt().shown().front().title, "Pasport nebytového prostoru");
    EXPECT_EQ(kvrtest::prompt().shown().front().text, "Zadejte číselnou hodnotu pro\r\nPlocha výlohy [m2]:");
    EXPECT_EQ(shown().last(), "Zadaná hodnota nemá platný formát !");
    EXPECT_FALSE(prostor->Changed());
}

TEST_F(PasportJednotky, HistoryWindowsAreHandedTheirDataInOrder)
{
    // The fixture's scripted window takes the place of the real one for each of these commands, so
    // the whole handover can be read from calls. Registration precedes the first activation.
    for (const cCommandName name : {cmd::frmNajemce, cmd::frmPocetObyvatel, cmd::frmNajemne, cmd::frmMajetkovaSkupina, cmd::frmKoupelna})
        registerHistorie(name);
    auto* card = openCard("Byt 1", id["Dům Lipová 1"]);
    ASSERT_TRUE(card);
    const QString byt = QString::number(id["Byt 1"]);
    activate(card, "NAJEMCE");
    // The whole list is compared, so an extra, absent or moved call fails too. LoadData stands
    // last because the window needs its key and its data before it can load.
    EXPECT_EQ(ScriptedHistorie::calls,
              (QStringList{"MultiFormID=NAJEMCE" + byt, "Caption=Nájemce - Byt 1", "Najemce", "LoadData"}));
    EXPECT_TRUE(window->MultiForms().Contains("NAJEMCE" + byt));
    // Open: brought forward, nothing handed again; the tenant button reaches the same window.
    ScriptedHistorie::calls.clear();
    // The button and the row lead to the same window key. An empty list of calls shows that the
    // existing window was only activated.
    part<QPushButton>(card, "cmdNajemce")->click();
    EXPECT_TRUE(ScriptedHistorie::calls.isEmpty());
    EXPECT_EQ(window->ActiveChild()->windowTitle(), "Nájemce - Byt 1");

    ScriptedHistorie::calls.clear();
    activate(card, "OBYVATELE");
    EXPECT_EQ(ScriptedHistorie::calls, (QStringList{"MultiFormID=PASBYTOBYVATELE" + byt, "PocetObyvatel",
                                                   "Caption=Počet obyvatel - Byt 1", "PasportCaption=Byt 1", "LoadData"}));
    ScriptedHistorie::calls.clear();
    activate(card, "PREDPIS");
    // The prescriptions get their collection but no LoadData call from the card, unlike the
    // windows around them.
    EXPECT_EQ(ScriptedHistorie::calls, (QStringList{"MultiFormID=PASBYTPREDPISNAJMU" + byt, "Caption=Nájemné - Byt 1", "Najemne"}));
    ScriptedHistorie::calls.clear();
    activate(card, "MAJETKOVASKUPINA");
    EXPECT_EQ(ScriptedHistorie::calls,
              (QStringList{"MultiFormID=MAJETKOVASKUPINA" + byt, "Caption=Majetková skupina - Byt 1", "Skupiny",
                           "CisloObjektu=07", "CisloDomu=005", "LoadData"}));
    // The bathroom takes the passport ID alone.
    ScriptedHistorie::calls.clear();
    showGroup(card, "Technika");
    activate(card, "BID12000");
    EXPECT_EQ(ScriptedHistorie::calls, (QStringList{"MultiFormID=PASBYTKOUPELNA" + byt, "PasportID=" + byt,
                                                   "Caption=Koupelna - Byt 1", "LoadData"}));
    // A window that cannot load leaves nothing behind.
    ScriptedHistorie::loads = false;
    // An open window would only be brought forward and never asked to load. Deleting its MDI
    // subwindow makes the next activation create a new one, which then meets loads == false.
    delete window->MultiForms().Item("MAJETKOVASKUPINA" + byt)->parentWidget();
    kvrtest::prompt().clear();
    showGroup(card, "Nájem");
    activate(card, "MAJETKOVASKUPINA");
    EXPECT_EQ(shown(), QStringList{"Nelze načíst tabulku majetkových skupin !"});
    EXPECT_FALSE(window->MultiForms().Contains("MAJETKOVASKUPINA" + byt));
    // A refused load must also give back the ordinary cursor, not only remove the window.
    EXPECT_EQ(card->cursor().shape(), Qt::ArrowCursor);

    // The space: its own keys and captions, no building gives "000".
    ScriptedHistorie::loads = true;
    auto* prostor = openCard("Prostor 2");
    const QString nebyt = QString::number(id["Prostor 2"]);
    ScriptedHistorie::calls.clear();
    activate(prostor, "OSOBY");
    EXPECT_EQ(ScriptedHistorie::calls,
              (QStringList{"MultiFormID=PASNEBYTOBYVATELE" + nebyt, "PocetObyvatel", "Caption=Počet osob - Prostor 2",
                           "PasportCaption=Prostor 2", "PasportNebyt=1", "LoadData"}));
    ScriptedHistorie::calls.clear();
    activate(prostor, "MAJETKOVASKUPINA");
    // mid(3) passes over the key, the caption and the collection, which the flat has already
    // shown. Number "12" already has two digits and stays as it is.
    EXPECT_EQ(ScriptedHistorie::calls.mid(3), (QStringList{"CisloObjektu=12", "CisloDomu=000", "LoadData"}));
}

TEST_F(PasportJednotky, BaseRentAsksForTheRoomsFirstWithoutAFloorArea)
{
    for (const cCommandName name : {cmd::frmNajemneZakladni, cmd::frmMistnosti})
        registerHistorie(name);
    auto* card = openCard("Byt 1");
    ASSERT_TRUE(card);
    const QString byt = QString::number(id["Byt 1"]);
    // A numeric floor area asks nothing.
    activate(card, "ZAKLADNINAJEM");
    EXPECT_TRUE(shown().isEmpty());
    // The flat's floor area of 50,25 is filled, so the rent window opens without a question. It
    // receives the rooms along with the rent and no LoadData call from the card.
    EXPECT_EQ(ScriptedHistorie::calls, (QStringList{"MultiFormID=PASBYTZAKLNAJ" + byt, "NajemZakladni", "Mistnosti",
                                                   "Caption=Základní nájemné - Byt 1"}));
    // The box is emptied but not saved, so the question that follows goes by what the card shows
    // and not by the stored area.
    part<ucTextBox>(card, "txtPlocha1")->setText("");
    ScriptedHistorie::calls.clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    activate(card, "ZAKLADNINAJEM");
    EXPECT_EQ(shown(), QStringList{"Nejsou zadány místnosti bytu! Zadat nejdříve místnosti?"});
    // Yes leads to the rooms instead of the rent: the list holds the calls of the rooms window and
    // none of "PASBYTZAKLNAJ".
    EXPECT_EQ(ScriptedHistorie::calls, (QStringList{"MultiFormID=PASBYTMISTNOSTI" + byt, "Mistnosti",
                                                   "Caption=Místnosti - Byt 1", "LoadData"}));
    // "Definice" brings the rooms forward.
    ScriptedHistorie::calls.clear();
    part<QPushButton>(card, "cmdMistnosti")->click();
    EXPECT_TRUE(ScriptedHistorie::calls.isEmpty());
}

TEST_F(PasportJednotky, TenantChangesReachThePassportRowAndTheTree)
{
    registerHistorie(cmd::frmNajemce);
    openTree();
    node(QStringLiteral("ID%1").arg(id["Dům Lipová 1"]))->setExpanded(true);
    node(QStringLiteral("ID%1").arg(id["1. patro"]))->setExpanded(true);
    auto* card = openCard("Byt 1");
    ASSERT_TRUE(card);
    activate(card, "NAJEMCE");
    ASSERT_TRUE(ScriptedHistorie::najemce);
    // A pointer of the test's own, so the collection can still be changed at the end, when the
    // card has been closed.
    const auto najemci = ScriptedHistorie::najemce;
    ASSERT_EQ(najemci->Count(), 1);
    ASSERT_TRUE(najemci->DeleteRecord(najemci->ActiveNajemce()->Key()));
    // The passport row is updated by the deletion itself, with no save of the card in between.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT Najemce FROM Pasporty WHERE ID=%1").arg(id["Byt 1"])).isNull());
    EXPECT_EQ(text(card, "txtNajemce"), "objekt není obsazen");
    EXPECT_TRUE(part<QLineEdit>(card, "txtNajemce")->font().italic());
    // Before any change the title was plain "Byt 1". A change of tenant rebuilds it with the
    // occupancy in brackets, and the card's wording differs from the tree's "neobsazeno".
    EXPECT_EQ(card->windowTitle(), "Byt 1 (objekt není obsazen)");
    EXPECT_EQ(row(card, "NAJEMCE")->text(1), "objekt není obsazen");
    EXPECT_TRUE(row(card, "NAJEMCE")->font(1).bold());
    EXPECT_EQ(node(QStringLiteral("ID%1").arg(id["Byt 1"]))->text(0), "Byt 1 (neobsazeno)");
    // The tenancy is stored by its own collection, so the card has nothing left to save and would
    // close without a question.
    EXPECT_FALSE(card->Changed());
    // A new tenant.
    auto item = najemci->CreateItem();
    item->setNajemnik(id["Eva"]);
    item->setNazev("Nováková Eva");   // the tenants' window names the person it picked
    item->setPlatiOd(QDate(2025, 1, 1));
    // An empty key means a new record. An existing one is saved under its Key().
    ASSERT_TRUE(najemci->SaveData(QString(), item));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Najemce FROM Pasporty WHERE ID=%1").arg(id["Byt 1"])).toInt(), id["Eva"]);
    EXPECT_EQ(text(card, "txtNajemce"), "Nováková Eva");
    EXPECT_EQ(node(QStringLiteral("ID%1").arg(id["Byt 1"]))->text(0), "Byt 1 (Nováková Eva)");
    // The history window outlives the card: its changes no longer reach it.
    card->parentWidget()->close();
    // Runs against a closed card on purpose of the check: a handler still bound to it would now
    // touch a destroyed widget.
    ASSERT_TRUE(najemci->DeleteRecord(najemci->ActiveNajemce()->Key()));
}

// A flat whose next tenant moves in tomorrow is named by today's tenant on the card as in its
// title and the tree; the title keeps the house once the tenants window has changed the tenancies.
TEST_F(PasportJednotky, TheCardNamesTodaysTenantAndItsTitleKeepsTheHouse)
{
    registerHistorie(cmd::frmNajemce);
    openTree();
    node(QStringLiteral("ID%1").arg(id["Dům Lipová 1"]))->setExpanded(true);
    node(QStringLiteral("ID%1").arg(id["1. patro"]))->setExpanded(true);
    auto* card = openCard("Byt 1", id["Dům Lipová 1"]);
    ASSERT_TRUE(card);
    activate(card, "NAJEMCE");
    ASSERT_TRUE(ScriptedHistorie::najemce);
    const auto najemci = ScriptedHistorie::najemce;
    ASSERT_EQ(najemci->Count(), 1);
    const QDate dnes = QDate::currentDate();
    const auto novak = najemci->ActiveNajemce();
    // The end date is inclusive: a tenancy ending today still makes its holder today's tenant. The
    // next one begins a day later, so the two do not overlap.
    novak->setPlatiDo(dnes);
    // Saved under its existing key, so the record is changed in place and no second one is added.
    ASSERT_TRUE(najemci->SaveData(novak->Key()));
    auto eva = najemci->CreateItem();
    eva->setNajemnik(id["Eva"]);
    eva->setNazev("Nováková Eva");
    eva->setPlatiOd(dnes.addDays(1));
    ASSERT_TRUE(najemci->SaveData(QString(), eva));
    EXPECT_EQ(text(card, "txtNajemce"), "Novák Jan") << "not the tenant from tomorrow";
    EXPECT_FALSE(part<QLineEdit>(card, "txtNajemce")->font().italic());
    // The order is caption, tenant, house. The house is there because the card was opened with the
    // building's ID; opened with 0, as in the test before, the title ends after the tenant.
    EXPECT_EQ(card->windowTitle(), "Byt 1 (Novák Jan) (Dům Lipová 1)");
    EXPECT_EQ(node(QStringLiteral("ID%1").arg(id["Byt 1"]))->text(0), "Byt 1 (Novák Jan)");
    card->parentWidget()->close();
}

// A one-day record of another person inside the open tenancy (the older one kept open): once
// the day is over the passport stores, the card's row shows and the tree names the open tenant.
TEST_F(PasportJednotky, AOneDayRecordInsideTheTenancyLeavesThePassportToTheOpenTenant)
{
    auto* card = openTenantsOfByt1();
    ASSERT_TRUE(card);
    const auto najemci = ScriptedHistorie::najemce;
    // The one-day record begins later than the open tenancy, so choosing simply by the latest
    // start would name the wrong person. It ended yesterday, and the older record without an end
    // still holds today.
    const QDate vcera = QDate::currentDate().addDays(-1);
    auto eva = najemci->CreateItem();
    eva->setNajemnik(id["Eva"]);
    eva->setNazev("Nováková Eva");
    eva->setPlatiOd(vcera);
    eva->setPlatiDo(vcera);
    ASSERT_TRUE(najemci->SaveData(QString(), eva));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Najemce FROM Pasporty WHERE ID=%1").arg(id["Byt 1"])).toInt(), id["Jan"]);
    EXPECT_TRUE(row(card, "NAJEMCE")->text(1).startsWith("Novák Jan")) << row(card, "NAJEMCE")->text(1).toStdString();
    EXPECT_EQ(text(card, "txtNajemce"), "Novák Jan");
    EXPECT_EQ(node(QStringLiteral("ID%1").arg(id["Byt 1"]))->text(0), "Byt 1 (Novák Jan)");
    card->parentWidget()->close();
    ASSERT_TRUE(najemci->DeleteRecord(eva->Key()));
}

TEST_F(PasportJednotky, MetersWindowByPurposeWithTheFlatsRooms)
{
    registerHistorie(cmd::frmMeridla);
    auto* card = openCard("Byt 1");
    ASSERT_TRUE(card);
    showGroup(card, "Technika");
    // The row decides the purpose: "VODA_STUDENA" gives 1 and "VODA_TEPLA" gives 2. The number is
    // also part of the window key, so the meters of different purposes open in separate windows.
    activate(card, "VODA_STUDENA");
    const QString byt = QString::number(id["Byt 1"]);
    EXPECT_EQ(ScriptedHistorie::calls,
              (QStringList{"MultiFormID=PASBYTMERIDLO1_" + byt, "PasportID=" + byt, "UrceniMeridla=1", "Mistnosti",
                           "Caption=Měřidla (Studená voda) - Byt 1", "LoadData"}));
    EXPECT_TRUE(window->MultiForms().Contains("PASBYTMERIDLO1_" + byt));
    auto* prostor = openCard("Prostor 2");
    ScriptedHistorie::calls.clear();
    ScriptedHistorie::loads = false;
    activate(prostor, "VODA_TEPLA");
    const QString nebyt = QString::number(id["Prostor 2"]);
    // The space uses another key prefix and is handed no rooms, so "Mistnosti" is absent here
    // while the flat's list has it.
    EXPECT_EQ(ScriptedHistorie::calls, (QStringList{"MultiFormID=PASPROSTORMERIDLO2_" + nebyt, "PasportID=" + nebyt,
                                                   "UrceniMeridla=2", "Caption=Měřidla (Teplá voda) - Prostor 2", "LoadData"}));
    EXPECT_EQ(shown().last(), "Nelze načíst tabulku měřidel !");
}

TEST_F(PasportJednotky, AreasFromTheRooms)
{
    registerHistorie(cmd::frmMistnosti);
    // The one area goes into all four area columns, so each sum on the card has the same expected
    // value.
    const auto room = [&](int pasport, const char* popis, double plocha, int pouziti) {
        ASSERT_TRUE(db->Execute("INSERT INTO Mistnosti (Pasport, Popis, Celkova_plocha, Podlahova_plocha, Zapocitatelna_tuv, "
                                "Zapocitatelna_teplo, Pouziti, Poradi) VALUES (?, ?, ?, ?, ?, ?, ?, 1)",
                                {pasport, QString::fromUtf8(popis), plocha, plocha, plocha, plocha, pouziti}));
    };
    // The two areas add up to 30.25 and both count towards it, while the number of rooms becomes
    // 1, because a room of use 2 is not counted.
    room(id["Byt 1"], "pokoj", 20, 1);
    room(id["Byt 1"], "kuchyň", 10.25, 2);
    giveGuids("Mistnosti");
    auto* card = openCard("Byt 1");
    ASSERT_TRUE(card);
    // A filled total asks; No keeps every box.
    kvrtest::prompt().answer(prompt::Answer::No);
    part<QPushButton>(card, "cmdPlocha")->click();
    EXPECT_EQ(shown(), QStringList{"Aktualizovat velikost podlahové plochy ?"});
    EXPECT_EQ(text(card, "txtPlocha0"), "55,50");
    EXPECT_FALSE(card->Changed());
    kvrtest::prompt().clear();
    // With the total empty there is nothing to overwrite, so the same button works without asking.
    part<ucTextBox>(card, "txtPlocha0")->setText("");
    part<QPushButton>(card, "cmdPlocha")->click();
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(text(card, "txtPlocha0"), "30,25");
    EXPECT_EQ(text(card, "txtPlocha3"), "30,25");
    EXPECT_EQ(text(card, "txtPocetMistnosti"), "1");
    EXPECT_TRUE(card->Changed());

    // A space recomputes when its rooms change: uses 1 and 3 count.
    auto* prostor = openCard("Prostor 2");
    ASSERT_TRUE(prostor);
    activate(prostor, "MISTNOSTI");
    ASSERT_TRUE(ScriptedHistorie::mistnosti);
    const auto mistnosti = ScriptedHistorie::mistnosti;
    // The areas add up to 15 + 4 = 19, and of the two only the room of use 3 is counted. No button
    // is pressed: saving into the shared collection is enough to refresh the boxes.
    for (const auto& [plocha, pouziti] : {std::pair{15.0f, 3}, std::pair{4.0f, 2}})
        ASSERT_TRUE(mistnosti->SaveData(QString(), newRoom(*mistnosti, plocha, pouziti)));
    EXPECT_EQ(text(prostor, "txtPlocha0"), "19,00");
    EXPECT_EQ(text(prostor, "txtPocetMistnosti"), "1");
    EXPECT_TRUE(prostor->Changed());
}

// A room stored from the card's rooms window stores the unit's areas with it: the card closed
// with Ne leaves the space's areas those of its stored rooms, as is a deleted room's.
TEST_F(PasportJednotky, ARoomStoredStoresTheUnitsAreasWithIt)
{
    registerHistorie(cmd::frmMistnosti);
    auto* prostor = openCard("Prostor 2");
    ASSERT_TRUE(prostor);
    activate(prostor, "MISTNOSTI");
    ASSERT_TRUE(ScriptedHistorie::mistnosti);
    const auto mistnosti = ScriptedHistorie::mistnosti;
    // Goes through UlozMistnost, where the preceding test used SaveData, which was checked only
    // against the boxes. Here the areas must reach the file as well: 15 + 4.5 = 19.5.
    for (const auto& [plocha, pouziti] : {std::pair{15.0f, 3}, std::pair{4.5f, 2}})
        ASSERT_TRUE(mistnosti->UlozMistnost(newRoom(*mistnosti, plocha, pouziti), true));
    // Reads the three columns from the file and joins them for one comparison. QString::number
    // drops trailing zeros, so two areas of 19.5 and one counted room give "19.5/19.5/1".
    const auto plochy = [&] {
        QStringList hodnoty;
        for (const char* sloupec : {"Celkova_plocha", "Podlahova_plocha", "PocetMistnosti"})
            hodnoty << QString::number(
                scalar(QStringLiteral("SELECT %1 FROM PasportyProstory WHERE ID=%2").arg(QLatin1String(sloupec)).arg(prostorRow)).toDouble());
        return hodnoty.join(u'/');
    };
    EXPECT_EQ(plochy(), "19.5/19.5/1");
    // The card still counts as changed after its areas were stored, so closing asks, and No must
    // not take the stored areas back.
    kvrtest::prompt().answer(prompt::Answer::No);
    prostor->parentWidget()->close();
    EXPECT_EQ(shown(), QStringList{"Uložit změněné hodnoty v pasportu ?"});
    EXPECT_EQ(plochy(), "19.5/19.5/1");
    // Deleted on a card opened again: the areas of the room left.
    prostor = openCard("Prostor 2");
    ASSERT_TRUE(prostor);
    activate(prostor, "MISTNOSTI");
    // The new card brought a new collection, and the static now points to it; mistnosti still
    // holds the one of the closed card.
    const auto znovu = ScriptedHistorie::mistnosti;
    ASSERT_TRUE(znovu && znovu->Count() == 2);
    // Item(1) is the room of 15. What remains is 4.5 with use 2, which adds area but is not
    // counted, hence 4.5/4.5/0.
    ASSERT_TRUE(znovu->DeleteRecord(znovu->Item(1)->Key()));
    EXPECT_EQ(plochy(), "4.5/4.5/0");
    kvrtest::prompt().answer(prompt::Answer::No);
    prostor->parentWidget()->close();
}

TEST_F(PasportJednotky, DevicesOfTheUnitFromAScriptedCollection)
{
    auto revize = std::make_shared<ScriptedRevize>();
    revize->script = {Device(1, "Kotel", QDate(2099, 1, 1), 3)};
    // Set before the card is opened, so that the card receives this collection. The function
    // returns the same object every time, which lets the test look into it later.
    cPasportDomuSluzby::Revize() = [revize](cAgenda&) { return revize; };
    auto* card = openCard("Byt 1", id["Dům Lipová 1"]);
    ASSERT_TRUE(card);
    showGroup(card, "Technická zařízení");
    auto* list = part<QTreeWidget>(card, "lvRevize");
    EXPECT_TRUE(list->isVisible());
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(revize->pasport, id["Byt 1"]);
    // A new device starts in "building / unit" as the name field reads now.
    registered << cmd::frmRevizeDlg;
    // Declared outside the factory because the window is created deep inside the menu action; its
    // address reaches the window through out, and it must live as long as the window may write to
    // it.
    std::shared_ptr<IRevizeItem> handed;
    struct Karta : QWidget, IRevizeKarta {
        std::shared_ptr<IRevizeItem>* out = nullptr;
        void setMultiFormID(const QString&) override { }
        void setDodavatel(std::shared_ptr<cADODBRecordset>) override { }
        void setRevize(std::shared_ptr<IRevize>) override { }
        void setRevizeItem(IRevize::ItemPtr value) override { *out = value; }
        void LockObjekt() override { }
    };
    cCommandRegistry::instance().Register(cmd::frmRevizeDlg, [&handed](IMainWindow&) {
        auto* karta = new Karta;
        karta->out = &handed;
        return karta;
    });
    // The name is changed only in the box and not saved, which makes a place taken from the file
    // recognisable.
    part<QLineEdit>(card, "txtNazev")->setText("2+1");
    card->MainFormMenuAction(LMI_RevizePasport_New);
    ASSERT_TRUE(handed);
    // The first half is the building's name from its detail row, "Lipová 1", without the "Dům" of
    // the tree caption.
    EXPECT_EQ(handed->Umisteni(), "Lipová 1 / 2+1");
    EXPECT_TRUE(window->MultiForms().Contains(QStringLiteral("TechZarizeniNew%1").arg(id["Byt 1"])));
    // Back to the values, and the devices again: nothing read twice.
    showGroup(card, "Nájem");
    EXPECT_TRUE(part<QTreeWidget>(card, "lvwPolozky")->isVisible());
    showGroup(card, "Technická zařízení");
    // Leaving the group and coming back uses the collection already loaded, so the counter remains
    // at 1.
    EXPECT_EQ(revize->loads, 1);
}


TEST_F(PasportJednotky, EveryValueFitsItsColumnAtEveryCardWidth)
{
    // Needed only for its FieldName(), so the update hits the column in which string values are
    // kept.
    cPasportValue text;
    text.setValueTyp(VarType_Const(kvrString));
    ASSERT_TRUE(db->Execute(QStringLiteral("UPDATE PasportyHodnoty SET %1=? WHERE ValueName='POPIS' AND PasportID=?")
                                .arg(text.FieldName()),
                            {QStringLiteral("Rohový byt se dvěma balkony do dvora i do ulice a se sklepem č. 12"),
                             id["Byt 1"]}));
    auto* card = openCard("Byt 1");
    ASSERT_TRUE(card);
    auto* list = part<QTreeWidget>(card, "lvwPolozky");
    // Each step adds to the width reached before, so the card is tried at its opening width, then
    // 120 wider and finally 720 wider.
    for (const int widen : {0, 120, 600}) {
        card->parentWidget()->resize(card->parentWidget()->size() + QSize(widen, 0));
        for (const char* group : {"Nájem", "Technika"}) {
            showGroup(card, QString::fromUtf8(group));
            // With an empty list the loop below would check nothing and the test would pass
            // without proving anything.
            ASSERT_GT(list->topLevelItemCount(), 0) << group;
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* item = list->topLevelItem(i);
                // Measured with the item's own font, as a changed value is bold and takes more
                // room than the same text in the list's font.
                EXPECT_GE(list->columnWidth(1), QFontMetrics(item->font(1)).horizontalAdvance(item->text(1)))
                    << widen << " " << item->text(1).toStdString();
            }
            // A short group still fills the list to its right edge.
            EXPECT_GE(list->columnWidth(0) + list->columnWidth(1), list->viewport()->width()) << widen << group;
        }
    }
}

} // namespace pasporttest
