// The cost invoices on a copy of the sample agenda, driven as a clerk drives them: the list from
// the menu, a new invoice with two items in its editor, saving, reopening and deleting, finding,
// sorting, the filter by dialog and by the current cell, the columns kept for the user, the
// occupant search of the item dialog and report 15.
#include "KVR/app/frmMain.h"
#include "KVR/costs/frmNaklady.h"
#include "KVR/costs/frmNakladyDlg.h"
#include "KVR/costs/frmNakladyDlgItem.h"
#include "KVR/costs/frmNakladyFilter.h"
#include "KVR/costs/modNaklady.h"
#include "KVR/helpers/cLockWaitNotice.h"
#include "KVR/reports/ReportOutput.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cUser.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/testsupport/LockWaitScope.h"
#include "KVR/testsupport/PersonRegisterFixture.h"
#include "KVR/testsupport/ReportFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVR/windowparts/frmDataGridCols.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVR/windowparts/DataGridColumnModel.h"
#include "KVR/windowparts/cDataGrid.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/EngineMessages.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/testsupport/OtherStationProcess.h"
#include "platform/testsupport/ScriptedPrompt.h"
#include "platform/widgets/color/OleColor.h"
#include "platform/widgets/reports/ReportPainter.h"
#include "platform/widgets/fit/ColumnFit.h"
#include "platform/widgets/fit/CutTextCheck.h"
#include "platform/widgets/fit/WindowFit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTableView>
#include <QTreeWidget>
#include <functional>

namespace {

// A refusal naming the last year a box takes (next year), with "%1" for it.
QString sRokem(const char* text)
{
    const QString t = QString::fromUtf8(text);
    return t.contains(QLatin1String("%1")) ? t.arg(QDate::currentDate().year() + 1) : t;
}

class CostsWindows : public persontest::PersonRegister {
protected:
    void SetUp() override
    {
        persontest::PersonRegister::SetUp();
        modNaklady::RegisterWindows();
    }

    void TearDown() override
    {
        ReportOutput::install(nullptr);
        persontest::PersonRegister::TearDown();
        cCommandRegistry::instance().Unregister(cmd::frmNaklady);
    }

    QStringList shown() const
    {
        QStringList texts;
        for (const auto& s : kvrtest::prompt().shown())
            texts << s.text;
        return texts;
    }

    frmNaklady* openList()
    {
        window->RunMenuCommand(QStringLiteral("mnuVydajeFaktury"));
        return modNaklady::Naklady(*window);
    }

    int invoices(const QString& where = QStringLiteral("True")) const
    {
        return scalar(QStringLiteral("SELECT Count(*) FROM Naklady WHERE ") + where).toInt();
    }

    static void settle()
    {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    frmNakladyDlg* editor(const QString& key) const { return qobject_cast<frmNakladyDlg*>(window->MultiForms().Item(key)); }

    // What Type puts into the invoice of Key is refused with Refusal by OK and by Ano on closing:
    // the card stays open with the typing and the file keeps what Stored read before.
    void refusedOnEveryWayOfSaving(frmNaklady* list, const QString& key, const std::function<void(frmNakladyDlg*)>& type,
                                   const QString& refusal, const std::function<QString()>& stored)
    {
        const QString before = stored();
        for (const bool byClosing : {false, true}) {
            SCOPED_TRACE(byClosing ? "closed with Ano" : "by OK");
            list->HotKeyF3();
            frmNakladyDlg* dlg = editor(key);
            ASSERT_TRUE(dlg);
            type(dlg);
            // A change the card knows of, so that closing asks.
            dlg->txtPopis()->setText(dlg->txtPopis()->Text() + QStringLiteral(" "));
            kvrtest::prompt().clear();
            if (byClosing) {
                kvrtest::prompt().answer(prompt::Answer::Yes);
                dlg->parentWidget()->close();
            } else {
                dlg->cmdOK()->click();
            }
            settle();
            EXPECT_TRUE(shown().contains(refusal)) << shown().join(u'|').toStdString();
            ASSERT_EQ(editor(key), dlg) << "the card stays open with the typing";
            EXPECT_EQ(stored(), before);
            kvrtest::prompt().answer(prompt::Answer::No);
            dlg->parentWidget()->close();
            settle();
            ASSERT_FALSE(window->MultiForms().Contains(key));
        }
    }

    // Types into a date box and leaves it.
    static void typeDate(ucDateBox* box, const QString& text)
    {
        box->setText(text);
        emit box->AfterUpdate();
    }

    // The item dialog answered: a kind, the first building's node, the amount (empty keeps the
    // proposal), then OK.
    static void itemBy(const QString& castka, QString* proposed = nullptr)
    {
        systemdbtest::WhenModal<frmNakladyDlgItem>([castka, proposed](frmNakladyDlgItem* dialog) {
            if (proposed)
                *proposed = dialog->txtCastka()->Text();
            dialog->cboDruhSluzby()->setCurrentIndex(0);
            QTreeWidget* tree = dialog->tvwDomy();
            tree->setCurrentItem(tree->topLevelItem(0));
            if (!castka.isEmpty())
                dialog->txtCastka()->setText(castka);
            dialog->cmdOK()->click();
        });
    }

    // The list's preview of report 15, kept.
    static std::shared_ptr<KeptReports> preview(frmNaklady* list)
    {
        auto kept = std::make_shared<KeptReports>();
        ReportOutput::install(kept);
        list->MainFormAction(QStringLiteral("PREVIEW"));
        return kept;
    }

    static QStringList texts(const reports::ReportDocument& document) { return ReportTexts(document); }

    static QStringList captions(frmNaklady* list)
    {
        QStringList all;
        for (int i = 0; i < list->FindColumnCount(); ++i)
            all << list->FindColumnCaption(i);
        return all;
    }
};

} // namespace

TEST_F(CostsWindows, OpensFromTheMenuWithTheUsersColumns)
{
    kvrtest::prompt().clear();
    frmNaklady* list = openList();
    ASSERT_TRUE(list);
    EXPECT_FALSE(shown().contains(kvrtest::kNotAvailable));
    EXPECT_EQ(window->ActiveChild(), list);
    EXPECT_EQ(list->windowTitle(), QString::fromUtf8("Nákladové faktury"));
    EXPECT_TRUE(window->MenuItem(QStringLiteral("mnuTable"))->isVisible());
    EXPECT_EQ(list->lblStatus()->text(), QStringLiteral("Záznam: 1 / %1").arg(invoices()));
    // The default set: the visible and the must-show columns, in their order.
    EXPECT_EQ(captions(list), (QStringList{QStringLiteral("Vystaveno"), QStringLiteral("Splatno"), QStringLiteral("Uhrazeno"),
                                           QString::fromUtf8("Náklady"), QStringLiteral("Popis"), QStringLiteral("VS"),
                                           QStringLiteral("Dodavatel")}));
    EXPECT_EQ(list->CurrentValue(QStringLiteral("DatumVystaveni")), scalar(QStringLiteral("SELECT Min(DatumVystaveni) FROM Naklady")));
    // Every invoice of the sample names its supplier.
    EXPECT_FALSE(list->CurrentValue(QStringLiteral("Nazev")).toString().isEmpty());
    EXPECT_EQ(list->MainFormAction(QStringLiteral("SAVE")), 7);
    EXPECT_EQ(list->MainFormAction(QStringLiteral("SORTASC")), 7);
    // Past the last row: no record, the record commands off.
    list->rsADO()->MoveLast();
    list->rsADO()->MoveNext(true);
    EXPECT_EQ(list->lblStatus()->text(), QStringLiteral("žádný záznam"));
    for (const char* key : {"EDIT", "DELETE", "PREVIEW", "PRINT", "SORTASC", "SORTDESC", "FILTERSELECT"})
        EXPECT_FALSE(list->ToolButton(QString::fromLatin1(key))->isEnabled()) << key;
    // The menu brings the one list forward.
    window->RunMenuCommand(QStringLiteral("mnuVydajeFaktury"));
    EXPECT_EQ(modNaklady::Naklady(*window), list);
}

TEST_F(CostsWindows, NewInvoiceWithTwoItemsIsSavedReopenedAndDeleted)
{
    frmNaklady* list = openList();
    ASSERT_TRUE(list);
    const int pred = invoices();
    EXPECT_EQ(list->MainFormAction(QStringLiteral("NEW")), 6);
    list->HotKeyF5();
    ASSERT_EQ(window->MultiForms().Count(), 1);
    frmNakladyDlg* dlg = editor(QStringLiteral("NakladyNEW"));
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->txtDatum(3)->Value().toDate(), QDate::currentDate());
    EXPECT_TRUE(window->MenuItem(QStringLiteral("mnuWinDefaultSize"))->isVisible());
    EXPECT_FALSE(dlg->cmdItemEdit()->isEnabled());
    // The issue date proposes the twelve months that end with the month before it, and the due
    // date.
    typeDate(dlg->txtDatum(0), QStringLiteral("15.3.2026"));
    EXPECT_EQ(dlg->txtObdobiOd(0)->Text(), QStringLiteral("2025"));
    EXPECT_EQ(dlg->txtObdobiOd(1)->Text(), QStringLiteral("3"));
    EXPECT_EQ(dlg->txtObdobiDo(0)->Text(), QStringLiteral("2026"));
    EXPECT_EQ(dlg->txtObdobiDo(1)->Text(), QStringLiteral("2"));
    EXPECT_EQ(dlg->txtDatum(1)->Value().toDate(), QDate(2026, 3, 29));
    dlg->txtPopis()->setText(QString::fromUtf8("Oprava střechy"));
    dlg->txtVS()->setText(QStringLiteral("55501"));
    dlg->dcboDodavatel()->setCurrentIndex(0);
    dlg->txtNaklady()->setText(QStringLiteral("1000"));
    emit dlg->txtNaklady()->AfterUpdate();
    // The total taken is written as amounts are, as the settlement writes its cost.
    EXPECT_EQ(dlg->txtNaklady()->Text(), QStringLiteral("1\u00A0000,00"));
    EXPECT_EQ(dlg->txtRozdily()->text(), QStringLiteral("0,00 / 1 000,00"));
    // The two amounts are named beside them: what the items hold, what is left to divide.
    auto* rozdily = dlg->findChild<QLabel*>(QStringLiteral("lblRozdily"));
    ASSERT_TRUE(rozdily);
    EXPECT_EQ(rozdily->text(), QStringLiteral("rozděleno / zbývá:"));
    EXPECT_EQ(rozdily->buddy(), dlg->txtRozdily());
    // The first item proposes the whole total and the description; the second what is left.
    QString proposed;
    itemBy(QStringLiteral("600"), &proposed);
    dlg->cmdItemNew()->click();
    EXPECT_EQ(proposed, QStringLiteral("1 000,00"));
    itemBy(QStringLiteral("500"), &proposed);
    dlg->HotKeyF5();
    EXPECT_EQ(proposed, QStringLiteral("400,00"));
    ASSERT_EQ(dlg->lvwPolozky()->topLevelItemCount(), 2);
    EXPECT_EQ(dlg->lvwPolozky()->topLevelItem(0)->text(3), QString::fromUtf8("Oprava střechy"));
    EXPECT_FALSE(dlg->lvwPolozky()->topLevelItem(0)->text(1).isEmpty());
    EXPECT_EQ(dlg->txtRozdily()->text(), QStringLiteral("1 100,00 / -100,00"));
    EXPECT_EQ(dlg->txtNaklady()->BackColor(), 0x8080FFu);
    EXPECT_TRUE(dlg->txtNaklady()->FontBold());

    // A month outside 1 to 12 is no period.
    dlg->txtObdobiDo(1)->setText(QStringLiteral("13"));
    kvrtest::prompt().clear();
    EXPECT_FALSE(dlg->SaveData());
    EXPECT_EQ(shown(), QStringList{QString::fromUtf8("Musí být zadáno zúčtovací období !")});
    EXPECT_EQ(invoices(), pred);
    dlg->txtObdobiDo(1)->setText(QStringLiteral("2"));
    dlg->cmdOK()->click();
    settle();
    EXPECT_EQ(window->MultiForms().Count(), 0);
    ASSERT_EQ(invoices(), pred + 1);
    const int id = scalar(QStringLiteral("SELECT ID FROM Naklady WHERE VS='55501'")).toInt();
    EXPECT_EQ(scalar(QStringLiteral("SELECT ObdobiOd & '-' & ObdobiDo FROM Naklady WHERE ID=%1").arg(id)).toString(),
              QStringLiteral("202503-202602"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM NakladyPolozky WHERE Naklady=%1").arg(id)).toInt(), 2);
    // The list stands on the saved invoice.
    EXPECT_EQ(list->CurrentValue(QStringLiteral("ID")).toInt(), id);

    // Reopened: the items in their order, Edit and Delete off until a row is clicked.
    list->HotKeyF3();
    dlg = editor(QStringLiteral("Naklady%1").arg(id));
    ASSERT_TRUE(dlg);
    ASSERT_EQ(dlg->lvwPolozky()->topLevelItemCount(), 2);
    EXPECT_EQ(dlg->lvwPolozky()->topLevelItem(1)->text(2), QStringLiteral("500,00"));
    EXPECT_EQ(dlg->txtNaklady()->Text(), QStringLiteral("1\u00A0000,00"));
    EXPECT_EQ(dlg->txtRozdily()->text(), QStringLiteral("1 100,00 / -100,00"));
    // Deleting an item and saving leaves the other.
    dlg->lvwPolozky()->setCurrentItem(dlg->lvwPolozky()->topLevelItem(1));
    emit dlg->lvwPolozky()->itemClicked(dlg->lvwPolozky()->topLevelItem(1), 0);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    dlg->cmdItemDelete()->click();
    EXPECT_EQ(dlg->txtRozdily()->text(), QStringLiteral("600,00 / 400,00"));
    EXPECT_EQ(dlg->txtNaklady()->BackColor(), olecolor::WindowBackground);
    // While it is open the list refuses to delete it.
    kvrtest::prompt().clear();
    list->HotkeyF8();
    EXPECT_EQ(shown(), QStringList{QString::fromUtf8("Záznam nelze odstranit. Aktuálně je editován !")});
    EXPECT_EQ(invoices(QStringLiteral("ID=%1").arg(id)), 1);
    ASSERT_TRUE(dlg->SaveData());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM NakladyPolozky WHERE Naklady=%1").arg(id)).toInt(), 1);
    dlg->cmdStorno()->click();
    settle();
    // Deleted with its items; the first row is current afterwards.
    list->rsADO()->MoveFirst();
    list->rsADO()->Find(QStringLiteral("(ID)=%1").arg(id), 0, 1);
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    list->HotkeyF8();
    EXPECT_EQ(shown(), QStringList{QString::fromUtf8("Odstranit aktuální záznam z evidence ?")});
    EXPECT_EQ(invoices(), pred);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM NakladyPolozky WHERE Naklady=%1").arg(id)).toInt(), 0);
    EXPECT_EQ(list->lblStatus()->text(), QStringLiteral("Záznam: 1 / %1").arg(pred));
}

// Storno and the close box of an invoice holding typing ask "Uložit změny?": Storno keeps the
// invoice with the typing, Ne drops it, Ano stores it; untouched, nothing is asked.
TEST_F(CostsWindows, ClosingAnInvoiceWithTypingAsksWhetherToSave)
{
    frmNaklady* list = openList();
    ASSERT_TRUE(list);
    const int id = list->CurrentValue(QStringLiteral("ID")).toInt();
    ASSERT_GT(id, 0);
    const QString key = QStringLiteral("Naklady%1").arg(id);
    const auto popis = [&] { return scalar(QStringLiteral("SELECT Popis FROM Naklady WHERE ID=%1").arg(id)).toString(); };
    const QString before = popis();
    const QString psano = QStringLiteral(" znovu");
    const auto typed = [&]() -> frmNakladyDlg* {
        list->HotKeyF3();
        frmNakladyDlg* dlg = editor(key);
        if (dlg) {
            QLineEdit* box = dlg->txtPopis()->findChild<QLineEdit*>();
            box->setFocus();
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClicks(box, psano);
        }
        return dlg;
    };
    const struct {
        const char* how;
        std::function<void(frmNakladyDlg*)> close;
    } closings[] = {
        {"Storno", [](frmNakladyDlg* d) { d->cmdStorno()->click(); }},
        {"the close box", [](frmNakladyDlg* d) { d->parentWidget()->close(); }},
    };
    for (const auto& c : closings) {
        SCOPED_TRACE(c.how);
        frmNakladyDlg* dlg = typed();
        ASSERT_TRUE(dlg);
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(prompt::Answer::Cancel);
        c.close(dlg);
        settle();
        EXPECT_EQ(shown(), QStringList{QStringLiteral("Uložit změny?")});
        ASSERT_EQ(editor(key), dlg) << "Storno keeps the invoice";
        EXPECT_EQ(dlg->txtPopis()->Text(), before + psano);
        kvrtest::prompt().answer(prompt::Answer::No);
        c.close(dlg);
        settle();
        EXPECT_FALSE(window->MultiForms().Contains(key));
    }
    EXPECT_EQ(popis(), before) << "Ne stores nothing";

    frmNakladyDlg* dlg = typed();
    ASSERT_TRUE(dlg);
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    dlg->cmdStorno()->click();
    settle();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Uložit změny?")});
    EXPECT_FALSE(window->MultiForms().Contains(key));
    EXPECT_EQ(popis(), before + psano) << "Ano stores the typing";

    list->HotKeyF3();
    ASSERT_TRUE(editor(key));
    kvrtest::prompt().clear();
    editor(key)->cmdStorno()->click();
    settle();
    EXPECT_TRUE(shown().isEmpty()) << "nothing typed, nothing asked";
    EXPECT_FALSE(window->MultiForms().Contains(key));
}

// On a file that can only be read an invoice is shown, never stored: a new one and a removal
// are refused before anything is asked; an invoice opens for reading, told once, its items
// shown, none added or removed, and an item opens for reading too. The user's columns serve
// the list without being written.
TEST_F(CostsWindows, OnAFileThatCanOnlyBeReadAnInvoiceOpensForReadingAndNothingIsStored)
{
    loginAdministrator();
    const int id = scalar(QStringLiteral("SELECT TOP 1 Naklady FROM NakladyPolozky ORDER BY Naklady")).toInt();
    ASSERT_NE(id, 0);
    const QString itemsOf = QStringLiteral("SELECT Count(*) FROM NakladyPolozky WHERE Naklady=%1").arg(id);
    const int items = scalar(itemsOf).toInt();
    const QString readOnly = reopenReadOnly();
    kvrtest::prompt().clear();
    frmNaklady* list = openList();
    ASSERT_TRUE(list);
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
    EXPECT_EQ(list->DataGrid().User(), 1);
    const int all = invoices();
    kvrtest::prompt().clear();
    list->HotKeyF5();
    EXPECT_EQ(window->MultiForms().Count(), 0);
    EXPECT_EQ(shown(), QStringList{readOnly});

    list->rsADO()->MoveFirst();
    list->rsADO()->Find(QStringLiteral("(ID)=%1").arg(id), 0, 1);
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    list->HotkeyF8();
    EXPECT_EQ(shown(), QStringList{readOnly});
    EXPECT_EQ(invoices(), all);

    kvrtest::prompt().clear();
    list->HotKeyF3();
    frmNakladyDlg* dlg = editor(QStringLiteral("Naklady%1").arg(id));
    ASSERT_TRUE(dlg);
    EXPECT_EQ(shown(), QStringList{readOnly});
    persontest::ExpectShownForReading(dlg);
    ASSERT_EQ(dlg->lvwPolozky()->topLevelItemCount(), items);
    persontest::ClickRow(dlg->lvwPolozky(), 0);
    EXPECT_TRUE(dlg->cmdItemEdit()->isEnabled());
    EXPECT_FALSE(dlg->cmdItemDelete()->isEnabled());
    bool opened = false;
    systemdbtest::WhenModal<frmNakladyDlgItem>([&](frmNakladyDlgItem* d) {
        opened = true;
        persontest::ExpectShownForReading(d, {QStringLiteral("cmdStorno"), QStringLiteral("cmdFind")});
        d->cmdStorno()->click();
    });
    dlg->cmdItemEdit()->click();
    EXPECT_TRUE(opened);
    EXPECT_EQ(shown(), QStringList{readOnly});
    EXPECT_FALSE(systemdbtest::OpensADialog([&] {
        dlg->HotKeyF5();
        dlg->HotkeyF8();
    }));
    EXPECT_EQ(dlg->lvwPolozky()->topLevelItemCount(), items);
    dlg->cmdStorno()->click();
    settle();
    EXPECT_EQ(invoices(), all);
    EXPECT_EQ(scalar(itemsOf).toInt(), items);

    systemdbtest::WhenModal<frmDataGridCols>([](frmDataGridCols* chooser) {
        chooser->lstSloupce()->item(0)->setCheckState(Qt::Unchecked);
        chooser->accept();
    });
    list->ToolButton(QStringLiteral("FIELDLIST"))->trigger();
    list->parentWidget()->close();
    settle();
    EXPECT_EQ(shown(), QStringList{readOnly});
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM DataGrids WHERE GridName='frmNaklady' AND User=1")).toInt(),
              0);
}

// The clerk widens the item's place: the description in the stretched last column, squeezed by
// it, is given its room again and shown whole.
TEST_F(CostsWindows, AWidenedColumnOfTheItemsLeavesTheDescriptionWhole)
{
    fit::WindowFit::Install();
    const int id = scalar(QStringLiteral("SELECT TOP 1 Naklady FROM NakladyPolozky ORDER BY Naklady")).toInt();
    ASSERT_NE(id, 0);
    frmNaklady* list = openList();
    ASSERT_TRUE(list);
    list->rsADO()->MoveFirst();
    list->rsADO()->Find(QStringLiteral("(ID)=%1").arg(id), 0, 1);
    list->HotKeyF3();
    frmNakladyDlg* dlg = editor(QStringLiteral("Naklady%1").arg(id));
    ASSERT_TRUE(dlg);
    QTreeWidget* items = dlg->lvwPolozky();
    ASSERT_GT(items->topLevelItemCount(), 0);
    window->show();
    QTest::qWait(20);
    ASSERT_TRUE(items->isVisible());
    ASSERT_TRUE(fit::CutTextCheck::ViewTexts(*items).isEmpty());
    const int popis = items->header()->count() - 1;
    ASSERT_TRUE(items->header()->stretchLastSection());
    // Dragged so far that the description has 40 pixels left.
    const QHeaderView* header = items->header();
    items->header()->resizeSection(1, items->viewport()->width() - header->sectionSize(0) - header->sectionSize(2) - 40);
    ASSERT_LT(header->sectionSize(popis), fit::ColumnFit::Need(*items, popis)) << header->sectionSize(popis);
    QTest::qWait(20);
    for (const fit::CutText& cut : fit::CutTextCheck::ViewTexts(*items))
        ADD_FAILURE() << cut.Kind.toStdString() << " " << cut.Text.toStdString() << " " << cut.Need << " > " << cut.Have;
}

TEST_F(CostsWindows, AnEditorLeftOpenAfterTheListClosedStillSaves)
{
    frmNaklady* list = openList();
    ASSERT_TRUE(list);
    const int id = list->CurrentValue(QStringLiteral("ID")).toInt();
    list->HotKeyF3();
    frmNakladyDlg* dlg = editor(QStringLiteral("Naklady%1").arg(id));
    ASSERT_TRUE(dlg);
    list->parentWidget()->close();
    settle();
    EXPECT_FALSE(modNaklady::Naklady(*window));
    dlg->txtPoznamka()->setText(QStringLiteral("Po zavření seznamu"));
    EXPECT_TRUE(dlg->SaveData());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Poznamka FROM Naklady WHERE ID=%1").arg(id)).toString(), QStringLiteral("Po zavření seznamu"));
}

TEST_F(CostsWindows, FindsSortsAndFiltersByDialogAndBySelection)
{
    frmNaklady* list = openList();
    ASSERT_TRUE(list);
    const int all = invoices();
    ASSERT_TRUE(list->FindFirst(QStringLiteral("Výtahy"), QStringLiteral("Popis")));
    EXPECT_TRUE(list->CurrentValue(QStringLiteral("Popis")).toString().startsWith(QString::fromUtf8("Výtahy")));
    ASSERT_TRUE(list->FindNext());
    EXPECT_TRUE(list->CurrentValue(QStringLiteral("Popis")).toString().startsWith(QString::fromUtf8("Výtahy")));
    // A quote in the text is searched as text.
    kvrtest::prompt().clear();
    EXPECT_FALSE(list->FindFirst(QStringLiteral("O'Brien"), QStringLiteral("Popis")));
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Záznam nebyl nalezen !")});
    // Sorting by the total, highest first; removing it brings the order by issue date back.
    list->setCurrentColumn(3);
    list->Sorting(true);
    list->rsADO()->MoveFirst();
    EXPECT_EQ(list->CurrentValue(QStringLiteral("Celkem")), scalar(QStringLiteral("SELECT Max(Celkem) FROM Naklady")));
    EXPECT_EQ(list->SestavaOrderBy(), QStringLiteral("Celkem DESC"));
    EXPECT_TRUE(list->ToolButton(QStringLiteral("SORTDEL"))->isEnabled());
    list->RemoveSorting();
    EXPECT_TRUE(list->SestavaOrderBy().isEmpty());

    // FILTER the first time opens the dialog; Storno leaves the list whole.
    systemdbtest::WhenModal<frmNakladyFilter>([](frmNakladyFilter* dialog) {
        EXPECT_TRUE(dialog->chkPodminka()->isChecked());
        EXPECT_EQ(dialog->cboObdobi(0)->currentIndex(), -1);
        EXPECT_EQ(dialog->dcboDodavatel()->currentIndex(), -1);
        dialog->cmdStorno()->click();
    });
    list->ToolButton(QStringLiteral("FILTER"))->trigger();
    EXPECT_FALSE(list->FilterActive());
    EXPECT_EQ(list->rsADO()->RecordCount(), all);
    // A description pattern with a typed apostrophe and a range of the total.
    systemdbtest::WhenModal<frmNakladyFilter>([](frmNakladyFilter* dialog) {
        dialog->txtPopis()->setText(QString::fromUtf8("Teplárna*"));
        dialog->txtCastka(0)->setText(QStringLiteral("1 000,50"));
        dialog->cmdVyber()->click();
    });
    list->FilterEditButton();
    ASSERT_TRUE(list->FilterActive());
    EXPECT_EQ(list->FilterString(), QString::fromUtf8("((Celkem)>=1000.5) AND ((Popis) LIKE 'Teplárna*')"));
    const int teplo = invoices(QString::fromUtf8("Popis LIKE 'Teplárna*' AND Celkem >= 1000.5"));
    ASSERT_GT(teplo, 0);
    EXPECT_EQ(list->rsADO()->RecordCount(), teplo);
    // Off, and on again without the dialog.
    list->FilterButton();
    EXPECT_EQ(list->rsADO()->RecordCount(), all);
    list->FilterButton();
    EXPECT_EQ(list->rsADO()->RecordCount(), teplo);
    // The dialog shows the conditions in force.
    systemdbtest::WhenModal<frmNakladyFilter>([](frmNakladyFilter* dialog) {
        EXPECT_EQ(dialog->txtPopis()->Text(), QString::fromUtf8("Teplárna*"));
        EXPECT_EQ(dialog->txtCastka(0)->text(), QStringLiteral("1 000,50"));
        kvrtest::prompt().answer(prompt::Answer::Yes);
        dialog->cmdClear()->click();
        EXPECT_TRUE(dialog->txtPopis()->Text().isEmpty());
        dialog->cmdVyber()->click();
    });
    list->FilterEditButton();
    EXPECT_FALSE(list->FilterActive());
    EXPECT_EQ(list->rsADO()->RecordCount(), all);

    // By selection: the supplier's column keeps that supplier's invoices.
    list->rsADO()->MoveLast();
    const QVariant dodavatel = list->CurrentValue(QStringLiteral("Dodavatel"));
    list->setCurrentColumn(6);
    list->FilterSelectButton();
    EXPECT_EQ(list->FilterString(), QStringLiteral("((Dodavatel)=%1)").arg(dodavatel.toInt()));
    EXPECT_EQ(list->rsADO()->RecordCount(), invoices(QStringLiteral("Dodavatel=%1").arg(dodavatel.toInt())));
    // The issue date cell as the grid shows it.
    const QDate vystaveno = list->CurrentValue(QStringLiteral("DatumVystaveni")).toDate();
    list->setCurrentColumn(0);
    list->FilterSelectButton();
    EXPECT_EQ(list->FilterString(), vystaveno.toString(QStringLiteral("'((DatumVystaveni)=#'yyyy/MM/dd'#)'")));
    EXPECT_EQ(list->rsADO()->RecordCount(), invoices(vystaveno.toString(QStringLiteral("'DatumVystaveni=#'MM/dd/yyyy'#'"))));
    // The total cell "1 234,50" is the number 1234.5.
    list->setCurrentColumn(3);
    const double celkem = list->CurrentValue(QStringLiteral("Celkem")).toDouble();
    list->FilterSelectButton();
    EXPECT_EQ(list->rsADO()->RecordCount(), invoices(QStringLiteral("Celkem=%1").arg(celkem)));
    EXPECT_TRUE(list->FilterString().startsWith(QStringLiteral("((Celkem)=")));
}

TEST_F(CostsWindows, ColumnsChosenAreKeptForTheUser)
{
    loginAdministrator();
    frmNaklady* list = openList();
    ASSERT_TRUE(list);
    systemdbtest::WhenModal<frmDataGridCols>([](frmDataGridCols* chooser) {
        QListWidget* sloupce = chooser->lstSloupce();
        for (int i = 0; i < sloupce->count(); ++i)
            if (sloupce->item(i)->text() == QString::fromUtf8("Poznámka"))
                sloupce->item(i)->setCheckState(Qt::Checked);
        chooser->accept();
    });
    list->ToolButton(QStringLiteral("FIELDLIST"))->trigger();
    EXPECT_TRUE(captions(list).contains(QString::fromUtf8("Poznámka")));
    list->parentWidget()->close();
    settle();
    list = openList();
    ASSERT_TRUE(list);
    EXPECT_TRUE(captions(list).contains(QString::fromUtf8("Poznámka")));
    // The defaults of user 0 stay as they were; the user has a set of his own.
    EXPECT_EQ(list->DataGrid().User(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ColVisible FROM DataGrids WHERE GridName='frmNaklady' AND User=0 AND ColName='Poznamka'")).toBool(),
              false);
}

TEST_F(CostsWindows, ItemDialogFindsAnOccupantWithAnApostrophe)
{
    const int najemnik = scalar(QStringLiteral("SELECT Min(Najemce.Najemnik) FROM Najemce INNER JOIN Najemnici ON Najemce.Najemnik = "
                                               "Najemnici.ID WHERE Najemce.PlatiDo Is Null AND Najemnici.TypPoplatnika = 1")).toInt();
    ASSERT_GT(najemnik, 0);
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Najemnici SET Prijmeni='O''Brien' WHERE ID=%1").arg(najemnik)));
    const int pasport = scalar(QStringLiteral("SELECT Min(Pasport) FROM Najemce WHERE PlatiDo Is Null AND Najemnik=%1").arg(najemnik)).toInt();
    frmNakladyDlgItem dialog(*agenda, window.get());
    kvrtest::prompt().input(QStringLiteral("O'Brien"));
    dialog.cmdFind()->click();
    QTreeWidgetItem* node = dialog.tvwDomy()->currentItem();
    ASSERT_TRUE(node) << shown().join(u'|').toStdString() << " " << najemnik << " " << pasport;
    EXPECT_EQ(cPasportTree::NodeKey(node), QStringLiteral("ID%1").arg(pasport));
    EXPECT_EQ(dialog.cmdFind()->text(), QString::fromUtf8("Najdi &další"));
    // No kind chosen: refused before anything else.
    kvrtest::prompt().clear();
    dialog.cmdOK()->click();
    EXPECT_EQ(shown(), QStringList{QString::fromUtf8("Musí být zvolen druh služby !")});
    EXPECT_EQ(dialog.CloseStyle(), 2);
    kvrtest::prompt().clear();
    kvrtest::prompt().input(QStringLiteral("Nikdo takový"));
    dialog.cmdFind()->click();   // the next hit: none more
    dialog.cmdFind()->click();   // asks again
    EXPECT_EQ(shown().filter(QStringLiteral("Nenalezen")), (QStringList{QString::fromUtf8("Nenalezen žádný další odpovídající záznam !"),
                                    QString::fromUtf8("Nenalezen žádný odpovídající záznam !")}));
    EXPECT_EQ(dialog.cmdFind()->text(), QStringLiteral("&Hledej"));
}

TEST_F(CostsWindows, Report15PrintsWhatTheListShowsFilteredAndSorted)
{
    frmNaklady* list = openList();
    ASSERT_TRUE(list);
    const auto kept = preview(list);
    ASSERT_EQ(kept->documents.size(), 1U);
    EXPECT_EQ(kept->views.back(), Zobrazeni::Nahled);
    EXPECT_EQ(kept->documents.back().Name, QStringLiteral("Naklady"));
    systemdbtest::WhenModal<frmNakladyFilter>([](frmNakladyFilter* dialog) {
        dialog->txtPopis()->setText(QString::fromUtf8("Výtahy*"));
        dialog->cmdVyber()->click();
    });
    list->FilterEditButton();
    list->setCurrentColumn(3);
    list->Sorting(true);
    list->ReportPrint();
    ASSERT_EQ(kept->documents.size(), 2U);
    EXPECT_EQ(kept->views.back(), Zobrazeni::Tisk);
    const reports::ReportDocument& document = kept->documents.back();
    const QStringList texts = CostsWindows::texts(document);
    // Only the lift invoices, the dearest first.
    EXPECT_EQ(texts.filter(QString::fromUtf8("servis výtahu")).size(), list->rsADO()->RecordCount());
    EXPECT_TRUE(texts.filter(QString::fromUtf8("Teplárna")).isEmpty());
    // The subtitle says the filter as the clerk chose it, not as the query reads it.
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Výběr: Popis: Výtahy*"))) << texts.mid(0, 6).join(u'|').toStdString();
    EXPECT_TRUE(texts.filter(QStringLiteral("LIKE")).isEmpty());
    const QString pdf = kvrtest::path(QStringLiteral("Naklady.pdf"));
    ASSERT_TRUE(reports::ReportPainter::writePdf(document, pdf));
    EXPECT_GT(QFile(pdf).size(), 1000);
}

// What the save cannot read is refused on every way of saving, naming the box, and nothing is
// stored: a total that is not an amount, an impossible date, a year of two digits, a due date
// before the issue; only an empty total means nothing invoiced.
TEST_F(CostsWindows, WhatTheSaveCannotReadIsRefusedOnEveryWayOfSaving)
{
    frmNaklady* list = openList();
    ASSERT_TRUE(list);
    const int id = list->CurrentValue(QStringLiteral("ID")).toInt();
    const QString key = QStringLiteral("Naklady%1").arg(id);
    const auto stored = [&] {
        return scalar(QStringLiteral("SELECT Celkem & '|' & Nz(DatumUhrady, '-') & '|' & DatumSplatnosti & '|' & ObdobiOd FROM Naklady "
                                     "WHERE ID=%1").arg(id)).toString();
    };
    const struct {
        const char* what;
        std::function<void(frmNakladyDlg*)> type;
        const char* refusal;
    } cases[] = {
        {"letters in the total", [](frmNakladyDlg* d) { d->txtNaklady()->setText(QStringLiteral("12O00")); },
         "Celkové náklady musí být zadány platnou částkou v Kč, například 1 000,50 !"},
        {"a currency sign", [](frmNakladyDlg* d) { d->txtNaklady()->setText(QStringLiteral("1 000,50 Kč")); },
         "Celkové náklady musí být zadány platnou částkou v Kč, například 1 000,50 !"},
        {"an exponent", [](frmNakladyDlg* d) { d->txtNaklady()->setText(QStringLiteral("100e2")); },
         "Celkové náklady musí být zadány platnou částkou v Kč, například 1 000,50 !"},
        {"an impossible payment date", [](frmNakladyDlg* d) { d->txtDatum(2)->setText(QStringLiteral("31.2.2026")); },
         "Musí být zadáno platné datum !"},
        {"a year of two digits", [](frmNakladyDlg* d) { d->txtObdobiOd(0)->setText(QStringLiteral("26")); },
         "Rok zúčtovacího období musí být zadán čtyřmi číslicemi, nejvýše %1 !"},
        {"due before the issue", [](frmNakladyDlg* d) {
             d->txtDatum(1)->setValue(d->txtDatum(0)->Value().toDate().addDays(-1));
         }, "Datum splatnosti nesmí být dříve než datum vystavení !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        refusedOnEveryWayOfSaving(list, key, c.type, sRokem(c.refusal), stored);
    }
    // The box itself refuses what the save would refuse, when it is left.
    list->HotKeyF3();
    frmNakladyDlg* dlg = editor(key);
    ASSERT_TRUE(dlg);
    dlg->show();
    QLineEdit* total = dlg->txtNaklady()->findChild<QLineEdit*>();
    total->setFocus();
    total->setText(QStringLiteral("100e2"));
    kvrtest::prompt().clear();
    dlg->txtPopis()->findChild<QLineEdit*>()->setFocus();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Musí být zadána platná částka v Kč, například 1 000,50 !")});
    // An empty total is nothing invoiced.
    total->setText(QString());
    kvrtest::prompt().clear();
    dlg->cmdOK()->click();
    settle();
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Celkem FROM Naklady WHERE ID=%1").arg(id)).toDouble(), 0.0);
}

// An item's amount: none of 0, to haléře, and never one whose sums the card cannot hold.
TEST_F(CostsWindows, AnItemsAmountIsOfHalereAndItsSumsFitTheCard)
{
    frmNaklady* list = openList();
    ASSERT_TRUE(list);
    list->HotKeyF5();
    frmNakladyDlg* dlg = editor(QStringLiteral("NakladyNEW"));
    ASSERT_TRUE(dlg);
    dlg->txtNaklady()->setText(QStringLiteral("10000"));
    emit dlg->txtNaklady()->AfterUpdate();
    const struct {
        const char* castka;
        const char* refusal;   // empty: taken
    } cases[] = {{"0", "Musí být zadána výše nákladů !"},
                 {"0,001", "Musí být zadána výše nákladů !"},
                 // Rounded once to the haléř from what was typed: under half a haléř is none.
                 {"0,00499999", "Musí být zadána výše nákladů !"},
                 {"", "Musí být zadána výše nákladů !"},
                 // Typed but no amount: said so, as the card says it.
                 {"12O00", "Výše nákladů musí být zadána platnou částkou v Kč, například 1 000,50 !"},
                 {"6000", ""},
                 // Alone it would fit; beside the 6 000 the items' sum could not be held.
                 {"922337203680000", "Výše nákladů 922 337 203 680 000,00 Kč je příliš velká: součet položek dokladu by ji nepojal !"},
                 {"3,3333", ""},
                 {"3,3333", ""},
                 {"3,3333", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.castka);
        kvrtest::prompt().clear();
        bool refused = false;
        systemdbtest::WhenModal<frmNakladyDlgItem>([&](frmNakladyDlgItem* dialog) {
            dialog->cboDruhSluzby()->setCurrentIndex(0);
            dialog->tvwDomy()->setCurrentItem(dialog->tvwDomy()->topLevelItem(0));
            dialog->txtCastka()->setText(QString::fromLatin1(c.castka));
            dialog->cmdOK()->click();
            refused = dialog->isVisible();
            if (refused) {
                kvrtest::prompt().answer(prompt::Answer::No);
                dialog->cmdStorno()->click();
            }
        });
        dlg->cmdItemNew()->click();
        EXPECT_EQ(refused, *c.refusal != 0);
        if (*c.refusal) {
            EXPECT_EQ(shown().value(0), QString::fromUtf8(c.refusal));
        }
    }
    // Three items of 3,33 as the card shows them: the card says 9,99 of them, not 9,9999.
    EXPECT_EQ(dlg->txtRozdily()->text(), QStringLiteral("6 009,99 / 3 990,01"));
}

// Report 15's "Dům" is the house of the items' nodes: two flats of one house print that house,
// a flat of another house besides makes "více domů".
TEST_F(CostsWindows, Report15NamesTheHouseOfTheItemsFlats)
{
    const int byt = scalar(QStringLiteral("SELECT Min(b.ID) FROM Pasporty AS b INNER JOIN Pasporty AS f ON b.ParentID = f.ID "
                                          "WHERE b.PasportType = 2")).toInt();
    const QString dum = QStringLiteral("(SELECT f.ParentID FROM Pasporty AS b INNER JOIN Pasporty AS f ON b.ParentID = f.ID WHERE b.ID = %1)");
    const int soused = scalar(QStringLiteral("SELECT Max(b.ID) FROM Pasporty AS b INNER JOIN Pasporty AS f ON b.ParentID = f.ID "
                                             "WHERE b.PasportType = 2 AND f.ParentID = %1").arg(dum.arg(byt))).toInt();
    const int cizi = scalar(QStringLiteral("SELECT Min(b.ID) FROM Pasporty AS b INNER JOIN Pasporty AS f ON b.ParentID = f.ID "
                                           "WHERE b.PasportType = 2 AND f.ParentID <> %1").arg(dum.arg(byt))).toInt();
    ASSERT_NE(byt, soused);
    ASSERT_GT(cizi, 0);
    const QString caption = scalar(QStringLiteral("SELECT Caption FROM Pasporty WHERE ID = %1").arg(dum.arg(byt))).toString();
    const auto invoice = [&](const char* vs, QList<int> nodes) {
        ASSERT_TRUE(execute(QStringLiteral("INSERT INTO Naklady (RowGUID, DatumVystaveni, DatumSplatnosti, DatumOperace, Celkem, VS, Popis, "
                                           "ObdobiOd, ObdobiDo) VALUES ('%1', #3/2/2026#, #3/16/2026#, #3/2/2026#, 200, '%2', 'Byty', "
                                           "'202601', '202612')").arg(QStringLiteral("%1").arg(QString::fromLatin1(vs), 32, u'A'), QString::fromLatin1(vs))));
        const int id = scalar(QStringLiteral("SELECT ID FROM Naklady WHERE VS = '%1'").arg(QString::fromLatin1(vs))).toInt();
        for (int i = 0; i < nodes.size(); ++i)
            ASSERT_TRUE(execute(QStringLiteral("INSERT INTO NakladyPolozky (RowGUID, Naklady, Poradi, Pasport, DruhSluzby, Castka) VALUES "
                                               "('%1', %2, %3, %4, 1, 100)").arg(QStringLiteral("%1%2").arg(QString::fromLatin1(vs)).arg(i).leftJustified(32, u'B')).arg(id).arg(i + 1).arg(nodes[i])));
    };
    invoice("7770001", {byt, soused});
    invoice("7770002", {byt, cizi});
    frmNaklady* list = openList();
    ASSERT_TRUE(list);
    const auto kept = preview(list);
    ASSERT_EQ(kept->documents.size(), 1U);
    // Each invoice's row: the texts from its VS to its description.
    const QStringList all = texts(kept->documents.back());
    const auto row = [&](const QString& vs) {
        const int at = int(all.indexOf(vs));
        return at < 0 ? QStringList() : all.mid(at, 3);
    };
    EXPECT_TRUE(row(QStringLiteral("7770001")).contains(caption)) << row(QStringLiteral("7770001")).join(u'|').toStdString();
    EXPECT_TRUE(row(QStringLiteral("7770002")).contains(QStringLiteral("více domů"))) << row(QStringLiteral("7770002")).join(u'|').toStdString();
}

// An item added, changed or deleted is a change of the invoice as typing is: the close box, the
// main window's question before the program ends and Storno all know of it, Ne keeps the file's
// items, Ano stores the card's.
TEST_F(CostsWindows, AChangeOfItemsAloneIsAskedAboutOnClosing)
{
    frmNaklady* list = openList();
    ASSERT_TRUE(list);
    const int id = scalar(QStringLiteral("SELECT TOP 1 Naklady FROM NakladyPolozky GROUP BY Naklady HAVING Count(*) >= 2 ORDER BY Naklady"))
                       .toInt();
    ASSERT_GT(id, 0);
    const QString key = QStringLiteral("Naklady%1").arg(id);
    const auto items = [&] {
        return scalar(QStringLiteral("SELECT Count(*) & '|' & Sum(Castka) FROM NakladyPolozky WHERE Naklady=%1").arg(id)).toString();
    };
    const QString before = items();
    const auto open = [&]() -> frmNakladyDlg* {
        list->rsADO()->MoveFirst();
        list->rsADO()->Find(QStringLiteral("(ID)=%1").arg(id), 0, 1);
        list->HotKeyF3();
        return editor(key);
    };
    const auto pick = [](frmNakladyDlg* d, int row) {
        d->lvwPolozky()->setCurrentItem(d->lvwPolozky()->topLevelItem(row));
        emit d->lvwPolozky()->itemClicked(d->lvwPolozky()->topLevelItem(row), 0);
    };
    const struct {
        const char* change;
        std::function<void(frmNakladyDlg*)> make;
        const char* after;   // the items stored on Ano
    } changes[] = {
        {"an item deleted", [&](frmNakladyDlg* d) {
             pick(d, 0);
             kvrtest::prompt().answer(prompt::Answer::Yes);
             d->cmdItemDelete()->click();
         }, "deleted"},
        {"an item changed", [&](frmNakladyDlg* d) {
             pick(d, 0);
             systemdbtest::WhenModal<frmNakladyDlgItem>([](frmNakladyDlgItem* dialog) {
                 dialog->txtCastka()->setText(QStringLiteral("1000"));
                 dialog->cmdOK()->click();
             });
             d->cmdItemEdit()->click();
         }, "changed"},
        {"an item added", [&](frmNakladyDlg* d) {
             itemBy(QStringLiteral("250"));
             d->cmdItemNew()->click();
         }, "added"},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        frmNakladyDlg* dlg = open();
        ASSERT_TRUE(dlg);
        EXPECT_FALSE(dlg->HasUnsavedChanges());
        c.make(dlg);
        EXPECT_TRUE(dlg->HasUnsavedChanges()) << "the program's end asks too";
        // Storno to the question keeps the card with the change; Ne drops it.
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(prompt::Answer::Cancel);
        dlg->parentWidget()->close();
        settle();
        EXPECT_EQ(shown(), QStringList{QStringLiteral("Uložit změny?")});
        ASSERT_EQ(editor(key), dlg);
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(prompt::Answer::No);
        dlg->cmdStorno()->click();
        settle();
        EXPECT_EQ(shown(), QStringList{QStringLiteral("Uložit změny?")});
        EXPECT_FALSE(window->MultiForms().Contains(key));
        EXPECT_EQ(items(), before) << "Ne stores nothing";
    }
    // Ano stores the items as the card holds them.
    frmNakladyDlg* dlg = open();
    ASSERT_TRUE(dlg);
    const int count = dlg->lvwPolozky()->topLevelItemCount();
    pick(dlg, 0);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    dlg->cmdItemDelete()->click();
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    dlg->parentWidget()->close();
    settle();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Uložit změny?")});
    EXPECT_FALSE(window->MultiForms().Contains(key));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM NakladyPolozky WHERE Naklady=%1").arg(id)).toInt(), count - 1);
    // A change undone is no change.
    dlg = open();
    ASSERT_TRUE(dlg);
    const QString amount = dlg->lvwPolozky()->topLevelItem(0)->text(2);
    pick(dlg, 0);
    for (const QString& castka : {QStringLiteral("1000"), amount}) {
        systemdbtest::WhenModal<frmNakladyDlgItem>([castka](frmNakladyDlgItem* dialog) {
            dialog->txtCastka()->setText(castka);
            dialog->cmdOK()->click();
        });
        dlg->cmdItemEdit()->click();
    }
    EXPECT_FALSE(dlg->HasUnsavedChanges());
    kvrtest::prompt().clear();
    dlg->cmdStorno()->click();
    settle();
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
}

// The total is stored in haléře as the box shows it, whichever way the card is saved.
TEST_F(CostsWindows, TheTotalIsStoredInHalereOnEveryWayOfSaving)
{
    frmNaklady* list = openList();
    ASSERT_TRUE(list);
    const int id = list->CurrentValue(QStringLiteral("ID")).toInt();
    const QString key = QStringLiteral("Naklady%1").arg(id);
    const auto celkem = [&] { return scalar(QStringLiteral("SELECT Celkem FROM Naklady WHERE ID=%1").arg(id)).toDouble(); };
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"1000,005", "1000.01"}, {"0,125", "0.13"}, {"12,3456", "12.35"}, {"-0,005", "-0.01"},
                   {"0,01499999", "0.01"}};
    for (const auto& c : cases) {
        for (const bool byClosing : {true, false}) {
            SCOPED_TRACE(std::string(c.typed) + (byClosing ? " closed with Ano" : " by OK"));
            list->HotKeyF3();
            frmNakladyDlg* dlg = editor(key);
            ASSERT_TRUE(dlg);
            // Typed and never left: no AfterUpdate has rounded it.
            dlg->txtNaklady()->setText(QString::fromLatin1(c.typed));
            kvrtest::prompt().clear();
            if (byClosing) {
                kvrtest::prompt().answer(prompt::Answer::Yes);
                dlg->parentWidget()->close();
            } else {
                dlg->cmdOK()->click();
            }
            settle();
            EXPECT_FALSE(window->MultiForms().Contains(key)) << shown().join(u'|').toStdString();
            EXPECT_NEAR(celkem(), QString::fromLatin1(c.stored).toDouble(), 1e-9);
        }
    }
}

// The filter reads the amounts as the card does: what the card refuses, "Výběr" refuses with the
// card's words, keeping the dialog; an amount is taken as the card takes it.
TEST_F(CostsWindows, TheFilterReadsAmountsAsTheCardDoes)
{
    frmNaklady* list = openList();
    ASSERT_TRUE(list);
    for (const char* typed : {"12O00", "100e2", "1 000,50 Kč"}) {
        SCOPED_TRACE(typed);
        bool open = false;
        QString left;
        systemdbtest::WhenModal<frmNakladyFilter>([&](frmNakladyFilter* dialog) {
            dialog->txtCastka(0)->setText(QString::fromUtf8(typed));
            emit dialog->txtCastka(0)->editingFinished();
            left = dialog->txtCastka(0)->text();
            kvrtest::prompt().clear();
            dialog->cmdVyber()->click();
            open = dialog->isVisible();
            dialog->cmdStorno()->click();
        });
        list->FilterEditButton();
        EXPECT_TRUE(open) << "the dialog stays for the amount to be mended";
        EXPECT_EQ(left, QString::fromUtf8(typed)) << "nothing read into it on leaving";
        EXPECT_EQ(shown(), QStringList{QStringLiteral("Musí být zadána platná částka v Kč, například 1 000,50 !")});
        EXPECT_FALSE(list->FilterActive());
    }
    systemdbtest::WhenModal<frmNakladyFilter>([](frmNakladyFilter* dialog) {
        dialog->txtCastka(0)->setText(QStringLiteral("12000"));
        dialog->cmdVyber()->click();
    });
    list->FilterEditButton();
    ASSERT_TRUE(list->FilterActive());
    EXPECT_EQ(list->rsADO()->RecordCount(), invoices(QStringLiteral("Celkem >= 12000")));
}

// The card's dates and sums within sense: a refused due date is not replaced by a proposal, a
// period must not run backwards, a total whose difference to the items cannot be held is
// refused on leaving the box, on OK and on Ano, and a date outside the program's years too.
TEST_F(CostsWindows, DatesPeriodsAndTotalsWithinSense)
{
    frmNaklady* list = openList();
    ASSERT_TRUE(list);
    const int id = list->CurrentValue(QStringLiteral("ID")).toInt();
    const QString key = QStringLiteral("Naklady%1").arg(id);
    const auto stored = [&] {
        return scalar(QStringLiteral("SELECT Celkem & '|' & DatumVystaveni & '|' & DatumSplatnosti & '|' & ObdobiOd & '|' & ObdobiDo "
                                     "FROM Naklady WHERE ID=%1").arg(id)).toString();
    };
    const QString before = stored();

    // The refused due date stays for the clerk to mend.
    list->HotKeyF3();
    frmNakladyDlg* dlg = editor(key);
    ASSERT_TRUE(dlg);
    dlg->txtDatum(1)->setText(QStringLiteral("31.4.2026"));
    typeDate(dlg->txtDatum(0), QStringLiteral("10.4.2026"));
    EXPECT_EQ(dlg->txtDatum(1)->Text(), QStringLiteral("31.4.2026"));
    kvrtest::prompt().answer(prompt::Answer::No);
    dlg->parentWidget()->close();
    settle();
    ASSERT_FALSE(window->MultiForms().Contains(key));
    EXPECT_EQ(stored(), before);

    const struct {
        const char* what;
        std::function<void(frmNakladyDlg*)> type;
        const char* refusal;
    } cases[] = {
        {"a period running backwards", [](frmNakladyDlg* d) {
             d->txtObdobiOd(0)->setText(QStringLiteral("2026"));
             d->txtObdobiOd(1)->setText(QStringLiteral("12"));
             d->txtObdobiDo(0)->setText(QStringLiteral("2026"));
             d->txtObdobiDo(1)->setText(QStringLiteral("1"));
         }, "Počáteční období nesmí být pozdější než konečné období."},
        {"an issue date of 1850", [](frmNakladyDlg* d) {
             d->txtDatum(1)->setValue(QDate(2026, 4, 1));
             d->txtDatum(0)->setValue(QDate(1850, 3, 15));
         }, "Datum musí ležet v letech 1990 až %1 !"},
        {"a total whose difference cannot be held", [](frmNakladyDlg* d) {
             d->txtNaklady()->setText(QStringLiteral("-900000000000000"));
         }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto type = [&c](frmNakladyDlg* d) {
            if (!c.refusal) {
                // An item the total's difference cannot reach.
                itemBy(QStringLiteral("900000000000000"));
                d->cmdItemNew()->click();
            }
            c.type(d);
        };
        refusedOnEveryWayOfSaving(list, key, type,
                                  c.refusal ? sRokem(c.refusal)
                                            : QStringLiteral("Celkové náklady -900 000 000 000 000,00 Kč jsou příliš velké: rozdíl "
                                                             "k součtu položek dokladu by je nepojal !"),
                                  stored);
        EXPECT_TRUE(shown().filter(QStringLiteral("chyba 6")).isEmpty()) << shown().join(u'|').toStdString();
    }
    // The box itself refuses such a total when it is left.
    list->HotKeyF3();
    dlg = editor(key);
    ASSERT_TRUE(dlg);
    itemBy(QStringLiteral("900000000000000"));
    dlg->cmdItemNew()->click();
    const QString rozdily = dlg->txtRozdily()->text();
    dlg->txtNaklady()->setText(QStringLiteral("-900000000000000"));
    kvrtest::prompt().clear();
    emit dlg->txtNaklady()->AfterUpdate();
    EXPECT_EQ(shown().size(), 1) << shown().join(u'|').toStdString();
    EXPECT_TRUE(shown().value(0).startsWith(QStringLiteral("Celkové náklady -900 000 000 000 000,00 Kč jsou příliš velké")));
    EXPECT_EQ(dlg->txtRozdily()->text(), rozdily) << "no stale difference from the refused total";
    kvrtest::prompt().answer(prompt::Answer::No);
    dlg->parentWidget()->close();
    settle();
}

// A save or a removal that another station's work makes impossible says so in the invoice's own
// conflict words; the card stays open with what the clerk did.
TEST_F(CostsWindows, AnotherStationsDeletionIsToldOnSavingAndOnDeleting)
{
    frmNaklady* list = openList();
    ASSERT_TRUE(list);
    const int id = scalar(QStringLiteral("SELECT TOP 1 Naklady FROM NakladyPolozky GROUP BY Naklady HAVING Count(*) >= 2 ORDER BY Naklady"))
                       .toInt();
    const QString key = QStringLiteral("Naklady%1").arg(id);
    list->rsADO()->MoveFirst();
    list->rsADO()->Find(QStringLiteral("(ID)=%1").arg(id), 0, 1);
    list->HotKeyF3();
    frmNakladyDlg* dlg = editor(key);
    ASSERT_TRUE(dlg);
    const int item = scalar(QStringLiteral("SELECT TOP 1 ID FROM NakladyPolozky WHERE Naklady=%1 ORDER BY Poradi").arg(id)).toInt();
    const int count = scalar(QStringLiteral("SELECT Count(*) FROM NakladyPolozky WHERE Naklady=%1").arg(id)).toInt();
    // Another station removes one of the items meanwhile.
    ASSERT_TRUE(execute(QStringLiteral("DELETE FROM NakladyPolozky WHERE ID=%1").arg(item)));
    dlg->txtPopis()->setText(dlg->txtPopis()->Text() + QStringLiteral(" X"));
    kvrtest::prompt().clear();
    dlg->cmdOK()->click();
    settle();
    ASSERT_EQ(shown().size(), 1) << shown().join(u'|').toStdString();
    EXPECT_TRUE(shown()[0].contains(QStringLiteral("jiný uživatel"))) << shown()[0].toStdString();
    ASSERT_EQ(editor(key), dlg) << "the card stays open";
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM NakladyPolozky WHERE Naklady=%1").arg(id)).toInt(), count - 1);
    kvrtest::prompt().answer(prompt::Answer::No);
    dlg->parentWidget()->close();
    settle();

    // An invoice another station deleted: its removal here says so.
    list->rsADO()->MoveFirst();
    list->rsADO()->Find(QStringLiteral("(ID)=%1").arg(id), 0, 1);
    ASSERT_EQ(list->CurrentValue(QStringLiteral("ID")).toInt(), id);
    ASSERT_TRUE(execute(QStringLiteral("DELETE FROM NakladyPolozky WHERE Naklady=%1").arg(id)));
    ASSERT_TRUE(execute(QStringLiteral("DELETE FROM Naklady WHERE ID=%1").arg(id)));
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    list->HotkeyF8();
    EXPECT_EQ(shown().size(), 2) << shown().join(u'|').toStdString();
    EXPECT_TRUE(shown().value(1).contains(QStringLiteral("jiný uživatel"))) << shown().join(u'|').toStdString();
}

// A text longer than its column is refused naming the field in Czech, never in the engine's
// English: the item's description, the invoice's symbol and description.
TEST_F(CostsWindows, ATextLongerThanItsColumnIsRefusedNamingTheField)
{
    frmNaklady* list = openList();
    ASSERT_TRUE(list);
    list->HotKeyF5();
    frmNakladyDlg* dlg = editor(QStringLiteral("NakladyNEW"));
    ASSERT_TRUE(dlg);
    const QString dlouhy = QString(51, u'ř');
    kvrtest::prompt().clear();
    systemdbtest::WhenModal<frmNakladyDlgItem>([&](frmNakladyDlgItem* dialog) {
        dialog->cboDruhSluzby()->setCurrentIndex(0);
        dialog->tvwDomy()->setCurrentItem(dialog->tvwDomy()->topLevelItem(0));
        dialog->txtCastka()->setText(QStringLiteral("100"));
        dialog->txtPopis()->setText(dlouhy);
        dialog->cmdOK()->click();
        kvrtest::prompt().answer(prompt::Answer::No);
        dialog->cmdStorno()->click();
    });
    dlg->cmdItemNew()->click();
    EXPECT_EQ(shown().value(0), QStringLiteral("Popis položky smí mít nejvýše 50 znaků !"));
    EXPECT_EQ(dlg->lvwPolozky()->topLevelItemCount(), 0);
    // The card's own texts.
    typeDate(dlg->txtDatum(0), QStringLiteral("15.3.2026"));
    dlg->txtPopis()->setText(QStringLiteral("Popis"));
    for (const auto& [box, text, refusal] :
         {std::tuple<ucTextBox*, const char*, const char*>{dlg->txtVS(), "12345678901", "Variabilní symbol smí mít nejvýše 10 znaků !"},
          {dlg->txtPopis(), "ůůůůůůůůůůůůůůůůůůůůůůůůůůůůůůůůůůůůůůůůůůůůůůůůůůů", "Popis dokladu smí mít nejvýše 50 znaků !"}}) {
        SCOPED_TRACE(refusal);
        const QString was = box->Text();
        box->setText(QString::fromUtf8(text));
        kvrtest::prompt().clear();
        EXPECT_FALSE(dlg->SaveData());
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(refusal)});
        box->setText(was);
    }
}

// Another station's write outlasts the wait: the card's save tells it once, stores nothing and
// keeps the card with the typing; once the file is free the same card stores it.
TEST_F(CostsWindows, ASaveThatMeetsAnotherStationsLongWriteIsToldOnce)
{
    frmNaklady* list = openList();
    ASSERT_TRUE(list);
    const int id = list->CurrentValue(QStringLiteral("ID")).toInt();
    const QString key = QStringLiteral("Naklady%1").arg(id);
    list->HotKeyF3();
    frmNakladyDlg* dlg = editor(key);
    ASSERT_TRUE(dlg);
    const QString popis = dlg->txtPopis()->Text() + QStringLiteral(" X");
    dlg->txtPopis()->setText(popis);
    const kvrtest::LockWaitScope scope;
    kvrtest::OtherStationProcess other;
    ASSERT_EQ(other.Hold(agenda->DataDBName(), {QStringLiteral("UPDATE Predpisy SET Poznamka = 'jinde' WHERE ID = 1")}), QString());
    kvrtest::prompt().clear();
    dlg->cmdOK()->click();
    settle();
    ASSERT_EQ(shown().size(), 1) << shown().join(u'|').toStdString();
    EXPECT_TRUE(shown()[0].startsWith(jet::messages::writeBusy())) << shown()[0].toStdString();
    ASSERT_EQ(other.Release(), QString());
    ASSERT_EQ(editor(key), dlg);
    EXPECT_EQ(dlg->txtPopis()->Text(), popis);
    kvrtest::prompt().clear();
    dlg->cmdOK()->click();
    settle();
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Popis FROM Naklady WHERE ID=%1").arg(id)).toString(), popis);
}
