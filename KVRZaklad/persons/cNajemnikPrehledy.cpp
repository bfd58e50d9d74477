/*
 * Reads a person's prescriptions, payments and units into ready-made display texts. The two
 * loaders hand EachRow a query and a function that converts one row and appends it to the caller's
 * list. EachRow opens, walks and closes the recordset and turns an error in a row into false.
 * Totals are summed from the amounts, not from the formatted texts.
 */
#include "KVRZaklad/persons/cNajemnikPrehledy.h"

#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"

#include <memory>

namespace {


QString PrehledText(const QVariant& value)
{
    return vb::isNullOrEmpty(value) ? QString() : vb::CStr(value);
}

QString Datum(const QVariant& value)
{
    return vb::isNullOrEmpty(value) ? QString() : vb::Format(value, QStringLiteral("Short Date"));
}

// A missing amount counts as zero, so it leaves the total unchanged instead of stopping the list.
vb::Currency Money(const QVariant& value)
{
    return vb::isNullOrEmpty(value) ? vb::Currency() : vb::CCur(value);
}

// Closes the recordset however the reading ends.
struct Rows {
    std::shared_ptr<jet::Recordset> rs;
    // Runs on a normal end, an early return and an exception alike; the pointer is null when the
    // query could not be opened.
    ~Rows()
    {
        if (rs)
            rs->Close();
    }
};

// Each row of the query, in order; false when it cannot be opened or read.
template <class Row>
bool EachRow(cDAODBServices& DB, const QString& sql, int id, Row&& row)
{
    const Rows rows{DB.OpenRecordset(sql, cDAODBServices::dbOpenSnapshot, {id})};
    if (!rows.rs)
        return false;
    try {
        // A query without rows skips the loop and counts as success, so an empty list is not an
        // error.
        for (; !rows.rs->isEOF(); rows.rs->MoveNext())
            row(*rows.rs);
    } catch (...) {
        // A value that cannot be converted ends the reading here; rows already handed over stay
        // with the caller.
        return false;
    }
    return true;
}

} // namespace

QString cNajemnikPrehledy::Obdobi(const QVariant& Value)
{
    // The last two digits go behind the slash: 200305 becomes "2003 / 05". The backslashes make
    // the blanks and the slash plain text, as a bare slash is the date separator in VB formats.
    return vb::Format(Value, QStringLiteral("####\\ \\/\\ ##"));
}

QString cNajemnikPrehledy::Castka(const vb::Currency& Value)
{
    return vb::Format(QVariant::fromValue(Value), QStringLiteral("Standard"));
}

// Appends and adds without clearing first, so `platby` must come in fresh or rows and totals
// double. Prescriptions of 1000 and 1000 with one payment of 1500 give a Rozdil of -500, and Dluh
// is true.
bool cNajemnikPrehledy::NactiPlatby(cDAODBServices& DB, int NajemnikID, Platby& platby)
{
    const bool predpisy = EachRow(DB, QStringLiteral("SELECT * FROM Predpisy WHERE ((Najemnik)=?) ORDER BY Obdobi;"),
                                  NajemnikID, [&](jet::Recordset& rs) {
                                      const vb::Currency celkem = Money(rs.value(QStringLiteral("Celkem")));
                                      platby.Predpisy << QStringList{Obdobi(rs.value(QStringLiteral("Obdobi"))),
                                                                     Castka(celkem), PrehledText(rs.value(QStringLiteral("VS")))};
                                      // Added after the row is appended, so a row that fails to
                                      // convert enters neither the list nor the total.
                                      platby.PredpisyCelkem += celkem;
                                  });
    // If the prescriptions fail, the payments are not read at all, so false can also mean an empty
    // Prijate.
    if (!predpisy)
        return false;
    return EachRow(DB, QStringLiteral("SELECT * FROM PrijatePlatby WHERE ((NajemnikID)=?) ORDER BY Obdobi;"), NajemnikID,
                   [&](jet::Recordset& rs) {
                       const vb::Currency castka = Money(rs.value(QStringLiteral("Castka")));
                       platby.Prijate << QStringList{Obdobi(rs.value(QStringLiteral("Obdobi"))), Castka(castka),
                                                     Datum(rs.value(QStringLiteral("Datum"))),
                                                     PrehledText(rs.value(QStringLiteral("Doklad")))};
                       platby.PlatbyCelkem += castka;
                   });
}

bool cNajemnikPrehledy::NactiObjekty(cDAODBServices& DB, int NajemnikID, QList<Objekt>& objekty)
{
    // The inner join leaves out tenancies whose unit is not in sqlPasporFullPath; a unit rented
    // twice appears twice, each time with its own dates.
    return EachRow(DB,
                   QStringLiteral("SELECT Najemce.Najemnik, Najemce.PlatiOd, Najemce.PlatiDo, sqlPasporFullPath.*"
                                  " FROM Najemce INNER JOIN sqlPasporFullPath ON Najemce.Pasport = sqlPasporFullPath.ID"
                                  " WHERE ((Najemce.Najemnik)=?)"
                                  " ORDER BY sqlPasporFullPath.Dum, sqlPasporFullPath.Objekt;"),
                   NajemnikID, [&](jet::Recordset& rs) {
                       Objekt objekt;
                       objekt.Texty = {PrehledText(rs.value(QStringLiteral("Dum"))), PrehledText(rs.value(QStringLiteral("Podlazi"))),
                                       PrehledText(rs.value(QStringLiteral("Objekt"))), Datum(rs.value(QStringLiteral("PlatiOd"))),
                                       Datum(rs.value(QStringLiteral("PlatiDo")))};
                       // ID here is the unit's, from sqlPasporFullPath.*; the query takes no ID
                       // from Najemce, so the name is unambiguous.
                       objekt.Pasport = vb::CLng(rs.value(QStringLiteral("ID")));
                       objekty << objekt;
                   });
}
