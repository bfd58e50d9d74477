/*
 * Checks how a list of passport templates is read and that a new data file holds the shipped list.
 * The parser is first given short lists, good and broken, and its entries or its error are
 * compared. The last test then creates a data file, reads the shipped list with the same parser
 * and compares it with the rows of PasportyPolozky.
 */
#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/schema/CreateDataFile.h"
#include "KVRdata/schema/PassportTemplates.h"
#include "KVRdata/testsupport/UpgradeFixture.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/testsupport/TestHome.h"

#include <gtest/gtest.h>

namespace {

QStringList Keys(const QList<kvrdata::PassportTemplate>& templates)
{
    QStringList keys;
    for (const auto& t : templates)
        keys << QStringLiteral("%1:%2:%3:%4").arg(t.TypPasportu).arg(t.Parent).arg(t.Key).arg(t.Poradi);
    return keys;
}

} // namespace

TEST(PassportTemplates, ListReadsIntoTreesPerKind)
{
    QList<kvrdata::PassportTemplate> templates;
    QString error;
    ASSERT_TRUE(
        kvrdata::ParsePassportTemplates(QStringLiteral("# note\n== 1 Dům\nADRESY | 128 | Adresa\n  ADR_CPOP | 8 | "
                                                       "Číslo popisné\nPLOCHA | 5 | Plocha | m2\n\n== 2 Byt\n"
                                                       "ADRESY | 128 | Adresa\n"),
                                        &templates, &error))
        << error.toStdString();
    // Parent is the index of the parent entry in the list, or -1 at the top: ADR_CPOP points at
    // entry 0. Poradi counts from 1 among entries with the same parent, so PLOCHA is 2, and starts
    // again under the next heading.
    EXPECT_EQ(Keys(templates), (QStringList{"1:-1:ADRESY:1", "1:0:ADR_CPOP:1", "1:-1:PLOCHA:2", "2:-1:ADRESY:1"}));
    EXPECT_TRUE(templates.at(0).Child);
    EXPECT_FALSE(templates.at(1).Child);
    EXPECT_EQ(templates.at(2).Rozmer, QStringLiteral("m2"));
}

TEST(PassportTemplates, BrokenListsAreRefusedWithTheirLine)
{
    // In turn: an entry before any heading, a type that is no number, a missing caption, an
    // indented entry with no entry above it, a child under a type other than 128, and a key
    // repeated in other case. Lines count from 1, the heading included.
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {"ADRESY | 128 | Adresa\n", "Řádek 1"},
        {"== 1 Dům\nADRESY | x | Adresa\n", "Řádek 2"},
        {"== 1 Dům\nADRESY | 128\n", "Řádek 2"},
        {"== 1 Dům\n    ADR_CPOP | 8 | č.p.\n", "Řádek 2"},
        {"== 1 Dům\nPLOCHA | 5 | Plocha\n  POD | 5 | Pod\n", "Řádek 3"},
        {"== 1 Dům\nADRESY | 128 | Adresa\nadresy | 8 | Znovu\n", "Řádek 3"},
    };
    for (const auto& c : cases) {
        QList<kvrdata::PassportTemplate> templates;
        QString error;
        EXPECT_FALSE(kvrdata::ParsePassportTemplates(QString::fromUtf8(c.text), &templates, &error)) << c.text;
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.line))) << error.toStdString();
    }
}

TEST(PassportTemplates, NewDataFilesHoldTheShippedTreesOnce)
{
    upgradetest::writeConstructionTypes("G1\t1\t1\tStavba\tI1\t1\tZdivo\tm2\t\t\r\n");
    const QString file = kvrtest::path(QStringLiteral("sablony.mdb"));
    ASSERT_TRUE(kvrdata::CreateDataFile(file));
    cDAODBServices db;
    ASSERT_TRUE(db.Init(file));
    QList<kvrdata::PassportTemplate> shipped;
    ASSERT_TRUE(kvrdata::ParsePassportTemplates(kvrdata::ShippedPassportTemplates(), &shipped));
    // Gives -1 when the query fails, so that a failure cannot pass for the 0 expected by the last
    // check.
    const auto count = [&](const QString& where) {
        const auto rs = db.OpenRecordset(QStringLiteral("SELECT Count(*) FROM PasportyPolozky WHERE %1").arg(where), 4);
        return rs && !rs->isEOF() ? rs->value(0).toInt() : -1;
    };
    // The upgrades find what they add already there.
    EXPECT_EQ(count(QStringLiteral("True")), shipped.size());
    EXPECT_EQ(count(QStringLiteral("[Key]='MAJETKOVASKUPINA'")), 2);
    EXPECT_EQ(count(QStringLiteral("TypPasportu=3 AND [Key] IN ('OSOBY', 'VZTAH', 'MISTNOSTI')")), 3);
    // In the table Parent holds the ID of the parent's row, not an index in the list.
    EXPECT_EQ(
        count(QStringLiteral("TypPasportu=2 AND [Key]='VYBAVENIBYTU' AND Parent IN (SELECT ID FROM PasportyPolozky "
                             "WHERE [Key]='NAJEMNE')")),
        1);
    EXPECT_EQ(count(QStringLiteral("Child=True AND ValueType<>128")), 0);
    db.CloseDatabase();
}
