/*
 * Builds a small DOUBLE folder of DBF files and reads it back through cDoubleDatabase. CONFIG.DBF
 * lists the companies, F1.DBF lists the files of company F1 with their subfolder, and the books
 * themselves lie in F1/. The reader attaches these files to a link database and fills DoubleRows,
 * converting texts from the chosen code page, so the page used for writing and the one given to
 * the reader must agree. Further cases cover typed columns, writing through the links, and what
 * happens without a company or a folder.
 */
#include "KVRdata/testsupport/AccessFixture.h"
#include "platform/testsupport/TestHome.h"

#include "KVRdata/access/cDoubleDatabase.h"
#include "platform/core/codepage/CodePage.h"
#include "platform/core/dbf/DbfTable.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace {

using accesstest::DbfColumn;
using accesstest::DbfRow;
using codepage::CodePage;

// DOUBLE's folder with one company "F1" kept in F1/, its texts in the given code page.
class cDoubleDatabaseTest : public ::testing::Test {
protected:
    // Everything is written afresh for the given page; the tests then differ in encoding but not
    // in content.
    void writeDouble(const CodePage& page)
    {
        // DBF cells are plain bytes, so texts with diacritics are encoded here. Literals in pure
        // ASCII can go in directly, being the same in these pages.
        const auto text = [&page](const QString& s) { return page.fromUnicode(s); };
        doublePath_ = kvrtest::path(QStringLiteral("double"));
        QDir().mkpath(doublePath_ + QStringLiteral("/F1"));
        // Of the four rows two count for 2026: F3 belongs to another year and F4 is marked
        // deleted. Beta is stored before Alfa so that sorting by name can be told from file order.
        accesstest::writeDbf(doublePath_ + QStringLiteral("/CONFIG.DBF"), {{"STATUS", 'C', 8}, {"FIRMA", 'C', 30}, {"ROK", 'C', 4}},
                             {{{"F1", text(QStringLiteral("Beta Žluťoučký kůň")), "2026"}},
                              {{"F2", text(QStringLiteral("Alfa Ěšč")), "2026"}},
                              {{"F3", "Stara", "2025"}},
                              {{"F4", "Smazana", "2026"}, true}});
        // The list has no entry for price groups, and CenoveSkupiny is later expected to return 0
        // because of it.
        const QList<DbfColumn> list = {{"SOUBOR", 'C', 8}, {"CESTA", 'C', 20}};
        accesstest::writeDbf(doublePath_ + QStringLiteral("/F1.DBF"), list,
                             {{{"OSNOVA", "F1"}}, {{"STREDISK", "F1"}}, {{"DOKLADY", "F1"}}, {{"UCT2", "F1"}},
                              {{"ICO", "F1"}}, {{"POH1", "F1"}}, {{"FAKTUR", "F1"}}});
        const QString company = doublePath_ + QStringLiteral("/F1/");
        accesstest::writeDbf(company + QStringLiteral("OSNOVA.DBF"), {{"KLIC", 'C', 6}, {"NAZEV", 'C', 30}},
                             {{{"311", text(QStringLiteral("Odběratelé"))}}, {{"221", text(QStringLiteral("Účty v bankách"))}},
                              {{"999", "zrušený"}, true}});
        // S2 is stored before S1, so a result starting with S1 must have been sorted. Besides
        // texts the columns cover a number, a date and a logical value.
        accesstest::writeDbf(company + QStringLiteral("STREDISK.DBF"),
                             {{"KLIC", 'C', 4}, {"NAZEV", 'C', 20}, {"SKUPINA", 'C', 4}, {"POCET", 'N', 6, 0},
                              {"OD", 'D', 8}, {"AKTIVNI", 'L', 1}},
                             {{{"S2", text(QStringLiteral("Údržba")), text(QStringLiteral("Č1")), "42", "20260131", "T"}},
                              {{"S1", text(QStringLiteral("Správa")), "A", "-7", "20251201", "F"}}});
        accesstest::writeDbf(company + QStringLiteral("DOKLADY.DBF"),
                             {{"KLIC", 'C', 4}, {"NAZEV", 'C', 20}, {"MD", 'C', 6}, {"D", 'C', 6}, {"SKUPINA", 'C', 2}},
                             {{{"FV1", text(QStringLiteral("Vydané faktury")), "311", "602", "FV"}},
                              {{"PP1", "Pokladna", "211", "311", "PP"}}});
        // The remaining files named in F1.DBF get a key column and no rows; UCT2 is filled later
        // through its link.
        for (const char* name : {"UCT2.DBF", "ICO.DBF", "POH1.DBF", "FAKTUR.DBF"})
            accesstest::writeDbf(company + QString::fromLatin1(name), {{"KLIC", 'C', 4}}, {});
    }

    // A reader ready for company F1.
    std::unique_ptr<cDoubleDatabase> reader(enmDoubleCodePage codePage)
    {
        // The link file is named first, because JoinConfigTable attaches CONFIG into it, and the
        // company is chosen last. EXPECT is used since a fatal assertion cannot stand in a
        // function that returns a value.
        auto d = std::make_unique<cDoubleDatabase>();
        EXPECT_TRUE(d->InitDatabase(kvrtest::path(QStringLiteral("ConnectDouble.mdb"))));
        d->setCodePage(codePage);
        EXPECT_TRUE(d->JoinConfigTable(doublePath_));
        // The part before the bar selects the company; a status without a bar selects none, as a
        // later test shows.
        d->setStatusFirma(QStringLiteral("F1|Beta"));
        return d;
    }

    QString doublePath_;
};

} // namespace

TEST_F(cDoubleDatabaseTest, CompaniesOfAYearInKamenicky)
{
    writeDouble(CodePage::kamenicky());
    auto d = reader(DoubleCodePage_Kamenicky);
    DoubleRows rows;
    ASSERT_EQ(d->FirmyRok(rows, 2026), 2);
    // Row 0 exists but stays unfilled, and data run from 1 to the returned count. The first index
    // of at() is the column, the second the row.
    EXPECT_EQ(rows.FirstRow(), 0);
    EXPECT_EQ(rows.LastRow(), 2);
    EXPECT_FALSE(rows.at(1, 0).isValid());
    // F2 comes first because the rows are ordered by name, Alfa before Beta, and not by status or
    // file order.
    EXPECT_EQ(rows.at(1, 1).toString(), QStringLiteral("F2"));
    EXPECT_EQ(rows.at(2, 1).toString(), QStringLiteral("Alfa Ěšč"));
    EXPECT_EQ(rows.at(2, 2).toString(), QStringLiteral("Beta Žluťoučký kůň"));

    // A year without companies gives 0 and also releases the array filled by the previous call, so
    // old rows cannot be taken for new ones.
    EXPECT_EQ(d->FirmyRok(rows, 1999), 0);
    EXPECT_FALSE(rows.IsAllocated());
    EXPECT_TRUE(accesstest::logMessages().isEmpty());
}

TEST_F(cDoubleDatabaseTest, CompanyCodeBooksInLatin2)
{
    writeDouble(CodePage::ibm852());
    auto d = reader(DoubleCodePage_Latin);
    DoubleRows rows;
    ASSERT_EQ(d->UctovaOsnova(rows), 2);   // the deleted account is left out
    // Account 221 was written after 311 and comes first, so the accounts are ordered by key.
    EXPECT_EQ(rows.at(1, 1).toString(), QStringLiteral("221"));
    EXPECT_EQ(rows.at(2, 1).toString(), QStringLiteral("Účty v bankách"));
    EXPECT_EQ(rows.at(2, 2).toString(), QStringLiteral("Odběratelé"));

    ASSERT_EQ(d->Strediska(rows), 2);
    EXPECT_EQ(rows.Columns(), 3);
    EXPECT_EQ(rows.at(2, 2).toString(), QStringLiteral("Údržba"));
    // The group is not converted: it keeps the character under which 852's "Č" arrives.
    EXPECT_EQ(rows.at(3, 2).toString(), QString(QChar(0x00AC)) + u'1');
    EXPECT_EQ(rows.at(3, 1).toString(), QStringLiteral("A"));

    // The group picks one of the two document types; columns 3 and 4 hold its MD and D accounts.
    ASSERT_EQ(d->DruhDokladu(QStringLiteral("FV"), rows), 1);
    EXPECT_EQ(rows.at(2, 1).toString(), QStringLiteral("Vydané faktury"));
    EXPECT_EQ(rows.at(3, 1).toString(), QStringLiteral("311"));
    EXPECT_EQ(rows.at(4, 1).toString(), QStringLiteral("602"));
    // The quotes stay part of the value compared, so no group matches. Pasted into the condition
    // as they are, they would make it true for both rows.
    EXPECT_EQ(d->DruhDokladu(QStringLiteral("x' OR 'a'='a"), rows), 0);

    EXPECT_EQ(d->CenoveSkupiny(rows), 0);   // no row in the file list: no message
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

TEST_F(cDoubleDatabaseTest, TypedColumnsThroughOpenTable)
{
    writeDouble(CodePage::windows1250());
    auto d = reader(DoubleCodePage_Windows);
    ASSERT_TRUE(d->JoinExportTables());
    DoubleRows rows;
    ASSERT_EQ(d->Strediska(rows), 2);
    // The second argument is the sort column: S1 is read first although S2 is first in the file.
    auto rs = d->OpenTable(QStringLiteral("STREDISK"), QStringLiteral("KLIC"));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->value(QStringLiteral("KLIC")).toString(), QStringLiteral("S1"));
    // Values arrive typed by their DBF column: "-7" as a number, "20251201" as 1 December 2025 and
    // "F" as false.
    EXPECT_EQ(rs->value(QStringLiteral("POCET")).toInt(), -7);
    EXPECT_EQ(rs->value(QStringLiteral("OD")).toDate(), QDate(2025, 12, 1));
    EXPECT_EQ(rs->value(QStringLiteral("AKTIVNI")).toBool(), false);
    rs->MoveNext();
    EXPECT_EQ(rs->value(QStringLiteral("AKTIVNI")).toBool(), true);
    EXPECT_EQ(rs->value(QStringLiteral("NAZEV")).toString(), QStringLiteral("Údržba"));
    // Text that is more than a table name gives no recordset.
    EXPECT_FALSE(d->OpenTable(QStringLiteral("STREDISK; DROP TABLE X"), QStringLiteral("KLIC")));
}

TEST_F(cDoubleDatabaseTest, ExportTablesAreWrittenInTheFile)
{
    writeDouble(CodePage::windows1250());
    auto d = reader(DoubleCodePage_Windows);
    ASSERT_TRUE(d->JoinExportTables());
    ASSERT_TRUE(d->Database().Execute(QStringLiteral("INSERT INTO UCT2 (KLIC) VALUES ('X1')")));
    // The update has no condition, yet it meets just the row inserted above, as UCT2 started
    // empty.
    ASSERT_TRUE(d->Database().Execute(QStringLiteral("UPDATE UCT2 SET KLIC = 'X2'")));
    auto rs = d->OpenTable(QStringLiteral("UCT2"), QStringLiteral("KLIC"));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->value(0).toString(), QStringLiteral("X2"));

    // The file is opened directly, past the link database, to see what has really been written to
    // disk.
    dbf::DbfTable file;
    ASSERT_TRUE(file.open(doublePath_ + QStringLiteral("/F1/UCT2.DBF")));
    EXPECT_EQ(file.recordCount(), 1);
    // The column is 4 bytes wide and "X2" is padded, hence the trimming.
    EXPECT_EQ(file.record(0)->at(0).toByteArray().trimmed(), QByteArray("X2"));
    ASSERT_TRUE(d->Database().Execute(QStringLiteral("DELETE FROM UCT2")));
    // A DELETE through the link marks the record and does not remove it, so index 0 is still there
    // to ask. The handle opened before the deletion must see the mark.
    EXPECT_TRUE(*file.isDeleted(0));
}

TEST_F(cDoubleDatabaseTest, StatusWithoutBarSelectsNoCompany)
{
    writeDouble(CodePage::windows1250());
    auto d = reader(DoubleCodePage_Windows);
    d->setStatusFirma(QStringLiteral("F1"));
    DoubleRows rows;
    // Without a company there is no file list to follow: the books come back empty and
    // unallocated, and the export tables cannot be attached.
    EXPECT_EQ(d->UctovaOsnova(rows), 0);
    EXPECT_FALSE(rows.IsAllocated());
    EXPECT_FALSE(d->JoinExportTables());
    EXPECT_FALSE(accesstest::logMessages().isEmpty());   // the failed attachment, without a box
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

TEST_F(cDoubleDatabaseTest, LinkDatabaseKeepsItsAttachments)
{
    writeDouble(CodePage::windows1250());
    // The returned reader is a temporary and is destroyed at the end of this statement, so the
    // link database has been released before the next object opens it.
    reader(DoubleCodePage_Windows);
    cDoubleDatabase again;
    ASSERT_TRUE(again.InitDatabase(kvrtest::path(QStringLiteral("ConnectDouble.mdb"))));
    DoubleRows rows;
    EXPECT_EQ(again.FirmyRok(rows, 2026), 2);   // CONFIG is still attached from the first run
}

// Without a DOUBLE folder nothing is attached: no link database appears and nothing is logged.
TEST_F(cDoubleDatabaseTest, WithoutADoubleFolderNoLinkDatabaseIsMade)
{
    const QString link = kvrtest::path(QStringLiteral("ConnectDouble.mdb"));
    cDoubleDatabase d;
    // InitDatabase succeeds without creating the file; after the refused JoinConfigTable it must
    // still not exist.
    ASSERT_TRUE(d.InitDatabase(link));
    EXPECT_FALSE(d.JoinConfigTable(QString()));
    EXPECT_FALSE(QFileInfo::exists(link));
    EXPECT_TRUE(accesstest::logMessages().isEmpty()) << accesstest::logMessages().join(u'|').toStdString();
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}
