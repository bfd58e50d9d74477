// What the accounting exports tell before a run: the period's prescriptions and SIPO payments
// exported already, which a run without "Pouze nové" posts a second time, and the items that
// would go without an account.
#include "KVRZaklad/accounting/cExportUpozorneni.h"
#include "KVRZaklad/accounting/tests/PohodaExportFixture.h"

#include "platform/core/currency/Currency.h"

#include <QDateTime>

namespace {

using Kam = cExportUpozorneni::Ucetnictvi;

class ExportUpozorneni : public pohodatest::PohodaExport {
protected:
    void Payment(int castka, bool sipo, bool exportovana, const QString& obdobi = QStringLiteral("200403"))
    {
        DataSql("INSERT INTO PrijatePlatby (NajemnikID, Datum, Obdobi, Castka, ImportSIPO, ExportZelor) VALUES (1, ?, ?, ?, ?, ?);",
                {QDateTime(QDate(2004, 3, 5), QTime(0, 0)), obdobi, QVariant::fromValue(vb::Currency(castka)), sipo, exportovana});
    }
};

TEST_F(ExportUpozorneni, PrescriptionsAndPaymentsExportedAlreadyAreCountedWithTheirSum)
{
    EXPECT_TRUE(cExportUpozorneni::ZnovuPredpisy(DataDb(), QStringLiteral("200403")).isEmpty());
    EXPECT_TRUE(cExportUpozorneni::ZnovuPlatby(DataDb(), QStringLiteral("200403")).isEmpty());

    // The rent of two units, and a prescription of another kind, which the exports do not take.
    DataSql("UPDATE Predpisy SET Export = True WHERE ID IN (1, 2, 4);");
    Payment(500, true, true);
    Payment(1250, true, true);
    Payment(800, true, false);
    Payment(900, false, true);                           // typed in, not from SIPO
    Payment(700, true, true, QStringLiteral("200404"));  // another period

    EXPECT_EQ(cExportUpozorneni::ZnovuPredpisy(DataDb(), QStringLiteral("200403")),
              QStringLiteral("Předpisy nájemného období 03/2004 už exportované do účetnictví: 2 předpisy, celkem 6\u00a0000,00 Kč. "
                             "Bez volby „Pouze nové“ budou zaúčtovány podruhé."));
    EXPECT_EQ(cExportUpozorneni::ZnovuPlatby(DataDb(), QStringLiteral("200403")),
              QStringLiteral("Platby SIPO období 03/2004 už exportované do účetnictví: 2 platby, celkem 1\u00a0750,00 Kč. "
                             "Bez volby „Pouze nové“ budou zaúčtovány podruhé."));
    EXPECT_EQ(cExportUpozorneni::Otazka(QStringLiteral("Exportovat ?"),
                                        {QString(), cExportUpozorneni::ZnovuPlatby(DataDb(), QStringLiteral("200404"))}),
              QStringLiteral("Platby SIPO období 04/2004 už exportované do účetnictví: 1 platba, celkem 700,00 Kč. "
                             "Bez volby „Pouze nové“ budou zaúčtovány podruhé.\n\nExportovat ?"));
    EXPECT_EQ(cExportUpozorneni::Otazka(QStringLiteral("Exportovat ?"), {QString()}), QStringLiteral("Exportovat ?"));
}

// The fixture's March: the flat's water advance (1 200,00) and the second unit's only item (no
// text, 800,00) have no account; the flat's rent has one. April's item has one too.
TEST_F(ExportUpozorneni, ItemsWithoutAnAccountAreNamedByTheirTextWithWhatToFillIn)
{
    // An empty unit's month, which no export takes.
    DataSql("INSERT INTO Predpisy (Pasport, Obdobi, Najemnik, Celkem, Export, TypPredpisu, KUhrade) "
            "VALUES (14, '200403', 0, 300, False, 1, 300);");
    DataSql("INSERT INTO PredpisyPolozky (Predpis, Poradi, Popis, Castka) SELECT Max(ID), 1, 'Fond oprav', 300 FROM Predpisy;");
    DataSql("UPDATE Predpisy SET Export = True WHERE ID = 2;");
    const QString voda = QStringLiteral("  Záloha na vodné a stočné: 1×, 1\u00a0200,00 Kč");
    const QString bezNazvu = QStringLiteral("  (bez názvu): 1×, 800,00 Kč");
    struct Case {
        const char* name;
        QString obdobi;
        bool onlyNew;
        Kam kam;
        QString text;   // empty: nothing to tell
    };
    const QList<Case> cases{
        {"new only, Zelor", QStringLiteral("200403"), true, Kam::Zelor,
         QStringLiteral("Tyto položky předpisů období 03/2004 nemají účet a do účetnictví půjdou na účet 000000:\n") + voda
             + QStringLiteral("\n\nÚčet doplňte u položek v nájemném jednotek (pole „Účet Zelor:“); předpisy už vytvořené jej dostanou "
                              "až při novém vytvoření.")},
        {"all, DOUBLE", QStringLiteral("200403"), false, Kam::Double,
         QStringLiteral("Tyto položky předpisů období 03/2004 nemají účet a do účetnictví půjdou s prázdným účtem Dal:\n") + bezNazvu
             + QLatin1Char('\n') + voda
             + QStringLiteral("\n\nÚčet doplňte u položek v nájemném jednotek (pole „Účet DOUBLE:“); předpisy už vytvořené jej "
                              "dostanou až při novém vytvoření.")},
        {"all, Pohoda", QStringLiteral("200403"), false, Kam::Pohoda,
         QStringLiteral("Tyto položky předpisů období 03/2004 nemají účet a do účetnictví půjdou na účet 000000:\n") + bezNazvu
             + QLatin1Char('\n') + voda
             + QStringLiteral("\n\nÚčet doplňte u položek v nájemném jednotek (pole „Účet Pohoda“); předpisy už vytvořené jej dostanou "
                              "až při novém vytvoření.")},
        {"every item with an account", QStringLiteral("200404"), false, Kam::Zelor, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cExportUpozorneni::BezUctu(DataDb(), c.obdobi, c.onlyNew, c.kam), c.text);
    }
}

} // namespace
