// The building card on the tree's data file: "Dům Lipová 1" gets a detail row, templates and
// values of every type, and the agenda two bank accounts.
#include "KVR/app/frmMain.h"
#include "KVR/passports/IRevize.h"
#include "KVR/passports/cPasportDomuSluzby.h"
#include "KVR/passports/frmDruhVlastnictvi.h"
#include "KVR/passports/frmHodnotaBoolean.h"
#include "KVR/passports/frmMemoField.h"
#include "KVR/passports/frmPasportDomu.h"
#include "KVR/passports/modPasportKarty.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/shell/IPasportDomuEvidence.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cLocalMenus.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/technical/cEvidenceWindow.h"
#include "KVR/technical/frmDodavatelDlg.h"
#include "KVR/technical/modTechnicke.h"
#include "KVR/testsupport/PasportTreeFixture.h"
#include "KVR/testsupport/ScriptedRevize.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVRControls/controls/MaskEdBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/core/cBankovniUcty.h"
#include "KVRZaklad/passports/IRegionyAdresa.h"
#include "KVRZaklad/passports/LOCAL_MENU_ITEMS.h"
#include "KVRZaklad/passports/cPasportValue.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/testsupport/TestHome.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QMouseEvent>
#include <QPointer>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

namespace pasporttest {

namespace {

using kvrtest::kNotAvailable;

// One row of the building's tree, which SetUp writes twice: as a template in PasportyPolozky and
// as the building's own value in PasportyHodnoty. The parent is the key of an earlier row, or
// nullptr at the top level; a null rozmer is stored as a null and not as an empty text.
struct Template {
    const char* parent;
    const char* key;
    const char* nazev;
    int type;
    const char* rozmer;
    bool show;
    QVariant value;
};

// Regions code book without a window. SelectRegion hands back the old value until a test fills
// choice, which is how a picker left without choosing looks to the card. FindName gives an empty
// text for a null or unset ID and otherwise a text built from the number, so 3 reads "Region 3".
class Regiony : public IRegionyAdresa {
public:
    QVariant SelectRegion(int, const QVariant& Old) override { return choice.isValid() ? choice : Old; }
    QString FindName(const QVariant& ID) override
    {
        return ID.isNull() || !ID.isValid() ? QString() : QStringLiteral("Region %1").arg(ID.toInt());
    }
    QVariant choice;
};

} // namespace

// Fixture for the card tests. SetUp builds the data of one complete building on top of the base
// tree, openCard opens its window through the same entry point the program has, and the small
// helpers find widgets by object name, choose a group and activate a row. A group has to be shown
// before its rows can be looked up, because a freshly opened card has none selected.
class PasportDomu : public PasportTree {
protected:
    // The base goes first, as everything below needs its open data file and the id map. Then come
    // the accounts, the supplier's address, the detail row and its link, and last the templates
    // with their values, since those refer to IDs read back from the earlier inserts.
    void SetUp() override
    {
        PasportTree::SetUp();
        ASSERT_TRUE(execute("INSERT INTO BankovniUcty (RowGUID, Ucet, SmerovyKod) VALUES ('A1', '19-123', '0100')"));
        ASSERT_TRUE(execute("INSERT INTO BankovniUcty (RowGUID, Ucet, SmerovyKod) VALUES ('A2', '2000-777', '0800')"));
        ucet1 = scalar("SELECT ID FROM BankovniUcty WHERE Ucet='19-123'").toInt();
        ucet2 = scalar("SELECT ID FROM BankovniUcty WHERE Ucet='2000-777'").toInt();
        ASSERT_TRUE(execute("INSERT INTO Adresar (Nazev) VALUES ('Vodárny a.s.')"));
        // The query has no condition, so it counts on the address just inserted being the only one
        // in the table.
        adresa = scalar("SELECT ID FROM Adresar").toInt();
        const int dum = id["Dům Lipová 1"];
        // The numbers agree with the ADR_CPOP and ADR_CORI values below, because the card keeps
        // č.p. and č.o. both in this row and in the passport values. The house number 520 is a
        // separate column with its own field on the card.
        ASSERT_TRUE(db->Execute("INSERT INTO PasportyDum (Nazev, [Group], Ulice, CisloPopisne, CisloOrientacni, CisloDomu, PSC) "
                                "VALUES ('Lipová 1', FALSE, 'Lipová', '1520', '7', '520', '602 00')"));
        // The highest ID is taken as the row just inserted, so no other insert into this table may
        // come between the two statements.
        domuRow = scalar("SELECT Max(ID) FROM PasportyDum").toInt();
        // PasportSource ties the passport to its detail row; without it the card refuses to open,
        // as the first test shows on "Dům Jižní 5". The account is the second one, so a combo that
        // merely fell on its first entry would be noticed.
        ASSERT_TRUE(db->Execute("UPDATE Pasporty SET PasportSource=?, BankovniUcet=?, Cislo='P-1' WHERE ID=?",
                                {domuRow, ucet2, dum}));
        // Each parent must stand above its children: the loop looks its ID up by key, and a parent
        // not inserted yet would yield an empty value and leave the child without a group. The
        // currency is given raw with four decimal places, so 12345678 means 1234.5678. VYTAH and
        // DOD_PLYN have no value on purpose, and SKRYTA is the one row not to be shown.
        const Template templates[] = {
            {nullptr, "ADRESY", "Adresa", kvrGroup, nullptr, true, {}},
            {"ADRESY", "ADR_CPOP", "Číslo popisné", kvrString, nullptr, true, QStringLiteral("1520")},
            {"ADRESY", "ADR_CORI", "Číslo orientační", kvrString, nullptr, true, QStringLiteral("7")},
            {"ADRESY", "ADR_KRAJ", "Kraj", kvrLong, nullptr, true, 3},
            {nullptr, "OSTATNIUDAJE", "Ostatní údaje", kvrGroup, nullptr, true, {}},
            {"OSTATNIUDAJE", "VLASTNIK", "Vlastnictví", kvrLong, nullptr, true, 3},
            {"OSTATNIUDAJE", "POCET", "Počet vchodů", kvrLong, "ks", true, 2},
            {"OSTATNIUDAJE", "PLOCHA", "Plocha", kvrDouble, "m2", true, 412.75},
            {"OSTATNIUDAJE", "CENA", "Cena", kvrCurrency, "Kč", true, QVariant::fromValue(vb::Currency::fromRaw(12345678))},
            {"OSTATNIUDAJE", "KOLAUDACE", "Kolaudace", kvrDate, nullptr, true, QDate(1998, 5, 14)},
            {"OSTATNIUDAJE", "SPRAVCE", "Správce", kvrString, nullptr, true, QStringLiteral("Novák")},
            {"OSTATNIUDAJE", "VYTAH", "Výtah", kvrBoolean, nullptr, true, QVariant()},
            {"OSTATNIUDAJE", "POPIS", "Popis", kvrMemo, nullptr, true, QStringLiteral("Cihlový dům")},
            {"OSTATNIUDAJE", "MISTNOSTI", "Místnosti", kvrTable, nullptr, true, {}},
            {"OSTATNIUDAJE", "SKRYTA", "Skrytá", kvrString, nullptr, false, QStringLiteral("x")},
            {"OSTATNIUDAJE", "VYTAHY", "Výtahy", kvrTable, nullptr, true, {}},
            {"OSTATNIUDAJE", "DUVERNIK", "Důvěrník", kvrString, nullptr, true, {}},
            {"OSTATNIUDAJE", "MERIDLA_VODA_S", "Studená voda", kvrTable, nullptr, true, {}},
            {nullptr, "DODAVATELE", "Dodavatelé", kvrGroup, nullptr, true, {}},
            {"DODAVATELE", "DOD_VODA", "Voda", kvrLong, nullptr, true, adresa},
            {"DODAVATELE", "DOD_PLYN", "Plyn", kvrLong, nullptr, true, QVariant()},
        };
        // The building's own small tree stands in for the templates new data files ship.
        ASSERT_TRUE(execute("DELETE FROM PasportyPolozky WHERE TypPasportu=1"));
        // Templates and values are two separate trees with their own IDs, so the parent of a row
        // has to be looked up in the map of the table being written. Mixing the two would hang
        // values under foreign groups.
        QHash<QString, QVariant> groupTemplate, groupValue;
        // Raised before use, so the rows are numbered from 1 in the order of the list above, and
        // the groups are expected on the card in that same order.
        int poradi = 0;
        for (const Template& t : templates) {
            const QString key = QString::fromLatin1(t.key);
            const QVariant parent = t.parent ? groupTemplate.value(QString::fromLatin1(t.parent)) : QVariant();
            // Child is true just for the group rows. Parent stays null for a top-level row, and so
            // does Rozmer where the row has no unit.
            ASSERT_TRUE(db->Execute("INSERT INTO PasportyPolozky (TypPasportu, Parent, Child, Nazev, [Key], ValueType, Rozmer, "
                                    "Poradi, Show) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?)",
                                    {parent, t.type == kvrGroup, QString::fromUtf8(t.nazev), key, t.type,
                                     t.rozmer ? QVariant(QString::fromUtf8(t.rozmer)) : QVariant(), ++poradi, t.show}));
            groupTemplate[key] = scalar("SELECT Max(ID) FROM PasportyPolozky");
            // Each type keeps its value in a column of its own, and the passport value class names
            // that column once it knows the type: a kvrLong such as POCET lands in ValueLong, a
            // kvrDouble such as PLOCHA in ValueDouble. The name goes into the SQL text because a
            // column cannot be a bound parameter.
            cPasportValue typed;
            typed.setValueTyp(VarType_Const(t.type));
            const QVariant group = t.parent ? groupValue.value(QString::fromLatin1(t.parent)) : QVariant();
            ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO PasportyHodnoty (PasportID, GroupID, ValueName, ValueType, %1) "
                                                   "VALUES (?, ?, ?, ?, ?)").arg(typed.FieldName()),
                                    {dum, group, key, t.type, t.value}));
            groupValue[key] = scalar("SELECT Max(ID) FROM PasportyHodnoty");
        }
        // Messages left from the preparation are dropped, so a test can compare the shown list as
        // a whole.
        kvrtest::prompt().clear();
    }

    // The service hooks are static and outlive the fixture. Left set, they would hand a later test
    // the fake regions or devices of this one, and the test that expects the rows to be
    // unavailable would depend on the order of running.
    void TearDown() override
    {
        cPasportDomuSluzby::Regiony() = nullptr;
        cPasportDomuSluzby::Revize() = nullptr;
        PasportTree::TearDown();
    }

    // Opens the card and returns it, or nullptr when the opening fails, which the callers check
    // with ASSERT_TRUE. The caption serves both as the key into the id map and as the window
    // title. The card itself is then fetched from the register of open windows under "PASDUM" and
    // the passport ID.
    frmPasportDomu* openCard(const char* caption = "Dům Lipová 1")
    {
        const int pasport = id[QString::fromUtf8(caption)];
        if (!modPasportKarty::OtevriPasportDomu(*window, pasport, QString::fromUtf8(caption)))
            return nullptr;
        // Focus moves need the main window active.
        window->activateWindow();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and would not
        // compile in a function that returns a pointer.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return qobject_cast<frmPasportDomu*>(window->MultiForms().Item(QStringLiteral("PASDUM%1").arg(pasport)));
    }
    // Finds a widget of the card by type and object name. The result is null when the name or the
    // type does not fit, and the tests use it directly, so renaming a widget on the card means
    // renaming it here too.
    template <class T>
    T* part(frmPasportDomu* card, const char* name)
    {
        return card->findChild<T*>(name);
    }
    // Searches the whole tree for the exact caption in the first column and gives the first hit,
    // or nullptr when there is none.
    QTreeWidgetItem* group(frmPasportDomu* card, const QString& text)
    {
        const auto found = part<QTreeWidget>(card, "tvwSkupiny")->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.value(0);
    }
    // Making the group current is what fills the list on the right. An unknown caption gives a
    // null item, which leaves no group selected instead of reporting an error.
    void showGroup(frmPasportDomu* card, const QString& text)
    {
        part<QTreeWidget>(card, "tvwSkupiny")->setCurrentItem(group(card, text));
    }
    QTreeWidgetItem* row(frmPasportDomu* card, const QString& key) { return valueRow(card, key); }
    void activate(frmPasportDomu* card, const QString& key) { activateRow(card, key); }
    // Reads one column of a value straight from the data file, so an edit appears here only after
    // the card was saved. There is no condition on the passport: the value name has to be unique
    // in the table, which holds for the keys SetUp inserts once.
    QVariant stored(const QString& name, const QString& column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM PasportyHodnoty WHERE ValueName='%2'").arg(column, name));
    }

    // IDs the data file assigned during SetUp. Tests use them instead of fixed numbers, because
    // the numbering depends on what the file already held.
    int ucet1 = 0;
    int ucet2 = 0;
    int adresa = 0;
    int domuRow = 0;
};

TEST_F(PasportDomu, OpensFromTheTreeWithItsFieldsAndGroups)
{
    window->RunMenuCommand(QStringLiteral("mnuSpravaOpen"));
    QTreeWidget* t = tree();
    ASSERT_TRUE(t);
    // Tree nodes are keyed by "ID" and the passport's number. The OPEN command below acts on the
    // current node, so the selection must come first.
    t->setCurrentItem(node(QStringLiteral("ID%1").arg(id["Dům Lipová 1"])));
    auto* w = dynamic_cast<MainFormChild*>(window->ActiveChild());
    ASSERT_EQ(w->MainFormAction("OPEN"), MainFormChild::Handled);
    auto* card = qobject_cast<frmPasportDomu*>(window->ActiveChild());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->windowTitle(), "Dům Lipová 1");
    EXPECT_EQ(part<QLineEdit>(card, "txtNazev")->text(), "Lipová 1");
    EXPECT_EQ(part<QLineEdit>(card, "txtCP")->text(), "1520");
    EXPECT_EQ(part<QLineEdit>(card, "txtCO")->text(), "7");
    EXPECT_EQ(part<QLineEdit>(card, "txtCislo")->text(), "P-1");
    EXPECT_EQ(part<ucTextBox>(card, "txtCisloDomu")->Text(), "520");
    EXPECT_EQ(part<ucTextBox>(card, "txtPSC")->Text(), "602 00");
    // An account is shown as its number and bank code joined by " / ", the form the combo's
    // entries have in the other tests as well.
    EXPECT_EQ(part<QComboBox>(card, "cboBankovniUcet")->currentText(), "2000-777 / 0800");
    auto* groups = part<QTreeWidget>(card, "tvwSkupiny");
    QStringList tops;
    for (int i = 0; i < groups->topLevelItemCount(); ++i)
        tops << groups->topLevelItem(i)->text(0);
    // The last group has no row among the templates inserted by SetUp; it is there for the
    // technical devices and follows the groups that come from the data file.
    EXPECT_EQ(tops, (QStringList{"Adresa", "Ostatní údaje", "Dodavatelé", "Technická zařízení"}));
    EXPECT_FALSE(groups->currentItem());
    // Filling the fields while loading must not count as an edit, or closing an untouched card
    // would ask about saving.
    EXPECT_FALSE(card->Changed());
    EXPECT_TRUE(window->ToolButton("SAVE")->isEnabled());
    // A second opening brings the same card forward.
    EXPECT_TRUE(modPasportKarty::OtevriPasportDomu(*window, id["Dům Lipová 1"], "Dům Lipová 1"));
    EXPECT_EQ(window->MultiForms().FormsOfKind("PASDUM").size(), 1);
    // A building without its detail row cannot be read.
    EXPECT_FALSE(modPasportKarty::OtevriPasportDomu(*window, id["Dům Jižní 5"], "Dům Jižní 5"));
    EXPECT_EQ(shown().last(), "Nelze načíst pasport domu !");
}

TEST_F(PasportDomu, ValuesListShowsTextsByTypeAndFixedName)
{
    auto* regiony = new Regiony;
    // The deleter does nothing, because the test owns the object: it needs the plain pointer later
    // to set the choice while the card holds the shared one.
    cPasportDomuSluzby::Regiony() = [regiony](cAgenda&) { return std::shared_ptr<IRegionyAdresa>(regiony, [](auto*) {}); };
    frmPasportDomu* card = openCard();
    ASSERT_TRUE(card);
    showGroup(card, "Ostatní údaje");
    // The stored number 3 is shown as the name of the ownership kind, not as a number.
    EXPECT_EQ(row(card, "VLASTNIK")->text(1), "nájemce");
    EXPECT_EQ(row(card, "PLOCHA")->text(1), "412,75");
    // 1234.5678 is rounded to two decimals, with a no-break space between the thousands. A plain
    // space in the expected text would not match.
    EXPECT_EQ(row(card, "CENA")->text(1), "1\u00A0234,57");
    EXPECT_EQ(row(card, "KOLAUDACE")->text(1), "14.5.1998");
    // A yes/no value nobody has set stays blank, so it can be told from an answered "no".
    EXPECT_EQ(row(card, "VYTAH")->text(1), "");
    EXPECT_EQ(row(card, "MISTNOSTI")->text(1), "viz tabulka");
    EXPECT_EQ(row(card, "VYTAHY")->text(1), "viz tabulka");
    EXPECT_FALSE(row(card, "SKRYTA"));
    showGroup(card, "Dodavatelé");
    // The value holds an ID from the address book and the list shows the name found there;
    // DOD_PLYN without a value stays empty.
    EXPECT_EQ(row(card, "DOD_VODA")->text(1), "Vodárny a.s.");
    EXPECT_EQ(row(card, "DOD_PLYN")->text(1), "");
    showGroup(card, "Adresa");
    EXPECT_EQ(row(card, "ADR_KRAJ")->text(1), "Region 3");
    // The region choice writes into the passport and marks the card.
    regiony->choice = 9;
    activate(card, "ADR_KRAJ");
    EXPECT_EQ(row(card, "ADR_KRAJ")->text(1), "Region 9");
    EXPECT_TRUE(card->Changed());
    delete regiony;
}

TEST_F(PasportDomu, WithoutTheLaterWindowsTheFixedRowsSayNotAvailable)
{
    // Neither service hook is set in this test, so the card has to do without the regions window
    // and the devices model.
    frmPasportDomu* card = openCard();
    ASSERT_TRUE(card);
    showGroup(card, "Adresa");
    EXPECT_EQ(row(card, "ADR_KRAJ")->text(1), "");   // no such row in the regions code book
    // The address numbers are edited in the card's own fields. Activating such a row therefore
    // moves the focus to the field and opens no editor.
    activate(card, "ADR_CORI");
    EXPECT_EQ(card->focusWidget(), part<QLineEdit>(card, "txtCO"));
    showGroup(card, "Ostatní údaje");
    for (const char* key : {"VYTAHY", "DUVERNIK", "MERIDLA_VODA_S"}) {
        // Cleared in every round, since the check compares the complete list and expects exactly
        // one message for each row.
        kvrtest::prompt().clear();
        activate(card, key);
        EXPECT_EQ(shown(), QStringList{kNotAvailable}) << key;
    }
    showGroup(card, "Dodavatelé");
    kvrtest::prompt().clear();
    activate(card, "DOD_VODA");
    EXPECT_EQ(shown(), QStringList{kNotAvailable});
    // The devices wait for the inspections model too.
    kvrtest::prompt().clear();
    showGroup(card, "Technická zařízení");
    EXPECT_EQ(shown(), QStringList{kNotAvailable});
    kvrtest::prompt().clear();
    card->MainFormMenuAction(LMI_RevizePasport_New);
    EXPECT_EQ(shown(), QStringList{kNotAvailable});
    kvrtest::prompt().clear();
    // A menu number the card does not know is passed over silently.
    card->MainFormMenuAction(0);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_FALSE(card->Changed());
    // The region rows reach the agenda's code book; with no picker window the value stays.
    showGroup(card, "Adresa");
    activate(card, "ADR_KRAJ");
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(stored("ADR_KRAJ", "ValueLong").toInt(), 3);
}

TEST_F(PasportDomu, GeneralEditorTakesAnswersByTypeAndCancelChangesNothing)
{
    frmPasportDomu* card = openCard();
    ASSERT_TRUE(card);
    showGroup(card, "Ostatní údaje");
    // One answer to the input box and what the row must look like afterwards. An answer of
    // std::nullopt stands for Cancel, while an empty text is an OK with nothing typed. The changed
    // flag is checked through the bold font of the value.
    struct Case {
        const char* key;
        std::optional<QString> answer;
        QString text;
        bool changed;
    };
    // The cases share one card and build on each other, so a refused answer must precede the
    // accepted one for the same key, or the row would already be bold. A whole number drops its
    // decimals, 12,7 giving 12 and not 13. An empty answer clears the price but leaves the text
    // value alone, and "abc" is no date, so 14.5.1998 stays. Blanks around a text are cut off.
    const Case cases[] = {
        {"POCET", std::nullopt, "2", false},
        {"POCET", QStringLiteral("12,7"), "12", true},
        {"PLOCHA", QStringLiteral("1234,5"), "1\u00A0234,50", true},
        {"CENA", QString(""), "", true},
        {"KOLAUDACE", QStringLiteral("abc"), "14.5.1998", false},
        {"KOLAUDACE", QStringLiteral("1.2.2001"), "1.2.2001", true},
        {"SPRAVCE", QString(""), "Novák", false},
        {"SPRAVCE", QStringLiteral("  Dvořák "), "Dvořák", true},
    };
    for (const Case& c : cases) {
        kvrtest::prompt().clear();
        kvrtest::prompt().input(c.answer);
        activate(card, QString::fromLatin1(c.key));
        EXPECT_EQ(row(card, c.key)->text(1), c.text) << c.key;
        EXPECT_EQ(row(card, c.key)->font(1).bold(), c.changed) << c.key;
    }
    // The prompts are cleared at the start of each round, so the last one belongs to the final
    // case. It names the row by its caption, "Správce", and not by its key.
    EXPECT_EQ(kvrtest::prompt().shown().back().text, "Zadejte číselnou hodnotu pro\r\nSprávce:");
    EXPECT_TRUE(card->Changed());
    // Saved through "Uložit": only the changed values are written, with their types.
    kvrtest::prompt().clear();
    window->RunMenuCommand(QStringLiteral("mnuSpravaSave"));
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_FALSE(card->Changed());
    EXPECT_EQ(stored("POCET", "ValueLong").toInt(), 12);
    EXPECT_DOUBLE_EQ(stored("PLOCHA", "ValueDouble").toDouble(), 1234.5);
    // The emptied price is stored as a null, not as zero.
    EXPECT_TRUE(stored("CENA", "ValueCurrency").isNull());
    // The answer 1.2.2001 is read day first, so it means the first of February.
    EXPECT_EQ(stored("KOLAUDACE", "ValueDate").toDate(), QDate(2001, 2, 1));
    EXPECT_EQ(stored("SPRAVCE", "ValueString").toString(), "Dvořák");
}

TEST_F(PasportDomu, YesNoMemoAndOwnershipDialogs)
{
    frmPasportDomu* card = openCard();
    ASSERT_TRUE(card);
    showGroup(card, "Ostatní údaje");
    // The handler has to be set before the row is activated: activate returns only after the modal
    // dialog has closed, so nothing written after it could press the buttons.
    systemdbtest::WhenModal<frmHodnotaBoolean>([](frmHodnotaBoolean* d) {
        EXPECT_TRUE(d->Value().isNull());
        d->findChild<QRadioButton*>("optValue0")->setChecked(true);
        d->findChild<QPushButton*>("cmdOK")->click();
    });
    activate(card, "VYTAH");
    EXPECT_EQ(row(card, "VYTAH")->text(1), "a n o");
    // The second round starts from "yes", switches to "no" and leaves with Escape. The No is
    // prepared before the key press because the question comes up during it; it throws the switch
    // away and the row keeps its text.
    systemdbtest::WhenModal<frmHodnotaBoolean>([](frmHodnotaBoolean* d) {
        EXPECT_EQ(d->Value(), QVariant(true));
        d->findChild<QRadioButton*>("optValue1")->setChecked(true);
        kvrtest::prompt().answer(prompt::Answer::No);
        QTest::keyClick(d, Qt::Key_Escape);
    });
    activate(card, "VYTAH");
    EXPECT_EQ(row(card, "VYTAH")->text(1), "a n o");

    // Return in the memo does not break the line: the text stays as it was and the focus moves on.
    // The new text is set with blanks around it, which are gone once the row shows it.
    systemdbtest::WhenModal<frmMemoField>([](frmMemoField* d) {
        EXPECT_EQ(d->Poznamka(), "Cihlový dům");
        auto* memo = d->findChild<QTextEdit*>("rtbMemo");
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_Return);
        EXPECT_EQ(d->Poznamka(), "Cihlový dům");
        EXPECT_NE(QApplication::focusWidget(), memo);
        d->setPoznamka("  Panelový dům  ");
        d->findChild<QPushButton*>("cmdOK")->click();
    });
    activate(card, "POPIS");
    EXPECT_EQ(row(card, "POPIS")->text(1), "Panelový dům");

    // The kinds are numbered from 1 and the list rows from 0. The stored 3 therefore selects the
    // third row, "nájemce", and choosing row 1 saves the number 2. Return in the list confirms the
    // choice like a button.
    systemdbtest::WhenModal<frmDruhVlastnictvi>([](frmDruhVlastnictvi* d) {
        auto* list = d->findChild<QListWidget*>("lstSeznam");
        EXPECT_EQ(list->count(), 4);
        EXPECT_EQ(list->currentItem()->text(), "nájemce");
        list->setCurrentRow(1);
        QTest::keyClick(list, Qt::Key_Return);
    });
    activate(card, "VLASTNIK");
    EXPECT_EQ(row(card, "VLASTNIK")->text(1), "spoluvlastník");
    ASSERT_TRUE(card->SaveData());
    EXPECT_EQ(stored("VLASTNIK", "ValueLong").toInt(), 2);
    EXPECT_EQ(stored("POPIS", "ValueMemo").toString(), "Panelový dům");
    // A boolean is kept in the long column. The check asks only for a value other than zero and
    // leaves open which number stands for "yes".
    EXPECT_NE(stored("VYTAH", "ValueLong").toInt(), 0);
}

TEST_F(PasportDomu, OwnershipPickerStartsOnTheFirstKindForNone)
{
    frmDruhVlastnictvi picker;
    // Zero means no ownership chosen yet; the picker moves it to the first kind, so there is a
    // current row from the start. Numbers 1 to 4 fit its four rows.
    picker.setSelection(0);
    EXPECT_EQ(picker.Selection(), 1);
    picker.setSelection(4);
    EXPECT_EQ(picker.Selection(), 4);
    // CloseStyle is 2 as long as nothing was confirmed and turns to 1 once a choice was accepted.
    EXPECT_EQ(picker.CloseStyle(), 2);
    auto* list = picker.findChild<QListWidget*>("lstSeznam");
    systemdbtest::WhenModal<frmDruhVlastnictvi>([list](frmDruhVlastnictvi* d) {
        // Lets the freshly shown dialog finish its layout, as the item's rectangle is needed for
        // the mouse position. Item 2 is the third row, hence the selection 3 at the end.
        QApplication::processEvents();
        const QPoint at = list->visualItemRect(list->item(2)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        // If the double click did not close the dialog, exec would wait forever. Rejecting it lets
        // the test go on and fail on the checks below.
        if (d->isVisible())
            d->reject();
    });
    picker.exec();
    EXPECT_EQ(picker.CloseStyle(), 1);
    EXPECT_EQ(picker.Selection(), 3);
}

TEST_F(PasportDomu, BasicDataRulesAndSaveInOneGo)
{
    frmPasportDomu* card = openCard();
    ASSERT_TRUE(card);
    // SAVE on an unchanged card writes nothing and still answers 6.
    EXPECT_EQ(card->MainFormAction("SAVE"), MainFormChild::Handled);
    // False also means that there was nothing to save, so this result alone does not tell a failed
    // save from an unneeded one.
    EXPECT_FALSE(card->SaveData());
    EXPECT_EQ(card->MainFormAction("PRINT"), MainFormChild::NotHandled);

    auto* nazev = part<QLineEdit>(card, "txtNazev");
    auto* cp = part<QLineEdit>(card, "txtCP");
    nazev->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    // Goes to the end and drops any selection made on entering the field, so the typed text is
    // added behind "Lipová 1" and does not replace it.
    nazev->end(false);
    systemdbtest::TypeText(nazev, " B");
    EXPECT_TRUE(card->Changed());
    // Leaving č.p. on a changed card rewrites the house number, also when č.p. is untouched.
    cp->setFocus(Qt::MouseFocusReason);
    // The text alone is not enough: the house number and the ADR_CPOP value follow when the field
    // loses the focus, which happens two lines below. The group is shown before that, so the row
    // is already listed. The 7 is filled up to three digits, giving 007.
    cp->setText("7");
    showGroup(card, "Adresa");
    part<QTreeWidget>(card, "lvwPolozky")->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(part<ucTextBox>(card, "txtCisloDomu")->Text(), "007");
    EXPECT_EQ(row(card, "ADR_CPOP")->text(1), "7");
    EXPECT_TRUE(row(card, "ADR_CPOP")->font(1).bold());

    auto* psc = part<ucTextBox>(card, "txtPSC");
    psc->setFocus(Qt::MouseFocusReason);
    // The postcode field is a composite control, so the keys go to whichever inner widget has the
    // focus. The five digits 11000 come out as 110 00.
    systemdbtest::TypeText(QApplication::focusWidget(), "11000");
    nazev->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(psc->Text(), "110 00");
    auto* cislo = part<ucTextBox>(card, "txtCisloDomu");
    // Overrides the 007 derived from č.p.; the save below stores it as 005 and leaves č.p. at 7,
    // so the two numbers may differ.
    cislo->setText("5");

    ASSERT_TRUE(card->SaveData());
    const QString where = QStringLiteral(" FROM PasportyDum WHERE ID=%1").arg(domuRow);
    EXPECT_EQ(scalar("SELECT CisloDomu" + where).toString(), "005");
    EXPECT_EQ(scalar("SELECT CisloPopisne" + where).toString(), "7");
    EXPECT_EQ(scalar("SELECT PSC" + where).toString(), "110 00");
    EXPECT_EQ(scalar("SELECT Nazev" + where).toString(), "Lipová 1 B");
    // The house number is written to two tables: to the building's row and, as its property group,
    // to the passport. Likewise č.p. goes both to the building's row and to the ADR_CPOP value
    // checked below.
    EXPECT_EQ(scalar(QStringLiteral("SELECT MajetkovaSkupina FROM Pasporty WHERE ID=%1").arg(id["Dům Lipová 1"])).toString(),
              "005");
    EXPECT_EQ(stored("ADR_CPOP", "ValueString").toString(), "7");
}

TEST_F(PasportDomu, FailedSaveLeavesTheFileAndTheCardChanged)
{
    frmPasportDomu* card = openCard();
    ASSERT_TRUE(card);
    showGroup(card, "Ostatní údaje");
    // The answer waits for the input box that activating the row brings up. Together with the
    // number P-2 below, the card then has changes for both the values and the passport.
    kvrtest::prompt().input(QStringLiteral("99"));
    activate(card, "POCET");
    part<QLineEdit>(card, "txtCislo")->setText("P-2");
    // The building's row is gone meanwhile: nothing of the save may stay.
    ASSERT_TRUE(execute(QStringLiteral("DELETE FROM PasportyDum WHERE ID=%1").arg(domuRow)));
    // The save touches several tables and must succeed or fail as a whole. With the building's row
    // missing, POCET stays 2 and Cislo stays P-1 in the file, and the card remains marked as
    // changed so the edits can still be saved or dropped.
    EXPECT_FALSE(card->SaveData());
    EXPECT_TRUE(card->Changed());
    EXPECT_EQ(stored("POCET", "ValueLong").toInt(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Cislo FROM Pasporty WHERE ID=%1").arg(id["Dům Lipová 1"])).toString(), "P-1");
    // Closing asks; Cancel keeps the card, No closes it without saving.
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Cancel);
    // The card sits in an MDI subwindow, so it is the parent that gets closed; close returns false
    // when the card refuses.
    EXPECT_FALSE(card->parentWidget()->close());
    EXPECT_EQ(shown(), QStringList{"Uložit změněné hodnoty v pasportu ?"});
    kvrtest::prompt().answer(prompt::Answer::No);
    EXPECT_TRUE(card->parentWidget()->close());
    QApplication::processEvents();
    EXPECT_EQ(window->MultiForms().FormsOfKind("PASDUM").size(), 0);
}

TEST_F(PasportDomu, BankAccountIsTypedAndRefusedWhenUnknown)
{
    frmPasportDomu* card = openCard();
    ASSERT_TRUE(card);
    auto* combo = part<QComboBox>(card, "cboBankovniUcet");
    auto* nazev = part<QLineEdit>(card, "txtNazev");
    combo->setFocus(Qt::MouseFocusReason);
    combo->lineEdit()->selectAll();
    // A part of the account is enough: "9-1" occurs in "19-123 / 0100" and not in the other entry,
    // and leaving the field completes it.
    systemdbtest::TypeText(combo->lineEdit(), "9-1");
    nazev->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(combo->currentText(), "19-123 / 0100");
    EXPECT_TRUE(card->Changed());
    combo->setFocus(Qt::MouseFocusReason);
    combo->lineEdit()->selectAll();
    systemdbtest::TypeText(combo->lineEdit(), "xyz");
    QTest::mouseClick(nazev, Qt::LeftButton);
    // The combo is editable, so the focus may rest on it or on its inner line edit; both mean that
    // the unknown account held the user back.
    EXPECT_TRUE(combo->hasFocus() || combo->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(shown().last(), "Musí být zvolen existující bankovní účet !");
    combo->lineEdit()->clear();
    // One typed letter and then clearing empties the field by way of real typing. Empty is
    // allowed, unlike "xyz", and stands for no account: the index becomes -1 and the save stores a
    // null.
    systemdbtest::TypeText(combo->lineEdit(), "a");
    combo->lineEdit()->clear();
    nazev->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(combo->currentIndex(), -1);
    ASSERT_TRUE(card->SaveData());
    EXPECT_TRUE(scalar(QStringLiteral("SELECT BankovniUcet FROM Pasporty WHERE ID=%1").arg(id["Dům Lipová 1"])).isNull());
}

TEST_F(PasportDomu, ABuildingWithoutAddressValuesKeepsItsNumbersInItsRow)
{
    // The detail row has no numbers, and SetUp gave the address values only to the other building.
    // The card must then work with the row alone.
    ASSERT_TRUE(db->Execute("INSERT INTO PasportyDum (Nazev, [Group]) VALUES ('Jižní 5', FALSE)"));
    ASSERT_TRUE(db->Execute("UPDATE Pasporty SET PasportSource=? WHERE ID=?",
                            {scalar("SELECT Max(ID) FROM PasportyDum"), id["Dům Jižní 5"]}));
    frmPasportDomu* card = openCard("Dům Jižní 5");
    ASSERT_TRUE(card);
    auto* cp = part<QLineEdit>(card, "txtCP");
    cp->setFocus(Qt::MouseFocusReason);
    cp->setText("42");
    // Moving on to č.o. is what makes the card take over č.p., so 42 becomes the house number 042.
    part<QLineEdit>(card, "txtCO")->setFocus(Qt::MouseFocusReason);
    part<QLineEdit>(card, "txtCO")->setText("3");
    part<QLineEdit>(card, "txtNazev")->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(part<ucTextBox>(card, "txtCisloDomu")->Text(), "042");
    // Missing address values are no error and bring up no message.
    EXPECT_TRUE(shown().isEmpty());
    ASSERT_TRUE(card->SaveData());
    EXPECT_EQ(scalar("SELECT CisloOrientacni FROM PasportyDum WHERE Nazev='Jižní 5'").toString(), "3");
}

TEST_F(PasportDomu, TwoOpenCardsFollowOneAccountChange)
{
    ASSERT_TRUE(db->Execute("INSERT INTO PasportyDum (Nazev, [Group]) VALUES ('Jižní 5', FALSE)"));
    ASSERT_TRUE(db->Execute("UPDATE Pasporty SET PasportSource=? WHERE ID=?",
                            {scalar("SELECT Max(ID) FROM PasportyDum"), id["Dům Jižní 5"]}));
    frmPasportDomu* first = openCard();
    frmPasportDomu* second = openCard("Dům Jižní 5");
    ASSERT_TRUE(first && second);
    // No account was set for this passport, and the combo shows that as no selection instead of
    // its first entry.
    EXPECT_EQ(part<QComboBox>(second, "cboBankovniUcet")->currentIndex(), -1);
    // Both cards take their accounts from this one collection of the agenda, so the changes below
    // are made on it and not through either card.
    const auto ucty = agenda->Data().BankovniUcty();
    auto added = ucty->CreateItem();
    added->setUcet("555");
    added->setSmerovyKod("0300");
    // An empty key together with the item saves a new account; the change further down passes the
    // key of an existing one.
    ASSERT_TRUE(ucty->SaveData(QString(), added));
    // The account the first house names stays; one nobody names goes.
    EXPECT_FALSE(ucty->DeleteRecord(ucty->FindItem(ucet2)->Key()));
    auto removed = ucty->CreateItem();
    removed->setUcet("666");
    removed->setSmerovyKod("0600");
    ASSERT_TRUE(ucty->SaveData(QString(), removed));
    // Account 666 came and went while both cards were open, so it must be missing from their
    // entries, whereas 555 must be there and 19-123 must read 19-124.
    ASSERT_TRUE(ucty->DeleteRecord(removed->Key()));
    auto changed = ucty->FindItem(ucet1);
    changed->setUcet("19-124");
    ASSERT_TRUE(ucty->SaveData(changed->Key()));
    for (frmPasportDomu* card : {first, second}) {
        auto* combo = part<QComboBox>(card, "cboBankovniUcet");
        QStringList entries;
        for (int i = 0; i < combo->count(); ++i)
            entries << combo->itemText(i);
        EXPECT_EQ(entries, (QStringList{"19-124 / 0100", "2000-777 / 0800", "555 / 0300"}));
    }
}

TEST_F(PasportDomu, DevicesListFromAScriptedCollection)
{
    auto revize = std::make_shared<ScriptedRevize>();
    // The first date is counted from today, so its distance, and with it the row's green colour,
    // is the same on any day the test runs. A device without a date is marked red and bold, and
    // one far in the future is not bold.
    revize->script = {Device(1, "Kotel", QDate::currentDate().addMonths(1), 1),
                      Device(2, "Hromosvod", QVariant(), 2), Device(3, "Výtah", QDate(2099, 1, 1), 3)};
    // The hook returns the very object the test holds, so the test can read the passport it was
    // asked for and the number of loads, and change its behaviour while the card is open.
    cPasportDomuSluzby::Revize() = [revize](cAgenda&) { return revize; };
    frmPasportDomu* card = openCard();
    ASSERT_TRUE(card);
    showGroup(card, "Technická zařízení");
    auto* list = part<QTreeWidget>(card, "lvRevize");
    // The devices have a list of their own, which takes the place of the values list while their
    // group is selected.
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(part<QTreeWidget>(card, "lvwPolozky")->isVisible());
    ASSERT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(revize->pasport, id["Dům Lipová 1"]);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Kotel");
    EXPECT_EQ(list->topLevelItem(0)->text(1), "1.3.2025");
    EXPECT_EQ(list->topLevelItem(0)->foreground(2).color(), QColor(0, 255, 0));
    EXPECT_EQ(list->topLevelItem(1)->foreground(2).color(), QColor(255, 0, 0));
    EXPECT_TRUE(list->topLevelItem(1)->font(2).bold());
    EXPECT_FALSE(list->topLevelItem(2)->font(2).bold());
    EXPECT_EQ(list->topLevelItem(2)->text(5), "Revize s.r.o.");
    // Showing the values and the devices again reads nothing more.
    showGroup(card, "Adresa");
    showGroup(card, "Technická zařízení");
    EXPECT_EQ(revize->loads, 1);
    // A device whose card is open cannot be deleted.
    auto* open = new QWidget;
    // Registers a bare window as the card of device 2, which is the second row, "Hromosvod". The
    // refusal must come before the question about deleting, so one message is expected. Deleting
    // the widget frees the device again.
    window->MultiForms().Add("TechZarizeni", "2", open);
    list->setCurrentItem(list->topLevelItem(1));
    kvrtest::prompt().clear();
    card->MainFormMenuAction(LMI_RevizePasport_Delete);
    EXPECT_EQ(shown(), QStringList{"Tento záznam je nyní editován !"});
    delete open;
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    card->MainFormMenuAction(LMI_RevizePasport_Delete);
    EXPECT_EQ(shown(), QStringList{"Odstranit aktuální záznam ?"});
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // From here the collection refuses to delete. The row may leave the list only after the
    // collection has agreed, so two rows remain.
    revize->deletes = false;
    list->setCurrentItem(list->topLevelItem(0));
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    card->MainFormMenuAction(LMI_RevizePasport_Delete);
    EXPECT_EQ(shown().last(), "Záznam nelze odstranit !");
    EXPECT_EQ(list->topLevelItemCount(), 2);
    // A changed device updates its row and keeps its colour.
    auto kotel = std::static_pointer_cast<ScriptedItem>(revize->items[0]);
    kotel->nazev = "Kotel 2";
    // Renaming the item alone does not reach the card; the list is updated by this event.
    revize->ItemChanged.Raise(kotel);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Kotel 2");
    EXPECT_EQ(list->topLevelItem(0)->foreground(2).color(), QColor(0, 255, 0));
    // Header clicks sort, flipping the order every time.
    list->header()->sectionClicked(0);
    const QString firstAfterOne = list->topLevelItem(0)->text(0);
    list->header()->sectionClicked(0);
    EXPECT_NE(list->topLevelItem(0)->text(0), firstAfterOne);
    // The popup offers opening and deleting only after a click on a row; each popup forgets it.
    QMenu* menu = window->LocalMenus().Menu("mnuLocalRevizePasport");
    // Both right clicks hit the same point, so the difference between the two popups comes from
    // what the card remembers and not from the position. The menu is hidden in between so that the
    // second click opens it anew. Entry 2 does not depend on a row and stays enabled.
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, QPoint(5, 200));
    EXPECT_TRUE(menu->actions()[0]->isEnabled());
    EXPECT_TRUE(menu->actions()[4]->isEnabled());
    menu->hide();
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, QPoint(5, 200));
    EXPECT_FALSE(menu->actions()[0]->isEnabled());
    EXPECT_FALSE(menu->actions()[4]->isEnabled());
    EXPECT_TRUE(menu->actions()[2]->isEnabled());
    menu->hide();
}

TEST_F(PasportDomu, SuppliersReportTheSupplierInForce)
{
    frmPasportDomu* card = openCard();
    ASSERT_TRUE(card);
    // Another group is on display while the supplier is reported, so the card has to keep the
    // value itself and show it when the suppliers are opened.
    showGroup(card, "Ostatní údaje");
    IAktualizujAdresu& target = *card;
    target.AktualizujAdresu(adresa, 4);
    EXPECT_TRUE(card->Changed());
    showGroup(card, "Dodavatelé");
    EXPECT_EQ(row(card, "DOD_PLYN")->text(1), "Vodárny a.s.");
    EXPECT_TRUE(row(card, "DOD_PLYN")->font(1).bold());
    // Supplier type 4 belongs to DOD_PLYN. A null address means that nobody supplies it, and since
    // the group is now visible its row must empty at once.
    target.AktualizujAdresu(QVariant(), 4);
    EXPECT_EQ(row(card, "DOD_PLYN")->text(1), "");
}

namespace {

// A technical-records window as the card opens it; records what it was given.
class FakeEvidence : public QWidget, public IPasportDomuEvidence {
public:
    // Static because the card creates the window and calls LoadData within one activation, so a
    // test cannot reach the instance beforehand. Whoever sets it to false has to set it back.
    static inline bool loads = true;
    void setMultiFormID(const QString& value) override { multiFormID = value; }
    void setPasportID(qint32 value) override { pasportID = value; }
    void setParentID(const QString& value) override { parentID = value; }
    void setTypDodavatele(qint32 value) override { typ = value; }
    void setUrceniMeridla(qint32 value) override { urceni = value; }
    bool LoadData() override { return loads; }
    QString multiFormID, parentID;
    // The two types start at -1, so a value the card did not pass can be told from a passed zero.
    qint32 pasportID = 0, typ = -1, urceni = -1;
};

} // namespace

TEST_F(PasportDomu, FixedRowsOpenTheBuildingsRecordsOnceAndTheCardClosesOnlyItsSuppliers)
{
    for (const cCommandName name : {cmd::frmVytahy, cmd::frmDodavatel, cmd::frmMeridla}) {
        registered << name;
        // The card asks the registry for a window by command name, which lets the test put the
        // fakes in place of the real ones. Each call makes a new window, so a second activation
        // that created another one would show up in the count below.
        cCommandRegistry::instance().Register(name, [name](IMainWindow&) {
            auto* w = new FakeEvidence;
            w->setObjectName(name);
            return w;
        });
    }
    frmPasportDomu* card = openCard();
    ASSERT_TRUE(card);
    const int dum = id["Dům Lipová 1"];
    showGroup(card, "Ostatní údaje");
    activate(card, "VYTAHY");
    auto* lifts = dynamic_cast<FakeEvidence*>(window->MultiForms().Item(QStringLiteral("PASDUMVYT%1").arg(dum)));
    ASSERT_TRUE(lifts);
    EXPECT_EQ(lifts->pasportID, dum);
    EXPECT_EQ(lifts->windowTitle(), "Výtahy - Dům Lipová 1");
    // A second activation brings the same window forward.
    window->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(card->parentWidget()));
    activate(card, "VYTAHY");
    EXPECT_EQ(window->MultiForms().FormsOfKind("PASDUMVYT").size(), 1);
    activate(card, "MERIDLA_VODA_S");
    // The purpose of the meter, here 1, is part of the key next to the passport's number, so
    // windows for different purposes can be open for one building.
    auto* meters = dynamic_cast<FakeEvidence*>(window->MultiForms().Item(QStringLiteral("PASDUMMERIDLO1_%1").arg(dum)));
    ASSERT_TRUE(meters);
    EXPECT_EQ(meters->urceni, 1);
    EXPECT_EQ(meters->windowTitle(), "Měřidla (Studená voda) - Dům Lipová 1");
    window->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(card->parentWidget()));
    showGroup(card, "Dodavatelé");
    activate(card, "DOD_VODA");
    // A guarded pointer, because closing the card may destroy this window before the test looks at
    // it again.
    QPointer<FakeEvidence> supplier =
        dynamic_cast<FakeEvidence*>(window->MultiForms().Item(QStringLiteral("PASDUMDODAVATEL1_%1").arg(dum)));
    ASSERT_TRUE(supplier);
    EXPECT_EQ(supplier->typ, 1);
    // The supplier window is given the card's own key as its parent, unlike the lifts and meters,
    // which stay open when the card closes.
    EXPECT_EQ(supplier->parentID, card->MultiFormID());
    EXPECT_EQ(supplier->windowTitle(), "Dodavatel(Voda) - Dům Lipová 1");
    // A window that cannot read its rows is not kept.
    FakeEvidence::loads = false;
    window->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(card->parentWidget()));
    kvrtest::prompt().clear();
    activate(card, "DOD_PLYN");
    // Set back before the checks, so the flag is right again even if one of them fails.
    FakeEvidence::loads = true;
    EXPECT_EQ(shown(), QStringList{"Nelze načíst tabulku dodavatelů !"});
    EXPECT_FALSE(window->MultiForms().Contains(QStringLiteral("PASDUMDODAVATEL4_%1").arg(dum)));
    // Closing the card takes its suppliers along; the lifts and meters stay.
    ASSERT_TRUE(card->parentWidget()->close());
    QApplication::processEvents();
    // The window may be destroyed already or only hidden with its deletion still waiting; both
    // count as closed.
    EXPECT_TRUE(supplier.isNull() || !supplier->isVisible());
    EXPECT_TRUE(window->MultiForms().Contains(QStringLiteral("PASDUMVYT%1").arg(dum)));
    EXPECT_TRUE(window->MultiForms().Contains(QStringLiteral("PASDUMMERIDLO1_%1").arg(dum)));
}

TEST_F(PasportDomu, TheSupplierWindowTellsItsCardTheSupplierInForce)
{
    // Puts the real technical windows in the registry, so this test runs the whole way from the
    // supplier dialog to the row on the card.
    modTechnicke::RegisterWindows();
    registered << cmd::frmVytahy << cmd::frmDuvernik << cmd::frmDodavatel << cmd::frmKoupelna << cmd::frmKlozet << cmd::frmVytapeni
               << cmd::frmFondOprav;
    frmPasportDomu* card = openCard();
    ASSERT_TRUE(card);
    const int dum = id["Dům Lipová 1"];
    showGroup(card, "Dodavatelé");
    activate(card, "DOD_PLYN");
    auto* suppliers = dynamic_cast<cEvidenceWindow*>(window->MultiForms().Item(QStringLiteral("PASDUMDODAVATEL4_%1").arg(dum)));
    ASSERT_TRUE(suppliers);
    EXPECT_EQ(suppliers->windowTitle(), "Dodavatel(Plyn) - Dům Lipová 1");
    EXPECT_FALSE(card->Changed());
    // Prepared before the Add button is clicked, since the click returns only after the dialog has
    // closed. It fills in the address and the starting date and confirms.
    systemdbtest::WhenModal<frmDodavatelDlg>([this](frmDodavatelDlg* d) {
        d->setAdresaID(adresa);
        d->txtDatum(0)->setText(QStringLiteral("1.1.2026"));
        d->findChild<QPushButton*>("cmdOK")->click();
    });
    suppliers->cmdAdd()->click();
    // The card learns of the new supplier without being reopened: the row shows the name, turns
    // bold and counts as an unsaved change.
    EXPECT_TRUE(card->Changed());
    EXPECT_EQ(row(card, "DOD_PLYN")->text(1), "Vodárny a.s.");
    EXPECT_TRUE(row(card, "DOD_PLYN")->font(1).bold());
    // None left: the card shows no supplier of gas.
    QTest::mouseClick(suppliers->List()->viewport(), Qt::LeftButton, {},
                      suppliers->List()->visualItemRect(suppliers->List()->topLevelItem(0)).center());
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    suppliers->cmdRemove()->click();
    EXPECT_EQ(row(card, "DOD_PLYN")->text(1), "");
    // The card goes with its suppliers, which leave the address book.
    kvrtest::prompt().answer(prompt::Answer::No);
    // The card is still marked as changed, so closing it asks; the No given above lets it go
    // without saving.
    ASSERT_TRUE(card->parentWidget()->close());
    QApplication::processEvents();
    EXPECT_FALSE(window->MultiForms().Contains(QStringLiteral("PASDUMDODAVATEL4_%1").arg(dum)));
}

TEST_F(PasportDomu, SplitterKeepsBothSidesUsable)
{
    frmPasportDomu* card = openCard();
    ASSERT_TRUE(card);
    auto* splitter = part<QFrame>(card, "pctMove");
    auto* groups = part<QTreeWidget>(card, "tvwSkupiny");
    auto* list = part<QTreeWidget>(card, "lvwPolozky");
    // Sends the splitter a mouse move with the left button held. The position is relative to the
    // splitter itself, so dx is the distance from where it stands now, not from where it first
    // was.
    const auto drag = [&](int dx) {
        QMouseEvent move(QEvent::MouseMove, QPointF(dx, 5), splitter->mapToGlobal(QPointF(dx, 5)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(splitter, &move);
    };
    const int width = groups->width();
    drag(40);
    EXPECT_EQ(groups->width(), width + 40);
    // The list has to follow the splitter: it begins where the splitter ends and keeps a margin of
    // 8 on the right, so 40 more for the groups is 40 less for the list.
    EXPECT_EQ(list->x(), splitter->x() + splitter->width());
    EXPECT_EQ(list->x() + list->width(), card->width() - 8);
    // Too far left or right is refused and changes nothing.
    const QRect before = list->geometry();
    // The first move would leave the groups no width and the second would push the splitter past
    // the card's right edge. Both are ignored as a whole and not cut down to the nearest allowed
    // place, so the geometry stays the same.
    drag(-groups->width());
    drag(card->width());
    EXPECT_EQ(list->geometry(), before);
}

} // namespace pasporttest
