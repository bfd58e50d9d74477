#include "KVRZaklad/core/tests/EntityFixture.h"

#include "platform/testsupport/TestHome.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRZaklad/core/addressbook/cAdresar.h"
#include "KVRZaklad/core/addressbook/frmAdresyVyber.h"

#include <QApplication>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace entitytest;

namespace {

class AdresarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        connection = NewDataFile();
        ASSERT_TRUE(connection->Execute(QStringLiteral("CREATE TABLE Adresar (ID COUNTER, Nazev TEXT(40), Mesto TEXT(50))")));
        Insert(QStringLiteral("Vodárny Brno"));    // ID 1
        Insert(QStringLiteral("Elektro Novák"));   // ID 2
        Insert(QStringLiteral("Anna Dvořáková"));  // ID 3
    }

    void Insert(const QString& nazev)
    {
        ASSERT_TRUE(connection->Execute(QStringLiteral("INSERT INTO Adresar (Nazev) VALUES ('%1')").arg(nazev)));
    }

    bool LookupOpen(const cAdresar& adresar) const
    {
        return adresar.LookupRecordset() && adresar.LookupRecordset()->State() == adoStateOpen;
    }

    std::shared_ptr<cConnection> connection;
};

// Runs `act` on the modal address dialog as soon as it shows.
void OnDialog(std::function<void(frmAdresyVyber&)> act)
{
    QTimer::singleShot(0, [act = std::move(act)] {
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
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

QStringList Entries(const frmAdresyVyber& dialog)
{
    QStringList names;
    const QAbstractItemModel* model = dialog.dlstAdresy()->model();
    for (int row = 0; model && row < model->rowCount(); ++row)
        names << model->index(row, dialog.dlstAdresy()->modelColumn()).data().toString();
    return names;
}

} // namespace

TEST_F(AdresarTest, WithoutConnectionNothingIsFound)
{
    cAdresar adresar;
    EXPECT_FALSE(adresar.FindRecord(1));
    EXPECT_EQ(adresar.FindName(1), QString());
    EXPECT_FALSE(adresar.Requery());
    EXPECT_EQ(adresar.CloseStyle(), 0);
    EXPECT_EQ(adresar.SelectedRecord(), 0);

    adresar.AddMember(QStringLiteral("frmDum"));
    EXPECT_EQ(adresar.MembersCount(), 0);
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_EQ(kvrtest::prompt().shown()[0].title, QStringLiteral("Chyba"));
    EXPECT_TRUE(LogMessages().last().startsWith(QStringLiteral("KVRZaklad.cAdresar.AddMember: ")))
        << LogMessages().last().toStdString();
}

TEST_F(AdresarTest, MembersOpenAndCloseTheLookup)
{
    cAdresar adresar;
    adresar.setConnection(connection);
    ASSERT_NE(adresar.LookupRecordset(), nullptr);
    EXPECT_EQ(adresar.LookupRecordset()->sDataMember(), QStringLiteral("AdresarFind"));
    EXPECT_FALSE(LookupOpen(adresar));
    EXPECT_FALSE(adresar.FindRecord(1));   // closed until someone registers

    adresar.AddMember(QStringLiteral("frmDum"));
    EXPECT_TRUE(LookupOpen(adresar));
    adresar.AddMember(QStringLiteral("FRMDUM"));   // the same name in other letter case
    EXPECT_EQ(adresar.MembersCount(), 1);
    EXPECT_EQ(kvrtest::prompt().shown().size(), 1u);
    adresar.AddMember(QStringLiteral("frmDodavatel"));
    EXPECT_EQ(adresar.MembersCount(), 2);

    adresar.RemoveMember(QStringLiteral("FrmDum"));
    EXPECT_EQ(adresar.MembersCount(), 1);
    EXPECT_TRUE(LookupOpen(adresar));
    adresar.RemoveMember(QStringLiteral("nikdo"));   // not registered: message, no change
    EXPECT_EQ(adresar.MembersCount(), 1);
    EXPECT_EQ(kvrtest::prompt().shown().size(), 2u);
    EXPECT_TRUE(LogMessages().last().startsWith(QStringLiteral("KVRZaklad.cAdresar.RemoveMember: ")));
    adresar.RemoveMember(QStringLiteral("frmDodavatel"));
    EXPECT_EQ(adresar.MembersCount(), 0);
    EXPECT_FALSE(LookupOpen(adresar));

    // Opened again, the lookup sees the table as it is now.
    Insert(QStringLiteral("Nová firma"));
    adresar.AddMember(QStringLiteral("frmDum"));
    EXPECT_EQ(adresar.FindName(4), QStringLiteral("Nová firma"));

    adresar.setConnection(nullptr);
    EXPECT_EQ(adresar.LookupRecordset(), nullptr);
    EXPECT_EQ(adresar.MembersCount(), 1);
}

TEST_F(AdresarTest, NamesAreLookedUpById)
{
    cAdresar adresar;
    adresar.setConnection(connection);
    adresar.AddMember(QStringLiteral("frmDum"));

    EXPECT_EQ(adresar.FindName(2), QStringLiteral("Elektro Novák"));
    EXPECT_EQ(adresar.FindName(QStringLiteral("3")), QStringLiteral("Anna Dvořáková"));
    EXPECT_EQ(adresar.FindName(2.0), QStringLiteral("Elektro Novák"));
    EXPECT_TRUE(adresar.FindRecord(1));
    EXPECT_EQ(adresar.LookupRecordset()->Fields()->Item(QStringLiteral("Nazev")).Value().toString(),
              QStringLiteral("Vodárny Brno"));

    // Null searches nothing: the lookup stays where it stood.
    EXPECT_EQ(adresar.FindName(QVariant()), QString());
    EXPECT_EQ(adresar.LookupRecordset()->Fields()->Item(QStringLiteral("ID")).Value().toInt(), 1);

    // Unknown IDs leave the lookup at its end; the next search starts at the first row again.
    EXPECT_FALSE(adresar.FindRecord(99));
    EXPECT_TRUE(adresar.LookupRecordset()->isEOF());
    EXPECT_EQ(adresar.FindName(99), QString());
    EXPECT_EQ(adresar.FindName(QStringLiteral("abc")), QString());
    EXPECT_TRUE(adresar.FindRecord(3));
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

TEST_F(AdresarTest, RequeryShowsRowsAddedSinceOpening)
{
    cAdresar adresar;
    adresar.setConnection(connection);
    adresar.AddMember(QStringLiteral("frmAdresar"));
    Insert(QStringLiteral("Pozdější"));
    EXPECT_EQ(adresar.FindName(4), QString());
    EXPECT_TRUE(adresar.Requery());
    EXPECT_EQ(adresar.FindName(4), QStringLiteral("Pozdější"));
}

TEST_F(AdresarTest, NewConnectionStaysClosedUntilTheMembersLeave)
{
    cAdresar adresar;
    adresar.setConnection(connection);
    adresar.AddMember(QStringLiteral("frmDum"));
    adresar.setConnection(connection);
    EXPECT_FALSE(LookupOpen(adresar));
    EXPECT_EQ(adresar.FindName(1), QString());
    adresar.AddMember(QStringLiteral("frmDodavatel"));   // not the first: nothing opened
    EXPECT_FALSE(LookupOpen(adresar));
    adresar.RemoveMember(QStringLiteral("frmDum"));
    adresar.RemoveMember(QStringLiteral("frmDodavatel"));
    adresar.AddMember(QStringLiteral("frmDum"));
    EXPECT_TRUE(LookupOpen(adresar));
    EXPECT_EQ(adresar.FindName(1), QStringLiteral("Vodárny Brno"));
}

TEST_F(AdresarTest, DialogListsNamesAndTellsThePick)
{
    frmAdresyVyber dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Adresář - výběr"));
    EXPECT_EQ(dialog.cmdOK()->text(), QStringLiteral("OK"));
    EXPECT_EQ(dialog.cmdStorno()->text(), QStringLiteral("Storno"));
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
        dialog.accept();
        dialog.show();
        cancel();
        EXPECT_EQ(dialog.CloseStyle(), 2);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.SelectedRecord(), 2);
    }

    // A double click on an entry confirms it.
    dialog.show();
    QListView* list = dialog.dlstAdresy();
    const QRect entry = list->visualRect(list->model()->index(2, list->modelColumn()));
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
    EXPECT_EQ(adresar.SelectedRecord(), 3);
    EXPECT_EQ(adresar.SelectedName(), QStringLiteral("Anna Dvořáková"));

    // OK with nothing picked.
    OnDialog([](frmAdresyVyber& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); });
    adresar.ShowDialog();
    EXPECT_EQ(adresar.CloseStyle(), 1);
    EXPECT_EQ(adresar.SelectedRecord(), 0);
    EXPECT_EQ(adresar.SelectedName(), QString());
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

TEST_F(AdresarTest, ShowDialogWithoutConnectionFails)
{
    cAdresar adresar;
    adresar.ShowDialog();
    EXPECT_EQ(adresar.CloseStyle(), 2);
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_TRUE(LogMessages().last().startsWith(QStringLiteral("KVRZaklad.cAdresar.ShowDialog: ")));
}
