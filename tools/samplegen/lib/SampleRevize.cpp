/*
 * Stores an inspection firm, the device types and then the devices with their past inspections.
 * VytvorRevize needs the firm's ID and the types' IDs and intervals first, since every device
 * refers to both. Each device is described by its next inspection date, and UlozZarizeni works out
 * the earlier inspections by stepping back one interval at a time. The dates follow from the
 * position of the building or unit and today's date; the shared random generator supplies only the
 * protocol numbers.
 */
#include "tools/samplegen/lib/SampleRevize.h"

#include "KVRVystupy/inspections/cRevize.h"
#include "KVRVystupy/inspections/cRevizePolozky.h"
#include "KVRVystupy/inspections/cRevizeTypy.h"
#include "KVRVystupy/inspections/cRevizeTypySoubor.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/home/ShippedFiles.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/vb/VbDate.h"
#include "tools/samplegen/lib/SampleContext.h"

namespace samplegen {

namespace {

// What a device is, and when its next inspection falls, in days from today.
struct Zarizeni {
    // The key into the map of types, so it must match a name in the shipped list exactly; a name
    // not found there would give type 0 and interval 0.
    const char* Typ;
    const char* Nazev;
    const char* Umisteni;
    const char* Osoba;
    int Pasport;
    QVariant Pristi;   // a date or Null (not inspected yet)
    bool Alert = false;
};

// Wraps the day as a date with midnight as its time, the form in which all dates are handed to the
// records here.
QVariant Den(const QDate& date)
{
    return QDateTime(date, QTime(0, 0));
}

// The firm that inspects the buildings; its ID, 0 on failure.
int UlozFirmu(const SampleContext& context)
{
    const QString sql = QStringLiteral("INSERT INTO Adresar (Nazev, KontaktniOsoba, Ulice, PSC, Mesto, Telefon1, ICO) "
                                       "VALUES (%1, %2, %3, %4, %5, %6, %7);")
                            .arg(jet::textLiteral(QStringLiteral("Revize TZB Kříž s.r.o.")),
                                 jet::textLiteral(QStringLiteral("Ing. Petr Kříž")),
                                 jet::textLiteral(QStringLiteral("Průmyslová 8")), jet::textLiteral(QStringLiteral("262 01")),
                                 jet::textLiteral(QStringLiteral("Stará Huť")), jet::textLiteral(QStringLiteral("318 654 321")),
                                 jet::textLiteral(QStringLiteral("25698741")));
    if (!context.Connection->Execute(sql, nullptr, -1))
        return 0;
    // The new firm's ID is read back as the highest in the table, so this must directly follow the
    // insert, with no other address added in between.
    cADODBRecordset rs;
    rs.setMainConnection(context.Connection);
    rs.OpenRecordset(QStringLiteral("SELECT Max(ID) FROM Adresar;"), adoOpenForwardOnly, adoLockReadOnly);
    // Max over an empty table is Null, which converts to 0 and so counts as failure.
    const int id = rs.isEOF() ? 0 : rs.Fields()->Item(0).Value().toInt();
    rs.CloseMe();
    return id;
}

// The types of the shipped list, stored; their IDs and intervals by name.
bool UlozTypy(const SampleContext& context, QHash<QString, std::pair<int, int>>& typy)
{
    cRevizeTypy kolekce;
    kolekce.setConnection(context.Connection);
    const auto nove = cRevizeTypySoubor::Nacti(home::shippedFile(QStringLiteral("Revize.kvr")), kolekce);
    // An empty result counts as a failure, because no device could be given its type.
    if (nove.isEmpty())
        return false;
    for (const auto& typ : nove) {
        if (!kolekce.SaveData(QString(), typ))
            return false;
        // Read after the save, so that the map holds the stored ID. The interval is in months.
        typy.insert(typ->Nazev(), {typ->ID(), typ->Lhuta()});
    }
    return true;
}

// The device with its last two inspections (one in the large agenda).
bool UlozZarizeni(SampleContext& context, cRevize& revize, const Zarizeni& z, const std::pair<int, int>& typ, int firma)
{
    const int lhuta = typ.second;
    auto device = revize.CreateItem();
    device->setPasport(z.Pasport);
    device->setTypZarizeni(typ.first);
    device->setNazev(QString::fromUtf8(z.Nazev));
    device->setUmisteni(QString::fromUtf8(z.Umisteni));
    device->setOsoba(QString::fromUtf8(z.Osoba));
    device->setAdresa(firma);
    device->setLhuta(lhuta);
    device->setAlert(z.Alert);
    // No inspection lies after today: a next one further off than one interval comes nearer.
    QVariant pristiDatum = z.Pristi;
    // With today 1 June 2025 and an interval of 12 months, a next date of 1 August 2026 would put
    // the last inspection on 1 August 2025. It becomes 31 May 2026 instead, and the last
    // inspection 31 May 2025.
    if (!pristiDatum.isNull() && pristiDatum.toDate().addMonths(-lhuta) > vb::Date())
        pristiDatum = Den(vb::Date().addDays(-1).addMonths(lhuta));
    device->setDatumPristi(pristiDatum);
    if (z.Alert)
        device->setDatumAlert(Den(vb::Date().addDays(-3)));
    // A device without a next date gets neither inspection records nor a last date.
    if (!pristiDatum.isNull()) {
        QDate pristi = pristiDatum.toDate();
        const int zaznamu = context.Size.Hromadne ? 1 : 2;
        // Runs from the newest record back. For a next date of 10 May 2026 and 12 months, the
        // first record is dated 10 May 2025 and the second 10 May 2024, whose next date is 10 May
        // 2025, so the records join up.
        for (int i = 0; i < zaznamu; ++i) {
            const QDate datum = pristi.addMonths(-lhuta);
            auto zaznam = device->Polozky().CreateItem();
            zaznam->setDatumRevize(Den(datum));
            zaznam->setDatumPristi(Den(pristi));
            zaznam->setProtokol(QStringLiteral("Protokol č. %1/%2: zařízení bez závad, schopné bezpečného provozu.")
                                    .arg(context.Random.Between(100, 999))
                                    .arg(datum.year()));
            // Only the first pass, the newest inspection, sets the device's last date.
            if (i == 0)
                device->setDatumPosledni(Den(datum));
            device->Polozky().Add(zaznam, zaznam->Key(), true);
            pristi = datum;
        }
    }
    // The ordinary sample saves through the collections, while the large agenda inserts each row
    // directly over the connection. In both ways the device goes before its inspection records.
    if (!context.Size.Hromadne)
        return revize.SaveData(QString(), device) && device->Polozky().SaveData();
    if (!device->Insert(*context.Connection))
        return false;
    for (const auto& zaznam : device->Polozky()) {
        if (!zaznam->Insert(*context.Connection))
            return false;
    }
    return true;
}

// The remainders by 3, 4, 5, 7 and larger numbers make neighbouring buildings differ in which of
// their devices is late, due or not yet inspected.
QList<Zarizeni> ZarizeniDomu(const Dum& dum, int poradi, const QDate& dnes)
{
    // Boiler rooms in turn overdue, due within two months, later with the reminder on, and later.
    const int kotelnaDni[] = {-20, 40, 150, 240};
    Zarizeni kotelna{"Kotelna", "Kotelna – plynové kotle", "kotelna v suterénu", "Ing. Petr Kříž", dum.Pasport,
                     Den(dnes.addDays(kotelnaDni[poradi % 4]))};
    // The reminder belongs to the third entry of kotelnaDni, the one 150 days away; change them
    // together.
    kotelna.Alert = poradi % 4 == 2;
    // A gas piping just renewed has no inspection yet.
    const QVariant plyn = poradi % 5 == 1 ? QVariant() : Den(dnes.addMonths(14 + poradi % 20));
    // Buildings at positions 2, 9, 16 and so on have a lightning conductor two months overdue; the
    // others fall due in 6 to 35 months.
    const QDate hromosvod = poradi % 7 == 2 ? dnes.addMonths(-2) : dnes.addMonths(6 + poradi % 30);
    // The lift falls due in ten days, or one or two months later than that, by the building's
    // position.
    return {
        kotelna,
        {"Výtah - odborná prohlídka", "Výtah osobní", "strojovna výtahu", "Ing. Petr Kříž", dum.Pasport,
         Den(dnes.addMonths(poradi % 3).addDays(10))},
        {"Domovní plynovod", "Domovní plynovod", "hlavní uzávěr plynu u vchodu", "Ing. Petr Kříž", dum.Pasport, plyn},
        {"Hromosvod", "Hromosvod", "střecha a svody", "Miroslav Bláha", dum.Pasport, Den(hromosvod)},
    };
}

} // namespace

bool VytvorRevize(SampleContext& context)
{
    QHash<QString, std::pair<int, int>> typy;
    const int firma = UlozFirmu(context);
    // The types are stored only once the firm has its ID.
    if (firma == 0 || !UlozTypy(context, typy))
        return false;
    const QDate dnes = vb::Date();
    cRevize revize;
    revize.setConnection(context.Connection);
    for (int i = 0; i < context.Domy.size(); ++i) {
        for (const Zarizeni& z : ZarizeniDomu(context.Domy.at(i), i, dnes)) {
            if (!UlozZarizeni(context, revize, z, typy.value(QString::fromUtf8(z.Typ)), firma))
                return false;
        }
    }
    // Gas boilers: in every third flat of the sample, in nearly every flat of the large agenda.
    for (int i = 0; i < context.Jednotky.size(); ++i) {
        const Jednotka& jednotka = context.Jednotky.at(i);
        // The large agenda goes by the position in the list and leaves out every thirteenth unit;
        // the sample goes by the unit's own number. Spaces are skipped in both.
        const bool kotel = context.Size.Hromadne ? i % 13 != 0 : jednotka.Cislo % 3 == 0;
        if (!jednotka.Byt || !kotel)
            continue;
        // Position 0 gives a boiler 15 days overdue and position 13 one due in 13 months less 15
        // days, unless UlozZarizeni brings that date nearer.
        const Zarizeni z{"Plynový kotel", "Plynový kotel nástěnný", "kuchyň", "Jan Doležal", jednotka.Pasport,
                         Den(dnes.addMonths(i % 14).addDays(-15))};
        if (!UlozZarizeni(context, revize, z, typy.value(QString::fromUtf8(z.Typ)), firma))
            return false;
    }
    return true;
}

} // namespace samplegen
