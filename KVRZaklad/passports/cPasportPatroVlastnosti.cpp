/*
 * Reads and stores a floor whose data lie in two tables: the caption and order in Pasporty, the
 * name and level in PasportyPatra. Uloz updates both in one transaction and uses the count of
 * affected rows after each UPDATE to decide how to go on.
 */
#include "KVRZaklad/passports/cPasportPatroVlastnosti.h"

#include "KVRZaklad/passports/cPasportRows.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

bool cPasportPatroVlastnosti::Nacti(cDAODBServices& DAODB, int PasportID, Hodnoty& Into)
{
    // The LEFT JOIN finds a floor without a PasportyPatra row too; its Level is then Null and goes
    // through Number.
    const auto rs = DAODB.OpenRecordset(
        QStringLiteral(
            "SELECT Pasporty.ID, Pasporty.Caption, Pasporty.Poradi, PasportyPatra.Nazev, PasportyPatra.Level "
            "FROM Pasporty LEFT JOIN PasportyPatra ON Pasporty.ID = PasportyPatra.PasportID "
            "WHERE (((Pasporty.ID)=?));"),
        4, {PasportID});
    if (!rs)
        return false;
    const bool found = !rs->isEOF();
    // When no row is found, Into keeps the values it came with.
    if (found) {
        Into.Level = cPasportRows::Number(rs->value(QStringLiteral("Level")));
        Into.Poradi = cPasportRows::Number(rs->value(QStringLiteral("Poradi")));
    }
    rs->Close();
    return found;
}

bool cPasportPatroVlastnosti::Uloz(const std::shared_ptr<cDAODBServices>& DAODB, int PasportID, const QString& Nazev,
                                   int Level, int Poradi)
{
    return cPasportRows::InTransaction(DAODB, QStringLiteral("cPasportPatroVlastnosti.Uloz"), [&] {
        cPasportRows::Require(
            DAODB->Execute(QStringLiteral("UPDATE Pasporty SET Caption = ?, Poradi = ? WHERE ID = ?;"),
                           {Nazev, Poradi, PasportID}),
            *DAODB);
        // An UPDATE that matches no row is no error in SQL, so the count reveals a missing
        // passport; without this test PasportyPatra could get a row for a passport that does not
        // exist.
        if (DAODB->RecordsAffected() != 1)
            throw vb::VbError(3021, QStringLiteral("Podlaží %1 v evidenci není.").arg(PasportID));
        cPasportRows::Require(
            DAODB->Execute(QStringLiteral("UPDATE PasportyPatra SET Nazev = ?, [Level] = ? WHERE PasportID = ?;"),
                           {Nazev, Level, PasportID}),
            *DAODB);
        // A floor that has no PasportyPatra row yet gives a count of 0, and the row is inserted
        // instead.
        if (DAODB->RecordsAffected() == 0)
            cPasportRows::Require(
                DAODB->Execute(
                    QStringLiteral("INSERT INTO PasportyPatra (PasportID, Nazev, [Level]) VALUES (?, ?, ?);"),
                    {PasportID, Nazev, Level}),
                *DAODB);
    });
}
