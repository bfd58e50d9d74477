/*
 * Writes two independent sets of sample data. VytvorAdresar runs as a stage of the agenda: it adds
 * the rows of kAdresy to table Adresar through one open recordset and records in
 * SampleContext::Dodavatele which address supplies which service. The system database is filled
 * apart from that context, through a connection of its own. VytvorSystemovouUkazku creates the
 * file and hands it to NaplnSystemovouDatabazi, which writes all code books in one transaction, so
 * that they are either all there or not there at all. Rows that refer to others are written after
 * them, because they need their IDs.
 */
#include "tools/samplegen/lib/SampleAddressBook.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/schema/SystemDatabase.h"
#include "platform/core/guid/modGUID.h"
#include "platform/core/jet/recordset/Recordset.h"

#include <QFile>
#include <QStringList>

namespace samplegen {

namespace {

// One address as constant UTF-8 text. Sluzby is not a column of the table: VytvorAdresar splits it
// to link services to the saved row, while UlozAdresu writes the other members.
struct Adresa {
    const char* Sluzby;   // codes of the services it supplies, separated by commas
    const char* Nazev;
    const char* Osoba;
    const char* Ulice;
    const char* Mesto;
    const char* PSC;
    const char* Telefon;
    const char* ICO;
    const char* DIC;
    const char* Ucet;
};

// A service code stands in one row only, so each code leads to a single supplier. A row may carry
// several codes: "01,02" makes the first firm the supplier of both services.
const Adresa kAdresy[] = {
    {"01,02", "Teplárna Horní Lhota a.s.", "Ing. Pavel Horák", "Průmyslová 4", "Horní Lhota", "738 01", "558 412 100",
     "25813901", "CZ25813901", "1024785/0300"},
    {"03", "Vodovody a kanalizace Lhota a.s.", "Jana Kučerová", "Vodárenská 1", "Horní Lhota", "738 01", "558 412 200",
     "47673168", "CZ47673168", "8402511/0100"},
    {"04", "Výtahy Kříž s.r.o.", "Martin Kříž", "Nádražní 18", "Nové Dvory", "285 31", "327 561 204", "26744911",
     "CZ26744911", "2300451877/2010"},
    {"05", "Energie pro domy s.r.o.", "Lenka Marková", "Tylova 7", "Bělá nad Lesy", "294 21", "326 700 310",
     "28211545", "CZ28211545", "19-4412570207/0100"},
    {"06", "Technické služby obce Horní Lhota", "Josef Beneš", "U Potoka 2", "Horní Lhota", "738 01", "558 412 300",
     "00576841", "", "1905225/0800"},
    {"", "Stavební firma Novák s.r.o.", "Jan Novák", "Polní 33", "Stará Huť", "262 02", "318 555 120", "27389014",
     "CZ27389014", "115-2214560217/0100"},
    {"", "Instalatérství Fiala", "Radek Fiala", "Lipová 9", "Dolní Újezd", "569 61", "461 238 744", "64813275", "",
     "670100-2208447513/6210"},
    {"", "Revize plynu O'Neill", "Tomáš O'Neill", "Sadová 5", "Kamenice u Brodu", "582 62", "569 433 118",
     "71425019", "", ""},
    {"", "Ing. Jiří Dvořák, statik", "", "Komenského 21", "Lipnice nad Sázavou", "582 32", "569 486 210", "", "", ""},
    {"", "Marie Pokorná, účetní", "", "Zahradní 14", "Stará Huť", "262 02", "318 555 981", "", "", ""},
};

// An empty text becomes a null QVariant, so a missing detail is handed to the recordset as null
// and not as a zero-length string.
QVariant TextOrNull(const char* text)
{
    const QString value = QString::fromUtf8(text);
    return value.isEmpty() ? QVariant() : QVariant(value);
}

// One row written as the address card writes it, through the list's kind of recordset.
int UlozAdresu(cADODBRecordset& rs, const Adresa& a)
{
    // Names and values are paired by position, so a column added here needs its value at the same
    // place in the list below. Stat has no member in Adresa; every row gets the same country.
    const QStringList fields{QStringLiteral("Nazev"), QStringLiteral("KontaktniOsoba"), QStringLiteral("Ulice"),
                             QStringLiteral("Mesto"), QStringLiteral("PSC"), QStringLiteral("Stat"),
                             QStringLiteral("Telefon1"), QStringLiteral("ICO"), QStringLiteral("DIC"),
                             QStringLiteral("Ucet")};
    const QVariantList values{TextOrNull(a.Nazev), TextOrNull(a.Osoba), TextOrNull(a.Ulice), TextOrNull(a.Mesto),
                              TextOrNull(a.PSC), QStringLiteral("Česká republika"), TextOrNull(a.Telefon),
                              TextOrNull(a.ICO), TextOrNull(a.DIC), TextOrNull(a.Ucet)};
    // Returns 0 when the row cannot be added or saved, which the caller tells from a real ID by
    // its sign test.
    if (!rs.AddNew(fields, values) || !rs.Update())
        return 0;
    // The ID is read only after Update, from the same recordset, so this relies on the recordset
    // still standing on the row just added.
    return rs.innerRecordset()->value(QStringLiteral("ID")).toInt();
}

} // namespace

// Returns false at the first row that fails. Napln then leaves the stage's transaction uncommitted
// and gives up the whole file, so the rows already added need no cleaning up here.
bool VytvorAdresar(SampleContext& context)
{
    cADODBRecordset rs;
    rs.setMainConnection(context.Connection);
    rs.setsDataMember(QStringLiteral("Adresar"));
    rs.OpenRecordset(QStringLiteral("SELECT * FROM Adresar ORDER BY Nazev"));
    // The result of opening shows only in the inner recordset; without it there is nothing to add
    // rows to or to read IDs from.
    if (!rs.innerRecordset())
        return false;
    for (const Adresa& a : kAdresy) {
        const int id = UlozAdresu(rs, a);
        if (id <= 0)
            return false;
        // "01,02" yields two entries with the same ID. SkipEmptyParts matters for an address
        // without codes: splitting an empty text would otherwise give one empty code and enter it
        // as a service.
        for (const QString& sluzba : QString::fromLatin1(a.Sluzby).split(u',', Qt::SkipEmptyParts))
            context.Dodavatele.insert(sluzba, id);
    }
    rs.CloseMe();
    return true;
}

namespace {

// District town and delivery post office of each sample town, in the order of Obce().
const char* const kOkresy[][2] = {{"Frýdek-Místek", "FM"}, {"Havlíčkův Brod", "HB"}, {"Kolín", "KO"},
                                  {"Praha-východ", "PH"}, {"Havlíčkův Brod", "HB"}, {"Havlíčkův Brod", "HB"},
                                  {"Zlín", "ZL"}, {"Příbram", "PB"}};

// Runs the INSERT and returns the ID of the new row, or 0 on failure. The ID is taken as the
// highest in the table, which holds as long as IDs grow and nobody else writes to it in between.
// The table name is joined into the SQL because a parameter cannot stand for an identifier;
// callers pass literals.
int Insert(cDAODBServices& db, const QString& sql, const QVariantList& values, const QString& table)
{
    if (!db.Execute(sql, values))
        return 0;
    const auto rs = db.OpenRecordset(QStringLiteral("SELECT Max(ID) FROM ") + table, 4);
    return rs && !rs->isEOF() ? rs->value(0).toInt() : 0;
}

// The ID of a named row of a code book, made when missing.
int Kod(cDAODBServices& db, QHash<QString, int>& ids, const QString& table, const QString& sql, const QVariantList& values)
{
    // The first value is the key of the cache, so the INSERT must list the naming column first.
    // Only `ids` is searched, not the table: a row that was there before would be added again,
    // hence the need for empty code books.
    const QString name = values.first().toString();
    // Havlíčkův Brod stands in rows 1, 4 and 5 of kOkresy: the first use inserts it and the later
    // ones get the same ID. A failed insert is cached as 0, which the caller treats as an error.
    if (!ids.contains(name))
        ids.insert(name, Insert(db, sql, values, table));
    return ids.value(name);
}

} // namespace

// `error` is written without a null check, so callers must pass a valid pointer.
bool NaplnSystemovouDatabazi(const QString& path, QString* error)
{
    cDAODBServices db;
    if (!db.Init(path) || !db.OpenDatabase()) {
        *error = QStringLiteral("Systémovou databázi %1 nelze otevřít.").arg(path);
        return false;
    }
    QHash<QString, int> okresy;
    QHash<QString, int> posty;
    // `ok` carries the outcome through all the steps: once it is false, the remaining inserts are
    // skipped and control falls through to the rollback and the closing of the database.
    bool ok = db.BeginTrans();
    for (int i = 0; ok && i < Obce().size(); ++i) {
        // The same index picks the town and its district, so kOkresy must have a row for each town
        // of Obce() and change together with it.
        const Obec& obec = Obce().at(i);
        const int okres = Kod(db, okresy, QStringLiteral("OkresniMesta"),
                              QStringLiteral("INSERT INTO OkresniMesta (Okres, Kod) VALUES (?, ?);"),
                              {QString::fromUtf8(kOkresy[i][0]), QString::fromLatin1(kOkresy[i][1])});
        const int posta = Kod(db, posty, QStringLiteral("DodaciPosty"),
                              QStringLiteral("INSERT INTO DodaciPosty (Nazev) VALUES (?);"), {obec.Nazev});
        // The municipality refers to both rows by ID, so neither may be 0 when it is written.
        ok = okres > 0 && posta > 0
            && db.Execute(QStringLiteral("INSERT INTO ObceCR (NazevObce, PSC, Posta, Okres) VALUES (?, ?, ?, ?);"),
                          {obec.Nazev, obec.PSC, posta, okres});
    }
    ok = ok
        && db.Execute(QStringLiteral("INSERT INTO KatUrady (Nazev, Ulice, Mesto, PSC, Telefon, Fax, Kraj) "
                                     "VALUES (?, ?, ?, ?, ?, ?, 0);"),
                      {QStringLiteral("Katastrální úřad Horní Lhota"), QStringLiteral("Radniční 3"),
                       QStringLiteral("Horní Lhota"), QStringLiteral("738 01"), QStringLiteral("558 400 111"),
                       QStringLiteral("558 400 119")})
        && db.Execute(QStringLiteral("INSERT INTO KatUrady (Nazev, Ulice, Mesto, PSC, Telefon, Kraj) "
                                     "VALUES (?, ?, ?, ?, ?, 0);"),
                      {QStringLiteral("Katastrální pracoviště Stará Huť"), QStringLiteral("Husova 40"),
                       QStringLiteral("Stará Huť"), QStringLiteral("262 02"), QStringLiteral("318 620 400")});
    // The SIPO codes that the rent items of the sample carry.
    const std::pair<const char*, const char*> kody[] = {
        {"111", "Nájemné"}, {"113", "Ústřední vytápění"}, {"114", "Ohřev teplé vody"}, {"115", "Studená voda a stočné"},
        {"116", "Výtah"}, {"117", "Osvětlení společných prostor"}, {"118", "Odvoz odpadu"}, {"119", "Fond oprav"},
        {"120", "Správa domu"}};
    // The loop runs on after a failure, but the short circuit keeps it from executing anything
    // more. Each row gets a GUID of its own.
    for (const auto& [kod, nazev] : kody)
        ok = ok
            && db.Execute(QStringLiteral("INSERT INTO SIPOKody (RowGUID, Kod, Nazev, [Use]) VALUES (?, ?, ?, True);"),
                          {NewGuidString(), QString::fromLatin1(kod), QString::fromUtf8(nazev)});
    // A failed commit also counts as failure. The comma expression rolls back and then yields
    // false.
    ok = ok ? db.CommitTrans() : (db.RollBack(), false);
    db.CloseDatabase();
    if (!ok)
        *error = QStringLiteral("Číselníky obcí nelze do systémové databáze %1 zapsat.").arg(path);
    return ok;
}

bool VytvorSystemovouUkazku(const QString& path, QString* error)
{
    jet::Error cause;
    if (!kvrdata::CreateSystemDatabase(path, &cause)) {
        *error = QStringLiteral("Systémovou databázi %1 nelze vytvořit: %2").arg(path, cause.description);
        return false;
    }
    if (NaplnSystemovouDatabazi(path, error))
        return true;
    // The creation needs a path where no file exists, so a database left without its code books
    // would block the next attempt. When the creation itself fails, nothing is removed here.
    QFile::remove(path);
    return false;
}

} // namespace samplegen
