/*
 * Writes the buildings first, then the group row, then hangs the buildings under it, and renumbers
 * last. The order matters: a grouped building gets a ParentID and so leaves the top level, while
 * the group row, which is written without one, joins it. Failures are raised inside the lambda to
 * make InTransaction undo everything.
 */
#include "KVRZaklad/passports/cPasportNoveDomy.h"

#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportDomuWiz.h"
#include "KVRZaklad/passports/cPasportRows.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/vberror/VbError.h"

bool cPasportNoveDomy::Zapis(const std::shared_ptr<cDAODBServices>& DAODB,
                             const QList<std::shared_ptr<cPasportDomuWiz>>& Domy, const std::optional<QString>& Skupina,
                             const Progress& Prubeh)
{
    int hotovo = 0;
    // With three houses and a group Prubeh is given 1, 2, 3 and 4, all before the transaction
    // ends, so a full count does not yet mean that the data are saved.
    const auto krok = [&] {
        if (Prubeh)
            Prubeh(++hotovo);
    };
    return cPasportRows::InTransaction(DAODB, QStringLiteral("cPasportNoveDomy.Zapis"), [&] {
        for (const auto& dum : Domy) {
            if (!dum->VytvorDatabazi(DAODB))
                throw vb::VbError(vb::err::InvalidProcedureCall,
                                  QStringLiteral("Dům %1 nelze zapsat.").arg(dum->Nazev()));
            krok();
        }
        if (Skupina) {
            const auto pasporty = cPasportRows::OpenForAdding(*DAODB, QStringLiteral("Pasporty"));
            const int skupina = cPasportRows::Add(*pasporty,
                                                  {QStringLiteral("Level"), QStringLiteral("Caption"),
                                                   QStringLiteral("PasportType"), QStringLiteral("PasportSource")},
                                                  {2, *Skupina, int(kvrTypPasportuBlok), QVariant()});
            pasporty->Close();
            for (const auto& dum : Domy)
                cPasportRows::Require(DAODB->Execute(QStringLiteral("UPDATE Pasporty SET ParentID = ? WHERE ID = ?;"),
                                                     {skupina, dum->DumLevelID()}),
                                      *DAODB);
            krok();
        }
        PrecislujNejvyssiUroven(*DAODB);
    });
}

// Begins no transaction of its own and raises on failure, which lets Zapis undo the buildings as
// well.
void cPasportNoveDomy::PrecislujNejvyssiUroven(cDAODBServices& DAODB)
{
    // A dynaset, because the rows are edited through it.
    const auto rs =
        DAODB.OpenRecordset(QStringLiteral("SELECT * FROM Pasporty WHERE ParentID Is Null ORDER BY Caption;"), cDAODBServices::dbOpenDynaset);
    cPasportRows::Require(rs != nullptr, DAODB);
    int poradi = 0;
    bool ok = true;
    for (; ok && !rs->isEOF(); rs->MoveNext()) {
        ++poradi;
        // A row with the right number is not written: Poradi 1, 3, 3 changes only the second row,
        // to 2.
        if (rs->value(QStringLiteral("Poradi")) == QVariant(poradi))
            continue;
        ok = rs->Edit() && rs->setValue(QStringLiteral("Poradi"), poradi) && rs->Update();
    }
    const jet::Error error = rs->lastError();
    rs->Close();
    if (!ok)
        throw vb::VbError(error.number, error.description);
}
