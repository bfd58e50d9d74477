/*
 * Fills the code books of an agenda whose buildings and flats already exist, and points those rows
 * at the new entries. Regions and flat types go through the context's connection: each entry is
 * stored first, and the ID it gets is then written to the passports by SQL updates. The groups
 * take a separate path, with a DAO object that opens the file by name. Each step returns false at
 * the first failure it detects.
 */
#include "tools/samplegen/lib/SampleCodeBooks.h"

#include "KVRZaklad/core/entity/EntityRows.h"
#include "platform/core/jet/SqlLiteral.h"
#include "KVRZaklad/units/cRegiony.h"
#include "KVRZaklad/units/cSkupiny.h"
#include "KVRZaklad/units/cTypyBytuKody.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/Database.h"
#include "tools/samplegen/lib/SampleContext.h"

#include <QHash>

namespace samplegen {

namespace {

struct Region {
    QString Kraj;
    QString Okres;
};

// The region and district of a municipality by the first digit of its postal code.
Region RegionPodlePSC(const QString& psc)
{
    if (psc.startsWith(u'7'))
        return {QStringLiteral("Moravskoslezský kraj"), QStringLiteral("Frýdek-Místek")};
    if (psc.startsWith(u'2'))
        return {QStringLiteral("Středočeský kraj"), QStringLiteral("Praha-východ")};
    // The fallback for every other code, an empty one included: "586 01" gives Jihlava, while "739
    // 11" has already returned Frýdek-Místek.
    return {QStringLiteral("Kraj Vysočina"), QStringLiteral("Jihlava")};
}

// Rows of a query as lists of their columns.
QList<QVariantList> Radky(SampleContext& context, const QString& sql, int columns)
{
    // The whole result is read into memory and the recordset closed before returning, so the
    // caller can update the same table while it walks the rows. The query must yield at least as
    // many columns as the count passed in.
    cADODBRecordset rs;
    EntityRows::Open(rs, context.Connection, sql, adoOpenStatic, adoLockReadOnly);
    QList<QVariantList> radky;
    while (!rs.isEOF()) {
        QVariantList radek;
        for (int c = 0; c < columns; ++c)
            radek << rs.Fields()->Item(c).Value();
        radky << radek;
        EntityRows::MoveNext(rs);
    }
    rs.CloseMe();
    return radky;
}

// Every name once per kind, through the code book.
int Nazev(cRegiony& regiony, QHash<QString, int>& ids, int kind, const QString& name)
{
    // The kind is part of the key, so a district and a municipality of the same name get separate
    // entries: the name Jihlava is stored once under each kind.
    const QString key = QString::number(kind) + u'|' + name;
    if (!ids.contains(key))
        ids.insert(key, regiony.AddRegion(kind, name));
    return ids.value(key);
}

bool Regiony(SampleContext& context)
{
    QHash<QString, QString> obce;   // postal code -> municipality of the buildings made
    for (const Dum& dum : context.Domy)
        obce.insert(dum.Mesto.PSC, dum.Mesto.Nazev);
    cRegiony regiony;
    regiony.setConnection(context.Connection);
    QHash<QString, int> ids;
    const auto database = context.Connection->Connection()->database();
    const auto domy = Radky(context,
                            QStringLiteral("SELECT PasportyDum.ID, PasportyDum.PSC FROM Pasporty INNER JOIN PasportyDum "
                                           "ON Pasporty.PasportSource = PasportyDum.ID WHERE Pasporty.PasportType=1 ORDER BY Pasporty.ID;"),
                            2);
    for (const QVariantList& dum : domy) {
        const QString psc = dum.at(1).toString();
        const Region region = RegionPodlePSC(psc);
        const int kraj = Nazev(regiony, ids, kvrRegionKraj, region.Kraj);
        const int okres = Nazev(regiony, ids, kvrRegionOkres, region.Okres);
        // The rows come from the file, not from the context, so a building's postal code may be
        // missing from obce. Its municipality is then named after the code, for example "PSČ
        // 58601".
        const int obec = Nazev(regiony, ids, kvrRegionObec, obce.value(psc, QStringLiteral("PSČ ") + psc));
        // A zero ID counts as a failed AddRegion and stops the stage before it is written to the
        // passport. The values follow the order of the question marks, with the ID of the
        // PasportyDum row last.
        if (!kraj || !okres || !obec
            || !database->execute(QStringLiteral("UPDATE PasportyDum SET Kraj=?, Okres=?, Obec=? WHERE ID=?;"),
                                  {kraj, okres, obec, dum.at(0)}, jet::Dialect::Ado))
            return false;
    }
    return true;
}

// Every flat gets the type of its size and a form: the largest flats are divided.
bool TypyBytu(SampleContext& context)
{
    cTypyBytuKody typy;
    typy.setConnection(context.Connection);
    typy.LoadData();
    const std::pair<const char*, const char*> kody[] = {{"1+kk", "Garsoniéra"},
                                                        {"1+1", "Jeden pokoj s kuchyní"},
                                                        {"2+1", "Dva pokoje s kuchyní"},
                                                        {"3+1", "Tři pokoje s kuchyní"},
                                                        {"4+1", "Čtyři pokoje s kuchyní"}};
    for (const auto& [kod, popis] : kody) {
        auto typ = std::make_shared<cTypyBytuKodyItem>();
        typ->setKod(QString::fromUtf8(kod));
        typ->setPopis(QString::fromUtf8(popis));
        // The type has to be saved before the update below, which writes its ID into the flats.
        if (!typy.SaveData(QString(), typ))
            return false;
        // Flats are matched by the exact text of their size; a flat of a size outside the list
        // keeps the TypBytu it had.
        if (!context.Connection->Execute(QStringLiteral("UPDATE PasportyByty SET TypBytu = %1 WHERE VelikostBytu = %2;")
                                             .arg(typ->ID())
                                             .arg(jet::textLiteral(QString::fromUtf8(kod)))))
            return false;
    }
    // The order matters: the first update sets form 1 on every flat, the second then raises the
    // 4+1 flats to 2. Swapped, the first would reset them to 1.
    return context.Connection->Execute(QStringLiteral("UPDATE PasportyByty SET FormaBytu = 1;"))
        && context.Connection->Execute(QStringLiteral("UPDATE PasportyByty SET FormaBytu = 2 WHERE VelikostBytu = '4+1';"));
}

} // namespace

bool VytvorRegionyATypy(SampleContext& context)
{
    return Regiony(context) && TypyBytu(context);
}

bool VytvorSkupiny(const QString& file)
{
    auto dao = std::make_shared<cDAODBServices>();
    if (!dao->Init(file))
        return false;
    cSkupiny skupiny;
    skupiny.setDAODB(dao);
    bool ok = true;
    // After one failed Pridej, which is recognised by a zero result, the remaining names are
    // skipped, yet the loop runs out normally so that the database is still closed below.
    for (const char* nazev : {"Výbor družstva", "Dlužníci", "Nové smlouvy"})
        ok = ok && skupiny.Pridej(QString::fromUtf8(nazev)) != 0;
    dao->CloseDatabase();
    return ok;
}

} // namespace samplegen
