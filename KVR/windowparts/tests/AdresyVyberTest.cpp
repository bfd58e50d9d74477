/*
 * Drives the address dialog with simulated clicks and keys, first on its own and then through
 * cAdresar's ShowDialog. The fixture's book lists three names whose IDs run against the name
 * order: rows 0, 1 and 2 hold IDs 3, 2 and 1, so a row number mistaken for an ID would show. The
 * modal cases queue their action with OnDialog before ShowDialog blocks.
 */
#include "KVR/windowparts/frmAdresyVyber.h"
#include "KVRZaklad/core/tests/AdresarFixture.h"
#include "platform/testsupport/TestHome.h"

#include <QApplication>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using adresartest::AdresarTest;

namespace {

// Runs `act` on the modal address dialog as soon as it shows.
void OnDialog(std::function<void(frmAdresyVyber&)> act)
{
    // The zero timer fires from an event loop, which here is the modal dialog's own; queue it
    // before the call that opens the dialog.
    QTimer::singleShot(0, kvrtest::caseScope(), [act = std::move(act)] {
        auto* dialog = qobject_cast<frmAdresyVyber*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

// Makes the entry at `row` the picked one, as a click on it does.
void Pick(frmAdresyVyber& dialog, int row)
{
    QListView* list = dialog.dlstAdresy();
    const QModelIndex index = list->model()->index(row, list->modelColumn());
    // The click needs the entry's on-screen rectangle, so the dialog has to be shown first.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

QStringList Entries(const frmAdresyVyber& dialog)
{
    QStringList names;
    const QAbstractItemModel* model = dialog.dlstAdresy()->model();
    // Without a model the loop does not run and the list stays empty.
    for (int row = 0; model && row < model->rowCount(); ++row)
        names << model->index(row, dialog.dlstAdresy()->modelColumn()).data().toString();
    return names;
}

} // namespace

TEST_F(AdresarTest, DialogListsNamesAndTellsThePick)
{
    frmAdresyVyber dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Adresář - výběr"));
    EXPECT_EQ(dialog.cmdOK()->text(), QStringLiteral("OK"));
    EXPECT_EQ(dialog.cmdStorno()->text(), QStringLiteral("Storno"));
    // Cancelled is the state before any button is pressed.
    EXPECT_EQ(dialog.CloseStyle(), 2);
    dialog.setConnection(connection);
    EXPECT_EQ(Entries(dialog), (QStringList{QStringLiteral("Anna Dvořáková"), QStringLiteral("Elektro Novák"),
                                            QStringLiteral("Vodárny Brno")}));
    EXPECT_EQ(dialog.SelectedRecord(), 0);
    EXPECT_EQ(dialog.SelectedName(), QString());

    dialog.show();
    Pick(dialog, 1);
    EXPECT_EQ(dialog.SelectedRecord(), 2);
    EXPECT_EQ(dialog.SelectedName(), QStringLiteral("Elektro Novák"));
    QTest::mouseClick(dialog.cmdOK(), Qt::LeftButton);
    EXPECT_EQ(dialog.CloseStyle(), 1);
    EXPECT_FALSE(dialog.isVisible());

    // Storno, Escape and the close box cancel and only hide the window.
    const std::vector<std::function<void()>> cancels{
        [&] { QTest::mouseClick(dialog.cmdStorno(), Qt::LeftButton); },
        [&] { QTest::keyClick(&dialog, Qt::Key_Escape); },
        [&] { dialog.close(); },
    };
    for (const auto& cancel : cancels) {
        dialog.show();
        // Accepting first sets the style to 1, so the 2 expected below can come only from the
        // cancel under test.
        dialog.accept();
        dialog.show();
        cancel();
        EXPECT_EQ(dialog.CloseStyle(), 2);
        EXPECT_FALSE(dialog.isVisible());
        // Hiding leaves the model and selection in place, so row 1 is still picked.
        EXPECT_EQ(dialog.SelectedRecord(), 2);
    }

    // A double click on an entry confirms it.
    dialog.show();
    QListView* list = dialog.dlstAdresy();
    const QRect entry = list->visualRect(list->model()->index(2, list->modelColumn()));
    // The plain click moves the pick from row 1 to row 2, whose ID is 1.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, entry.center());
    EXPECT_EQ(dialog.CloseStyle(), 1);
    EXPECT_EQ(dialog.SelectedRecord(), 1);
    EXPECT_EQ(dialog.SelectedName(), QStringLiteral("Vodárny Brno"));

    dialog.setConnection(nullptr);
    EXPECT_TRUE(Entries(dialog).isEmpty());
    EXPECT_EQ(dialog.SelectedRecord(), 0);
}

TEST_F(AdresarTest, ShowDialogKeepsTheLastConfirmedPick)
{
    cAdresar::setDialog(&frmAdresyVyber::Ukaz);
    cAdresar adresar;
    adresar.setConnection(connection);

    OnDialog([](frmAdresyVyber& dialog) {
        Pick(dialog, 0);
        QTest::mouseClick(dialog.cmdOK(), Qt::LeftButton);
    });
    adresar.ShowDialog();
    EXPECT_EQ(adresar.CloseStyle(), 1);
    EXPECT_EQ(adresar.SelectedRecord(), 3);
    EXPECT_EQ(adresar.SelectedName(), QStringLiteral("Anna Dvořáková"));

    OnDialog([](frmAdresyVyber& dialog) {
        Pick(dialog, 1);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    adresar.ShowDialog();
    EXPECT_EQ(adresar.CloseStyle(), 2);
    // Row 1 with ID 2 was picked before Escape, yet the answer confirmed earlier, ID 3, stays.
    EXPECT_EQ(adresar.SelectedRecord(), 3);
    EXPECT_EQ(adresar.SelectedName(), QStringLiteral("Anna Dvořáková"));

    // OK with nothing picked.
    OnDialog([](frmAdresyVyber& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); });
    adresar.ShowDialog();
    EXPECT_EQ(adresar.CloseStyle(), 1);
    // Confirming with no pick is an answer too: 0 replaces the 3 kept so far, and no prompt
    // appears.
    EXPECT_EQ(adresar.SelectedRecord(), 0);
    EXPECT_EQ(adresar.SelectedName(), QString());
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}
