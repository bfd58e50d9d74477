// A person's birth number and postcode checked as the clerk types them.
#include "KVRZaklad/persons/cRodneCislo.h"

#include <gtest/gtest.h>

namespace {

// The tests compare these messages whole, so a change of wording in cRodneCislo has to be repeated
// here.
const QString kDelka = QStringLiteral("Rodné číslo musí mít 9 nebo 10 číslic (např. 785215/1230)!");
const QString kDatum = QStringLiteral("Rodné číslo neobsahuje možné datum narození, zkontrolujte jeho prvních šest číslic!");
const QString kJedenact = QStringLiteral("Rodné číslo není dělitelné 11, zkontrolujte jeho číslice!");

TEST(RodneCislo, AValidNumberPassesAndEachFaultIsNamed)
{
    // A fixed today keeps the results independent of the clock. The case born on 31 December 2026
    // is refused because this is three days earlier.
    const QDate dnes(2026, 12, 28);
    // The birth date is expected separately from the message, since a number that fails only the
    // division by 11 still yields its date. So does one born after today, because DatumNarozeni
    // isn't told the day. The month may be raised by 50, and from 2004 also by 20 or 70:
    // 0471010001 gives 71 - 70 = January 2004, while 7571010007 has no possible month. Eight zeros
    // pass as unknown, though eight other digits fail on length. The slash is the one separator
    // accepted.
    const struct {
        const char* cislo;
        QString chyba;
        QDate narozeni;
    } cases[] = {
        {"785215/1230", QString(), QDate(1978, 2, 15)},   // a woman: the month raised by 50
        {"7852151230", QString(), QDate(1978, 2, 15)},
        {"7360281236", QString(), QDate(1973, 10, 28)},
        {"0403010003", QString(), QDate(2004, 3, 1)},
        {"531231123", QString(), QDate(1953, 12, 31)},    // nine digits before 1954, no check digit
        {"8201010060", QString(), QDate(1982, 1, 1)},     // nine digits leaving 10: check digit 0
        {"00000000", QString(), QDate()},                 // not known
        {"7852151231", kJedenact, QDate(1978, 2, 15)},
        {"8201010061", kJedenact, QDate(1982, 1, 1)},
        // That exception ends with 1985: a number of 1990 leaving 10 with check digit 0 is refused.
        {"8501010090", QString(), QDate(1985, 1, 1)},
        {"8601010100", kJedenact, QDate(1986, 1, 1)},
        {"9001010030", kJedenact, QDate(1990, 1, 1)},
        {"905101/0090", kJedenact, QDate(1990, 1, 1)},
        {"7802301230", kDatum, QDate()},                  // 30 February
        {"7813011230", kDatum, QDate()},                  // month 13
        {"541231123", kDatum, QDate()},                   // nine digits after 1953
        {"2612310000", kDatum, QDate(2026, 12, 31)},      // born after today
        {"12345", kDelka, QDate()},
        {"53123112", kDelka, QDate()},
        {"78521512a0", kDelka, QDate()},
        {"785215-1230", kDelka, QDate()},
        // The month raised by 20 more only from 2004.
        {"0421010007", QString(), QDate(2004, 1, 1)},
        {"0471010001", QString(), QDate(2004, 1, 1)},
        {"752101/0002", kDatum, QDate()},
        {"7571010007", kDatum, QDate()},
    };
    for (const auto& c : cases) {
        const QString cislo = QString::fromLatin1(c.cislo);
        EXPECT_EQ(cRodneCislo::Chyba(cislo, dnes), c.chyba) << c.cislo;
        EXPECT_EQ(cRodneCislo::DatumNarozeni(cislo), c.narozeni) << c.cislo;
    }
}

// The length message shows an example: one that passes.
TEST(RodneCislo, TheMessagesExamplePasses)
{
    const QString zprava = cRodneCislo::Chyba(QStringLiteral("12345"), QDate(2026, 12, 31));
    // The 6 is the length of the searched text, so od points at the first digit of the example,
    // which runs up to the closing bracket.
    const qsizetype od = zprava.indexOf(QStringLiteral("např. ")) + 6;
    const QString priklad = zprava.mid(od, zprava.indexOf(u')') - od);
    // Six digits, a slash and four digits. If the message no longer held an example in this form,
    // the test would stop here instead of checking a wrong piece of text.
    ASSERT_EQ(priklad.size(), 11) << zprava.toStdString();
    // The extracted text goes back through the same check, so the message can't advise a number
    // that the program would refuse.
    EXPECT_EQ(cRodneCislo::Chyba(priklad, QDate(2026, 12, 31)), QString()) << priklad.toStdString();
}

TEST(RodneCislo, ACompanyNumberEndsWithItsCheckDigit)
{
    const QString chyba = QStringLiteral("IČO musí mít osm číslic, poslední je kontrolní (např. 25596641)!");
    // The first seven digits are weighted 8 down to 2 and summed, and the check digit is 11 less
    // the remainder after division by 11, cut to its last digit. For 10000020 the sum is 8 + 2*2 =
    // 12, remainder 1, digit 0. For 12345678 it is 112, remainder 2, so the last digit would have
    // to be 9. An empty number passes, and spaces around it are ignored.
    const struct {
        const char* ico;
        bool platne;
    } cases[] = {{"", true}, {"25596641", true}, {"27145204", true}, {" 00023205 ", true},
                 {"10000020", true},    // remainder 1: check digit 0
                 {"10000071", true},    // remainder 0: check digit 1
                 {"45274649", true}, {"25596640", false}, {"12345678", false}, {"2559664", false},
                 {"255966411", false}, {"2559664A", false}};
    for (const auto& c : cases)
        EXPECT_EQ(cRodneCislo::ChybaICO(QString::fromLatin1(c.ico)), c.platne ? QString() : chyba) << c.ico;
}

TEST(RodneCislo, APostcodeHasFiveDigits)
{
    const QString chyba = QStringLiteral("PSČ musí mít pět číslic (např. 110 00)!");
    // A space inside is accepted only after the third digit, so "110 00" passes and "11 000"
    // doesn't. Spaces at either end are ignored, and an empty postcode passes.
    const struct {
        const char* psc;
        bool platne;
    } cases[] = {{"", true}, {"11000", true}, {"110 00", true}, {" 73801 ", true}, {"1100", false},
                 {"110000", false}, {"11 000", false}, {"1100A", false}};
    for (const auto& c : cases)
        EXPECT_EQ(cRodneCislo::ChybaPSC(QString::fromLatin1(c.psc)), c.platne ? QString() : chyba) << c.psc;
}

TEST(RodneCislo, ASipoConnectionNumberHasTenDigits)
{
    const QString chyba = QStringLiteral("Spojové číslo SIPO musí mít deset číslic (např. 1234567890)!");
    // Leading zeros count among the ten digits. Spaces around the number are ignored, but unlike
    // in a postcode none is allowed inside. An empty number passes here too.
    const struct {
        const char* sipo;
        bool platne;
    } cases[] = {{"", true}, {"1234567890", true}, {" 0012345678 ", true}, {"12345", false},
                 {"123456789", false}, {"12345678901", false}, {"12345X7890", false}, {"12345 67890", false}};
    for (const auto& c : cases)
        EXPECT_EQ(cRodneCislo::ChybaSIPO(QString::fromLatin1(c.sipo)), c.platne ? QString() : chyba) << c.sipo;
}

} // namespace
