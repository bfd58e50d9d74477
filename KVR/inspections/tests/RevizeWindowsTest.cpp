// The inspection windows on the sample agenda, driven as a clerk works: the equipment list with
// its filters, a device card with records, the due-inspections alert, the types window and the
// reports of the inspections.
#include "KVR/app/frmMain.h"
#include "KVR/helpers/modAPI.h"
#include "KVR/inspections/cRevizeCombo.h"
#include "KVR/inspections/frmRevize.h"
#include "KVR/inspections/frmRevizeAlert.h"
#include "KVR/inspections/frmRevizeDlg.h"
#include "KVR/inspections/frmRevizeDlgObjekt.h"
#include "KVR/inspections/frmRevizeFilter.h"
#include "KVR/inspections/frmRevizePolozka.h"
#include "KVR/inspections/frmRevizeTypy.h"
#include "KVR/inspections/frmRevizeTypyDlg.h"
#include "KVR/inspections/modRevize.h"
#include "KVR/passports/cPasportDomuSluzby.h"
#include "KVR/passports/frmPasportDomu.h"
#include "KVR/passports/modPasportKarty.h"
#include "KVR/persons/modDokumenty.h"
#include "KVR/reports/frmReportSelect.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/testsupport/PersonRegisterFixture.h"
#include "KVR/testsupport/ReportFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRVystupy/inspections/cRevize.h"
#include "KVRVystupy/inspections/cRevizeTypyItem.h"
#include "KVRZaklad/passports/LOCAL_MENU_ITEMS.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/stringitems/modStringItems.h"
#include "platform/core/vb/VbDate.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"
#include "platform/widgets/reports/ReportPainter.h"
#include "platform/widgets/twips/Twips.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTemporaryDir>
#include <QTableView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>
#include <QUrl>

namespace persontest {

// Puts the inspection windows into the command registry on top of the register fixture and catches
// the reports they produce. The tests then go through the main window's menu and toolbar, so the
// registration is exercised along with the windows. What the program tells the clerk is read back
// from the test prompt, and what it stored is read from the data file by SQL.
class RevizeWindows : public PersonRegister {
protected:
    void SetUp() override
    {
        PersonRegister::SetUp();
        modRevize::RegisterWindows();
        output = std::make_shared<KeptReports>();
        // From here a previewed or printed report lands in output->documents, where a test can
        // read its pages and its name.
        ReportOutput::install(output);
    }
    void TearDown() override
    {
        ReportOutput::install(nullptr);
        PersonRegister::TearDown();
        // The registry is a singleton that outlives the test, so a window left registered would
        // leak into the next one. The device factory below is reset for the same reason.
        for (const cCommandName name : {cmd::frmRevize, cmd::frmRevizeTypy, cmd::frmRevizeDlg, cmd::frmRevizeAlert})
            cCommandRegistry::instance().Unregister(name);
        cPasportDomuSluzby::Revize() = nullptr;
    }

    // Opens the list as the clerk would, through the menu. The cast gives null when another window
    // is active, which is why the tests assert the result before using it.
    frmRevize* openList()
    {
        window->RunMenuCommand(QStringLiteral("mnuEvidenceRevizeZarizeni"));
        return qobject_cast<frmRevize*>(window->ActiveChild());
    }
    // Looks at the active window each time it is called, so a test must call it right after the
    // step that opens a card. It is null when something else is in front.
    frmRevizeDlg* activeDeviceCard() const { return qobject_cast<frmRevizeDlg*>(window->ActiveChild()); }
    // The building's card on its group "Technická zařízení" (the prompt cleared before the
    // group shows); null when either is missing.
    frmPasportDomu* openDevices(int dum)
    {
        const QString caption = scalar(QStringLiteral("SELECT Caption FROM Pasporty WHERE ID = ?"), {dum}).toString();
        if (!modPasportKarty::OtevriPasportDomu(*window, dum, caption))
            return nullptr;
        auto* card = qobject_cast<frmPasportDomu*>(window->ActiveChild());
        auto* groups = card ? card->findChild<QTreeWidget*>(QStringLiteral("tvwSkupiny")) : nullptr;
        // The group may sit below another node, so the search is recursive; a card without the
        // tree gives an empty list and ends in the null return below.
        const auto found = groups ? groups->findItems(QStringLiteral("Technická zařízení"), Qt::MatchExactly | Qt::MatchRecursive)
                                  : QList<QTreeWidgetItem*>();
        if (found.isEmpty())
            return nullptr;
        kvrtest::prompt().clear();
        groups->setCurrentItem(found.first());
        return card;
    }
    // The condition is pasted into the statement as it stands, so it must be complete SQL:
    // "Pasport = 5" counts the devices of node 5. An empty one counts the whole table.
    int count(const QString& where = QString()) const
    {
        return scalar(QStringLiteral("SELECT Count(*) FROM Revize") + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where)).toInt();
    }
    // Holds what was told since the last clear(), so a test clears the prompt before the step it
    // wants to judge.
    QStringList shown() const { return kvrtest::prompt().texts(); }
    // The text of the report pages.
    static QString texts(const reports::ReportDocument& document)
    {
        QStringList all;
        // Items are joined by line breaks, so a search for a phrase succeeds only where one item
        // holds the phrase whole.
        for (const auto& page : document.Pages)
            for (const auto& item : page.items)
                all << item.text;
        return all.join(u'\n');
    }

    std::shared_ptr<KeptReports> output;
};

// Follows one list through each way of narrowing it, comparing the row count with a separate SQL
// count each time. The steps build on one another: the dialog opens on the type that the cell
// filter has set, and the printout describes what the dialog has chosen.
TEST_F(RevizeWindows, ListOpensFromTheMenuAndFiltersByCellAndByDialog)
{
    frmRevize* list = openList();
    ASSERT_TRUE(list);
    const int all = count();
    ASSERT_GT(all, 4);
    EXPECT_EQ(list->rsADO()->RecordCount(), all);
    EXPECT_EQ(list->lblStatus()->text(), QStringLiteral("Záznam: 1 / %1").arg(all));
    EXPECT_TRUE(window->ToolButton(QStringLiteral("PRINT"))->isEnabled());

    // A date found in its column: the first row on or after it; a text begins the field.
    const QDate from = vb::Date().addMonths(6);
    ASSERT_TRUE(list->FindFirst(from.toString(QStringLiteral("d.M.yyyy")), QStringLiteral("DatumPristi")));
    EXPECT_GE(list->rsADO()->innerRecordset()->value(QStringLiteral("DatumPristi")).toDate(), from);
    // Five lower-case letters and no column name are enough to reach "Hromosvod", so the search
    // ignores letter case and matches the start of the text.
    ASSERT_TRUE(list->FindFirst(QStringLiteral("hromo"), QString()));
    EXPECT_EQ(list->rsADO()->innerRecordset()->value(QStringLiteral("Nazev")).toString(), QStringLiteral("Hromosvod"));
    list->rsADO()->MoveFirst();

    // By the current cell of "Typ zařízení": every device of that type.
    list->setCurrentColumn(7);
    const int typ = list->rsADO()->innerRecordset()->value(QStringLiteral("TypZarizeni")).toInt();
    const int ofType = count(QStringLiteral("TypZarizeni = %1").arg(typ));
    list->FilterSelectButton();
    EXPECT_TRUE(list->FilterActive());
    EXPECT_EQ(list->rsADO()->RecordCount(), ofType);
    // Off and on again without the dialog.
    list->FilterButton();
    EXPECT_FALSE(list->FilterActive());
    EXPECT_EQ(list->rsADO()->RecordCount(), all);
    list->FilterButton();
    EXPECT_EQ(list->rsADO()->RecordCount(), ofType);

    // By the dialog, which shows the cell's type: the name's beginning and a bound of the next date.
    const QDate limit = vb::Date().addMonths(3);
    bool preset = false;
    bool movedOn = false;
    // The handler has to be set up before the dialog opens, because FilterEditButton does not
    // return until the dialog is closed. The results go into outer variables and are checked after
    // it.
    systemdbtest::WhenModal<frmRevizeFilter>([&](frmRevizeFilter* dialog) {
        preset = dialog->TypZarizeni() == typ && dialog->chkPodminka()->isChecked();
        dialog->cmdClear()->click();   // answered No: nothing emptied
        preset = preset && dialog->TypZarizeni() == typ;
        // Enter in a combo moves on as Tab does and leaves the dialog open.
        QApplication::setActiveWindow(dialog);
        dialog->cboTypZarizeni()->setFocus();
        QTest::keyClick(dialog->cboTypZarizeni(), Qt::Key_Return);
        // The focus must have left the combo altogether. Its inner line edit is a child of the
        // combo, so a focus there would count as not moved; a focus outside the dialog would not
        // count as moved on either.
        QWidget* focus = QApplication::focusWidget();
        movedOn = dialog->isVisible() && focus && focus != dialog->cboTypZarizeni()
                  && !dialog->cboTypZarizeni()->isAncestorOf(focus) && dialog->isAncestorOf(focus);
        // Both the chosen entry and the typed text are emptied, so the type preset from the cell
        // no longer narrows the result and just the name and the date remain.
        dialog->cboTypZarizeni()->setCurrentIndex(-1);
        dialog->cboTypZarizeni()->setEditText(QString());
        dialog->txtNazev()->setText(QStringLiteral("Kotel*"));
        dialog->txtDatum(3)->setText(limit.toString(QStringLiteral("dd.MM.yyyy")));
        dialog->cmdVyber()->click();
    });
    // The answer is laid ready before the dialog opens; the click on Clear inside the handler uses
    // it up.
    kvrtest::prompt().answer(prompt::Answer::No);
    list->FilterEditButton();
    EXPECT_TRUE(preset);
    EXPECT_TRUE(movedOn);
    // The limit is passed as midnight of its day, so a device due on that very day is counted as
    // well. The list must agree with this count.
    const int expected = scalar(QStringLiteral("SELECT Count(*) FROM Revize WHERE Nazev Like 'Kotel*' AND DatumPristi <= ?"),
                                {QDateTime(limit, QTime(0, 0))})
                             .toInt();
    // Without at least one match, a filter that finds nothing would pass the comparison below.
    EXPECT_GT(expected, 0);
    EXPECT_EQ(list->rsADO()->RecordCount(), expected) << list->rsADO()->Filter().toString().toStdString();
    // The filter text also carries how its conditions are joined; with AND a device must meet both
    // the name and the date.
    EXPECT_EQ(GetStringItem(list->FilterString(), QStringLiteral("Operator")).toString(), QStringLiteral("AND"));
    // The list printed says the filter as the clerk chose it, not as the query reads it.
    output->documents.clear();
    systemdbtest::WhenModal<frmReportSelect>([](frmReportSelect* chooser) {
        const auto items = chooser->tvwReport()->findItems(QString::fromUtf8("Soupis všech technických zařízení"),
                                                           Qt::MatchExactly | Qt::MatchRecursive);
        // A failed ASSERT inside a lambda leaves only the lambda. The check of the document count
        // after the preview is what then stops the test.
        ASSERT_EQ(items.size(), 1);
        chooser->tvwReport()->setCurrentItem(items[0]);
        chooser->cmdCreate()->click();
    });
    list->MainFormAction(QStringLiteral("PREVIEW"));
    ASSERT_EQ(output->documents.size(), 1U);
    const QString soupis = texts(output->documents.back());
    // The date was typed with leading zeros and is printed without them: 05.03.2027 in the box
    // reads 5.3.2027 in the heading.
    EXPECT_TRUE(soupis.contains(QStringLiteral("Výběr: Zařízení: Kotel*; Příští revize: do ") + limit.toString(QStringLiteral("d.M.yyyy"))))
        << soupis.left(300).toStdString();
    EXPECT_FALSE(soupis.contains(QStringLiteral("LIKE")));

    // An apostrophe in a value is part of the value: nothing found, nothing refused.
    list->setFilterString(QStringLiteral("Nazev=O'Brien*;"));
    list->ActivateFilter();
    EXPECT_TRUE(list->FilterActive());
    EXPECT_EQ(list->rsADO()->RecordCount(), 0);
    EXPECT_EQ(list->lblStatus()->text(), QStringLiteral("žádný záznam"));
    // An empty list has nothing to print, from the main window's button too.
    kvrtest::prompt().clear();
    // The toolbar button ends in the list's own refusal, so the clerk gets a message in place of
    // an empty report.
    window->ToolbarClick(QStringLiteral("PRINT"));
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Tabulka neobsahuje žádná data !")});
}

// One device stands in many flats: each row names its house and unit, no two rows alike.
TEST_F(RevizeWindows, EveryDeviceRowNamesItsHouseAndUnit)
{
    frmRevize* list = openList();
    ASSERT_TRUE(list);
    const auto rows = list->rsADO()->innerRecordset();
    QSet<QString> seen;
    int kotle = 0;
    // The loop moves the list's own recordset, so it reads the rows that the grid shows and not a
    // second query.
    for (list->rsADO()->MoveFirst(); !rows->isEOF(); rows->MoveNext()) {
        const QString objekt = rows->value(QStringLiteral("Objekt")).toString();
        EXPECT_FALSE(objekt.isEmpty()) << rows->value(QStringLiteral("Nazev")).toString().toStdString();
        if (rows->value(QStringLiteral("Nazev")).toString() != QStringLiteral("Plynový kotel nástěnný"))
            continue;
        ++kotle;
        EXPECT_TRUE(objekt.contains(QStringLiteral(" / "))) << objekt.toStdString();
        // Place and object together make the key. If two of three boilers had the same key, the
        // set would hold 2 while kotle is 3, and the size check below would fail.
        seen.insert(rows->value(QStringLiteral("Umisteni")).toString() + u'|' + objekt);
    }
    EXPECT_GT(kotle, 1);
    EXPECT_EQ(seen.size(), kotle);
    // The lookups for house and unit must neither drop a device nor repeat it, so the list has as
    // many rows as the table.
    EXPECT_EQ(list->rsADO()->RecordCount(), count());
}

// Each node a device can stand on names itself in the list as the full-path query of the data
// file gives it: a unit on a full path "house / unit", any other node, and a unit of a house hung
// under another house, its caption alone.
TEST_F(RevizeWindows, EveryDeviceRowNamesItsNodeAsTheFullPathQueryDoes)
{
    const auto caption = [&](int id) { return scalar(QStringLiteral("SELECT Caption FROM Pasporty WHERE ID = ?"), {id}).toString(); };
    // Min over no rows is Null, which toInt turns into 0, so a result of 0 means that the sample
    // has no such node.
    const auto first = [&](const QString& where) {
        return scalar(QStringLiteral("SELECT Min(ID) FROM Pasporty WHERE ") + where).toInt();
    };
    const auto parent = [&](int id) { return scalar(QStringLiteral("SELECT ParentID FROM Pasporty WHERE ID = ?"), {id}).toInt(); };
    // The levels used here are 2 for a block, 3 for a house and 5 for a unit; a floor stands
    // between the house and its units.
    const int blok = first(QStringLiteral("Level = 2"));
    const int vBloku = first(QStringLiteral("Level = 3 AND ParentID Is Not Null"));
    const int samostatny = first(QStringLiteral("Level = 3 AND ParentID Is Null"));
    const int podDomem = first(QStringLiteral("Level = 3 AND ParentID Is Not Null AND ID <> %1").arg(vBloku));
    // A unit is not a direct child of its house, so the inner query collects the children of the
    // house and the outer one looks for units below them.
    const auto jednotka = [&](int dum) {
        return first(QStringLiteral("Level = 5 AND ParentID In (SELECT ID FROM Pasporty WHERE ParentID = %1)").arg(dum));
    };
    ASSERT_GT(blok, 0);
    ASSERT_GT(samostatny, 0);
    ASSERT_GT(podDomem, 0);
    // A house hung under another house: its units leave the full path.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Pasporty SET ParentID = ? WHERE ID = ?"), {samostatny, podDomem}));
    // The parent of a unit serves as the sample of a floor.
    const int podlazi = parent(jednotka(vBloku));
    struct Case {
        const char* What;
        int Pasport;
        QString Shown;
    };
    const Case cases[] = {
        {"a unit of a house in a block", jednotka(vBloku), caption(vBloku) + QStringLiteral(" / ") + caption(jednotka(vBloku))},
        {"a unit of a house in no block", jednotka(samostatny), caption(samostatny) + QStringLiteral(" / ") + caption(jednotka(samostatny))},
        {"a unit of a house under a house", jednotka(podDomem), caption(jednotka(podDomem))},
        {"a floor", podlazi, caption(podlazi)},
        {"a house", vBloku, caption(vBloku)},
        {"a block", blok, caption(blok)},
    };
    const int typ = scalar(QStringLiteral("SELECT Min(ID) FROM RevizeTypy")).toInt();
    QHash<QString, const Case*> byGuid;
    for (const Case& c : cases) {
        ASSERT_GT(c.Pasport, 0) << c.What;
        // Each inserted device gets its ordinal padded with zeros to 32 characters as its key: the
        // first is 31 zeros and a 1. The row in the list is matched to its case by this key.
        const QString guid = QStringLiteral("%1").arg(int(byGuid.size()) + 1, 32, 10, QLatin1Char('0'));
        ASSERT_TRUE(execute(QStringLiteral("INSERT INTO Revize (RowGUID, Pasport, TypZarizeni, Nazev) VALUES (?, ?, ?, ?)"),
                            {guid, c.Pasport, typ, QString::fromUtf8(c.What)}));
        // The map keeps pointers into the local array, which stays in place until the test ends.
        byGuid.insert(guid, &c);
    }
    // The names the full-path query gives each device, as the list read them before.
    QHash<int, QString> expected;
    // The reference for the check: a node that the full-path query does not know falls back to its
    // plain caption, any other becomes "house / unit".
    const auto path = db->OpenRecordset(
        QStringLiteral("SELECT Revize.ID, IIf(sqlPasporFullPath.ID Is Null, Pasporty.Caption, sqlPasporFullPath.Dum & ' / '"
                       " & sqlPasporFullPath.Objekt) AS Objekt FROM (Revize LEFT JOIN Pasporty ON Revize.Pasport = Pasporty.ID)"
                       " LEFT JOIN sqlPasporFullPath ON Revize.Pasport = sqlPasporFullPath.ID"),
        4);
    ASSERT_TRUE(path);
    for (; !path->isEOF(); path->MoveNext())
        expected.insert(path->value(0).toInt(), path->value(1).toString());

    frmRevize* list = openList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->rsADO()->RecordCount(), count());
    const auto rows = list->rsADO()->innerRecordset();
    int found = 0;
    for (list->rsADO()->MoveFirst(); !rows->isEOF(); rows->MoveNext()) {
        const std::string shown = rows->value(QStringLiteral("Objekt")).toString().toStdString();
        // A device missing from the reference gives an empty expected text, so it fails here
        // unless the list shows nothing either.
        EXPECT_EQ(shown, expected.value(rows->value(QStringLiteral("ID")).toInt()).toStdString())
            << rows->value(QStringLiteral("Nazev")).toString().toStdString();
        if (const Case* c = byGuid.value(rows->value(QStringLiteral("RowGUID")).toString())) {
            ++found;
            EXPECT_EQ(shown, c->Shown.toStdString()) << c->What;
        }
    }
    // Counts the inserted devices that were met, because a row missing from the list would
    // otherwise go unchecked.
    EXPECT_EQ(found, int(std::size(cases)));
}

// Takes a new device all the way: fields, type, place, two records, one OK, and the card opened
// again. The record dialogs only change the open card; the table count shows that nothing is
// written until the card's own OK.
TEST_F(RevizeWindows, NewDeviceWithTwoRecordsIsStoredWithThemAndReadBack)
{
    frmRevize* list = openList();
    ASSERT_TRUE(list);
    const int before = count();
    list->ToolButton(QStringLiteral("NEW"))->trigger();
    frmRevizeDlg* card = activeDeviceCard();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->windowTitle(), QStringLiteral("Technické zařízení"));
    card->txtNazev()->setText(QStringLiteral("Kotel v prádelně"));
    EXPECT_EQ(card->windowTitle(), QStringLiteral("Kotel v prádelně - Technické zařízení"));
    // The type typed in part and in other letter case becomes the first entry holding it.
    QComboBox* typ = card->cboTypZarizeni();
    typ->setEditText(QStringLiteral("KOTEL"));
    // Qt emits textEdited for typing by the user and not for a text set in code, so the test sends
    // the signal itself.
    emit typ->lineEdit()->textEdited(typ->currentText());
    EXPECT_TRUE(card->TypCheck()->Leave());
    ASSERT_GE(typ->currentIndex(), 0);
    // The position must be that of the first entry containing the word, and the box must then show
    // that entry's full text in place of the typed part.
    EXPECT_EQ(typ->currentIndex(), cRevizeCombo::IndexContaining(typ, QStringLiteral("kotel")));
    EXPECT_EQ(typ->currentText(), typ->itemText(typ->currentIndex()));
    // The place picked in the passport tree; the empty free-text place takes its path.
    QString picked;
    // The picker runs inside the click on the button, so its handler is registered first. The path
    // is kept because the picker is gone when the card is checked.
    systemdbtest::WhenModal<frmRevizeDlgObjekt>([&](frmRevizeDlgObjekt* picker) {
        QTreeWidgetItem* node = picker->tvDomy()->topLevelItem(0);
        picker->tvDomy()->setCurrentItem(node);
        picked = picker->FullPath();
        picker->Vyber();
    });
    card->cmdObjekt()->click();
    ASSERT_FALSE(picked.isEmpty());
    EXPECT_EQ(card->txtObjekt()->text(), picked);
    EXPECT_EQ(card->txtUmisteni()->Text(), picked);

    // Two records before the first OK; the next date is proposed from the type's interval.
    card->SelectTab(2);
    const QVariant typID = typ->itemData(typ->currentIndex());
    const int lhuta = scalar(QStringLiteral("SELECT Lhuta FROM RevizeTypy WHERE ID = ?"), {typID}).toInt();
    ASSERT_GT(lhuta, 0);
    // The number beside the type says what it is.
    const QString typNazev = scalar(QStringLiteral("SELECT Nazev FROM RevizeTypy WHERE ID = ?"), {typID}).toString();
    // The text of an entry contains the interval too, so the bare name has to be taken with
    // TypNazev; the entry's data holds the type's ID.
    EXPECT_EQ(typ->currentText(), QStringLiteral("%1 (lhůta %2 měs.)").arg(typNazev).arg(lhuta));
    EXPECT_EQ(cRevizeCombo::TypNazev(typ), typNazev);
    // The last day of January makes the month arithmetic matter: one month after 31 January 2025
    // is 28 February 2025, as no 31 February exists.
    const QDate first(2025, 1, 31);
    const QDate second(2026, 1, 31);
    for (const QDate& date : {first, second}) {
        QDate proposed;
        systemdbtest::WhenModal<frmRevizePolozka>([&](frmRevizePolozka* dialog) {
            dialog->txtDatumRevize()->setValue(date);
            // A value set by code stands for typing only once this signal follows; the proposal
            // for the next date is read right after it.
            emit dialog->txtDatumRevize()->AfterUpdate();
            proposed = dialog->txtDatumPristi()->Value().toDate();
            dialog->txtProtokol()->setText(QStringLiteral("Protokol %1").arg(date.year()));
            dialog->cmdOK_Click();
        });
        card->cmdAdd()->click();
        EXPECT_EQ(proposed, vb::DateAdd(QStringLiteral("m"), lhuta, date));
    }
    ASSERT_EQ(card->lvRevize()->topLevelItemCount(), 2);
    // The card takes over the date of the newer record at once, before anything is stored.
    EXPECT_EQ(card->txtDatumPosledni()->Value().toDate(), second);
    EXPECT_EQ(count(), before);   // nothing stored yet
    kvrtest::prompt().clear();
    card->cmdOK()->click();
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
    ASSERT_EQ(count(), before + 1);
    const int id = scalar(QStringLiteral("SELECT ID FROM Revize WHERE Nazev = 'Kotel v prádelně'")).toInt();
    // Both records were made while the device had no ID yet, so they must have been given the new
    // one when the card was stored.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM RevizePolozky WHERE Revize = ?"), {id}).toInt(), 2);
    // The list re-read itself and stands on the new device.
    EXPECT_EQ(list->rsADO()->RecordCount(), before + 1);
    EXPECT_EQ(list->rsADO()->innerRecordset()->value(QStringLiteral("ID")).toInt(), id);

    // Opened again: the dates taken over were stored, the records are listed, nothing to tell.
    list->EditRecord(id);
    card = activeDeviceCard();
    ASSERT_TRUE(card);
    // The key is built from the device's ID, which lets an open card be told apart from the cards
    // of other devices.
    EXPECT_EQ(card->MultiFormID(), QStringLiteral("TechZarizeni%1").arg(id));
    EXPECT_EQ(card->txtDatumPosledni()->Value().toDate(), second);
    // Follows from the newer record: its date plus the interval of the type, in months.
    EXPECT_EQ(card->txtDatumPristi()->Value().toDate(), vb::DateAdd(QStringLiteral("m"), lhuta, second));
    kvrtest::prompt().clear();
    card->SelectTab(2);
    EXPECT_EQ(card->lvRevize()->topLevelItemCount(), 2);
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();

    // A device whose card is open is not deleted.
    list->ToolButton(QStringLiteral("DELETE"))->trigger();
    // The only prompt is the refusal, so the clerk is not asked to confirm a deletion that will
    // not take place.
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Tento záznam je nyní editován !")});
    EXPECT_EQ(count(), before + 1);
}

// The card takes the newest inspection by its date, whatever the list's order: an inspection
// moved to an earlier day gives way to the one now newest and its row moves to its place. A
// next date before the inspection's own is refused; the last inspection removed takes its dates
// off the card.
TEST_F(RevizeWindows, TheCardTakesTheNewestInspectionByItsDate)
{
    frmRevize* list = openList();
    ASSERT_TRUE(list);
    list->ToolButton(QStringLiteral("NEW"))->trigger();
    frmRevizeDlg* card = activeDeviceCard();
    ASSERT_TRUE(card);
    card->SelectTab(2);
    // Fills one record and presses OK. A refused record leaves the dialog open, and the click that
    // opened it would then never return, so the helper closes it and answers No to the question
    // about saving.
    const auto record = [&](QPushButton* button, const QDate& date, const QDate& next) {
        systemdbtest::WhenModal<frmRevizePolozka>([&](frmRevizePolozka* dialog) {
            dialog->txtDatumRevize()->setValue(date);
            dialog->txtDatumPristi()->setValue(next);
            dialog->cmdOK_Click();
            if (dialog->isVisible()) {
                kvrtest::prompt().answer(prompt::Answer::No);   // not stored
                dialog->close();
            }
        });
        button->click();
    };
    // Reads the dates in the order of the rows, which makes a wrong position as visible as a wrong
    // date.
    const auto rows = [&] {
        QStringList out;
        for (int i = 0; i < card->lvRevize()->topLevelItemCount(); ++i)
            out << card->lvRevize()->topLevelItem(i)->text(0);
        return out;
    };
    record(card->cmdAdd(), QDate(2025, 1, 31), QDate(2026, 1, 31));
    record(card->cmdAdd(), QDate(2026, 1, 31), QDate(2027, 1, 31));
    EXPECT_EQ(card->txtDatumPosledni()->Value().toDate(), QDate(2026, 1, 31));

    // The newest edited to a day before the other.
    ClickRow(card->lvRevize(), 1);
    kvrtest::prompt().clear();
    record(card->cmdEdit(), QDate(2024, 6, 30), QDate(2025, 6, 30));
    // The expected text goes through the same Short Date format as the program's own, so it does
    // not depend on the regional date style.
    const auto kratce = [](const QDate& date) { return vb::Format(date, QStringLiteral("Short Date")); };
    // The edited record moves from second place to first: 30 June 2024 now comes before 31 January
    // 2025.
    EXPECT_EQ(rows(), (QStringList{kratce(QDate(2024, 6, 30)), kratce(QDate(2025, 1, 31))}));
    // The untouched record is now the newest, and the card takes both dates from it: last 31
    // January 2025, next 31 January 2026.
    EXPECT_EQ(card->txtDatumPosledni()->Value().toDate(), QDate(2025, 1, 31));
    EXPECT_EQ(card->txtDatumPristi()->Value().toDate(), QDate(2026, 1, 31));

    // A next inspection before the inspection itself.
    kvrtest::prompt().clear();
    record(card->cmdAdd(), QDate(2026, 6, 30), QDate(2026, 5, 31));
    // Only the first message is compared, since closing the refused dialog may add the question
    // about saving.
    EXPECT_EQ(shown().value(0), QStringLiteral("Datum příští revize nesmí být dříve než datum provedení revize!"));
    EXPECT_EQ(card->lvRevize()->topLevelItemCount(), 2);

    // Both removed: the card keeps no date of them.
    for (int i = 0; i < 2; ++i) {
        // Row 0 is right both times, because the second record moves up when the first is removed.
        // Each removal needs its own Yes.
        ClickRow(card->lvRevize(), 0);
        kvrtest::prompt().answer(prompt::Answer::Yes);
        card->cmdDelete()->click();
    }
    EXPECT_EQ(card->lvRevize()->topLevelItemCount(), 0);
    EXPECT_FALSE(card->txtDatumPosledni()->Value().toDate().isValid());
    EXPECT_FALSE(card->txtDatumPristi()->Value().toDate().isValid());
    card->close();
}

// On a file that can only be read the devices and their types are shown, never stored: a new
// one and a removal are refused before anything is asked; a type, a device card and an
// inspection of the card open for reading, told once; a reminder keeps its tick.
TEST_F(RevizeWindows, OnAFileThatCanOnlyBeReadDevicesAndTypesOpenForReadingAndStoreNothing)
{
    // The ID is taken from the records and not from the devices, so the chosen card is certain to
    // have a record to open later.
    const int id = scalar(QStringLiteral("SELECT TOP 1 Revize FROM RevizePolozky ORDER BY Revize")).toInt();
    ASSERT_NE(id, 0);
    // Returns the message that the program is expected to show, which the steps below compare
    // with.
    const QString readOnly = reopenReadOnly();
    frmRevize* list = openList();
    ASSERT_TRUE(list);
    window->RunMenuCommand(QStringLiteral("mnuEvidenceRevizeTypy"));
    auto* types = qobject_cast<frmRevizeTypy*>(window->ActiveChild());
    ASSERT_TRUE(types);
    ClickRow(types->lvRevize(), 0);
    // Counts reveal rows added or removed but no changed value, so the reminder at the end has a
    // count of its own.
    const auto stored = [&] {
        QStringList counts;
        for (const char* table : {"Revize", "RevizePolozky", "RevizeTypy"})
            counts << scalar(QStringLiteral("SELECT Count(*) FROM ") + QString::fromLatin1(table)).toString();
        return counts;
    };
    const QStringList before = stored();
    // The flag tells the caller that the dialog really came up; otherwise checks inside a handler
    // that never ran would pass unnoticed. Storno closes the dialog so that the click which opened
    // it can return.
    const auto readOnce = [&](QWidget* d, bool* opened) {
        *opened = true;
        EXPECT_EQ(shown(), QStringList{readOnly});
        persontest::ExpectShownForReading(d);
        d->findChild<QPushButton*>(QStringLiteral("cmdStorno"))->click();
    };
    bool typeShown = false;
    kvrtest::prompt().clear();
    systemdbtest::WhenModal<frmRevizeTypyDlg>([&](frmRevizeTypyDlg* d) { readOnce(d, &typeShown); });
    types->cmdEdit()->click();
    EXPECT_TRUE(typeShown);
    // Still a single message after closing: Storno on a dialog opened for reading neither repeats
    // the notice nor asks about saving.
    EXPECT_EQ(shown(), QStringList{readOnly});

    kvrtest::prompt().clear();
    list->EditRecord(id);
    frmRevizeDlg* card = activeDeviceCard();
    ASSERT_TRUE(card);
    EXPECT_EQ(shown(), QStringList{readOnly});
    persontest::ExpectShownForReading(card);
    card->SelectTab(2);
    ASSERT_GT(card->lvRevize()->topLevelItemCount(), 0);
    ClickRow(card->lvRevize(), 0);
    // Edit stays available because it is the way to look at a record; Delete has no use for
    // reading and is switched off.
    EXPECT_TRUE(card->cmdEdit()->isEnabled());
    EXPECT_FALSE(card->cmdDelete()->isEnabled());
    bool inspectionShown = false;
    systemdbtest::WhenModal<frmRevizePolozka>([&](frmRevizePolozka* d) { readOnce(d, &inspectionShown); });
    card->cmdEdit()->click();
    EXPECT_TRUE(inspectionShown);
    EXPECT_EQ(shown(), QStringList{readOnly});
    card->cmdStorno()->click();

    // The same two refusals are expected in both windows, so each case supplies only its own way
    // of adding and removing.
    const struct {
        const char* what;
        std::function<void()> add;
        std::function<void()> remove;
    } cases[] = {
        {"devices", [&] { list->ToolButton(QStringLiteral("NEW"))->trigger(); },
         [&] { list->ToolButton(QStringLiteral("DELETE"))->trigger(); }},
        {"types", [&] { types->cmdAdd()->click(); }, [&] { types->cmdRemove()->click(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int open = window->MultiForms().Count();
        kvrtest::prompt().clear();
        EXPECT_FALSE(systemdbtest::OpensADialog(c.add));
        // A device card is a child window and not a modal dialog, so the missing dialog alone
        // would not prove that no card was opened.
        EXPECT_EQ(window->MultiForms().Count(), open);
        EXPECT_EQ(shown(), QStringList{readOnly});
        kvrtest::prompt().clear();
        // A Yes lies ready on purpose: if the removal did ask, it would get its consent, and the
        // extra message would fail the check below.
        kvrtest::prompt().answer(prompt::Answer::Yes);
        c.remove();
        EXPECT_EQ(shown(), QStringList{readOnly});
    }

    // A reminder cleared in the overview of due inspections is refused and stays ticked.
    window->RunMenuCommand(QStringLiteral("mnuEvidenceRevizeRychlyPrehled"));
    auto* alert = qobject_cast<frmRevizeAlert*>(window->ActiveChild());
    ASSERT_TRUE(alert);
    QTreeWidgetItem* reminder = alert->lvRevize(3)->topLevelItem(0);
    ASSERT_TRUE(reminder);
    const int alerts = scalar(QStringLiteral("SELECT Count(*) FROM Revize WHERE Alert")).toInt();
    kvrtest::prompt().clear();
    // Changing the tick is the whole action; the window has to refuse the store and put the tick
    // back by itself.
    reminder->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(shown(), QStringList{readOnly});
    EXPECT_EQ(reminder->checkState(0), Qt::Checked);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Revize WHERE Alert")).toInt(), alerts);
    EXPECT_EQ(stored(), before);
}

// The card checks its fields in a fixed order: name, type, interval, object. Each step fixes just
// one of them, so the next OK stops at the following one. One card stays open throughout, which
// shows that the refusals lose nothing.
TEST_F(RevizeWindows, BadInputIsRefusedWithItsMessageAndNothingTypedIsLost)
{
    frmRevize* list = openList();
    ASSERT_TRUE(list);
    list->ToolButton(QStringLiteral("NEW"))->trigger();
    frmRevizeDlg* card = activeDeviceCard();
    ASSERT_TRUE(card);
    kvrtest::prompt().clear();
    card->cmdOK()->click();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Musí být uveden název zařízení!")});
    card->txtNazev()->setText(QStringLiteral("Hydrant"));
    card->txtPoznamka()->setPlainText(QStringLiteral("u vchodu"));
    // A type that no entry holds keeps the focus in the box.
    kvrtest::prompt().clear();
    card->cboTypZarizeni()->setEditText(QStringLiteral("neexistující typ"));
    emit card->cboTypZarizeni()->lineEdit()->textEdited(QStringLiteral("neexistující typ"));
    // A false result means that the box keeps the focus. An empty box, tried next, may be left
    // freely and is refused only by OK.
    EXPECT_FALSE(card->TypCheck()->Leave());
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Musí být vybrán nebo zadán platný název typu zařízení!")});
    card->cboTypZarizeni()->setEditText(QString());
    EXPECT_TRUE(card->TypCheck()->Leave());
    kvrtest::prompt().clear();
    card->cmdOK()->click();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Musí být zvolen typ zařízení!")});
    // The first entry is enough to get past the type check and on to the interval.
    card->cboTypZarizeni()->setCurrentIndex(0);
    // A negative interval.
    card->txtLhuta()->setText(QStringLiteral("-3"));
    kvrtest::prompt().clear();
    card->cmdOK()->click();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Lhůta mezi jednotlivými revizemi nesmí být záporná !")});
    // The interval is emptied and not corrected: the card accepts a device without an interval of
    // its own, so the next refusal is about the object.
    card->txtLhuta()->setText(QString());
    // No object: the message, then the picker (closed by its frame).
    kvrtest::prompt().clear();
    bool picker = false;
    // The picker is opened by OK itself after the message, so its handler must be waiting before
    // the click.
    systemdbtest::WhenModal<frmRevizeDlgObjekt>([&](frmRevizeDlgObjekt* dialog) {
        picker = true;
        dialog->close();
    });
    card->cmdOK()->click();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Musí být zvolen objekt, ke kterému zařízení náleží!")});
    EXPECT_TRUE(picker);
    EXPECT_EQ(activeDeviceCard(), card);
    // The name and the note were typed before several refused OKs and must still be there after
    // the last.
    EXPECT_EQ(card->txtNazev()->Text(), QStringLiteral("Hydrant"));
    EXPECT_EQ(card->txtPoznamka()->toPlainText(), QStringLiteral("u vchodu"));
    // The record dialog wants both dates, the inspection date first.
    card->SelectTab(2);
    QStringList recordMessages;
    systemdbtest::WhenModal<frmRevizePolozka>([&](frmRevizePolozka* dialog) {
        // Cleared once for two presses of OK, so the list of messages shows the order of the
        // checks: the first press lacks both dates, the second just the next one.
        kvrtest::prompt().clear();
        dialog->cmdOK_Click();
        dialog->txtDatumRevize()->setValue(QDate(2026, 1, 5));
        dialog->cmdOK_Click();
        recordMessages = shown();
        kvrtest::prompt().answer(prompt::Answer::No);   // typed only to try the checks
        dialog->close();
    });
    card->cmdAdd()->click();
    EXPECT_EQ(recordMessages, (QStringList{QStringLiteral("Musí být uvedeno datum provedení revize!"),
                                           QStringLiteral("Musí být uvedeno datum příští revize!")}));
    EXPECT_EQ(card->lvRevize()->topLevelItemCount(), 0);
    // A store the data file refuses keeps the card open with what was typed.
    ASSERT_TRUE(agenda->DataDBConnection()->Execute(QStringLiteral("UPDATE Revize SET Nazev = Nazev & ' ' & ID")));
    ASSERT_TRUE(agenda->DataDBConnection()->Execute(QStringLiteral("CREATE UNIQUE INDEX RevizeNazevJednou ON Revize (Nazev)")));
    const QString taken = scalar(QStringLiteral("SELECT Nazev FROM Revize ORDER BY ID")).toString();
    // The card of an existing device serves as the source of a valid object for the new one.
    list->EditRecord(scalar(QStringLiteral("SELECT ID FROM Revize ORDER BY ID")).toInt());
    frmRevizeDlg* other = activeDeviceCard();
    ASSERT_TRUE(other);
    card->txtNazev()->setText(taken);
    card->txtObjekt()->setText(other->txtObjekt()->text());
    // The box shows the path, but the ID of the node is in its Tag, so both have to be copied.
    card->txtObjekt()->setProperty("Tag", other->txtObjekt()->property("Tag"));
    const int before = count();
    // The input is complete by now, so the refusal comes from the unique index: the name belongs
    // to the first device already.
    EXPECT_FALSE(card->SaveData());
    EXPECT_EQ(count(), before);
    EXPECT_EQ(card->txtNazev()->Text(), taken);
    EXPECT_EQ(card->txtPoznamka()->toPlainText(), QStringLiteral("u vchodu"));
}

// The device card checks its own dates as the record dialog checks a record's: a next inspection
// before the last one and a reminder after the next one are refused and nothing is stored; a
// reminder not wanted checks nothing.
TEST_F(RevizeWindows, TheDeviceCardRefusesItsDatesAsTheRecordDialogDoes)
{
    frmRevize* list = openList();
    ASSERT_TRUE(list);
    const int id = scalar(QStringLiteral("SELECT ID FROM Revize ORDER BY ID")).toInt();
    // The date is read as text in a fixed form, which lets it be compared as a plain string before
    // and after.
    const QString pristi = QStringLiteral("SELECT Format(DatumPristi, 'yyyy-mm-dd') FROM Revize WHERE ID = %1").arg(id);
    const QString pred = scalar(pristi).toString();
    list->EditRecord(id);
    frmRevizeDlg* card = activeDeviceCard();
    ASSERT_TRUE(card);
    // The first case has its next inspection in January before a last one in February, the second
    // a reminder in April after a next inspection in March. The third has a late reminder too, but
    // it is not ticked. The case that stores must stay last, because the others compare with the
    // date read at the start.
    const struct {
        QDate posledni;
        QDate pristi;
        bool alert;
        QDate upozorneni;
        const char* zprava;   // null: stored
    } pripady[] = {
        {QDate(2026, 2, 13), QDate(2026, 1, 1), false, QDate(), "Datum příští revize nesmí být dříve než datum provedení revize!"},
        {QDate(2026, 1, 1), QDate(2026, 3, 1), true, QDate(2026, 4, 1), "Datum upozornění nesmí být později než datum příští revize!"},
        {QDate(2026, 1, 1), QDate(2027, 1, 1), false, QDate(2027, 4, 1), nullptr},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pristi.toString(Qt::ISODate).toStdString());
        card->txtDatumPosledni()->setValue(p.posledni);
        card->txtDatumPristi()->setValue(p.pristi);
        card->chkAlert()->setChecked(p.alert);
        card->txtDatumAlert()->setValue(p.upozorneni);
        kvrtest::prompt().clear();
        EXPECT_EQ(card->SaveData(), p.zprava == nullptr);
        EXPECT_EQ(shown(), p.zprava ? QStringList{QString::fromUtf8(p.zprava)} : QStringList());
        // A refusal leaves the old date in the file; only the third case changes it, to 1 January
        // 2027.
        EXPECT_EQ(scalar(pristi).toString(), p.zprava ? pred : QStringLiteral("2027-01-01"));
    }
    // The record dialog refuses the same pair with the same words.
    card->SelectTab(2);
    QStringList recordMessages;
    systemdbtest::WhenModal<frmRevizePolozka>([&](frmRevizePolozka* dialog) {
        dialog->txtDatumRevize()->setValue(QDate(2026, 2, 13));
        dialog->txtDatumPristi()->setValue(QDate(2026, 1, 1));
        kvrtest::prompt().clear();
        dialog->cmdOK_Click();
        recordMessages = shown();
        kvrtest::prompt().answer(prompt::Answer::No);
        dialog->close();
    });
    card->cmdAdd()->click();
    // Compared with the card's message of the first case, so the two dialogs cannot come to word
    // the same rule differently.
    EXPECT_EQ(recordMessages, QStringList{QString::fromUtf8(pripady[0].zprava)});
}

// A type's interval is a number of months after an inspection: neither 0 nor negative.
TEST(RevizeTypyDialog, AZeroOrNegativeIntervalIsRefused)
{
    frmRevizeTypyDlg dialog;
    dialog.setRevizeItem(std::make_shared<cRevizeTypyItem>());
    dialog.txtNazev()->setText(QStringLiteral("Plynový kotel"));
    for (const char* lhuta : {"0", "-12"}) {
        dialog.txtLhuta()->setText(QString::fromLatin1(lhuta));
        kvrtest::prompt().clear();
        dialog.cmdOK_Click();
        // One message for each value: 0 stops at the check for zero, -12 passes it and stops at
        // the check for a negative number.
        ASSERT_EQ(kvrtest::prompt().texts().size(), 1) << lhuta;
        EXPECT_EQ(dialog.CloseStyle(), 2) << lhuta;
    }
    // The prompt was cleared at the start of each round, so what is left is the message for -12.
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Lhůta mezi jednotlivými revizemi nesmí být záporná !")});
}

// At start-up the alert opens while the main window is still coming up small: it stays in front
// and is placed again as the workspace grows, until the clerk presses a key.
TEST_F(RevizeWindows, AtStartUpTheAlertComesForwardAndFollowsTheWorkspaceAsItGrows)
{
    window->resize(400, 300);
    window->show();
    // Showing and resizing take effect through events, so they are processed before any position
    // is read.
    QApplication::processEvents();
    // The argument marks the start-up run, as opposed to the overview asked for from the menu.
    window->RevizeRychlyPrehled(true);
    auto* alert = qobject_cast<frmRevizeAlert*>(window->ActiveChild());
    ASSERT_TRUE(alert);
    QMdiArea* area = window->MdiArea();
    QMdiSubWindow* sub = area->activeSubWindow();
    ASSERT_EQ(sub->widget(), alert);
    // In stacking order the last window is the topmost one.
    EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).last(), sub);
    // At least its designed width (or wider, for its lists' columns), within the workspace.
    const auto centred = [&] {
        const QRect room = area->viewport()->rect();
        return sub->width() >= qMin(twips::toPixels(frmRevizeAlert::kSirka), room.width()) && sub->width() <= room.width()
            && sub->x() == qMax(0, (room.width() - sub->width()) / 2);
    };
    EXPECT_TRUE(centred());
    window->resize(1100, 700);
    QApplication::processEvents();
    // The workspace now has room for the designed width, so the window must have grown to it and
    // not merely moved.
    EXPECT_GE(sub->width(), twips::toPixels(frmRevizeAlert::kSirka));
    EXPECT_TRUE(centred()) << sub->x() << " " << sub->width() << " in " << area->viewport()->width();
    // Once the clerk has pressed a key the window stays where it is.
    QTest::keyClick(alert, Qt::Key_Shift);
    QApplication::processEvents();
    const QRect kept = sub->geometry();
    window->resize(1120, 720);
    QApplication::processEvents();
    EXPECT_EQ(sub->geometry(), kept);
}

TEST_F(RevizeWindows, EscapeClosesTheAlert)
{
    window->RunMenuCommand(QStringLiteral("mnuEvidenceRevizeRychlyPrehled"));
    // The window may be deleted by its own closing; QPointer then turns to null where a plain
    // pointer would dangle.
    QPointer<frmRevizeAlert> alert = qobject_cast<frmRevizeAlert*>(window->ActiveChild());
    ASSERT_TRUE(alert);
    // Focus and key handling depend on the active window, which a test has to set itself.
    QApplication::setActiveWindow(&*window);
    QTest::keyClick(alert->lvRevize(1), Qt::Key_Escape);
    // A window may delete itself by a deferred event that normally waits for the event loop.
    // Sending it here settles the matter before the check, which accepts a deleted window as well
    // as a hidden one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!alert || !alert->isVisible());
}

// Escape closes the types window and a device card as their closing buttons do; in the card's
// calendar it closes the calendar first, and what was typed stays until the second Escape.
TEST_F(RevizeWindows, EscapeClosesTheTypesAndADeviceCardItsCalendarFirst)
{
    QApplication::setActiveWindow(&*window);
    window->RunMenuCommand(QStringLiteral("mnuEvidenceRevizeTypy"));
    QPointer<frmRevizeTypy> types = qobject_cast<frmRevizeTypy*>(window->ActiveChild());
    ASSERT_TRUE(types);
    QTest::keyClick(types->lvRevize(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!types || !types->isVisible()) << "the types window";

    frmRevize* list = openList();
    ASSERT_TRUE(list);
    list->ToolButton(QStringLiteral("NEW"))->trigger();
    QPointer<frmRevizeDlg> card = activeDeviceCard();
    ASSERT_TRUE(card);
    card->txtNazev()->setText(QStringLiteral("Hydrant"));
    // The date box is on the second page, which has to be shown before the box can take the focus.
    card->tsRevize()->setCurrentIndex(1);
    QLineEdit* box = card->txtDatumPosledni()->findChild<QLineEdit*>();
    box->setFocus();
    // F4 in the date box drops the calendar down.
    QTest::keyClick(box, Qt::Key_F4);
    QWidget* calendar = card->findChild<QCalendarWidget*>(QStringLiteral("MonthView1"));
    ASSERT_TRUE(calendar && calendar->isVisible());
    // The focus is wherever the calendar has put it; the calendar itself is used when nothing has
    // the focus.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : calendar, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The first Escape must not travel on from the calendar to the card, or the typed name would
    // be lost with it.
    ASSERT_TRUE(card && card->isVisible()) << "the calendar closes first";
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(card->txtNazev()->Text(), QStringLiteral("Hydrant"));
    kvrtest::prompt().clear();
    // The typed name makes the card ask about saving on the second Escape; No is laid ready so
    // that it closes without a store.
    kvrtest::prompt().answer(prompt::Answer::No);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : card.data(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!card || !card->isVisible()) << "then the card";
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Uložit změny?")}) << "Ne: the typing is dropped";
    EXPECT_EQ(count(QStringLiteral("Nazev = 'Hydrant'")), 0) << "nothing stored";
}

// Loads the due inspections separately and uses them as the measure for the window: numbers in the
// tabs, names of the places, reminders and the printed group. It ends by opening a device from the
// alert.
TEST_F(RevizeWindows, AlertShowsTheThreeGroupsStoresRemindersAndPrintsAGroup)
{
    cRevize due;
    due.setConnection(agenda->DataDBConnection());
    ASSERT_TRUE(due.NactiBlizkeRevize());
    int groups[3] = {0, 0, 0};
    for (const auto& item : due)
        ++groups[cRevize::Typed(item)->SkupinaReport() - 1];
    // Each group needs a device, as the steps below use the first row of each list without looking
    // whether it exists.
    ASSERT_GT(groups[0], 0);
    ASSERT_GT(groups[1], 0);
    ASSERT_GT(groups[2], 0);

    window->RunMenuCommand(QStringLiteral("mnuEvidenceRevizeRychlyPrehled"));
    auto* alert = qobject_cast<frmRevizeAlert*>(window->ActiveChild());
    ASSERT_TRUE(alert);
    // Tabs count from 0 while lvRevize counts from 1: tab 1 and list 2 both belong to the overdue
    // inspections.
    EXPECT_EQ(alert->tsRevize()->tabText(0), QStringLiteral("Končící revize do 2 měsíců (%1)").arg(groups[0]));
    EXPECT_EQ(alert->tsRevize()->tabText(1), QStringLiteral("Prošlé revize (%1)").arg(groups[1]));
    EXPECT_EQ(alert->tsRevize()->tabText(2), QStringLiteral("Zařízení s upozorněním (%1)").arg(groups[2]));
    EXPECT_EQ(alert->lvRevize(2)->topLevelItem(0)->foreground(3).color(), QColor(255, 0, 0));
    EXPECT_TRUE(alert->lvRevize(2)->topLevelItem(0)->font(3).bold());
    // Each device names its house and unit, and its name shows whole beside its tick.
    for (int list = 1; list <= 3; ++list) {
        QTreeWidget* rows = alert->lvRevize(list);
        for (int r = 0; r < rows->topLevelItemCount(); ++r) {
            const QTreeWidgetItem* device = rows->topLevelItem(r);
            // The key kept in the first column leads back to the loaded device, so a row is
            // checked against its own record and not by its position.
            const auto held = due.Item(device->data(0, Qt::UserRole).toString());
            ASSERT_TRUE(held);
            const QString where =
                scalar(QStringLiteral("SELECT Dum & ' / ' & Objekt FROM sqlPasporFullPath WHERE ID = ?"), {held->Pasport()})
                    .toString();
            const QString caption = scalar(QStringLiteral("SELECT Caption FROM Pasporty WHERE ID = ?"), {held->Pasport()}).toString();
            // Only a unit has a full path; for a device on any other node the query returns
            // nothing and the caption of the node is expected.
            EXPECT_EQ(device->text(1), where.isEmpty() ? caption : where) << device->text(0).toStdString();
            EXPECT_FALSE(device->text(1).isEmpty());
        }
        // Every column but the house and unit, which gives way, as wide as its values.
        const int dumJednotka = 1;
        for (int c = 0; c < rows->columnCount(); ++c) {
            if (c == dumJednotka)
                continue;
            // Called through the base class, because QTreeView narrows the access of this function
            // to protected.
            EXPECT_GE(rows->columnWidth(c), static_cast<QAbstractItemView*>(rows)->sizeHintForColumn(c)) << list << " " << c;
        }
        // This column may be cut short to make room for the others, so its whole text has to be
        // available in the tooltip.
        for (int r = 0; r < rows->topLevelItemCount(); ++r)
            EXPECT_EQ(rows->topLevelItem(r)->toolTip(dumJednotka), rows->topLevelItem(r)->text(dumJednotka));
    }
    EXPECT_EQ(alert->lvRevize(3)->topLevelItem(0)->checkState(0), Qt::Checked);
    // Asked again from the menu: the lists are filled afresh, not doubled.
    window->RunMenuCommand(QStringLiteral("mnuEvidenceRevizeRychlyPrehled"));
    // The second call must reuse the open window; the row count below would be doubled if the
    // lists were filled without being emptied.
    EXPECT_EQ(qobject_cast<frmRevizeAlert*>(window->ActiveChild()), alert);
    EXPECT_EQ(alert->lvRevize(1)->topLevelItemCount(), groups[0]);

    // Clearing a reminder stores it at once; the row stays.
    QTreeWidgetItem* row = alert->lvRevize(3)->topLevelItem(0);
    // The row's key is one extra character followed by the RowGUID, so the first character is
    // dropped before the query.
    const QString guid = row->data(0, Qt::UserRole).toString().mid(1);
    row->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(scalar(QStringLiteral("SELECT Alert FROM Revize WHERE RowGUID = ?"), {guid}).toBool());
    // The device no longer belongs to the reminders, but the row stays in place so that the clerk
    // can tick it again.
    EXPECT_EQ(alert->lvRevize(3)->topLevelItemCount(), groups[2]);

    // The shown group prints with its mark in the table.
    alert->SelectTab(2);
    alert->cmdPrint_Click();
    ASSERT_FALSE(output->documents.empty());
    EXPECT_EQ(output->documents.back().Name, QStringLiteral("RevizeProsleUmisteni"));
    EXPECT_EQ(output->views.back(), Zobrazeni::Nahled);
    // Printing marks the devices of the shown group in the table, and the report picks them by
    // that mark. The number of marked rows must equal the group that was counted at the start.
    EXPECT_EQ(count(QStringLiteral("SkupinaReport = 2")), groups[1]);
    EXPECT_TRUE(texts(output->documents.back()).contains(alert->lvRevize(2)->topLevelItem(0)->text(0)));

    // The start-up check: ticked while RevizeStartup is not 1; clearing it stores 1.
    EXPECT_TRUE(alert->chkRevizeCheck()->isChecked());
    // The setting is reversed against the tick: 1 means that the check at start-up is switched
    // off.
    alert->chkRevizeCheck()->click();
    EXPECT_EQ(modAPI::GetRegSetting(modAPI::ConfigKey, QStringLiteral("RevizeStartup"), 0).toInt(), 1);

    // A device opens in the equipment list.
    alert->SelectTab(1);
    alert->lvRevize(1)->setCurrentItem(alert->lvRevize(1)->topLevelItem(0));
    alert->MainFormMenuAction(24);
    frmRevizeDlg* card = activeDeviceCard();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->txtNazev()->Text(), alert->lvRevize(1)->topLevelItem(0)->text(0));
}

TEST_F(RevizeWindows, TypesImportTwiceAndPrint)
{
    window->RunMenuCommand(QStringLiteral("mnuEvidenceRevizeTypy"));
    auto* types = qobject_cast<frmRevizeTypy*>(window->ActiveChild());
    ASSERT_TRUE(types);
    const int rows = scalar(QStringLiteral("SELECT Count(*) FROM RevizeTypy")).toInt();
    EXPECT_EQ(types->lvRevize()->topLevelItemCount(), rows);
    // The shipped list lies in the same folder as the template of the data file.
    const QString file = QFileInfo(QStringLiteral(KVR_TEMPLATE_FILE)).absoluteDir().filePath(QStringLiteral("Revize.kvr"));
    // The second round shows that the import can be repeated: the types are matched with those
    // stored and overwritten, so both rounds report 0 new ones and the table does not grow.
    for (int i = 0; i < 2; ++i) {
        kvrtest::prompt().clear();
        kvrtest::prompt().file(file);
        types->cmdImport()->click();
        // The shipped list holds the sample's types: each one stored over its own.
        EXPECT_EQ(kvrtest::prompt().shown().back().text,
                  QStringLiteral("Načtení seznamu typů zařízení a jejich lhůt revizí dokončeno.\n\nNově uloženo typů: 0\n"
                                 "Přepsáno dříve uložených: %1")
                      .arg(rows));
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM RevizeTypy")).toInt(), rows);
    EXPECT_EQ(types->lvRevize()->topLevelItemCount(), rows);
    // A type in use is refused.
    types->lvRevize()->setCurrentItem(types->lvRevize()->topLevelItem(0));
    types->lvRevize()->topLevelItem(0)->setSelected(true);
    // The inner join gives a type that at least one device uses; such a type must not be removed.
    const QString used = scalar(QStringLiteral("SELECT t.Nazev FROM RevizeTypy AS t INNER JOIN Revize AS r ON r.TypZarizeni = t.ID")).toString();
    // The row is looked for by its name, because the order of the list need not be that of the
    // query.
    for (int i = 0; i < types->lvRevize()->topLevelItemCount(); ++i)
        if (types->lvRevize()->topLevelItem(i)->text(0) == used)
            types->lvRevize()->setCurrentItem(types->lvRevize()->topLevelItem(i));
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    types->cmdRemove()->click();
    // Looks for the refusal among the messages, as the question answered with Yes may be there
    // too.
    EXPECT_TRUE(shown().contains(QStringLiteral("Typ zařízení nelze odstranit!")));
    EXPECT_EQ(types->lvRevize()->topLevelItemCount(), rows);
    // The main window's print runs the window's report.
    window->ToolbarClick(QStringLiteral("PREVIEW"));
    ASSERT_FALSE(output->documents.empty());
    EXPECT_EQ(output->documents.back().Name, QStringLiteral("RevizeTypy"));
}

// A list with a line that is no type: the clerk reads which line and why, nothing is stored.
TEST_F(RevizeWindows, TypesImportOfABadListSaysWhichLineAndStoresNothing)
{
    window->RunMenuCommand(QStringLiteral("mnuEvidenceRevizeTypy"));
    auto* types = qobject_cast<frmRevizeTypy*>(window->ActiveChild());
    ASSERT_TRUE(types);
    const int rows = scalar(QStringLiteral("SELECT Count(*) FROM RevizeTypy")).toInt();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Revize.kvr"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Written as raw bytes, since the accented letters are single bytes here and not UTF-8. The
    // fields are separated by tabs and the interval is the last one: 12 on the first line, -6 on
    // the second.
    out.write("\tNov\xfd typ\t\t12\r\n\tZ\xe1porn\xfd\t\t-6\r\n");
    out.close();
    kvrtest::prompt().clear();
    kvrtest::prompt().file(file);
    types->cmdImport()->click();
    ASSERT_FALSE(kvrtest::prompt().shown().empty());
    const auto& said = kvrtest::prompt().shown().back();
    EXPECT_EQ(said.title, QStringLiteral("Typy zařízení"));
    EXPECT_TRUE(said.text.contains(QStringLiteral("řádek 2: lhůta \"-6\" není kladný počet měsíců"))) << said.text.toStdString();
    // The message of success must be missing as well, or the clerk would be told both things.
    EXPECT_FALSE(shown().contains(QStringLiteral("Načtení seznamu typů zařízení a jejich lhůt revizí dokončeno.")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM RevizeTypy")).toInt(), rows);
    EXPECT_EQ(types->lvRevize()->topLevelItemCount(), rows);
}

// A type whose store fails keeps its dialog open with what was typed; Storno then leaves the
// list and the type as the data file holds them.
TEST_F(RevizeWindows, ATypeThatCannotBeStoredKeepsItsDialogAndTheListAsStored)
{
    window->RunMenuCommand(QStringLiteral("mnuEvidenceRevizeTypy"));
    auto* types = qobject_cast<frmRevizeTypy*>(window->ActiveChild());
    ASSERT_TRUE(types);
    QTreeWidgetItem* row = types->lvRevize()->topLevelItem(0);
    ASSERT_TRUE(row);
    const QString stored = row->text(0);
    types->lvRevize()->setCurrentItem(row);
    // The trigger aborts each update of the table, so the store fails in the data file while the
    // input itself is in order. It is made with executeNative because it is the database's own
    // SQL.
    ASSERT_TRUE(db->Database()->executeNative(QStringLiteral(
        "CREATE TRIGGER kvrtest_refuse BEFORE UPDATE ON RevizeTypy BEGIN SELECT RAISE(ABORT, 'odmítnuto'); END")));
    bool stayed = false;
    QString kept;
    systemdbtest::WhenModal<frmRevizeTypyDlg>([&](frmRevizeTypyDlg* dialog) {
        dialog->txtNazev()->setText(QStringLiteral("Komín nový"));
        dialog->cmdOK()->click();
        // Read while the handler runs, since the dialog is gone once Edit has returned.
        stayed = dialog->isVisible();
        kept = dialog->txtNazev()->Text();
        // The changed name makes Storno ask about saving; without this answer the dialog could not
        // be left.
        kvrtest::prompt().answer(prompt::Answer::No);   // Ne to saving what was typed
        dialog->cmdStorno()->click();
    });
    types->cmdEdit()->click();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(kept, QStringLiteral("Komín nový"));
    // The refused name must not have reached the list either, which would show it if the row were
    // refreshed from the edited item.
    EXPECT_EQ(types->lvRevize()->currentItem()->text(0), stored);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM RevizeTypy WHERE Nazev = 'Komín nový'")).toInt(), 0);

    // Once the file takes it, OK stores and closes.
    ASSERT_TRUE(db->Database()->executeNative(QStringLiteral("DROP TRIGGER kvrtest_refuse")));
    bool closed = false;
    systemdbtest::WhenModal<frmRevizeTypyDlg>([&](frmRevizeTypyDlg* dialog) {
        // The dialog opened afresh has the stored name, so the failed attempt left nothing behind
        // in the type that it edits.
        EXPECT_EQ(dialog->txtNazev()->Text(), stored);
        dialog->txtNazev()->setText(QStringLiteral("Komín nový"));
        dialog->cmdOK()->click();
        closed = !dialog->isVisible();
    });
    types->cmdEdit()->click();
    EXPECT_TRUE(closed);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM RevizeTypy WHERE Nazev = 'Komín nový'")).toInt(), 1);
}

// Runs each report through the same path as the program, from its number and filter to pages and
// on to a PDF file. The filters differ on purpose: none, one ID, a LIKE pattern and a group mark.
TEST_F(RevizeWindows, EveryInspectionReportPrintsToPdf)
{
    const int id = scalar(QStringLiteral("SELECT ID FROM Revize WHERE Nazev Like 'Kotel*' ORDER BY ID")).toInt();
    const QString name = scalar(QStringLiteral("SELECT Nazev FROM Revize WHERE ID = ?"), {id}).toString();
    struct Case {
        Sestava number;
        const char* report;
        QString filter;
    };
    const Case cases[] = {
        {Sestava::RevizeTypy, "RevizeTypy", QString()},
        {Sestava::RevizeKarta, "RevizeKarta", QStringLiteral("ID=%1").arg(id)},
        {Sestava::RevizeProsleUmisteni, "RevizeProsleUmisteni", QString()},
        {Sestava::RevizeBlizkeUmisteni, "RevizeBlizkeUmisteni", QStringLiteral("((Nazev) LIKE 'Kotel%')")},
        {Sestava::RevizeSoupis, "RevizeSoupis", QString()},
        {Sestava::RevizeSoupisUmisteni, "RevizeSoupisUmisteni", QStringLiteral("SkupinaReport=3")},
        {Sestava::RevizeSoupisTyp, "RevizeSoupisTyp", QString()},
    };
    // The report filtered by SkupinaReport=3 depends on a mark that the alert window usually sets,
    // so one device is given it here.
    execute(QStringLiteral("UPDATE Revize SET SkupinaReport = 3 WHERE ID = ?"), {id});
    for (const Case& c : cases) {
        reports::ReportParameters parameters;
        // The parameter is left out altogether when there is no filter, so the unfiltered reports
        // run as they do without any condition.
        if (!c.filter.isEmpty())
            parameters.set(QStringLiteral("FILTER"), c.filter);
        kvrtest::prompt().clear();
        agenda->Sestavy().Show(c.number, Zobrazeni::Nahled, parameters);
        // The documents are emptied after each case, so an empty list means that this very report
        // was not made; the prompt then usually says why.
        ASSERT_FALSE(output->documents.empty()) << c.report << " " << shown().join(u'|').toStdString();
        const reports::ReportDocument& document = output->documents.back();
        EXPECT_EQ(document.Name, QString::fromLatin1(c.report));
        EXPECT_TRUE(texts(document).contains(QStringLiteral("Ukázková správa")) || !texts(document).isEmpty());
        if (c.number == Sestava::RevizeKarta) {
            EXPECT_TRUE(texts(document).contains(name));
            EXPECT_TRUE(texts(document).contains(QStringLiteral("Provedené revize")));
        }
        const QString pdf = kvrtest::path(QString::fromLatin1(c.report) + QStringLiteral(".pdf"));
        ASSERT_TRUE(reports::ReportPainter::writePdf(document, pdf)) << c.report;
        // The size is a rough check that the file holds pages and was not merely created.
        EXPECT_GT(QFile(pdf).size(), 1000) << c.report;
        output->documents.clear();
    }
}

// Starts from the node of the first device, so the card is certain to have something to list.
// Opening that node also checks that the factory set by the registration reaches the passport
// card.
TEST_F(RevizeWindows, BuildingCardListsItsDevicesAndOpensTheirCards)
{
    const int dum = scalar(QStringLiteral("SELECT Pasport FROM Revize ORDER BY ID")).toInt();
    frmPasportDomu* card = openDevices(dum);
    ASSERT_TRUE(card);
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
    auto* devices = card->findChild<QTreeWidget*>(QStringLiteral("lvRevize"));
    ASSERT_TRUE(devices);
    // The card lists the devices standing on this very node, as the count by Pasport does.
    EXPECT_EQ(devices->topLevelItemCount(), count(QStringLiteral("Pasport = %1").arg(dum)));
    // The popup's open: the device card under the key of the device.
    devices->setCurrentItem(devices->topLevelItem(0));
    card->MainFormMenuAction(LMI_RevizePasport_Open);
    frmRevizeDlg* device = activeDeviceCard();
    ASSERT_TRUE(device);
    const int id = device->RevizeItem()->ID();
    EXPECT_EQ(device->MultiFormID(), QStringLiteral("TechZarizeni%1").arg(id));
    EXPECT_EQ(device->txtNazev()->Text(), devices->topLevelItem(0)->text(0));
    // A new device of the building keeps to it.
    card->MainFormMenuAction(LMI_RevizePasport_New);
    frmRevizeDlg* fresh = activeDeviceCard();
    ASSERT_TRUE(fresh);
    // A new device has no ID yet, so its key is made from the node instead and cannot be mistaken
    // for the card of a stored device.
    EXPECT_EQ(fresh->MultiFormID(), QStringLiteral("TechZarizeniNew%1").arg(dum));
    // The place is given by the card it was opened from: the picker is switched off, and the Tag
    // already holds the ID of the node.
    EXPECT_FALSE(fresh->cmdObjekt()->isEnabled());
    EXPECT_EQ(fresh->txtObjekt()->property("Tag").toString(), QString::number(dum));
    EXPECT_FALSE(fresh->txtObjekt()->text().isEmpty());
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
}

// Two windows show the same device, and the store is made from neither of them but from the device
// card. Both the row in the building card and the row in the list must have the new name
// afterwards.
TEST_F(RevizeWindows, ADeviceRenamedInTheBuildingCardShowsInTheOpenList)
{
    frmRevize* list = openList();
    ASSERT_TRUE(list);
    frmPasportDomu* card = openDevices(scalar(QStringLiteral("SELECT Pasport FROM Revize ORDER BY ID")).toInt());
    ASSERT_TRUE(card);
    auto* devices = card->findChild<QTreeWidget*>(QStringLiteral("lvRevize"));
    ASSERT_TRUE(devices && devices->topLevelItemCount() > 0);
    devices->setCurrentItem(devices->topLevelItem(0));
    card->MainFormMenuAction(LMI_RevizePasport_Open);
    frmRevizeDlg* device = activeDeviceCard();
    ASSERT_TRUE(device);
    const int id = device->RevizeItem()->ID();
    // Searches again on each call, because the list re-reads itself after a store and an earlier
    // position would no longer be reliable. A device not found gives an empty text.
    const auto listed = [&] {
        list->rsADO()->MoveFirst();
        list->rsADO()->Find(QStringLiteral("ID=%1").arg(id), 0, 1);
        return list->rsADO()->isEOF() ? QString() : list->rsADO()->innerRecordset()->value(QStringLiteral("Nazev")).toString();
    };
    // Shows that the search finds the right row before the change, so the same search after it can
    // be relied on.
    EXPECT_EQ(listed(), device->txtNazev()->Text());
    device->txtNazev()->setText(QStringLiteral("Kotel ve sklepě"));
    kvrtest::prompt().clear();
    device->cmdOK()->click();
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
    EXPECT_EQ(devices->topLevelItem(0)->text(0), QStringLiteral("Kotel ve sklepě"));
    EXPECT_EQ(listed(), QStringLiteral("Kotel ve sklepě"));
}

// A device deleted in its building's card leaves the open list at once; the list's own delete
// stands on its first row.
TEST_F(RevizeWindows, ADeviceDeletedInTheBuildingCardOrTheListLeavesTheOpenList)
{
    frmRevize* list = openList();
    ASSERT_TRUE(list);
    const int id = scalar(QStringLiteral("SELECT Min(ID) FROM Revize")).toInt();
    frmPasportDomu* card = openDevices(scalar(QStringLiteral("SELECT Pasport FROM Revize WHERE ID = %1").arg(id)).toInt());
    ASSERT_TRUE(card);
    auto* devices = card->findChild<QTreeWidget*>(QStringLiteral("lvRevize"));
    ASSERT_TRUE(devices);
    QTreeWidgetItem* row = nullptr;
    // The rows are compared by the device's name, and the loop stops at the first match.
    for (int i = 0; i < devices->topLevelItemCount() && !row; ++i)
        if (devices->topLevelItem(i)->text(0) == scalar(QStringLiteral("SELECT Nazev FROM Revize WHERE ID = %1").arg(id)).toString())
            row = devices->topLevelItem(i);
    ASSERT_TRUE(row);
    devices->setCurrentItem(row);
    const int before = list->rsADO()->RecordCount();
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    card->MainFormMenuAction(LMI_RevizePasport_Delete);
    ASSERT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Revize WHERE ID = %1").arg(id)).toInt(), 0);
    // Checked without touching the list, which has to have re-read itself when the card deleted
    // the device.
    EXPECT_EQ(list->rsADO()->RecordCount(), before - 1);
    // The building card was the active window until now; the list has to be brought forward before
    // its own command is used.
    window->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(list->parentWidget()));
    QAbstractItemModel* model = list->Grid()->model();
    // Starts from the last row, so that standing on the first one after the deletion is a real
    // move and not the old position.
    list->Grid()->setCurrentIndex(model->index(model->rowCount() - 1, 0));
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    list->ToolButton(QStringLiteral("DELETE"))->trigger();
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Odstranit aktuální záznam ?")});
    EXPECT_EQ(list->rsADO()->RecordCount(), before - 2);
    EXPECT_EQ(list->rsADO()->AbsolutePosition(), 1);
}

} // namespace persontest

// Replaces the opening of documents with a recorder and calls the command four times: with no
// path, with a start that is refused, with one that succeeds, and with a file that does not exist.
TEST(RevizePolozkaDialog, ProtocolDocumentIsChosenThenOpenedThroughTheDesktop)
{
    QList<QUrl> opened;
    bool starts = false;
    // Captures by reference, so changing starts later changes the answer of the opener that is
    // already installed.
    modDokumenty::setOpener([&](const QUrl& url) {
        opened << url;
        return starts;
    });
    frmRevizePolozka dialog;
    const QString path = kvrtest::path(QStringLiteral("protokol 1.doc"));
    kvrtest::writeFile(path, "protokol");
    // An empty path offers the file dialog and opens nothing.
    kvrtest::prompt().file(path);
    dialog.cmdOpen_Click();
    // The first call only fills in the path; the document is opened by the next one.
    EXPECT_EQ(dialog.txtProtokolFile()->Text(), path);
    EXPECT_TRUE(opened.isEmpty());
    kvrtest::prompt().clear();
    // A path opens the document as it is, blanks and all; a refused start is told.
    dialog.cmdOpen_Click();
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(path)});
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Soubor nelze otevřít !")});
    starts = true;
    kvrtest::prompt().clear();
    dialog.cmdOpen_Click();
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
    dialog.txtProtokolFile()->setText(kvrtest::path(QStringLiteral("chybi.doc")));
    dialog.cmdOpen_Click();
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Nelze nalézt soubor protokolu provedené revize !")});
    // Two openings in all, the refused and the successful one; the missing file was told to the
    // clerk without reaching the opener.
    EXPECT_EQ(opened.size(), 2);
    // Without an interval the proposal is one month on.
    dialog.txtDatumRevize()->setValue(QDate(2026, 1, 31));
    emit dialog.txtDatumRevize()->AfterUpdate();
    // One month after 31 January 2026 would be 31 February, so the date falls back to the last
    // day, 28 February 2026.
    EXPECT_EQ(dialog.txtDatumPristi()->Value().toDate(), QDate(2026, 2, 28));
    // The opener refers to local variables of this test and must not stay installed after they are
    // gone.
    modDokumenty::setOpener(nullptr);
}
