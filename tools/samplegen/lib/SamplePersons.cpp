/*
 * Completes the register of persons once the units have their tenants: payment codes, one firm,
 * bank accounts, one person without a tenancy and one former tenant. DoplnRegistrOsob runs the
 * steps one after another and stops at the first that fails. Existing tenants are updated by SQL
 * through the IDs in context.Jednotky, while the two added persons are inserted as objects.
 */
#include "tools/samplegen/lib/SamplePersons.h"

#include "KVRZaklad/persons/cNajemce.h"
#include "KVRZaklad/persons/cNajemniciItem.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/SqlLiteral.h"
#include "tools/samplegen/lib/SampleContext.h"

namespace samplegen {

namespace {

// Every fifth payer pays by order, the others through SIPO (in the large agenda every payer).
bool CislaSIPO(SampleContext& context)
{
    for (int i = 0; i < context.Jednotky.size(); ++i) {
        const int osoba = context.Jednotky.at(i).Najemnik;
        if ((!PlatiSIPO(i) && !context.Size.VsichniSIPO) || osoba == 0)
            continue;
        // Person 7 gets 4000000000 + 7 * 1031 = 4000007217. Different IDs give different codes,
        // and the sum needs 64 bits because it is past the range of a 32-bit int.
        const QString sipo = QString::number(4000000000LL + qint64(osoba) * 1031);
        if (!context.Connection->Execute(
                QStringLiteral("UPDATE Najemnici SET SIPO = %1 WHERE ID = %2;").arg(jet::textLiteral(sipo)).arg(osoba)))
            return false;
    }
    return true;
}

// The tenant of the first space is a firm.
bool Firma(SampleContext& context)
{
    // Only the first space is handled, since the loop returns there; an agenda without spaces
    // counts as success. The title and membership are cleared because they belong to a person, not
    // a firm.
    for (const Jednotka& jednotka : context.Jednotky) {
        if (jednotka.Byt)
            continue;
        return context.Connection->Execute(
            QStringLiteral("UPDATE Najemnici SET TypPoplatnika = 2, ObchJmeno = %1, RCICO = %2, DIC = %3, Titul = Null,"
                           " ClenskeCislo = Null, DruhClenstvi = 0 WHERE ID = %4;")
                .arg(jet::textLiteral(QStringLiteral("Stavby Novotný s.r.o.")), jet::textLiteral(QStringLiteral("25596641")),
                     jet::textLiteral(QStringLiteral("CZ25596641")))
                .arg(jednotka.Najemnik));
    }
    return true;
}

// A person of the register with an address only: nothing refers to it.
bool BezNajmu(SampleContext& context)
{
    const Osoba osoba = context.Random.NovaOsoba(1960, 1990);
    const Obec mesto = context.Random.Mesto();
    cNajemniciItem najemnik;
    najemnik.setTypPoplatnika(1);
    najemnik.setJmeno(osoba.Jmeno);
    najemnik.setPrijmeni(osoba.Prijmeni);
    najemnik.setUlice(context.Random.Ulice());
    najemnik.setCisloPopisne(QStringLiteral("17"));
    najemnik.setObec(mesto.Nazev);
    najemnik.setPSC(mesto.PSC);
    najemnik.setRCICO(osoba.RodneCislo);
    najemnik.setDruhClenstvi(2);
    return najemnik.Insert(*context.Connection);
}

// A former tenant of the first flat, who left before the agenda's data begin.
bool ByvalyNajemce(SampleContext& context)
{
    // Without a flat there is nobody to have left, so nothing is written and the step succeeds.
    const Jednotka* byt = PrvniByt(context);
    if (!byt)
        return true;
    const Osoba osoba = context.Random.NovaOsoba(1940, 1970);
    const Dum& dum = context.Domy.at(byt->Dum);
    cNajemniciItem najemnik;
    najemnik.setTypPoplatnika(1);
    najemnik.setJmeno(osoba.Jmeno);
    najemnik.setPrijmeni(osoba.Prijmeni);
    najemnik.setUlice(dum.Ulice);
    najemnik.setCisloPopisne(dum.CisloPopisne);
    najemnik.setObec(dum.Mesto.Nazev);
    najemnik.setPSC(dum.Mesto.PSC);
    najemnik.setRCICO(osoba.RodneCislo);
    // The person goes in first, because the tenancy below names him by the ID.
    if (!najemnik.Insert(*context.Connection))
        return false;
    const auto najmy = ZaJednotku<cNajemce>(context, byt->Pasport);
    auto najem = najmy->CreateItem();
    najem->setNajemnik(najemnik.ID());
    najem->setPlatiOd(QDate(context.Size.Rok - 8, 4, 1));
    // The tenancy ends on the day before context.Od(), so it does not reach into the agenda's
    // period.
    najem->setPlatiDo(context.Od().addDays(-1));
    najmy->Add(najem, najem->Key());
    return Uloz(context, *najmy);
}

// Accounts that pass the check of Czech account numbers, on the first tenants.
bool Ucty(SampleContext& context)
{
    // The check weighs digits from the right by 1, 2, 4, 8, 5, 10, 9, 7, 3, 6 and wants a multiple
    // of 11: 123456788 gives 209 = 19 * 11.
    const struct {
        const char* Ucet;
        const char* Kod;
        const char* Banka;
    } ucty[] = {
        {"19-2000145399", "0800", "Česká spořitelna, a.s."},
        {"123456788", "0100", "Komerční banka, a.s."},
        {"2345678908", "0300", "ČSOB, a.s."},
    };
    for (int i = 0; i < 3 && i < context.Jednotky.size(); ++i) {
        if (!context.Connection->Execute(
                QStringLiteral("UPDATE Najemnici SET Ucet = %1, SmerovyKod = %2, NazevBanky = %3, SidloBanky = %4 WHERE ID = %5;")
                    .arg(jet::textLiteral(QString::fromLatin1(ucty[i].Ucet)), jet::textLiteral(QString::fromLatin1(ucty[i].Kod)),
                         jet::textLiteral(QString::fromUtf8(ucty[i].Banka)), jet::textLiteral(QStringLiteral("Praha")))
                    .arg(context.Jednotky.at(i).Najemnik)))
            return false;
    }
    return true;
}

} // namespace

bool PlatiSIPO(int Jednotka)
{
    // Jednotka is the zero-based position in context.Jednotky: 4, 9 and 14 pay by order, the
    // others up to 14 through SIPO.
    return Jednotka % 5 != 4;
}

bool DoplnRegistrOsob(SampleContext& context)
{
    return CislaSIPO(context) && Firma(context) && BezNajmu(context) && ByvalyNajemce(context) && Ucty(context);
}

} // namespace samplegen
