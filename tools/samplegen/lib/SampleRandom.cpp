/*
 * Makes up people, streets and towns from fixed lists with a small seeded generator. Every call of
 * Next moves the one state on, so the results depend on the seed and on how many draws came
 * before; a draw added or removed changes what follows it. A person starts from a masculine family
 * name, from which the feminine form is derived, while the birth number follows from the birth
 * date, sex and a drawn serial. RodneCislo and ZenskePrijmeni draw nothing, so equal arguments
 * give equal results.
 */
#include "tools/samplegen/lib/SampleRandom.h"

#include <QStringList>

namespace samplegen {

namespace {

// The length and order of these lists are part of the result: adding or moving an entry changes
// the names drawn from the same seed.
const QStringList kMuzi{QStringLiteral("Jan"), QStringLiteral("Petr"), QStringLiteral("Josef"), QStringLiteral("Pavel"),
                        QStringLiteral("Martin"), QStringLiteral("Tomáš"), QStringLiteral("Jaroslav"),
                        QStringLiteral("Miroslav"), QStringLiteral("Zdeněk"), QStringLiteral("Václav"),
                        QStringLiteral("Jiří"), QStringLiteral("Karel"), QStringLiteral("Lukáš"),
                        QStringLiteral("Ondřej"), QStringLiteral("Radek"), QStringLiteral("Vojtěch")};
const QStringList kZeny{QStringLiteral("Jana"), QStringLiteral("Marie"), QStringLiteral("Eva"), QStringLiteral("Hana"),
                        QStringLiteral("Anna"), QStringLiteral("Lenka"), QStringLiteral("Kateřina"),
                        QStringLiteral("Věra"), QStringLiteral("Lucie"), QStringLiteral("Alena"),
                        QStringLiteral("Petra"), QStringLiteral("Jitka"), QStringLiteral("Zuzana"),
                        QStringLiteral("Ivana"), QStringLiteral("Markéta"), QStringLiteral("Dagmar")};
// Masculine forms only. A new entry has to suit the endings handled in ZenskePrijmeni, which makes
// the women's names from them.
const QStringList kPrijmeni{QStringLiteral("Novák"), QStringLiteral("Svoboda"), QStringLiteral("Novotný"),
                            QStringLiteral("Dvořák"), QStringLiteral("Černý"), QStringLiteral("Procházka"),
                            QStringLiteral("Kučera"), QStringLiteral("Veselý"), QStringLiteral("Horák"),
                            QStringLiteral("Němec"), QStringLiteral("Pokorný"), QStringLiteral("Marek"),
                            QStringLiteral("Pospíšil"), QStringLiteral("Hájek"), QStringLiteral("Jelínek"),
                            QStringLiteral("Král"), QStringLiteral("Růžička"), QStringLiteral("Beneš"),
                            QStringLiteral("Fiala"), QStringLiteral("Sedláček"), QStringLiteral("Doležal"),
                            QStringLiteral("Zeman"), QStringLiteral("Kolář"), QStringLiteral("Navrátil"),
                            QStringLiteral("Čermák"), QStringLiteral("Urban"), QStringLiteral("Vacek"),
                            QStringLiteral("Blažek"), QStringLiteral("Kříž"), QStringLiteral("Kovář"),
                            QStringLiteral("Bartoš"), QStringLiteral("Vlček")};
const QStringList kUlice{QStringLiteral("Lipová"), QStringLiteral("Jabloňová"), QStringLiteral("Na Výsluní"),
                         QStringLiteral("Družstevní"), QStringLiteral("Sadová"), QStringLiteral("Luční"),
                         QStringLiteral("K Rybníku"), QStringLiteral("Školní"), QStringLiteral("Polní"),
                         QStringLiteral("U Potoka"), QStringLiteral("Zahradní"), QStringLiteral("Květinová"),
                         QStringLiteral("Javorová"), QStringLiteral("Nádražní"), QStringLiteral("Komenského"),
                         QStringLiteral("Husova"), QStringLiteral("Palackého"), QStringLiteral("Tylova")};
// Name and postal code share a row, so one draw gives a pair that belongs together.
const QList<Obec> kObce{{QStringLiteral("Horní Lhota"), QStringLiteral("738 01")},
                        {QStringLiteral("Dolní Újezd"), QStringLiteral("569 61")},
                        {QStringLiteral("Nové Dvory"), QStringLiteral("285 31")},
                        {QStringLiteral("Bělá nad Lesy"), QStringLiteral("294 21")},
                        {QStringLiteral("Kamenice u Brodu"), QStringLiteral("582 62")},
                        {QStringLiteral("Lipnice nad Sázavou"), QStringLiteral("582 32")},
                        {QStringLiteral("Vysoké Pole"), QStringLiteral("763 25")},
                        {QStringLiteral("Stará Huť"), QStringLiteral("262 02")}};

// The list must not be empty: Next(0) returns 0, and at(0) would then be out of range. The
// reference stays valid because the lists passed in live as long as the program.
const QString& Pick(SampleRandom& random, const QStringList& list)
{
    return list.at(random.Next(int(list.size())));
}

} // namespace

// Returns a number from 0 to bound - 1, or 0 for a bound of zero or less; the state moves on even
// then. A state of zero would stay zero through the shifts below and make every draw 0.
int SampleRandom::Next(int bound)
{
    // xorshift64*: small, fast and the same everywhere.
    m_State ^= m_State >> 12;
    m_State ^= m_State << 25;
    m_State ^= m_State >> 27;
    // The product wraps at 64 bits and is not put back into the state; it only mixes the bits of
    // the value returned.
    const std::uint64_t value = m_State * 0x2545F4914F6CDD1DULL;
    // The shift by 33 keeps the upper 31 bits, so the remainder is never negative and fits an int.
    return bound <= 0 ? 0 : int((value >> 33) % std::uint64_t(bound));
}

// Draws the family name first and hands it to Pribuzny in an otherwise empty person, so new people
// and relatives are built in one place.
Osoba SampleRandom::NovaOsoba(int odRoku, int doRoku)
{
    Osoba rodina;
    rodina.Rod = Pick(*this, kPrijmeni);
    return Pribuzny(rodina, Chance(50), odRoku, doRoku);
}

Osoba SampleRandom::Pribuzny(const Osoba& osoba, bool zena, int odRoku, int doRoku)
{
    Osoba novy;
    novy.Zena = zena;
    // The masculine form is passed on unchanged, even to a woman, so her own relatives can again
    // be given either form.
    novy.Rod = osoba.Rod;
    novy.Jmeno = Pick(*this, zena ? kZeny : kMuzi);
    novy.Prijmeni = zena ? ZenskePrijmeni(osoba.Rod) : osoba.Rod;
    // Days stop at 28 so that any month and year drawn make a valid date.
    novy.Narozeni = QDate(Between(odRoku, doRoku), Between(1, 12), Between(1, 28));
    novy.RodneCislo = RodneCislo(novy.Narozeni, zena, Next(1000));
    return novy;
}

QString SampleRandom::Ulice()
{
    return Pick(*this, kUlice);
}

Obec SampleRandom::Mesto()
{
    return kObce.at(Next(int(kObce.size())));
}

const QList<Obec>& Obce()
{
    return kObce;
}

QString SampleRandom::Titul()
{
    // One draw decides between both titles: each comes once in twenty on average, and the other
    // eighteen values give no title.
    const int draw = Next(20);
    return draw == 0 ? QStringLiteral("Ing.") : draw == 1 ? QStringLiteral("Mgr.") : QString();
}

QString RodneCislo(const QDate& datum, bool zena, int poradi)
{
    // Women have 50 added to the month: 5 March 1980 gives 800305 for a man and 805305 for a
    // woman.
    const int mesic = datum.month() + (zena ? 50 : 0);
    const QString datumCast = QStringLiteral("%1%2%3")
                                  .arg(datum.year() % 100, 2, 10, QLatin1Char('0'))
                                  .arg(mesic, 2, 10, QLatin1Char('0'))
                                  .arg(datum.day(), 2, 10, QLatin1Char('0'));
    // Up to 1953 the number had nine digits, without a check digit.
    if (datum.year() < 1954)
        return QStringLiteral("%1/%2").arg(datumCast).arg(poradi % 1000, 3, 10, QLatin1Char('0'));
    // Looks for a serial whose nine digits leave a remainder other than 10 by 11, since the check
    // digit has room for one figure. For 805305 and serial 123 the remainder is 7, giving
    // 805305/1237; serial 126 leaves 10, so 127 is used and gives 805305/1270. The next serial
    // never leaves 10 again, so the loop ends by its second turn.
    for (int krok = 0;; ++krok) {
        // Wraps from 999 to 000, so the serial keeps three digits.
        const int serie = (poradi + krok) % 1000;
        const qint64 devet = datumCast.toLongLong() * 1000 + serie;
        const int kontrola = int(devet % 11);
        if (kontrola == 10)
            continue;
        // The remainder as last digit makes the whole ten-digit number divisible by 11.
        return QStringLiteral("%1/%2%3").arg(datumCast).arg(serie, 3, 10, QLatin1Char('0')).arg(kontrola);
    }
}

QString ZenskePrijmeni(const QString& prijmeni)
{
    // The e before the last consonant drops out: Marek becomes Marková and Němec becomes Němcová.
    if (prijmeni.endsWith(QStringLiteral("ek")) || prijmeni.endsWith(QStringLiteral("ec")))
        return prijmeni.chopped(2) + prijmeni.right(1) + QStringLiteral("ová");
    // An adjectival name only changes its ending: Veselý becomes Veselá.
    if (prijmeni.endsWith(u'ý'))
        return prijmeni.chopped(1) + u'á';
    // The final vowel gives way to the suffix: Svoboda becomes Svobodová.
    if (prijmeni.endsWith(u'a'))
        return prijmeni.chopped(1) + QStringLiteral("ová");
    // No entry of kPrijmeni ends this way; the branch serves names passed in from elsewhere.
    if (prijmeni.endsWith(u'e') || prijmeni.endsWith(u'ě'))
        return prijmeni.chopped(1) + QStringLiteral("ová");
    // Any other ending takes the suffix as it is: Novák becomes Nováková.
    return prijmeni + QStringLiteral("ová");
}

} // namespace samplegen
