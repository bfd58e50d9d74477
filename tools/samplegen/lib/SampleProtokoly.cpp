#include "tools/samplegen/lib/SampleProtokoly.h"

#include "KVRZaklad/costs/cMeridla.h"
#include "KVRZaklad/costs/cMeridlaHodnoty.h"
#include "KVRZaklad/costs/cMeridlaProtokoly.h"
#include "KVRZaklad/costs/cMeridlaProtokolyPrehled.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/vb/VbConvert.h"
#include "tools/samplegen/lib/SampleContext.h"

#include <QDate>

namespace samplegen {

namespace {

// What a meter shows on the day, read between its stored readings around it by the days
// passed, so that a later reading never lies below it; past its last reading, as typed (jinak).
float StavKeDni(const SampleContext& context, int meridlo, const QDate& den, float jinak)
{
    cADODBRecordset rs;
    rs.setMainConnection(context.Connection);
    rs.OpenRecordset(QStringLiteral("SELECT Odecet, Hodnota FROM MeridlaHodnoty WHERE Meridlo = %1 AND Protokol Is Null "
                                    "ORDER BY Odecet;")
                         .arg(meridlo),
                     adoOpenForwardOnly, adoLockReadOnly);
    QDate predDnem, poDni;
    float predtim = 0, potom = 0;
    for (; rs.State() == adoStateOpen && !rs.isEOF() && !poDni.isValid(); rs.MoveNext()) {
        const QDate datum = vb::CDate(rs.Fields()->Item(QStringLiteral("Odecet")).Value()).date();
        const float hodnota = vb::CSng(rs.Fields()->Item(QStringLiteral("Hodnota")).Value());
        if (datum <= den) {
            predDnem = datum;
            predtim = hodnota;
        } else {
            poDni = datum;
            potom = hodnota;
        }
    }
    rs.CloseMe();
    if (!poDni.isValid() || !predDnem.isValid())
        return jinak;
    const double podil = double(predDnem.daysTo(den)) / double(predDnem.daysTo(poDni));
    return float(qRound((predtim + double(potom - predtim) * podil) * 10)) / 10.0f;
}

} // namespace

bool VytvorOdectoveProtokoly(SampleContext& context)
{
    if (context.Domy.isEmpty())
        return true;
    const Dum& dum = context.Domy.front();
    const int rok = context.Size.Rok - 1;
    const QString od = QString::number(rok) + QStringLiteral("01");
    const QString az = QString::number(rok) + QStringLiteral("12");
    // Read on the year's last day with the meters' own year-end readings, so that the year's
    // settlements, made after it, find the same consumption in it.
    const QDate den(rok, 12, 31);
    cMeridlaProtokolyPrehled prehled;
    prehled.setConnection(context.Connection);
    const auto davka = prehled.CreateItem();
    davka->setPasport_objekt(dum.Pasport);
    davka->setPasport_nazev(dum.Nazev);
    davka->setObdobiOd(od);
    davka->setObdobiDo(az);
    davka->setDatumOdectu(den);
    davka->VytvorProtokoly(true);
    if (!davka->Protokoly()->UlozNoveProtokoly())
        return false;

    // The values read, as the clerk types them into the editor, and one family grown by one.
    // Drawn apart from the agenda's numbers, so that the later stages draw theirs as before.
    SampleRandom spotreby(0x50524F54u);
    cMeridlaProtokoly protokoly;
    protokoly.setConnection(context.Connection);
    if (!protokoly.LoadData(dum.Pasport, od, az, true, true, true))
        return false;
    // A meter removed within the year is read no more: it keeps the last reading it was given.
    for (const auto& held : protokoly.Items()) {
        const auto protocol = cMeridlaProtokoly::Typed(held);
        for (const auto& h : protocol->Hodnoty()->Items()) {
            const auto reading = cMeridlaHodnoty::Typed(h);
            const float spotreba = float(spotreby.Between(80, 650)) / 10.0f;
            const auto meter = protocol->Meridla()->FindItem(reading->Meridlo());
            const bool odmontovany = meter && vb::IsDate(meter->Demontaz()) && vb::CDate(meter->Demontaz()).date() < den;
            if (!odmontovany)
                reading->setHodnota(StavKeDni(context, reading->Meridlo(), den, reading->Predchozi() + spotreba));
        }
    }
    for (const auto& held : protokoly.Items()) {
        const auto protocol = cMeridlaProtokoly::Typed(held);
        if (protocol->Osoby_pocatek() > 0) {
            protocol->setOsoby_zmena_obdobi(QString::number(rok) + QStringLiteral("07"));
            protocol->setOsoby_zmena_stav(protocol->Osoby_pocatek() + 1);
            protocol->setOsoby_zmena_vytah(protocol->Osoby_vytah() > 0 ? protocol->Osoby_vytah() + 1 : 0);
            break;
        }
    }
    return protokoly.UlozDavku();
}

} // namespace samplegen
