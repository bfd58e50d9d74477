// The conditions of the payments list turned into the recordset's filter, and the delete of a
// payment with the amounts due it covered.
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/payments/cPrijatePlatbyFiltr.h"
#include "KVRZaklad/payments/tests/PaymentsFixture.h"
#include "platform/core/jet/sql/Criteria.h"

using paymentstest::Kc;
using paymentstest::M;

namespace {

// `items` is a list of `Name=value;` pairs and `text` the exact filter expected for it, empty when
// no condition results. `name` becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct FiltrCase {
    const char* name;
    const char* items;
    const char* text;
};

class PaymentsFilterText : public ::testing::TestWithParam<FiltrCase> {};

// The comparison is exact, so brackets and order count. The order does not follow the items:
// `amount_bounds_any` lists the amounts before `NajemnikID=7`, yet the payer's condition comes
// first.
TEST_P(PaymentsFilterText, BuildsTheConditionsInTheFilterLanguage)
{
    const FiltrCase& c = GetParam();
    QString chyba;
    const auto text = cPrijatePlatbyFiltr::FilterText(QString::fromUtf8(c.items), &chyba);
    // A refused list gives no value, a list without conditions an empty string; the dereferences
    // below need a value.
    ASSERT_TRUE(text) << qPrintable(chyba);
    EXPECT_EQ(text->toStdString(), std::string(c.text));
    // Whatever was typed, the text stays in the restricted language.
    if (!text->isEmpty()) {
        EXPECT_TRUE(jet::sql::Criteria::parse(*text, jet::Dialect::Ado).isValid()) << qPrintable(*text);
    }
}

// -1 for the building or unit and 0 for an amount bound give no condition, and without `Operator`
// the conditions are joined by AND. A star after other text makes a pattern, a leading one does
// not: `*P12` is compared with `=`. Apostrophes are dropped, so a typed one cannot end the literal
// early.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaymentsFilterText,
    ::testing::Values(
        FiltrCase{"building_and_dates", "Dum=5;Objekt=-1;DatumDolni=1.3.2003;DatumHorni=31.03.2003;CastkaDolni=0;CastkaHorni=0;Operator=AND;",
                  "(DumID = 5) AND ((Datum >= #03/01/2003#) AND (Datum <= #03/31/2003#))"},
        FiltrCase{"pattern", "Doklad=P12*;", "(Doklad LIKE 'P12%')"},
        FiltrCase{"star_first_is_plain", "Doklad=*P12;", "(Doklad = '%P12')"},
        FiltrCase{"apostrophe_dropped", "Doklad=X' OR 1=1 OR Doklad='x;", "(Doklad = 'X OR 1=1 OR Doklad=x')"},
        FiltrCase{"picked_date_and_amount", "Datum=01.03.2003;", "(Datum = #03/01/2003#)"},
        FiltrCase{"picked_amount", "Castka=1 234,50;", "(Castka = 1234.50)"},
        FiltrCase{"amount_bounds_any", "CastkaDolni=12.5;CastkaHorni=0;NajemnikID=7;Operator=OR;",
                  "(NajemnikID = 7) OR (Castka >= 12.5)"},
        FiltrCase{"periods", "Obdobi=202603;ObdobiDolni=202601;ObdobiHorni=202602;",
                  "(Obdobi = '202603') AND ((Obdobi >= '202601') AND (Obdobi <= '202602'))"},
        FiltrCase{"currency_cell_gives_nothing", "Mena=CZK;", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PaymentsFilterItems, ConfirmedDialogKeepsHouseAmountsAndOperator)
{
    cPrijatePlatbyFiltr::Podminky empty;
    const QString items = cPrijatePlatbyFiltr::PolozkyZPodminek(empty);
    EXPECT_EQ(items, QStringLiteral("Dum=-1;Objekt=-1;CastkaDolni=0;CastkaHorni=0;Operator=AND;"));
    // The fallback `?` tells a refusal from the empty filter expected here.
    EXPECT_EQ(cPrijatePlatbyFiltr::FilterText(items).value_or(QStringLiteral("?")), QString());

    cPrijatePlatbyFiltr::Podminky typed;
    typed.CastkaOd = QStringLiteral("12,50");
    // Text that is no number is stored as 0, which means no bound, instead of being refused.
    typed.CastkaDo = QStringLiteral("abc");
    typed.DatumOd = QStringLiteral("01.03.2003");
    typed.Soucasne = false;
    const QString more = cPrijatePlatbyFiltr::PolozkyZPodminek(typed);
    // An unset date is left out of the items, whereas building, unit and amounts are written even
    // when unset.
    EXPECT_EQ(more.toStdString(), QStringLiteral("Dum=-1;Objekt=-1;DatumDolni=01.03.2003;CastkaDolni=12.50;CastkaHorni=0;Operator=OR;").toStdString());
    // Read back into the dialog: the bounds as stored.
    const auto back = cPrijatePlatbyFiltr::PodminkyZPolozek(more + QStringLiteral("Obdobi=202603;"));
    EXPECT_EQ(back.DatumOd, QStringLiteral("01.03.2003"));
    EXPECT_EQ(back.CastkaOd, QStringLiteral("12.50"));
    EXPECT_EQ(back.CastkaDo, QStringLiteral("0"));
    // The single period appended above comes back as a range with two equal bounds.
    EXPECT_EQ(back.ObdobiOd, QStringLiteral("202603"));
    EXPECT_EQ(back.ObdobiDo, QStringLiteral("202603"));
}

TEST(PaymentsFilterItems, DateThatIsNoDateIsRefusedWithItsText)
{
    QString chyba;
    EXPECT_FALSE(cPrijatePlatbyFiltr::FilterText(QStringLiteral("DatumDolni=31.02.2003;"), &chyba));
    EXPECT_TRUE(chyba.contains(QStringLiteral("31.02.2003"))) << qPrintable(chyba);
    // The value must be a number as a whole; a leading 1 is not enough.
    EXPECT_FALSE(cPrijatePlatbyFiltr::FilterText(QStringLiteral("Dum=1 OR 1=1;")));
}

TEST(PaymentsFilterItems, ReportsGetThePatternInTheirOwnWildcards)
{
    const QString items = QStringLiteral("Doklad=P1#_*;Dum=3;");
    EXPECT_EQ(cPrijatePlatbyFiltr::FilterText(items).value_or(QString()).toStdString(), "(DumID = 3) AND (Doklad LIKE 'P1#_%')");
    // In DAO patterns `#` matches a digit, so the typed one is bracketed to stay literal; `_`
    // becomes `?`, and the closing `*` stays as typed.
    const QString report = cPrijatePlatbyFiltr::FilterText(items, nullptr, true).value_or(QString());
    EXPECT_EQ(report.toStdString(), "(DumID = 3) AND (Doklad LIKE 'P1[#]?*')");
    EXPECT_TRUE(jet::sql::Criteria::parse(report, jet::Dialect::Dao).isValid());
}

TEST(PaymentsFilterItems, SumTextMarksASelection)
{
    // No-break and plain spaces are both stripped, so the expected text has none and the check
    // does not depend on which one separates the thousands.
    EXPECT_EQ(cPrijatePlatbyFiltr::SumaText(Kc(1234.5), true).remove(QChar(0xa0)).remove(u' '),
              QStringLiteral("Celkovýsoučetpřijatýchplateb(dlevýběru):1234,50"));
    EXPECT_EQ(cPrijatePlatbyFiltr::SumaText(vb::Currency(), false), QStringLiteral("Celkový součet přijatých plateb: 0,00"));
}

class PaymentDelete : public paymentstest::PaymentsTest {};

// The payment of 1600 covered 1000 of the first prescription and 600 of the second, so deleting it
// must raise the amounts due from 0 and 400 to 1000 each. The other payment has no links and must
// not change them.
TEST_F(PaymentDelete, SplitPaymentGoesWithItsLinksAndBothAmountsAreDueAgain)
{
    const int prvni = InsertPredpis(ids.novak, QStringLiteral("202602"), 1000, 0);
    const int druhy = InsertPredpis(ids.novak, M, 1000, 400);
    const int platba = InsertPlatba(ids.novak, M, 1600);
    InsertLink(prvni, platba, 1000);
    InsertLink(druhy, platba, 600);
    const int jina = InsertPlatba(ids.dvorak, M, 100);
    // The first round deletes by ID from an empty collection. The second loads the payment
    // beforehand, so there the count of 0 shows that the item left the collection too.
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "not loaded");
        cPrijatePlatby platby;
        platby.setConnection(connection);
        const int id = held ? jina : platba;
        if (held) {
            ASSERT_TRUE(platby.LoadData(id, 0, 0, 0));
        }
        ASSERT_TRUE(platby.OdstranPlatbu(id));
        EXPECT_EQ(platby.Count(), 0);
        EXPECT_EQ(Count(QStringLiteral("PrijatePlatby"), QStringLiteral("ID = %1").arg(id)), 0);
        EXPECT_EQ(Count(QStringLiteral("PredpisyPlatby"), QStringLiteral("Platba = %1").arg(id)), 0);
    }
    EXPECT_EQ(KUhrade(prvni), Kc(1000));
    EXPECT_EQ(KUhrade(druhy), Kc(1000));
}

} // namespace

TEST(PaymentsFilterItems, TheWordsOfAPrintNameWhatTheClerkChose)
{
    // Only building 12 has a name here, so building 7 shows the fallback to the bare number.
    const cPrijatePlatbyFiltr::Jmena nazvy{[](qint32 id) { return id == 12 ? QStringLiteral("Květinová 1032/3, Horní Lhota") : QString(); },
                                           [](qint32) { return QStringLiteral("byt č. 05, Nádražní 731/1"); },
                                           [](qint32) { return QStringLiteral("Václav Horák"); }};
    const struct {
        const char* items;
        const char* words;
    } cases[] = {
        {"Dum=12;Objekt=-1;CastkaDolni=0;CastkaHorni=0;Operator=AND;", "Dům: Květinová 1032/3, Horní Lhota"},
        {"Dum=7;Objekt=-1;", "Dům: 7"},
        {"Objekt=5;NajemnikID=3;DatumDolni=1.3.2026;DatumHorni=31.3.2026;Operator=AND;",
         "Jednotka: byt č. 05, Nádražní 731/1; Datum: 1.3.2026 – 31.3.2026; Plátce: Václav Horák"},
        {"Doklad=12*;CastkaDolni=100;CastkaHorni=0;ObdobiDolni=202601;Operator=OR;",
         "Doklad: 12* nebo Přijatá částka: od 100,00 Kč nebo Období: od 01/2026"},
        {"Castka=1 234,50;Obdobi=202603;", "Přijatá částka: 1\u00a0234,50 Kč; Období: 03/2026"},
    };
    // Conditions are joined by `;` under AND and by `nebo` under OR, and an upper bound of 0 is
    // not spoken: 100 with 0 reads `od 100,00 Kč`.
    for (const auto& c : cases)
        EXPECT_EQ(cPrijatePlatbyFiltr::Popis(QString::fromUtf8(c.items), nazvy).toStdString(), std::string(c.words)) << c.items;
}
