// A data file's own rules that stop the save of a payment (an index or a CHECK calling the
// engine's functions, whose whole numbers overflow or divide by zero) refuse it with a Czech
// message naming the table: the program goes on and nothing is stored. And an amount beyond the
// range of money in a damaged file is told by its table, column and payment.
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/payments/cPrijatePlatbySipo.h"
#include "KVRZaklad/payments/tests/PaymentsFixture.h"
#include "KVRdata/access/AdoConnection.h"
#include "platform/core/jet/Database.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"

#include <QDate>
#include <QTemporaryDir>

using paymentstest::Kc;

namespace {

using paymentstest::M;

class FileRulesTest : public paymentstest::PaymentsTest {
protected:
    bool Native(const QString& sql) { return connection->Connection()->database()->executeNative(sql); }
    // A SIPO file of one payment of Novák imported: refused by the file's overflow, nothing stored.
    void ImportRefused();
    // A payment of Novák of `castka`, saved on its own as the payment card saves it.
    bool SavePayment(double castka)
    {
        cPrijatePlatby platby;
        platby.setConnection(connection);
        auto platba = platby.CreateItem(QStringLiteral("úhrada nájemného"));
        platba->setNajemnikID(ids.novak);
        platba->setDatum(QDate(2026, 3, 5));
        platba->setObdobi(M);
        platba->setCastka(Kc(castka));
        return platby.SaveData(QString(), platba);
    }
};

} // namespace

TEST_F(FileRulesTest, AFileRuleThatOverflowsOrDividesByZeroRefusesThePaymentInCzech)
{
    const struct {
        const char* rule;
        double castka;
        const char* reason;
    } cases[] = {
        // -9223372036854775808 \ -1 has no whole value of 64 bits.
        {"CREATE INDEX Cizi ON PrijatePlatby (jet_intdiv(-9223372036854775807 - Castka, -1))", 1, "„Přetečení“ (6)"},
        {"CREATE INDEX Cizi ON PrijatePlatby (jet_intdiv(1, Castka - 50))", 50, "„Dělení nulou“ (11)"},
        {"CREATE INDEX Cizi ON PrijatePlatby (jet_mod(Castka * 1e300, 7))", 1, "„Přetečení“ (6)"},
        {"CREATE INDEX Cizi ON PrijatePlatby (jet_abs(-9223372036854775807 - Castka))", 1, "„Přetečení“ (6)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        ASSERT_TRUE(Native(QString::fromUtf8(c.rule)));
        const int before = Count(QStringLiteral("PrijatePlatby"));
        kvrtest::prompt().clear();
        EXPECT_FALSE(SavePayment(c.castka));
        const QString told = kvrtest::prompt().texts().join(u'|');
        EXPECT_TRUE(told.startsWith(QStringLiteral("Do tabulky PrijatePlatby nelze zapsat: výpočet, který soubor dat při zápisu "
                                                   "provádí (podmínka, index nebo výchozí hodnota), skončil chybou ")))
            << told.toStdString();
        EXPECT_TRUE(told.contains(QString::fromUtf8(c.reason))) << told.toStdString();
        EXPECT_FALSE(told.contains(QStringLiteral("Syntax error"))) << told.toStdString();
        EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), before);
        ASSERT_TRUE(Native(QStringLiteral("DROP INDEX Cizi")));
    }
    EXPECT_TRUE(SavePayment(50));
}

// The file's own rules a SIPO import meets: an index, and a CHECK written into the table's
// statement by another program (the engine reads the statements again on RESET).
const char* const kOverflowingRules[][3] = {
    {"index", "CREATE INDEX Cizi ON PrijatePlatby (jet_intdiv(-9223372036854775807 - Castka, -1))", "DROP INDEX Cizi"},
    {"check",
     "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = substr(sql, 1, length(sql) - 1) || ', CHECK "
     "(jet_intdiv(-9223372036854775807 - Castka, -1) <> 0))' WHERE name = 'PrijatePlatby'; PRAGMA writable_schema = RESET",
     nullptr},
};

// The Post's file of SIPO payments, stored in one transaction: the file's rule refuses its first
// payment, the import stops with the reason and stores nothing.
TEST_F(FileRulesTest, ASipoImportRefusedByAFileRuleStoresNothing)
{
    for (const auto& rule : kOverflowingRules) {
        SCOPED_TRACE(rule[0]);
        for (const QString& statement : QString::fromUtf8(rule[1]).split(QStringLiteral("; ")))
            ASSERT_TRUE(Native(statement)) << statement.toStdString();
        ImportRefused();
        if (rule[2]) {
            ASSERT_TRUE(Native(QString::fromUtf8(rule[2])));
        }
    }
}

void FileRulesTest::ImportRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZA12345678.001"));
    kvrtest::writeFile(path, "0000011234567890032026111     1.0015.03.2026Najem\r\n");
    const int before = Count(QStringLiteral("PrijatePlatby"));
    cPrijatePlatby platby;
    platby.setConnection(connection);
    cPrijatePlatbySipo import;
    kvrtest::prompt().clear();
    EXPECT_LT(import.Importuj(platby, {{QStringLiteral("1234567890"), {ids.novak}}}, path), 1);
    const QString told = kvrtest::prompt().texts().join(u'|') + u'|' + import.Chyba();
    EXPECT_TRUE(told.contains(QStringLiteral("Do tabulky PrijatePlatby nelze zapsat: výpočet, který soubor dat při zápisu "
                                             "provádí (podmínka, index nebo výchozí hodnota), skončil chybou „Přetečení“ (6).")))
        << told.toStdString();
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), before);
}

// 1e300 where an amount should be: the payments are not read as they are, the clerk learns
// which payment of which table holds it, and the program goes on.
TEST_F(FileRulesTest, AnAmountBeyondTheRangeOfMoneyIsToldAsDamage)
{
    const int platba = InsertPlatba(ids.novak, M, 300);
    ASSERT_TRUE(Native(QStringLiteral("UPDATE PrijatePlatby SET Castka = 1e300 WHERE ID = %1").arg(platba)));
    cPrijatePlatby platby;
    platby.setConnection(connection);
    kvrtest::prompt().clear();
    EXPECT_FALSE(platby.LoadData(0, 0, ids.novak, 0));
    EXPECT_TRUE(kvrtest::prompt().texts().join(u'|').contains(
        QStringLiteral("Záznam tabulky PrijatePlatby (ID %1) nelze načíst, hodnota pole Castka je mimo rozsah. Soubor dat je "
                       "poškozen, obnovte jej prosím ze zálohy.")
            .arg(platba)))
        << kvrtest::prompt().texts().join(u'|').toStdString();
}

// Once a damaged value was read (an amount beyond the range of money), the file takes no more
// payments until it is repaired or restored: the SIPO import from that list stores none and says
// why in Czech.
TEST_F(FileRulesTest, NoPaymentIsStoredIntoAFileCalledDamaged)
{
    const int platba = InsertPlatba(ids.novak, M, 300);
    ASSERT_TRUE(Native(QStringLiteral("UPDATE PrijatePlatby SET Castka = 1e300 WHERE ID = %1").arg(platba)));
    const int before = Count(QStringLiteral("PrijatePlatby"));
    cPrijatePlatby platby;
    platby.setConnection(connection);
    kvrtest::prompt().clear();
    EXPECT_FALSE(platby.LoadData(0, 0, ids.novak, 0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZA12345678.001"));
    kvrtest::writeFile(path, "0000011234567890032026111   100.0015.03.2026Najem\r\n");
    cPrijatePlatbySipo import;
    EXPECT_LT(import.Importuj(platby, {{QStringLiteral("1234567890"), {ids.novak}}}, path), 1);
    const QString told = kvrtest::prompt().texts().join(u'|') + u'|' + import.Chyba();
    EXPECT_TRUE(told.contains(QStringLiteral("program v něm při čtení našel poškozenou hodnotu a do poškozeného souboru "
                                             "nezapisuje")))
        << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("91 - "))) << told.toStdString();
    EXPECT_EQ(Count(QStringLiteral("PrijatePlatby")), before);
}
