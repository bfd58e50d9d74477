// The SIPO payments of a period posted into the stand-in Zelor database: linking to the
// prescription (none, one, two of the payer), the symbol and account questions, the documents,
// items, ledger lines and change log written, the advance invoice paid in full or in part, and a
// failure in the middle rolled back.
#include "KVRZaklad/accounting/cPrijatePlatbyExport.h"
#include "KVRZaklad/payments/tests/PaymentsFixture.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/stringitems/modStringItems.h"
#include "platform/core/vb/VbConvert.h"
#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/accounting/cPlatbyExportVazby.h"
#include "platform/testsupport/OtherStation.h"
#include "platform/testsupport/TestHome.h"
#include "tools/kvrfixtures/lib/AccountingFixtures.h"

#include <QDate>
#include <QFileInfo>
#include <deque>
#include <functional>
#include <utility>

using paymentstest::Kc;
using paymentstest::M;

namespace {

QString Konec(int exportovano, int vynechano)
{
    return QStringLiteral("Export přijatých plateb SIPO ukončen !\n\nExportováno plateb: %1, vynecháno: %2.").arg(exportovano).arg(vynechano);
}

// Series of the stand-in: 2 the rent receivables (account 311000), 3 the advance invoices
// (324000), 4 the SIPO payments.
constexpr int kRadaPredpisy = 2;
constexpr int kRadaZalohy = 3;
constexpr int kRadaPlatby = 4;

// Answers the engine's questions from a script and remembers what it was asked.
class ScriptedDotazy : public IPrijatePlatbyExportDotazy {
public:
    std::deque<std::optional<int>> predpisy;
    std::deque<std::optional<cPlatbaExportSymbol>> symboly;
    QList<QList<cPlatbaExportPredpis>> nabidky;
    QList<cPlatbaExportInfo> platby;
    QList<std::optional<QString>> znameSymboly;
    std::function<void()> meanwhile;   // at every question, while the clerk answers it

    std::optional<int> VyberPredpis(const cPlatbaExportInfo& Platba, const QList<cPlatbaExportPredpis>& Predpisy,
                                    const std::shared_ptr<cADODBRecordset>& Pasporty) override
    {
        EXPECT_TRUE(Pasporty);
        if (meanwhile)
            meanwhile();
        platby << Platba;
        nabidky << Predpisy;
        if (predpisy.empty())
            return std::nullopt;
        const auto answer = predpisy.front();
        predpisy.pop_front();
        return answer;
    }
    std::optional<cPlatbaExportSymbol> ZadejSymbol(const cPlatbaExportInfo& Platba, cDAODBServices&,
                                                   const std::optional<QString>& ZnamySymbol) override
    {
        if (meanwhile)
            meanwhile();
        platby << Platba;
        znameSymboly << ZnamySymbol;
        if (symboly.empty())
            return std::nullopt;
        const auto answer = symboly.front();
        symboly.pop_front();
        return answer;
    }
};

class ZelorPlatbyExportTest : public paymentstest::PaymentsTest {
protected:
    void SetUp() override
    {
        PaymentsTest::SetUp();
        NovyPripad();
    }
    // A fresh Zelor database and no prescriptions or payments in the data file, for each case
    // of a table.
    void NovyPripad()
    {
        zelor.reset();
        zelorPath = QFileInfo(connection->FileName()).absolutePath() + QStringLiteral("/Zelor%1.mdb").arg(++pripad);
        ASSERT_TRUE(kvrfixtures::WriteZelorDatabase(zelorPath));
        zelor = jet::Database::open(zelorPath);
        ASSERT_TRUE(zelor);
        passporttest::Execute(*connection, QStringLiteral("DELETE FROM PrijatePlatby;"));
        passporttest::Execute(*connection, QStringLiteral("DELETE FROM Predpisy;"));
        dotazy = ScriptedDotazy();
        errors.clear();
        steps.clear();
        kvrtest::prompt().clear();
    }

    void Zelor(const QString& sql, const QVariantList& parameters = {})
    {
        ASSERT_TRUE(zelor->execute(sql, parameters, jet::Dialect::Dao)) << sql.toStdString() << " "
                                                                         << zelor->lastError().description.toStdString();
    }
    QVariant ZelorScalar(const QString& sql, const QVariantList& parameters = {})
    {
        auto statement = zelor->query(sql, jet::Dialect::Dao, parameters);
        return statement && statement->next() ? statement->value(0) : QVariant();
    }
    int ZelorCount(const QString& table, const QString& where = QStringLiteral("True"))
    {
        return ZelorScalar(QStringLiteral("SELECT Count(*) FROM %1 WHERE %2;").arg(table, where)).toInt();
    }
    // Rows of a Zelor query, each row its columns' texts joined by "|".
    QStringList ZelorRows(const QString& sql)
    {
        QStringList rows;
        auto statement = zelor->query(sql, jet::Dialect::Dao);
        EXPECT_TRUE(statement) << sql.toStdString();
        while (statement && statement->next()) {
            QStringList values;
            for (int column = 0; column < statement->columnCount(); ++column) {
                const QVariant value = statement->value(column);
                values << (value.isNull() ? QStringLiteral("-") : vb::CStr(value));
            }
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }
    int InsertFirma(int najemnik, const QString& nazev)
    {
        Zelor(QStringLiteral("INSERT INTO Adresar (ZkracenyNazev, Nazev, KVR_Record) VALUES (?, ?, ?);"), {nazev, nazev, najemnik});
        return ZelorScalar(QStringLiteral("SELECT Max(ID) FROM Adresar;")).toInt();
    }
    // The ledger line of a receivable written by the prescription export.
    void InsertPohledavkaRadek(int firma, const QString& vs, const QVariant& stredisko)
    {
        Zelor(QStringLiteral("INSERT INTO HlavniKniha (DokladovaRada, Ucet, MD, Firma, VS, Stredisko, TypDokladu) "
                             "VALUES (?, '311000', 1000, ?, ?, ?, 1);"),
              {kRadaPredpisy, firma, vs, stredisko});
    }
    int InsertSipoPlatba(int najemnik, double castka, const QDate& datum, const QVariant& predpis = QVariant())
    {
        QVariantMap values{{QStringLiteral("Castka"), castka}, {QStringLiteral("Datum"), datum}, {QStringLiteral("Obdobi"), M},
                           {QStringLiteral("NajemnikID"), najemnik}, {QStringLiteral("ImportSIPO"), true},
                           {QStringLiteral("ExportZelor"), false}};
        if (!predpis.isNull())
            values.insert(QStringLiteral("PredpisID"), predpis);
        return passporttest::InsertRow(*connection, QStringLiteral("PrijatePlatby"), values);
    }

    void Export(bool onlyNew = true)
    {
        cPrijatePlatbyExport engine;
        engine.setConnectionKVR(stanice ? stanice : connection);
        engine.setZelorSource(stanice ? kvrtest::SecondStationPath(zelorPath) : zelorPath);
        engine.setObdobi(M);
        engine.setOnlyNew(onlyNew);
        engine.setDokladovaRada(kRadaPlatby);
        engine.setDatum(QVariant());
        engine.setUcet(QStringLiteral("221000"));
        engine.setUserID(7);
        engine.setDotazy(&dotazy);
        QObject::connect(&engine, &cPrijatePlatbyExport::ProcessStep, [this](int done, int total) {
            steps << QStringLiteral("%1/%2").arg(done).arg(total);
            if (poVyberu && done == 0)
                std::exchange(poVyberu, nullptr)();
        });
        QObject::connect(&engine, &cPrijatePlatbyExport::ProcessError, [this](const QString& items) { errors << items; });
        engine.ExportujPlatby();
        exported = engine.Exportovano();
        commits = engine.Commits();
    }
    QString Platba(int id, const QString& columns)
    {
        auto row = passporttest::Scalar(*connection, QStringLiteral("SELECT %1 FROM PrijatePlatby WHERE ID=%2;").arg(columns).arg(id));
        return row.isNull() ? QStringLiteral("-") : vb::CStr(row);
    }
    int ErrNo(int index) const { return GetStringItem(errors.value(index), QStringLiteral("ErrNo")).toInt(); }

    std::shared_ptr<cConnection> stanice;   // the exporting station's connection, this one when none
    std::function<void()> poVyberu;         // once, when the run has chosen its payments
    int pripad = 0;
    QString zelorPath;
    std::shared_ptr<jet::Database> zelor;
    ScriptedDotazy dotazy;
    QStringList steps;
    QStringList errors;
    int exported = 0;
    int commits = 0;
};

TEST_F(ZelorPlatbyExportTest, PaymentOfTheOnlyPrescriptionIsLinkedAndPosted)
{
    const int predpis = InsertPredpis(ids.novak, M, 1000, 1000, QStringLiteral("0000010326"));
    const int firma = InsertFirma(ids.novak, QStringLiteral("Novák Jan"));
    InsertPohledavkaRadek(firma, QStringLiteral("0000010326"), 1);
    const int platba = InsertSipoPlatba(ids.novak, 1000, QDate(2026, 3, 12));

    Export();

    EXPECT_EQ(steps, (QStringList{QStringLiteral("0/1"), QStringLiteral("1/1")}));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(dotazy.nabidky.isEmpty());
    EXPECT_EQ(exported, 1);
    EXPECT_EQ(commits, 2);
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{Konec(1, 0)});
    EXPECT_EQ(Platba(platba, QStringLiteral("PredpisID")), QString::number(predpis));
    EXPECT_EQ(Platba(platba, QStringLiteral("ExportZelor")), QStringLiteral("True"));
    EXPECT_EQ(Platba(platba, QStringLiteral("VS")), QStringLiteral("0000010326"));
    EXPECT_EQ(ZelorScalar(QStringLiteral("SELECT Doklad FROM DokladoveRady WHERE ID=?;"), {kRadaPlatby}).toInt(), 1);

    const QString p = QString::number(ids.byt1);
    const QString f = QString::number(firma);
    EXPECT_EQ(ZelorRows(QStringLiteral("SELECT DokladovaRada, PoradoveCislo, Datum, Plneni, ObdobiDPH, MD, DAL, Popis, Firma, "
                                       "Stredisko, Zakazka, Uzivatel, KodKVR, KVRSign, Len(RowGUID) FROM ID;")),
              QStringList{QStringLiteral("4|1|12.3.2026|12.3.2026|3|1000|1000|úhrada nájemného SIPO|%1|1|-|7|%2|True|32").arg(f, p)});
    EXPECT_EQ(ZelorRows(QStringLiteral("SELECT PoradiDoklad, Ucet, MD, DAL, VS, Firma, Stredisko, KodKVR, KVRSign, Faktura "
                                       "FROM IDPolozky ORDER BY PoradiDoklad;")),
              (QStringList{QStringLiteral("1|221000|1000|-|0000010326|%1|1|%2|True|-").arg(f, p),
                           QStringLiteral("2|311000|-|1000|0000010326|%1|1|%2|True|-").arg(f, p)}));
    EXPECT_EQ(ZelorRows(QStringLiteral("SELECT Datum, CisloDokladu, DokladovaRada, Ucet, MD, DAL, [Text], VS, Firma, ObdobiDPH, "
                                       "InterniDoklady, TypDokladu, KodKVR FROM HlavniKniha WHERE TypDokladu=6 ORDER BY IDZaznam;")),
              (QStringList{QStringLiteral("12.3.2026|1|4|221000|1000|-|úhrada nájemného SIPO|0000010326|%1|3|1|6|%2").arg(f, p),
                           QStringLiteral("12.3.2026|1|4|311000|-|1000|úhrada nájemného SIPO|0000010326|%1|3|1|6|%2").arg(f, p)}));
    EXPECT_EQ(ZelorRows(QStringLiteral("SELECT Tabulka, Doklad, [User], Operace, Popis, Year(Datum) FROM ZmenyDokladu;")),
              QStringList{QStringLiteral("ID|1|7|1|Export ze systému KVR|%1").arg(QDate::currentDate().year())});

    // Exported already: a second run with only new payments finds nothing.
    steps.clear();
    Export();
    EXPECT_EQ(steps, QStringList{QStringLiteral("0/0")});
    EXPECT_EQ(ZelorCount(QStringLiteral("ID")), 1);
}

// Two stations post the month's payments "only new" at once: the second chooses its payments
// while the first has chosen its own and not yet written them. The first holds the data file
// from its choice to its commit; the second, held longer than its wait, posts nothing, and every
// payment is one document in Zelor.
TEST_F(ZelorPlatbyExportTest, TwoStationsPostingTheMonthAtOncePostEveryPaymentOnce)
{
    InsertPredpis(ids.novak, M, 1000, 1000, QStringLiteral("0000010326"));
    const int firma = InsertFirma(ids.novak, QStringLiteral("Novák Jan"));
    InsertPohledavkaRadek(firma, QStringLiteral("0000010326"), 1);
    const int platba = InsertSipoPlatba(ids.novak, 1000, QDate(2026, 3, 12));
    const int wait = jet::Database::lockWait();
    auto druha = std::make_shared<cConnection>();
    druha->setFileName(kvrtest::SecondStationPath(connection->FileName()));
    ASSERT_TRUE(druha->Connection());
    poVyberu = [&] {
        stanice = druha;
        jet::Database::setLockWait(100);
        Export();
        jet::Database::setLockWait(wait);
        stanice.reset();
    };

    Export();

    EXPECT_FALSE(poVyberu);
    EXPECT_EQ(ZelorCount(QStringLiteral("ID")), 1);
    EXPECT_EQ(Platba(platba, QStringLiteral("ExportZelor")), QStringLiteral("True"));
    const QString shown = kvrtest::prompt().texts().join(u'|');
    EXPECT_TRUE(shown.contains(QStringLiteral("Soubor dat právě zapisuje jiná pracovní stanice"))) << shown.toStdString();
    druha->CloseConnection();
}

TEST_F(ZelorPlatbyExportTest, PayerWithoutPrescriptionIsReportedAndNotPosted)
{
    InsertPredpis(ids.dvorak, M, 800, 800, QStringLiteral("0000020326"));
    const int platba = InsertSipoPlatba(ids.novak, 1000, QDate(2026, 3, 12));
    // Linked to a prescription of another period.
    const int jinde = InsertSipoPlatba(ids.dvorak, 800, QDate(2026, 3, 13),
                                       InsertPredpis(ids.dvorak, QStringLiteral("202602"), 800, 800, QStringLiteral("0000020226")));

    Export();

    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(ErrNo(0), 1);
    EXPECT_EQ(GetStringItem(errors[0], QStringLiteral("ID")).toInt(), platba);
    EXPECT_EQ(ErrNo(1), 2);
    EXPECT_EQ(GetStringItem(errors[1], QStringLiteral("ID")).toInt(), jinde);
    EXPECT_EQ(kvrtest::prompt().texts(),
              (QStringList{QStringLiteral("Platba ze dne 12.3.2026, 1\u00a0000,00 Kč, bez VS:\n"
                                          "Plátce nemá za období 03/2026 žádný předpis nájemného. Platba nebude exportována !"),
                           QStringLiteral("Platba ze dne 13.3.2026, 800,00 Kč, bez VS:\n"
                                          "Předpis nájemného nenalezen. Platba nebude exportována !"),
                           Konec(0, 2)}));
    EXPECT_EQ(GetStringItem(errors[0], QStringLiteral("Desc")).toString(), kvrtest::prompt().texts().first());
    EXPECT_EQ(Platba(platba, QStringLiteral("PredpisID")), QStringLiteral("-"));
    EXPECT_EQ(ZelorCount(QStringLiteral("ID")), 0);
    EXPECT_EQ(ZelorCount(QStringLiteral("Adresar")), 0);
}

// The boxes of the payments left out wait for the run's end: while the clerk reads the first,
// another station takes the write lock of the data file and of Zelor's at once. They come in
// their order, before the closing message.
TEST_F(ZelorPlatbyExportTest, TheBoxesOfPaymentsLeftOutStandWithBothFilesFree)
{
    InsertPredpis(ids.dvorak, M, 800, 800, QStringLiteral("0000020326"));
    InsertSipoPlatba(ids.novak, 1000, QDate(2026, 3, 12));
    InsertSipoPlatba(ids.dvorak, 800, QDate(2026, 3, 13),
                     InsertPredpis(ids.dvorak, QStringLiteral("202602"), 800, 800, QStringLiteral("0000020226")));
    QStringList locks;
    kvrtest::prompt().whileShown([&] { locks = kvrtest::LocksAtOnce({connection->FileName(), zelorPath}); });

    Export();

    EXPECT_EQ(locks, QStringList({QString(), QString()}));
    const QStringList texts = kvrtest::prompt().texts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Platba ze dne 12.3.2026"))) << texts[0].toStdString();
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("Platba ze dne 13.3.2026"))) << texts[1].toStdString();
    EXPECT_EQ(texts[2], Konec(0, 2));
    EXPECT_EQ(ZelorCount(QStringLiteral("ID")), 0);
}

// A SIPO payment whose connection number matches no tenant has no payer; the month a unit stood
// empty has a prescription without one. The two are never tied together: the payment is left
// out as one without a matching prescription (also when an earlier run had linked them), and
// the run goes on to the payments after it.
TEST_F(ZelorPlatbyExportTest, APaymentWithoutAPayerIsNeverPostedToAnEmptyUnitsMonth)
{
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "linked before" : "not linked");
        NovyPripad();
        const int prazdny = InsertPredpis(0, M, 9548, 9548, QStringLiteral("0000010326"));
        InsertPredpis(ids.novak, M, 1000, 1000, QStringLiteral("0000020326"), {{QStringLiteral("Pasport"), ids.byt2}});
        const int firma = InsertFirma(ids.novak, QStringLiteral("Novák Jan"));
        InsertPohledavkaRadek(firma, QStringLiteral("0000020326"), 1);
        const int bezPlatce = InsertSipoPlatba(0, 1250, QDate(2026, 3, 12), linked ? QVariant(prazdny) : QVariant());
        const int novak = InsertSipoPlatba(ids.novak, 1000, QDate(2026, 3, 13));

        Export();

        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(ErrNo(0), linked ? 1 : 5);
        EXPECT_EQ(GetStringItem(errors[0], QStringLiteral("ID")).toInt(), bezPlatce);
        EXPECT_EQ(kvrtest::prompt().texts(),
                  (QStringList{QStringLiteral("Platba ze dne 12.3.2026, 1\u00a0250,00 Kč, bez VS:\n")
                                   + (linked ? QStringLiteral("Platba je přiřazena k předpisu měsíce, kdy byla jednotka neobsazená, "
                                                              "a ten nemá plátce. Platba nebude exportována !")
                                             : QStringLiteral("Platba nemá plátce. Platba nebude exportována !")),
                               Konec(1, 1)}));
        EXPECT_EQ(exported, 1);
        EXPECT_EQ(Platba(bezPlatce, QStringLiteral("PredpisID")), linked ? QString::number(prazdny) : QStringLiteral("-"));
        EXPECT_EQ(Platba(bezPlatce, QStringLiteral("ExportZelor")), QStringLiteral("False"));
        EXPECT_EQ(Platba(novak, QStringLiteral("ExportZelor")), QStringLiteral("True"));
        EXPECT_EQ(ZelorCount(QStringLiteral("ID")), 1);
        EXPECT_EQ(ZelorCount(QStringLiteral("Adresar"), QStringLiteral("KVR_Record = 0")), 0);
    }
}

// A payment without a link is tied only to a prescription of its payer in the period that is
// still owed, and not above what is owed; the tie is stored as the matching stores it: the link
// with the whole payment and what is due on the prescription. Otherwise it is left out and
// named, posted nowhere.
TEST_F(ZelorPlatbyExportTest, AnUnlinkedPaymentIsTiedOnlyToAnOwedPrescriptionAndStoredAsTheMatchingDoes)
{
    struct Case {
        const char* name;
        double dluh;      // still due on the flat's prescription of 1 000,00
        double dluhObchod; // on the shop's of 600,00; < 0: the payer has none
        int predpis;      // 0 none, 1 the flat's, 2 the shop's
        QString box;
    };
    const QList<Case> cases{
        {"the only prescription paid", 0, -1, 0,
         QStringLiteral("Platba ze dne 12.3.2026, 100,00 Kč, bez VS:\nPředpisy nájemného plátce za období 03/2026 jsou již "
                        "uhrazeny, žádný nezbývá uhradit. Platba nebude exportována !")},
        {"the only prescription owed", 1000, -1, 1, {}},
        {"one of two still owed", 0, 600, 2, {}},
        {"owed in part, paid in full", 100, -1, 1, {}},
        {"owed in part, paid over", 60, -1, 0,
         QStringLiteral("Platba ze dne 12.3.2026, 100,00 Kč, bez VS:\nPlatba je vyšší než dlužná částka předpisu nájemného "
                        "(60,00 Kč) a zaúčtovat ji celou k němu nelze. Platba nebude exportována !")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NovyPripad();
        passporttest::Execute(*connection, QStringLiteral("DELETE FROM PredpisyPlatby;"));
        const int byt = InsertPredpis(ids.novak, M, 1000, c.dluh, QStringLiteral("0000010326"));
        const int obchod = c.dluhObchod < 0 ? 0
            : InsertPredpis(ids.novak, M, 600, c.dluhObchod, QStringLiteral("0000030326"), {{QStringLiteral("Pasport"), ids.obchod}});
        // What is paid of them came with an earlier payment.
        if (c.dluh < 1000) {
            const int drivejsi = InsertSipoPlatba(ids.novak, 1000 - c.dluh, QDate(2026, 3, 1), byt);
            InsertLink(byt, drivejsi, 1000 - c.dluh);
            passporttest::Execute(*connection, QStringLiteral("UPDATE PrijatePlatby SET ExportZelor=True WHERE ID=%1;").arg(drivejsi));
        }
        const int firma = InsertFirma(ids.novak, QStringLiteral("Novák Jan"));
        InsertPohledavkaRadek(firma, QStringLiteral("0000010326"), 1);
        InsertPohledavkaRadek(firma, QStringLiteral("0000030326"), 1);
        const int platba = InsertSipoPlatba(ids.novak, 100, QDate(2026, 3, 12));

        Export();

        EXPECT_TRUE(dotazy.nabidky.isEmpty());
        const int predpis = c.predpis == 1 ? byt : c.predpis == 2 ? obchod : 0;
        if (predpis == 0) {
            EXPECT_EQ(ErrNo(0), 1);
            EXPECT_EQ(kvrtest::prompt().texts(), (QStringList{c.box, Konec(0, 1)}));
            EXPECT_EQ(Platba(platba, QStringLiteral("PredpisID")), QStringLiteral("-"));
            EXPECT_EQ(Platba(platba, QStringLiteral("ExportZelor")), QStringLiteral("False"));
            EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby"), QStringLiteral("Platba=%1").arg(platba)), 0);
            EXPECT_EQ(ZelorCount(QStringLiteral("ID")), 0);
            EXPECT_EQ(KUhrade(byt), Kc(c.dluh));
            continue;
        }
        EXPECT_TRUE(errors.isEmpty());
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{Konec(1, 0)});
        EXPECT_EQ(Platba(platba, QStringLiteral("PredpisID")), QString::number(predpis));
        EXPECT_EQ(Platba(platba, QStringLiteral("PasportID")), QString::number(c.predpis == 1 ? ids.byt1 : ids.obchod));
        EXPECT_EQ(Platba(platba, QStringLiteral("ExportZelor")), QStringLiteral("True"));
        EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby"), QStringLiteral("Platba=%1").arg(platba)), 1);
        EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby"), QStringLiteral("Platba=%1 AND Predpis=%2 AND Uhrada=100").arg(platba).arg(predpis)),
                  1);
        EXPECT_EQ(KUhrade(predpis), c.predpis == 1 ? Kc(c.dluh - 100) : Kc(500));
        EXPECT_EQ(ZelorRows(QStringLiteral("SELECT VS, MD FROM IDPolozky WHERE PoradiDoklad=1;")),
                  QStringList{(c.predpis == 1 ? QStringLiteral("0000010326") : QStringLiteral("0000030326")) + QStringLiteral("|100")});
    }
}

// A payment the matching shared among two prescriptions has its links but no single prescription:
// it gets no further link, and Zelor nothing.
TEST_F(ZelorPlatbyExportTest, APaymentSharedAmongPrescriptionsIsLeftOutWithItsLinks)
{
    const int prvni = InsertPredpis(ids.novak, M, 1000, 400, QStringLiteral("0000010326"));
    const int druhy = InsertPredpis(ids.novak, M, 600, 600, QStringLiteral("0000030326"), {{QStringLiteral("Pasport"), ids.obchod}});
    const int platba = InsertSipoPlatba(ids.novak, 600, QDate(2026, 3, 12));
    passporttest::Execute(*connection, QStringLiteral("UPDATE PrijatePlatby SET VS='0000010326' WHERE ID=%1;").arg(platba));
    InsertLink(prvni, platba, 600);

    Export();

    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(ErrNo(0), 2);
    EXPECT_EQ(kvrtest::prompt().texts(),
              (QStringList{QStringLiteral("Platba ze dne 12.3.2026, 600,00 Kč, VS 0000010326:\nPlatba je rozdělena na více předpisů "
                                          "nájemného a k jednomu předpisu ji zaúčtovat nelze. Platba nebude exportována !"),
                           Konec(0, 1)}));
    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby"), QStringLiteral("Platba=%1").arg(platba)), 1);
    EXPECT_EQ(KUhrade(druhy), Kc(600));
    EXPECT_EQ(ZelorCount(QStringLiteral("ID")), 0);
}

TEST_F(ZelorPlatbyExportTest, TwoPrescriptionsOfThePayerAskWhichOneIsPaid)
{
    const int prvni = InsertPredpis(ids.novak, M, 1000, 1000, QStringLiteral("0000010326"));
    const int druhy = InsertPredpis(ids.novak, M, 600, 600, QStringLiteral("0000030326"), {{QStringLiteral("Pasport"), ids.obchod}});
    const int firma = InsertFirma(ids.novak, QStringLiteral("Novák Jan"));
    InsertPohledavkaRadek(firma, QStringLiteral("0000030326"), QVariant());
    // Part of the shop's prescription: both stay owed for the next payment.
    const int zvolena = InsertSipoPlatba(ids.novak, 250, QDate(2026, 3, 5));
    const int preskocena = InsertSipoPlatba(ids.novak, 1000, QDate(2026, 3, 6));
    dotazy.predpisy = {druhy, std::nullopt};

    Export();

    ASSERT_EQ(dotazy.nabidky.size(), 2);
    const QList<cPlatbaExportPredpis>& nabidka = dotazy.nabidky.first();
    ASSERT_EQ(nabidka.size(), 2);
    EXPECT_EQ(nabidka[0].ID, prvni);
    EXPECT_EQ(nabidka[0].Pasport, ids.byt1);
    EXPECT_EQ(nabidka[0].VS, QStringLiteral("0000010326"));
    EXPECT_EQ(nabidka[1].ID, druhy);
    EXPECT_EQ(nabidka[1].Pasport, ids.obchod);
    EXPECT_EQ(vb::CCur(nabidka[1].Celkem), Kc(600));
    EXPECT_EQ(dotazy.platby.first().Najemce, QStringLiteral("Novák Jan"));
    EXPECT_EQ(dotazy.platby.first().Obdobi, M);
    EXPECT_EQ(vb::CCur(dotazy.platby.first().Castka), Kc(250));
    EXPECT_TRUE(errors.isEmpty());   // skipping is silent
    EXPECT_EQ(Platba(zvolena, QStringLiteral("PredpisID")), QString::number(druhy));
    EXPECT_EQ(Platba(zvolena, QStringLiteral("ExportZelor")), QStringLiteral("True"));
    EXPECT_EQ(Platba(preskocena, QStringLiteral("PredpisID")), QStringLiteral("-"));
    EXPECT_EQ(Platba(preskocena, QStringLiteral("ExportZelor")), QStringLiteral("False"));
    EXPECT_EQ(ZelorRows(QStringLiteral("SELECT KodKVR, MD FROM ID;")),
              QStringList{QStringLiteral("%1|250").arg(ids.obchod)});
    EXPECT_EQ(KUhrade(druhy), Kc(350));
    EXPECT_EQ(KUhrade(prvni), Kc(1000));
}

// A payment of a unit, named or by the symbol the unit carries, is tied only to that unit's
// prescription, without asking, and keeps its unit.
TEST_F(ZelorPlatbyExportTest, APaymentOfAUnitIsTiedOnlyToThatUnitsPrescription)
{
    passporttest::InsertDetail(*connection, QStringLiteral("PasportyByty"), ids.byt1,
                               {{QStringLiteral("VariabilniSymbol"), QStringLiteral("0000010326")}});
    const int byt = InsertPredpis(ids.novak, M, 1000, 1000, QStringLiteral("0000010326"));
    const int obchod = InsertPredpis(ids.novak, M, 600, 600, QStringLiteral("0000030326"), {{QStringLiteral("Pasport"), ids.obchod}});
    const int firma = InsertFirma(ids.novak, QStringLiteral("Novák Jan"));
    InsertPohledavkaRadek(firma, QStringLiteral("0000010326"), 1);
    InsertPohledavkaRadek(firma, QStringLiteral("0000030326"), 1);
    const int jednotkou = InsertSipoPlatba(ids.novak, 250, QDate(2026, 3, 5));
    passporttest::Execute(*connection, QStringLiteral("UPDATE PrijatePlatby SET PasportID=%1 WHERE ID=%2;").arg(ids.obchod).arg(jednotkou));
    const int symbolem = InsertSipoPlatba(ids.novak, 300, QDate(2026, 3, 6));
    passporttest::Execute(*connection, QStringLiteral("UPDATE PrijatePlatby SET VS='0000010326' WHERE ID=%1;").arg(symbolem));

    Export();

    EXPECT_TRUE(dotazy.nabidky.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(Platba(jednotkou, QStringLiteral("PredpisID")), QString::number(obchod));
    EXPECT_EQ(Platba(jednotkou, QStringLiteral("PasportID")), QString::number(ids.obchod));
    EXPECT_EQ(Platba(symbolem, QStringLiteral("PredpisID")), QString::number(byt));
    EXPECT_EQ(Platba(symbolem, QStringLiteral("PasportID")), QString::number(ids.byt1));
    EXPECT_EQ(KUhrade(obchod), Kc(350));
    EXPECT_EQ(KUhrade(byt), Kc(700));
}

TEST_F(ZelorPlatbyExportTest, SymbolAndAccountAreAskedForWhereTheyAreMissing)
{
    struct Case {
        const char* name;
        QString vs;                                // of the prescription
        bool radek;                                // Zelor holds its receivable line
        std::optional<cPlatbaExportSymbol> answer;
        std::optional<QString> asked;              // the symbol shown locked; nullopt: asked for the symbol
        int errNo;                                 // 0: posted
        QString postedVs, postedUcet;
    };
    const cPlatbaExportSymbol typed{QStringLiteral("  77 'x"), QStringLiteral("315   ")};
    const QList<Case> cases{
        {"no symbol, typed", QString(), false, typed, std::nullopt, 0, QStringLiteral("  77 'x"), QStringLiteral("315   ")},
        {"no symbol, skipped", QString(), false, std::nullopt, std::nullopt, 3, {}, {}},
        {"no ledger line, account typed", QStringLiteral("0000010326"), false, typed, QStringLiteral("0000010326"), 0,
         QStringLiteral("0000010326"), QStringLiteral("315   ")},
        {"no ledger line, skipped", QStringLiteral("0000010326"), false, std::nullopt, QStringLiteral("0000010326"), 4, {}, {}},
        {"ledger line found", QStringLiteral("0000010326"), true, std::nullopt, {}, 0, QStringLiteral("0000010326"),
         QStringLiteral("311000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NovyPripad();
        const int predpis = InsertPredpis(ids.novak, M, 1000, 1000, c.vs);
        const int firma = InsertFirma(ids.novak, QStringLiteral("Novák Jan"));
        if (c.radek)
            InsertPohledavkaRadek(firma, c.vs, 1);
        const int platba = InsertSipoPlatba(ids.novak, 1000, QDate(2026, 3, 12));
        if (c.answer)
            dotazy.symboly = {c.answer};

        Export();

        if (c.radek) {
            EXPECT_TRUE(dotazy.znameSymboly.isEmpty());
        } else {
            ASSERT_EQ(dotazy.znameSymboly.size(), 1);
            EXPECT_EQ(dotazy.znameSymboly.first(), c.asked);
        }
        if (c.errNo) {
            ASSERT_EQ(errors.size(), 1);
            EXPECT_EQ(ErrNo(0), c.errNo);
            EXPECT_EQ(kvrtest::prompt().texts(), QStringList{Konec(0, 1)});
            EXPECT_EQ(ZelorCount(QStringLiteral("ID")), 0);
            EXPECT_EQ(Platba(platba, QStringLiteral("ExportZelor")), QStringLiteral("False"));
            // Left out as it was: the prescription found for it is not written onto it.
            EXPECT_EQ(Platba(platba, QStringLiteral("PredpisID")), QStringLiteral("-"));
        } else {
            EXPECT_TRUE(errors.isEmpty());
            EXPECT_EQ(Platba(platba, QStringLiteral("PredpisID")), QString::number(predpis));
            EXPECT_EQ(Platba(platba, QStringLiteral("VS")), c.postedVs);
            EXPECT_EQ(ZelorRows(QStringLiteral("SELECT VS, Ucet, Stredisko FROM IDPolozky WHERE PoradiDoklad=2;")),
                      QStringList{QStringLiteral("%1|%2|%3").arg(c.postedVs, c.postedUcet, c.radek ? QStringLiteral("1") : QStringLiteral("-"))});
        }
    }
}

// The clerk answers the run's questions before it takes the files: while the prescription picker
// or the symbol and account dialog stands, another station takes either file's write lock at
// once, and the run posts the answers as before.
TEST_F(ZelorPlatbyExportTest, TheQuestionsOfTheRunStandWithBothFilesFree)
{
    struct Case {
        const char* name;
        QString vs;   // of the prescription asked for; a second one makes the picker ask
        bool dva;
        QString postedVs, postedUcet;
    };
    const cPlatbaExportSymbol typed{QStringLiteral("77"), QStringLiteral("315000")};
    const QList<Case> cases{
        {"picker", QStringLiteral("0000030326"), true, QStringLiteral("0000030326"), QStringLiteral("311000")},
        {"symbol and account", QString(), false, QStringLiteral("77"), QStringLiteral("315000")},
        {"account", QStringLiteral("0000010326"), false, QStringLiteral("0000010326"), QStringLiteral("315000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NovyPripad();
        const int predpis = InsertPredpis(ids.novak, M, 1000, 1000, c.vs, {{QStringLiteral("Pasport"), ids.obchod}});
        const int firma = InsertFirma(ids.novak, QStringLiteral("Novák Jan"));
        if (c.dva) {
            InsertPredpis(ids.novak, M, 600, 600, QStringLiteral("0000010326"));
            InsertPohledavkaRadek(firma, c.vs, QVariant());
            dotazy.predpisy = {predpis};
        } else {
            dotazy.symboly = {typed};
        }
        const int platba = InsertSipoPlatba(ids.novak, 250, QDate(2026, 3, 5));
        QStringList locks;
        dotazy.meanwhile = [&] { locks << kvrtest::LocksAtOnce({connection->FileName(), zelorPath}); };

        Export();

        EXPECT_EQ(locks, QStringList({QString(), QString()}));
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
        EXPECT_EQ(Platba(platba, QStringLiteral("PredpisID")), QString::number(predpis));
        EXPECT_EQ(ZelorRows(QStringLiteral("SELECT VS, Ucet FROM IDPolozky WHERE PoradiDoklad=2;")),
                  QStringList{c.postedVs + QLatin1Char('|') + c.postedUcet});
    }
}

// Another station takes away one of the prescriptions the clerk chose among: the run, reading
// them again under the lock, leaves the payment out and says why.
TEST_F(ZelorPlatbyExportTest, APaymentWhosePrescriptionsChangedSinceTheChoiceIsLeftOutAndTold)
{
    const int prvni = InsertPredpis(ids.novak, M, 1000, 1000, QStringLiteral("0000010326"));
    const int druhy = InsertPredpis(ids.novak, M, 600, 600, QStringLiteral("0000030326"), {{QStringLiteral("Pasport"), ids.obchod}});
    const int platba = InsertSipoPlatba(ids.novak, 250, QDate(2026, 3, 5));
    dotazy.predpisy = {druhy};
    dotazy.meanwhile = [&] {
        kvrtest::OtherStation other(kvrtest::SecondStationPath(connection->FileName()), 0);
        ASSERT_EQ(other.Hold({QStringLiteral("DELETE FROM Predpisy WHERE ID = %1").arg(prvni)}), QString());
        ASSERT_EQ(other.Commit(), QString());
    };

    Export();

    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(ErrNo(0), 2);
    EXPECT_EQ(kvrtest::prompt().texts(),
              (QStringList{QStringLiteral("Platba ze dne 5.3.2026, 250,00 Kč, bez VS:\n") + cPlatbyExportVazby::Zmenena(), Konec(0, 1)}));
    EXPECT_EQ(Platba(platba, QStringLiteral("PredpisID")), QStringLiteral("-"));
    EXPECT_EQ(ZelorCount(QStringLiteral("ID")), 0);
}

TEST_F(ZelorPlatbyExportTest, FirmIsAddedOnceForThePayer)
{
    passporttest::Execute(*connection, QStringLiteral("UPDATE Najemnici SET Titul='Ing.', Ulice='Lipová', CisloPopisne='12', Obec='Brno', "
                                        "PSC='60200' WHERE ID=%1;").arg(ids.novak));
    InsertPredpis(ids.novak, M, 1000, 1000, QStringLiteral("0000010326"));
    InsertSipoPlatba(ids.novak, 500, QDate(2026, 3, 5));
    InsertSipoPlatba(ids.novak, 500, QDate(2026, 3, 6));
    dotazy.symboly = {cPlatbaExportSymbol{QString(), QStringLiteral("311000")},
                      cPlatbaExportSymbol{QString(), QStringLiteral("311000")}};

    Export();

    EXPECT_EQ(exported, 2);
    EXPECT_EQ(ZelorRows(QStringLiteral("SELECT ZkracenyNazev, Nazev, ICO, Ulice, Mesto, PSC, KVR_Record FROM Adresar;")),
              QStringList{QStringLiteral("Novák Jan|Novák Jan Ing.|-|Lipová 12|Brno|60200|%1").arg(ids.novak)});
    const QString firma = ZelorScalar(QStringLiteral("SELECT ID FROM Adresar;")).toString();
    EXPECT_EQ(ZelorRows(QStringLiteral("SELECT PoradoveCislo, Firma FROM ID ORDER BY PoradoveCislo;")),
              (QStringList{QStringLiteral("1|") + firma, QStringLiteral("2|") + firma}));
}

class ZelorZalohyTest : public ZelorPlatbyExportTest {
protected:
    // A receivable of the advance series with three account lines and its advance invoice.
    void InsertZaloha(int firma, bool vystaveni)
    {
        Zelor(QStringLiteral("INSERT INTO Pohledavky (DokladovaRada, PoradoveCislo, Firma, KodKVR, KVRSign, VariabilniSymbol, Vystaveni, "
                             "Zauctovat, ObdobiDPH, CastkaSDPH, Castka, CelkemCizi, Popis, Mena, Kurz) "
                             "VALUES (?, 15, ?, ?, True, '0000010326', ?, False, 3, 1000, 1000, 0, 'Nájemné 03/2026', 'CZK', 1);"),
              {kRadaZalohy, firma, ids.byt1, vystaveni});
        pohledavka = ZelorScalar(QStringLiteral("SELECT Max(ID) FROM Pohledavky;")).toInt();
        for (const auto& [poradi, ucet, castka] : {std::tuple{1, "613000", 700}, std::tuple{2, "614000", 200}, std::tuple{3, "615000", 100}})
            Zelor(QStringLiteral("INSERT INTO PohledavkyUcty (Pohledavka, PoradiDoklad, Ucet, Castka, Popis, Stredisko, KodKVR, KVRSign) "
                                 "VALUES (?, ?, ?, ?, ?, 1, ?, True);"),
                  {pohledavka, poradi, QString::fromLatin1(ucet), castka, QStringLiteral("položka %1").arg(poradi), ids.byt1});
        Zelor(QStringLiteral("INSERT INTO Faktury (DokladovaRada, PoradoveCislo, Firma, KodKVR, KVRSign, VS, KVRObdobi, Castka, KUhrade, "
                             "Uhrazeno, Zavazek, Pohledavka) VALUES (?, 15, ?, ?, True, '0000010326', ?, 1000, 1000, 0, True, ?);"),
              {kRadaZalohy, firma, ids.byt1, M, pohledavka});
        faktura = ZelorScalar(QStringLiteral("SELECT Max(ID) FROM Faktury;")).toInt();
    }

    int pohledavka = 0;
    int faktura = 0;
};

TEST_F(ZelorZalohyTest, InvoicePaidInFullHasItsReceivablePosted)
{
    struct Case {
        const char* name;
        QList<double> platby;
        bool vystaveni;
        QString faktura;    // Uhrazeno|KUhrade|Uhrada
        bool zauctovano;
        QStringList radky;  // ledger lines of the receivable
    };
    const QStringList credit{QStringLiteral("1|613000|-|700|položka 1|15|3|1|20.3.2026"),
                             QStringLiteral("2|614000|-|200|položka 2|15|3|1|20.3.2026"),
                             QStringLiteral("3|615000|-|100|položka 3|15|3|1|20.3.2026")};
    const QList<Case> cases{
        {"in part", {400}, false, QStringLiteral("400|600|-"), false, {}},
        {"in full at once", {1000}, false, QStringLiteral("1000|0|20.3.2026"), true,
         credit + QStringList{QStringLiteral("999|324000|1000|-|Nájemné 03/2026|15|3|1|20.3.2026")}},
        {"in two parts", {400, 600}, false, QStringLiteral("1000|0|20.3.2026"), true,
         credit + QStringList{QStringLiteral("999|324000|1000|-|Nájemné 03/2026|15|3|1|20.3.2026")}},
        {"issued receivable: no debit line", {1000}, true, QStringLiteral("1000|0|20.3.2026"), true, credit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NovyPripad();
        InsertPredpis(ids.novak, M, 1000, 1000, QStringLiteral("0000010326"));
        const int firma = InsertFirma(ids.novak, QStringLiteral("Novák Jan"));
        InsertPohledavkaRadek(firma, QStringLiteral("0000010326"), 1);
        InsertZaloha(firma, c.vystaveni);
        int den = 20 - c.platby.size() + 1;
        for (double castka : c.platby) {
            const int platba = InsertSipoPlatba(ids.novak, 0, QDate(2026, 3, den++));
            passporttest::Execute(*connection, QStringLiteral("UPDATE PrijatePlatby SET Castka=%1 WHERE ID=%2;").arg(castka).arg(platba));
        }

        Export();

        EXPECT_EQ(exported, c.platby.size());
        EXPECT_EQ(ZelorRows(QStringLiteral("SELECT Uhrazeno, KUhrade, Uhrada FROM Faktury;")), QStringList{c.faktura});
        EXPECT_EQ(ZelorCount(QStringLiteral("FakturyUhrady"), QStringLiteral("Faktura=%1 AND Zdroj=3 AND HKUcet='311000'").arg(faktura)),
                  c.platby.size());
        EXPECT_EQ(ZelorCount(QStringLiteral("IDPolozky"), QStringLiteral("Faktura=%1 AND Zaloha AND PoradiDoklad=2").arg(faktura)),
                  c.platby.size());
        EXPECT_EQ(ZelorRows(QStringLiteral("SELECT Zauctovat FROM Pohledavky;")),
                  QStringList{c.zauctovano ? QStringLiteral("True") : QStringLiteral("False")});
        EXPECT_EQ(ZelorRows(QStringLiteral("SELECT PoradiDoklad, Ucet, MD, DAL, [Text], CisloDokladu, DokladovaRada, TypDokladu, Datum "
                                           "FROM HlavniKniha WHERE Pohledavka=%1 ORDER BY PoradiDoklad;").arg(pohledavka)),
                  c.radky);
    }
}

TEST_F(ZelorZalohyTest, DatabaseWithoutInvoicesPostsDocumentsOnly)
{
    InsertPredpis(ids.novak, M, 1000, 1000, QStringLiteral("0000010326"));
    const int firma = InsertFirma(ids.novak, QStringLiteral("Novák Jan"));
    InsertPohledavkaRadek(firma, QStringLiteral("0000010326"), 1);
    Zelor(QStringLiteral("DROP TABLE Faktury;"));
    InsertSipoPlatba(ids.novak, 1000, QDate(2026, 3, 20));

    Export();

    EXPECT_EQ(exported, 1);
    EXPECT_EQ(ZelorCount(QStringLiteral("FakturyUhrady")), 0);
    EXPECT_EQ(ZelorCount(QStringLiteral("HlavniKniha"), QStringLiteral("TypDokladu=6")), 2);
}

TEST_F(ZelorPlatbyExportTest, RefusedStatementRollsThePaymentBackAndEndsTheRun)
{
    InsertPredpis(ids.novak, M, 1000, 1000, QStringLiteral("0000010326"));
    const int firma = InsertFirma(ids.novak, QStringLiteral("Novák Jan"));
    InsertPohledavkaRadek(firma, QStringLiteral("0000010326"), 1);
    const int prvni = InsertSipoPlatba(ids.novak, 500, QDate(2026, 3, 5));
    const int druha = InsertSipoPlatba(ids.novak, 300, QDate(2026, 3, 6));
    const int treti = InsertSipoPlatba(ids.novak, 200, QDate(2026, 3, 7));
    // Zelor takes one change-log row and refuses the second.
    ASSERT_TRUE(zelor->executeNative(QStringLiteral("CREATE TRIGGER Odmitni BEFORE INSERT ON ZmenyDokladu "
                                                    "WHEN (SELECT Count(*) FROM ZmenyDokladu) >= 1 "
                                                    "BEGIN SELECT RAISE(ABORT, 'odmítnuto'); END;")));

    Export();

    EXPECT_EQ(exported, 1);
    EXPECT_EQ(commits, 2);
    EXPECT_EQ(steps, (QStringList{QStringLiteral("0/3"), QStringLiteral("1/3")}));
    ASSERT_FALSE(kvrtest::prompt().shown().empty());
    EXPECT_EQ(kvrtest::prompt().shown().back().title, QStringLiteral("Chyba"));
    EXPECT_EQ(Platba(prvni, QStringLiteral("ExportZelor")), QStringLiteral("True"));
    EXPECT_EQ(Platba(druha, QStringLiteral("ExportZelor")), QStringLiteral("False"));
    EXPECT_EQ(Platba(druha, QStringLiteral("VS")), QStringLiteral("-"));
    // The link goes with the posting: the payment rolled back keeps none.
    EXPECT_EQ(Platba(druha, QStringLiteral("PredpisID")), QStringLiteral("-"));
    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby"), QStringLiteral("Platba=%1").arg(druha)), 0);
    EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby"), QStringLiteral("Platba=%1").arg(prvni)), 1);
    EXPECT_NE(Platba(prvni, QStringLiteral("PredpisID")), QStringLiteral("-"));
    EXPECT_EQ(Platba(treti, QStringLiteral("ExportZelor")), QStringLiteral("False"));
    // The series number of the rolled-back payment is not used up.
    EXPECT_EQ(ZelorScalar(QStringLiteral("SELECT Doklad FROM DokladoveRady WHERE ID=?;"), {kRadaPlatby}).toInt(), 1);
    EXPECT_EQ(ZelorCount(QStringLiteral("ID")), 1);
    EXPECT_EQ(ZelorCount(QStringLiteral("IDPolozky")), 2);
    EXPECT_EQ(ZelorCount(QStringLiteral("HlavniKniha"), QStringLiteral("TypDokladu=6")), 2);
}

// Linked before to a prescription whose payer neither Zelor nor the register knows.
TEST_F(ZelorPlatbyExportTest, PayerUnknownToBothEndsTheRunBeforeWriting)
{
    const int cizi = ids.dvorak + 1000;
    InsertSipoPlatba(cizi, 500, QDate(2026, 3, 5), InsertPredpis(cizi, M, 500, 500, QStringLiteral("0000090326")));

    Export();

    EXPECT_EQ(exported, 0);
    EXPECT_EQ(ZelorCount(QStringLiteral("ID")), 0);
    EXPECT_EQ(ZelorCount(QStringLiteral("Adresar")), 0);
    ASSERT_FALSE(kvrtest::prompt().shown().empty());
    EXPECT_EQ(kvrtest::prompt().shown().back().title, QStringLiteral("Chyba"));
}

} // namespace
