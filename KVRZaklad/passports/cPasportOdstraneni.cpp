/*
 * Odstran first asks Blokace whether anything keeps the passport, then in a transaction reads the
 * kind and the detail ID from the tree row and runs the statements from Prikazy one by one.
 * Prikazy only builds SQL text and touches no data. The order of its list is a rule: dependent
 * rows go before the rows they are found through, and the tree row goes last.
 */
#include "KVRZaklad/passports/cPasportOdstraneni.h"

#include "KVRZaklad/core/cZavazky.h"
#include "KVRZaklad/passports/cPasportRows.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbVariant.h"


namespace {


// The value is a number, so it stands in the text without quotes.
QString Delete(const QString& table, const QString& column, qint64 value)
{
    return QStringLiteral("DELETE * FROM %1 WHERE ((%2)=%3);").arg(table, column).arg(value);
}

// The empty text tells Prikazy that the kind has no detail row to delete by PasportSource.
QString DetailTable(int PasportType)
{
    switch (PasportType) {
    case kvrTypPasportuDum:
        return QStringLiteral("PasportyDum");
    case kvrTypPasportuByt:
        return QStringLiteral("PasportyByty");
    case kvrTypPasportuProstor:
        return QStringLiteral("PasportyProstory");
    default:
        return {};
    }
}

// What a passport carries that keeps it: the money, the settlements and the passports below it.
const cZavazky::Zavazek kZavazky[] = {
    {"SELECT Count(*) AS Pocet FROM Pasporty WHERE ParentID=?;", "podřízené pasporty"},
    {"SELECT Count(*) AS Pocet FROM Predpisy WHERE Pasport=?;", "předpisy"},
    {"SELECT Count(*) AS Pocet FROM PrijatePlatby WHERE PasportID=?;", "přijaté platby"},
    {"SELECT Count(*) AS Pocet FROM Upominky WHERE Pasport=?;", "upomínky"},
    {"SELECT Count(*) AS Pocet FROM Vyuctovani WHERE Pasport=?;", "vyúčtování"},
    {"SELECT Count(*) AS Pocet FROM VyuctovaniPolozky WHERE Pasport=?;", "položky vyúčtování"},
    {"SELECT Count(*) AS Pocet FROM VyuctovaniOsoby WHERE Pasport=?;", "nájemci ve vyúčtování"},
    {"SELECT Count(*) AS Pocet FROM VyuctovaniZaverka WHERE Pasport=?;", "uzávěrky vyúčtování"},
    {"SELECT Count(*) AS Pocet FROM VyuctovaniZaverkaPolozky WHERE Pasport=?;", "položky uzávěrek"},
    {"SELECT Count(*) AS Pocet FROM NakladyPolozky WHERE Pasport=?;", "položky nákladů"},
};

} // namespace

QStringList cPasportOdstraneni::Prikazy(int PasportID, int PasportType, const QVariant& PasportSource)
{
    const QString id = QString::number(PasportID);
    // Reaches rows two steps from the passport through their parent table. For RevizePolozky and
    // passport 12 it gives DELETE * FROM RevizePolozky WHERE Revize IN (SELECT ID FROM Revize
    // WHERE Pasport=12); once the Revize rows were gone the inner SELECT would find nothing.
    const auto children = [&](const char* table, const char* column, const char* parent, const char* key) {
        return QStringLiteral("DELETE * FROM %1 WHERE %2 IN (SELECT ID FROM %3 WHERE %4=%5);")
            .arg(QLatin1String(table), QLatin1String(column), QLatin1String(parent), QLatin1String(key), id);
    };
    // MeridlaHodnoty is cleared by three routes, through the meter and through the protocol's
    // Pasport and Pasport_objekt, so a reading goes whichever of them leads to the passport.
    QStringList sql;
    // The rows below the unit's own rows go first: the file's relations keep a parent with children.
    sql << children("HlasovaniVysledky", "Ucastnik", "HlasovaniUcastnici", "Pasport")
        << children("NajemneSlozky", "Najemne", "Najemne", "Pasport")
        << children("PocetObyvatelSluzby", "PocetObyvatel", "PocetObyvatel", "Pasport")
        << children("RevizePolozky", "Revize", "Revize", "Pasport")
        << children("MeridlaHodnoty", "Meridlo", "Meridla", "Pasport")
        << children("MeridlaHodnoty", "Protokol", "MeridlaProtokoly", "Pasport")
        << children("MeridlaHodnoty", "Protokol", "MeridlaProtokoly", "Pasport_objekt")
        << Delete(QStringLiteral("PocetObyvatel"), QStringLiteral("Pasport"), PasportID);
    // These tables refer to the passport by the same column, Pasport. Another table of that kind
    // belongs here, and rows that hang on it belong in the list above.
    for (const char* table : {"Duvernik", "FondOprav", "FormaNajemneho", "HlasovaniUcastnici", "Kategorie", "Klozet",
                              "Koupelna", "Vytapeni", "MajetkovaSkupina", "TypBytu", "Dodavatele", "Najemce", "Najemne",
                              "NajemneDruh", "NajemneSlevy", "NajemZakladni", "Spolubydlici", "VztahNajemce",
                              "VybaveniBytu", "ZelorKVRID", "Meridla", "MeridlaProtokoly", "Mistnosti", "Revize"})
        sql << Delete(QString::fromLatin1(table), QStringLiteral("Pasport"), PasportID);
    // Protocols that name the passport only in Pasport_objekt are not reached by the loop, so they
    // get a second statement.
    sql << Delete(QStringLiteral("MeridlaProtokoly"), QStringLiteral("Pasport_objekt"), PasportID)
        << Delete(QStringLiteral("VytahyCastky"), QStringLiteral("PasportID"), PasportID)
        << Delete(QStringLiteral("Vytahy"), QStringLiteral("PasportID"), PasportID)
        << Delete(QStringLiteral("PasportyHodnoty"), QStringLiteral("PasportID"), PasportID);
    const QString detail = DetailTable(PasportType);
    // The detail row is found by PasportSource, not by the passport's ID: a flat with
    // PasportSource 30 loses row 30 of PasportyByty. An empty source adds no statement.
    if (!detail.isEmpty() && !vb::isNullOrEmpty(PasportSource))
        sql << Delete(detail, QStringLiteral("ID"), vb::CLng(PasportSource));
    // PasportyPatra is keyed by the passport's own ID, so PasportSource plays no part here.
    if (PasportType == 4)
        sql << Delete(QStringLiteral("PasportyPatra"), QStringLiteral("PasportID"), PasportID);
    sql << Delete(QStringLiteral("Pasporty"), QStringLiteral("ID"), PasportID);
    return sql;
}

QString cPasportOdstraneni::Blokace(cDAODBServices& DAODB, int PasportID)
{
    // Only an empty list lets the passport go; otherwise its entries become the lines of the
    // refusal.
    const QStringList nese = cZavazky::Vycet(DAODB, kZavazky, PasportID);
    if (nese.isEmpty())
        return {};
    return QStringLiteral("Pasport nelze odstranit, eviduje:\r\n") + nese.join(QStringLiteral("\r\n"));
}

bool cPasportOdstraneni::Odstran(const std::shared_ptr<cDAODBServices>& DAODB, int PasportID, QString* Duvod)
{
    // Cleared first, so that after false an empty Duvod means a failure and a filled one a
    // refusal.
    if (Duvod)
        Duvod->clear();
    const QString blokace = DAODB ? Blokace(*DAODB, PasportID) : QString();
    if (!blokace.isEmpty()) {
        if (Duvod)
            *Duvod = blokace;
        return false;
    }
    // Without a transaction a failure would leave half a passport: nothing is deleted then.
    return cPasportRows::InTransaction(DAODB, QStringLiteral("cPasportOdstraneni.Odstran"), [&] {
        const auto rs =
            DAODB->OpenRecordset(QStringLiteral("SELECT * FROM Pasporty WHERE ((ID)=%1);").arg(PasportID), cDAODBServices::dbOpenSnapshot);
        if (!rs || rs->isEOF()) {
            if (rs)
                rs->Close();
            throw vb::VbError(3021, QStringLiteral("Pasport %1 v evidenci není.").arg(PasportID));
        }
        // The kind and the detail ID come from the stored row, not from the caller, and are taken
        // before the recordset is closed.
        const QVariant type = rs->value(QStringLiteral("PasportType"));
        const QVariant source = rs->value(QStringLiteral("PasportSource"));
        rs->Close();
        // A row without a type gets -1 instead of a conversion of Null, so its other rows can
        // still be deleted.
        const int kind = vb::isNullOrEmpty(type) ? -1 : vb::CLng(type);
        for (const QString& sql : Prikazy(PasportID, kind, source)) {
            // The first failure raises and so undoes the statements already run; the message
            // carries the SQL that failed.
            if (!DAODB->Execute(sql))
                throw vb::VbError(vb::err::InvalidProcedureCall, QStringLiteral("Pasport nelze odstranit: ") + sql);
        }
    });
}
