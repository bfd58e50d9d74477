// The hot-water and meter statements of a settlement outside a closing tell how an overpayment
// goes back: it is returned, present tenant or former alike, to the account the person has on
// record; only a person without one is asked for it. A tenant who still owes on the unit is told
// that the closing settles it with the debt, and no letter of his sets the debt off on its own:
// two settlements would each set off the same debt. A spell the unit stood empty is the owner's:
// no letter.
#include "KVR/reports/ReportService.h"
#include "KVR/session/cAgenda.h"
#include "KVR/testsupport/UnitReportFixture.h"

#include <tuple>

namespace {

class SettlementLetterOverpayment : public persontest::UnitReportFixture {};

TEST_F(SettlementLetterOverpayment, ItIsReturnedToTheAccountOnRecordOrLeftToTheClosingWhereTheTenantStillOwes)
{
    const int dum = scalar(QStringLiteral("SELECT Min(ID) FROM Pasporty WHERE PasportType = 1;")).toInt();
    const int druh = scalar(QStringLiteral("SELECT Min(ID) FROM DruhySluzeb;")).toInt();
    const int odesly = person(1, QStringLiteral("Odešlá"), QStringLiteral("9101"), QString(), QString());
    const int zustal = person(1, QStringLiteral("Zůstal"), QStringLiteral("9102"), QString(), QString());
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Najemnici SET Ucet = '19-2000145399', SmerovyKod = '0800', "
                                       "NazevBanky = 'Česká spořitelna' WHERE ID = ?;"),
                        {odesly}));
    const int dluzi = person(1, QStringLiteral("Dluží"), QStringLiteral("9103"), QString(), QString());
    const int prvni = unit(true, QStringLiteral("91"), QStringLiteral("9101"));
    const int druhy = unit(true, QStringLiteral("92"), QStringLiteral("9102"));
    const int treti = unit(true, QStringLiteral("93"), QStringLiteral("9103"));
    insert(QStringLiteral("Najemce"), QStringLiteral("Pasport, Najemnik, PlatiOd, PlatiDo"),
           {prvni, odesly, QDate(2024, 1, 1), QDate(2025, 6, 30)});
    insert(QStringLiteral("Najemce"), QStringLiteral("Pasport, Najemnik, PlatiOd"), {druhy, zustal, QDate(2024, 1, 1)});
    insert(QStringLiteral("Najemce"), QStringLiteral("Pasport, Najemnik, PlatiOd"), {treti, dluzi, QDate(2024, 1, 1)});
    // Two months of 2026 unpaid.
    for (const char* obdobi : {"202601", "202602"})
        insert(QStringLiteral("Predpisy"), QStringLiteral("Pasport, Obdobi, Najemnik, Celkem, KUhrade, VS"),
               {treti, QString::fromLatin1(obdobi), dluzi, 2500, 2500, QStringLiteral("9103")});
    for (const Sestava sestava : {Sestava::VyuctovaniTUV, Sestava::VyuctovaniMeridla}) {
        SCOPED_TRACE(int(sestava));
        const int vyuctovani =
            insert(QStringLiteral("Vyuctovani"), QStringLiteral("Pasport, DruhSluzby, Metoda, ObdobiOd, ObdobiDo, Naklady"),
                   {dum, druh, sestava == Sestava::VyuctovaniTUV ? 16 : 2, QStringLiteral("202501"), QStringLiteral("202512"), 3000});
        // Both overpaid: 1 200 of advances against 1 000 of costs, 3 000 against 2 000.
        insert(QStringLiteral("VyuctovaniOsoby"),
               QStringLiteral("Vyuctovani, Pasport, Najemce, ObdobiOd, ObdobiDo, Naklady, Predepsano, Poradi"),
               {vyuctovani, prvni, odesly, QStringLiteral("202501"), QStringLiteral("202506"), 1000, 1200, 1});
        insert(QStringLiteral("VyuctovaniOsoby"),
               QStringLiteral("Vyuctovani, Pasport, Najemce, ObdobiOd, ObdobiDo, Naklady, Predepsano, Poradi"),
               {vyuctovani, druhy, zustal, QStringLiteral("202501"), QStringLiteral("202512"), 2000, 3000, 2});
        insert(QStringLiteral("VyuctovaniOsoby"),
               QStringLiteral("Vyuctovani, Pasport, Najemce, ObdobiOd, ObdobiDo, Naklady, Predepsano, Poradi"),
               {vyuctovani, treti, dluzi, QStringLiteral("202501"), QStringLiteral("202512"), 2000, 3000, 3});
        // The first flat stood empty after its tenant left: the owner's share.
        insert(QStringLiteral("VyuctovaniOsoby"),
               QStringLiteral("Vyuctovani, Pasport, Najemce, ObdobiOd, ObdobiDo, Naklady, Predepsano, Poradi"),
               {vyuctovani, prvni, 0, QStringLiteral("202507"), QStringLiteral("202512"), 1082.9, 0, 1});
        output->documents.clear();
        reports::ReportParameters parameters;
        parameters.set(QStringLiteral("Vyuctovani"), QString::number(vyuctovani));
        agenda->Sestavy().Show(sestava, Zobrazeni::Nahled, parameters);
        ASSERT_EQ(output->documents.size(), 1U) << kvrtest::prompt().texts().join(u'|').toStdString();
        const auto& document = output->documents.back();
        ASSERT_EQ(document.pageCount(), 3);
        const struct {
            const char* najemce;
            const char* vraceni;
        } letters[] = {{"Jan Odešlá", "Přeplatek vám vrátíme na váš účet 19-2000145399/0800 (Česká spořitelna)."},
                       {"Jan Zůstal", "Přeplatek vám vrátíme: sdělte nám prosím číslo účtu, na který jej máme poslat."},
                       {"Jan Dluží", "Přeplatek 1 000,00 Kč započteme při závěrce vyúčtování na úhradu vašich neuhrazených "
                                     "předpisů ve výši 5 000,00 Kč; co poté zbude uhradit nebo vrátit, vám sdělí vyúčtování záloh "
                                     "na služby."}};
        for (int page = 0; page < 3; ++page) {
            const QStringList texts = document.texts(page);
            EXPECT_TRUE(texts.contains(QString::fromUtf8(letters[page].najemce))) << texts.join(u'|').toStdString();
            // Read as printed: a long line goes on under it, amounts keep their no-break spaces.
            const QString text = texts.join(u' ').replace(QChar(0x00A0), u' ');
            EXPECT_TRUE(text.contains(QString::fromUtf8(letters[page].vraceni))) << texts.join(u'|').toStdString();
            // Neither letter tells a remainder of its own: the debt is the same for both.
            EXPECT_FALSE(text.contains(QStringLiteral("zbývá uhradit"))) << texts.join(u'|').toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("uhraďte"))) << texts.join(u'|').toStdString();
        }
    }
}

// An underpayment beside other debts, or beside a credit on the unit, is left to the closing too:
// the letter asks nothing of its own and sets off no credit another letter could set off again.
TEST_F(SettlementLetterOverpayment, AnUnderpaymentBesideDebtsOrACreditIsLeftToTheClosing)
{
    const int dum = scalar(QStringLiteral("SELECT Min(ID) FROM Pasporty WHERE PasportType = 1;")).toInt();
    const int druh = scalar(QStringLiteral("SELECT Min(ID) FROM DruhySluzeb;")).toInt();
    const int dluzi = person(1, QStringLiteral("Dluží"), QStringLiteral("9201"), QString(), QString());
    const int uveru = person(1, QStringLiteral("Přeplatil"), QStringLiteral("9202"), QString(), QString());
    const int prvni = unit(true, QStringLiteral("91"), QStringLiteral("9201"));
    const int druhy = unit(true, QStringLiteral("92"), QStringLiteral("9202"));
    insert(QStringLiteral("Najemce"), QStringLiteral("Pasport, Najemnik, PlatiOd"), {prvni, dluzi, QDate(2024, 1, 1)});
    insert(QStringLiteral("Najemce"), QStringLiteral("Pasport, Najemnik, PlatiOd"), {druhy, uveru, QDate(2024, 1, 1)});
    insert(QStringLiteral("Predpisy"), QStringLiteral("Pasport, Obdobi, Najemnik, Celkem, KUhrade, VS"),
           {prvni, QStringLiteral("202601"), dluzi, 2500, 2500, QStringLiteral("9201")});
    insert(QStringLiteral("Predpisy"), QStringLiteral("Pasport, Obdobi, Najemnik, Celkem, KUhrade, VS"),
           {druhy, QStringLiteral("202601"), uveru, 2500, -300, QStringLiteral("9202")});
    const int vyuctovani =
        insert(QStringLiteral("Vyuctovani"), QStringLiteral("Pasport, DruhSluzby, Metoda, ObdobiOd, ObdobiDo, Naklady"),
               {dum, druh, 2, QStringLiteral("202501"), QStringLiteral("202512"), 4000});
    // Both underpaid by 500.
    for (const auto& [pasport, najemce, poradi] : {std::tuple{prvni, dluzi, 1}, std::tuple{druhy, uveru, 2}})
        insert(QStringLiteral("VyuctovaniOsoby"),
               QStringLiteral("Vyuctovani, Pasport, Najemce, ObdobiOd, ObdobiDo, Naklady, Predepsano, Poradi"),
               {vyuctovani, pasport, najemce, QStringLiteral("202501"), QStringLiteral("202512"), 2000, 1500, poradi});
    reports::ReportParameters parameters;
    parameters.set(QStringLiteral("Vyuctovani"), QString::number(vyuctovani));
    agenda->Sestavy().Show(Sestava::VyuctovaniMeridla, Zobrazeni::Nahled, parameters);
    ASSERT_EQ(output->documents.size(), 1U) << kvrtest::prompt().texts().join(u'|').toStdString();
    const auto& document = output->documents.back();
    ASSERT_EQ(document.pageCount(), 2);
    const char* expected[] = {"Nedoplatek 500,00 Kč vyúčtujeme při závěrce vyúčtování spolu s vašimi neuhrazenými předpisy ve "
                              "výši 2 500,00 Kč; co poté zbude uhradit nebo vrátit, vám sdělí vyúčtování záloh na služby.",
                              "Na úhradu nedoplatku 500,00 Kč započteme při závěrce vyúčtování váš dřívější přeplatek 300,00 Kč; "
                              "co poté zbude uhradit nebo vrátit, vám sdělí vyúčtování záloh na služby."};
    for (int page = 0; page < 2; ++page) {
        const QString text = document.texts(page).join(u' ').replace(QChar(0x00A0), u' ');
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected[page]))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("uhraďte"))) << text.toStdString();
    }
}

} // namespace
