/*
 * Writes hand-made prescriptions for one let flat, pays part of one of them, and settles an unpaid
 * rent prescription by two payments. Both public functions pick the flat through RucniByt and
 * succeed without writing when there is none. RucniPlatba is the common step that stores a payment
 * and links it to its prescription. The rent step knows its own earlier run by the document number
 * of the first payment, so whichever public function comes second leaves the rent as it is.
 */
#include "tools/samplegen/lib/SamplePredpisyRucni.h"

#include "KVRZaklad/payments/cPredpisyPlatby.h"
#include "KVRZaklad/payments/cPredpisyPlatbyItem.h"
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRZaklad/prescriptions/cPredpisyItem.h"
#include "KVRZaklad/prescriptions/cPredpisyPolozky.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "tools/samplegen/lib/SampleContext.h"

#include <QDate>

namespace samplegen {

namespace {

// Amounts are whole currency units, passed to vb::Currency::fromUnits.
struct RucniPredpis {
    int Typ;
    const char* Popis;
    int Castka;
    int Zaplaceno;   // the part a linked payment pays
};

// The position of a row sets its month and document number: the first is July and R1, the fifth
// November and R5. Months start at 7, so the table can hold at most six rows before the date
// becomes invalid. Type 1, the rent, is not here, which keeps these rows out of
// RucniNajemDvemaPlatbami.
const RucniPredpis kRucniPredpisy[] = {
    {2, "Počáteční stav účtu nájemníka", 1850, 0},
    {4, "Náhrada za poškozené dveře sklepa", 4200, 1500},
    {5, "Penále z pozdních plateb", 312, 0},
    {6, "Pokuta za parkování na chodníku", 500, 0},
    {0, "Kopie nájemní smlouvy", 120, 0},
};

const Jednotka* RucniByt(const SampleContext& context)
{
    for (const Jednotka& jednotka : context.Jednotky) {
        if (jednotka.Byt && jednotka.Dum == 2 && jednotka.Najemnik != 0)
            return &jednotka;
    }
    return nullptr;
}

// A payment of the prescription's tenant by its symbol, stored and linked to it.
bool RucniPlatba(SampleContext& context, const std::shared_ptr<cPredpisyItem>& predpis, vb::Currency castka, const QDate& datum,
                 const QString& doklad)
{
    cPrijatePlatby platby;
    platby.setConnection(context.Connection);
    auto platba = platby.CreateItem(QStringLiteral("Platba předpisu ") + predpis->Doklad(), QStringLiteral("Ukázka"));
    platba->setNajemnikID(predpis->Najemnik());
    platba->setObdobi(predpis->Obdobi());
    platba->setDatum(datum);
    platba->setCastka(castka);
    platba->setMena(QStringLiteral("CZK"));
    platba->setVS(predpis->VS());
    platba->setDoklad(doklad);
    // The payment is stored before the link is built, because the link takes its ID.
    if (!platba->Insert(*context.Connection))
        return false;
    platby.Add(platba, platba->Key());
    cPredpisyPlatby vazby;
    vazby.setConnection(context.Connection);
    auto vazba = vazby.CreateItem();
    vazba->setPredpis(predpis->ID());
    vazba->setPlatba(platba->ID());
    // The whole payment goes to this one prescription, so nothing of it is left unassigned.
    vazba->setUhrada(castka);
    vazby.Add(vazba, vazba->Key());
    // These two are set after the insert, so they reach the table only through SaveData at the
    // end.
    platba->setPredpisID(predpis->ID());
    platba->setPasportID(predpis->Pasport());
    // The order counts: the link is written, then the prescriptions are updated from it, then the
    // payment is saved again. The first failure stops the rest.
    return vazby.QuickInsert() && vazby.AktualizujPredpisy() && platby.SaveData(platba->Key(), nullptr, false, false);
}

// Both the mark searched for and the number of the first payment; the two uses have to stay the
// same or the rent would be paid again on a later run.
const QLatin1String kRucniPrvniPlatba("BV7700001");

bool RucniNajemZaplacen(const SampleContext& context)
{
    cADODBRecordset rs;
    rs.setMainConnection(context.Connection);
    rs.OpenRecordset(QStringLiteral("SELECT ID FROM PrijatePlatby WHERE Doklad = %1;").arg(jet::textLiteral(kRucniPrvniPlatba)),
                     adoOpenForwardOnly, adoLockReadOnly);
    // A recordset that did not open counts as not found.
    const bool found = rs.State() == adoStateOpen && !rs.isEOF();
    rs.CloseMe();
    return found;
}

// An unpaid rent prescription of the flat (else of any unit) paid by two payments of about half each.
bool RucniNajemDvemaPlatbami(SampleContext& context, const Jednotka& byt)
{
    if (RucniNajemZaplacen(context))
        return true;
    // The flat's own prescriptions are tried first; 0 then widens the search to all units, in a
    // fresh collection.
    for (int pasport : {byt.Pasport, 0}) {
        cPredpisy neuhrazene;
        neuhrazene.setConnection(context.Connection);
        if (!neuhrazene.NactiNeuhrazene(QString(), pasport, 0, QString(), nullptr, true))
            return false;
        for (const auto& held : neuhrazene.Items()) {
            const auto predpis = cPredpisy::Typed(held);
            // Takes only rent on which nothing has been paid yet and whose total is above zero, so
            // the two payments together settle it exactly.
            if (predpis->TypPredpisu() != 1 || predpis->KUhrade() != predpis->Celkem() || predpis->Celkem().sign() <= 0)
                continue;
            // The second payment is the total less this one, so the two add up to the total
            // whatever the halving drops.
            const vb::Currency prvni = vb::Currency::fromUnits(predpis->Celkem().units() / 2);
            // Both payments come before the due date: for one due on 15 March they are dated 3 and
            // 13 March.
            const QDate datum = predpis->DatumSplatnosti();
            return RucniPlatba(context, predpis, prvni, datum.addDays(-12), kRucniPrvniPlatba)
                && RucniPlatba(context, predpis, predpis->Celkem() - prvni, datum.addDays(-2), QStringLiteral("BV7700002"));
        }
    }
    // Finding no suitable prescription in either pass is a success, not an error.
    return true;
}

} // namespace

bool ZaplatNajemDvemaPlatbami(SampleContext& context)
{
    const Jednotka* byt = RucniByt(context);
    return !byt || RucniNajemDvemaPlatbami(context, *byt);
}

bool VytvorRucniPredpisy(SampleContext& context)
{
    const Jednotka* byt = RucniByt(context);
    if (!byt)
        return true;
    cPredpisy predpisy;
    predpisy.setConnection(context.Connection);
    // The months before the agenda's first year: no other prescription of the flat shares their
    // periods (the archive's duplicate search pairs prescriptions by unit and period). The part
    // paid comes in the first month of receipt the agenda has.
    const int rok = context.Size.Rok - 2;
    // Read before it is raised for the date and after it for the documents, so the first row has
    // month 7 but number 1.
    int poradi = 0;
    for (const RucniPredpis& r : kRucniPredpisy) {
        // With context.Size.Rok 2024 the first row is dated 14 July 2022, due 31 July and numbered
        // R1/22.
        const QDate vystaveno(rok, 7 + poradi, 14);
        const auto predpis = predpisy.CreateItem();
        predpis->setTypPredpisu(r.Typ);
        predpis->setPasport(byt->Pasport);
        predpis->setNajemnik(byt->Najemnik);
        predpis->setObdobi(vystaveno.toString(QStringLiteral("yyyyMM")));
        predpis->setDatumTvorby(vystaveno);
        predpis->setSplatno(QDate(rok, vystaveno.month(), vystaveno.daysInMonth()));
        predpis->setDoklad(QStringLiteral("R%1/%2").arg(++poradi).arg(rok % 100, 2, 10, QLatin1Char('0')));
        predpis->setVS(byt->VS);
        predpis->setPopis(QString::fromUtf8(r.Popis));
        predpis->setVystavil(QStringLiteral("Ukázka"));
        predpis->setCelkem(vb::Currency::fromUnits(r.Castka));
        // The full amount is still due when the prescription is stored; a part payment is added
        // afterwards as a payment of its own.
        predpis->setKUhrade(vb::Currency::fromUnits(r.Castka));
        // One line of the whole amount, as every prescription has its lines.
        const auto radek = predpis->Polozky()->CreateItem();
        radek->SetValue(QStringLiteral("Popis"), predpis->Popis());
        radek->SetValue(QStringLiteral("Castka"), QVariant::fromValue(predpis->Celkem()));
        predpis->Polozky()->Add(radek, radek->Key());
        // Has to come before RucniPlatba, which links the payment by the prescription's ID.
        if (!predpisy.UlozPredpis(predpis))
            return false;
        // Only the second row has a paid part: 1500 of 4200, under the document BV7710002.
        if (r.Zaplaceno > 0
            && !RucniPlatba(context, predpis, vb::Currency::fromUnits(r.Zaplaceno), context.Od().addDays(19),
                            QStringLiteral("BV771%1").arg(poradi, 4, 10, QLatin1Char('0'))))
            return false;
    }
    return RucniNajemDvemaPlatbami(context, *byt);
}

} // namespace samplegen
