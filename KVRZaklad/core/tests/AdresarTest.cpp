/*
 * Checks how an address book opens, searches and closes its lookup as members register and leave.
 * The first member opens the recordset and the last one closes it, so most tests add a member
 * before they search. Every test gets a fresh data file with IDs 1 to 3, which makes the next
 * inserted row ID 4. Failures are observed through the recorded prompts and the last log message.
 */
#include "KVRZaklad/core/tests/AdresarFixture.h"
#include "KVRZaklad/core/tests/EntityFixture.h"

#include "platform/testsupport/TestHome.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRZaklad/core/addressbook/cAdresar.h"

#include <gtest/gtest.h>

using namespace entitytest;
using adresartest::AdresarTest;

TEST_F(AdresarTest, WithoutConnectionNothingIsFound)
{
    cAdresar adresar;
    // Searches and Requery fail quietly here; the single prompt counted below comes from AddMember
    // alone.
    EXPECT_FALSE(adresar.FindRecord(1));
    EXPECT_EQ(adresar.FindName(1), QString());
    EXPECT_FALSE(adresar.Requery());
    EXPECT_EQ(adresar.CloseStyle(), 0);
    EXPECT_EQ(adresar.SelectedRecord(), 0);

    adresar.AddMember(QStringLiteral("frmDum"));
    // The failed registration must not be counted, or a later first member would no longer be seen
    // as the first.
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
    // The recordset exists as soon as the connection is set, but stays closed.
    EXPECT_EQ(adresar.LookupRecordset()->sDataMember(), QStringLiteral("AdresarFind"));
    EXPECT_FALSE(LookupOpen(adresar));
    EXPECT_FALSE(adresar.FindRecord(1));   // closed until someone registers

    adresar.AddMember(QStringLiteral("frmDum"));
    EXPECT_TRUE(LookupOpen(adresar));
    adresar.AddMember(QStringLiteral("FRMDUM"));   // the same name in other letter case
    EXPECT_EQ(adresar.MembersCount(), 1);
    // The one message comes from the repeated name, which is refused regardless of letter case.
    // The search on the closed lookup above added none.
    EXPECT_EQ(kvrtest::prompt().shown().size(), 1u);
    adresar.AddMember(QStringLiteral("frmDodavatel"));
    EXPECT_EQ(adresar.MembersCount(), 2);

    adresar.RemoveMember(QStringLiteral("FrmDum"));
    EXPECT_EQ(adresar.MembersCount(), 1);
    // One member is still registered, so the lookup must stay open.
    EXPECT_TRUE(LookupOpen(adresar));
    adresar.RemoveMember(QStringLiteral("nikdo"));   // not registered: message, no change
    EXPECT_EQ(adresar.MembersCount(), 1);
    // The count is cumulative: the repeated name earlier and the unknown name here.
    EXPECT_EQ(kvrtest::prompt().shown().size(), 2u);
    EXPECT_TRUE(LogMessages().last().startsWith(QStringLiteral("KVRZaklad.cAdresar.RemoveMember: ")));
    adresar.RemoveMember(QStringLiteral("frmDodavatel"));
    EXPECT_EQ(adresar.MembersCount(), 0);
    EXPECT_FALSE(LookupOpen(adresar));

    // Opened again, the lookup sees the table as it is now.
    Insert(QStringLiteral("Nová firma"));
    adresar.AddMember(QStringLiteral("frmDum"));
    EXPECT_EQ(adresar.FindName(4), QStringLiteral("Nová firma"));

    // Taking the connection away drops the recordset but keeps the list of members.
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
    // The ID may arrive as text or as a floating-point number and must find the same row as the
    // integer.
    EXPECT_EQ(adresar.FindName(QStringLiteral("3")), QStringLiteral("Anna Dvořáková"));
    EXPECT_EQ(adresar.FindName(2.0), QStringLiteral("Elektro Novák"));
    // Also places the lookup on ID 1, which the checks that follow rely on.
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
    // Text that is no number counts as not found and, as the last check confirms, raises no
    // message.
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
    // The open lookup does not see row 4 until Requery reads the table again.
    EXPECT_EQ(adresar.FindName(4), QString());
    EXPECT_TRUE(adresar.Requery());
    EXPECT_EQ(adresar.FindName(4), QStringLiteral("Pozdější"));
}

TEST_F(AdresarTest, NewConnectionStaysClosedUntilTheMembersLeave)
{
    cAdresar adresar;
    adresar.setConnection(connection);
    adresar.AddMember(QStringLiteral("frmDum"));
    // Setting even the same connection again replaces the open lookup with a closed one, while
    // frmDum stays registered.
    adresar.setConnection(connection);
    EXPECT_FALSE(LookupOpen(adresar));
    EXPECT_EQ(adresar.FindName(1), QString());
    // Opening depends on the member count rising from zero; here it goes from 1 to 2.
    adresar.AddMember(QStringLiteral("frmDodavatel"));   // not the first: nothing opened
    EXPECT_FALSE(LookupOpen(adresar));
    adresar.RemoveMember(QStringLiteral("frmDum"));
    adresar.RemoveMember(QStringLiteral("frmDodavatel"));
    // Both members have left, so this one is the first again and opens the lookup on the new
    // connection.
    adresar.AddMember(QStringLiteral("frmDum"));
    EXPECT_TRUE(LookupOpen(adresar));
    EXPECT_EQ(adresar.FindName(1), QStringLiteral("Vodárny Brno"));
}

TEST_F(AdresarTest, ShowDialogWithoutConnectionFails)
{
    cAdresar adresar;
    adresar.ShowDialog();
    // Differs from the 0 that an untouched object reports, so a caller can tell the failed dialog
    // apart.
    EXPECT_EQ(adresar.CloseStyle(), 2);
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_TRUE(LogMessages().last().startsWith(QStringLiteral("KVRZaklad.cAdresar.ShowDialog: ")));
}
