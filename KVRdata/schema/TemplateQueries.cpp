#include "KVRdata/schema/TemplateQueries.h"

#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/QueryDefs.h"
#include "KVRdata/upgrades/historic/HistoricQueries.h"

namespace kvrdata {

namespace {

struct TemplateQuery {
    const char* name;
    const char* sql;
};

// Every person with every column of the register and the name it is shown under.
constexpr char sqlNajemnici[] =
    "SELECT Najemnici.*, IIf([TypPoplatnika]=1,[Prijmeni] & ' ' & [Jmeno],[ObchJmeno]) AS Nazev FROM Najemnici;";

// Every value row with the template of its key; readers pick the passport kind by TypPasportu,
// and the template's order is the order of the values.
constexpr char sqlPasportPolozky[] =
    "SELECT PasportyHodnoty.PasportID, PasportyHodnoty.GroupID, PasportyHodnoty.ID, PasportyHodnoty.ValueName, "
    "PasportyHodnoty.ValueType, PasportyHodnoty.ValueLong, PasportyHodnoty.ValueDouble, PasportyHodnoty.ValueString, "
    "PasportyHodnoty.ValueCurrency, PasportyHodnoty.ValueDate, PasportyHodnoty.ValueMemo, "
    "PasportyPolozky.TypPasportu, PasportyPolozky.Nazev, PasportyPolozky.Rozmer, PasportyPolozky.Show, "
    "PasportyPolozky.ID AS SourceID FROM PasportyHodnoty INNER JOIN PasportyPolozky ON PasportyHodnoty.ValueName = "
    "PasportyPolozky.[Key] ORDER BY PasportyPolozky.Poradi, PasportyHodnoty.ID;";

constexpr TemplateQuery kQueries[] = {
    {"sqlNajemnici", sqlNajemnici},
    {HistoricQueries::sqlNajemnici2Name, HistoricQueries::sqlNajemnici2},
    {"sqlPasportPolozky", sqlPasportPolozky},
};

} // namespace

bool CreateTemplateQueries(cDAODBServices& db, jet::Error* error)
{
    for (const TemplateQuery& query : kQueries) {
        const QString name = QString::fromUtf8(query.name);
        jet::QueryDefs* queries = db.QueryDefs();
        if (queries && queries->contains(name))
            continue;
        if (!db.CreateQueryDef(name, QString::fromUtf8(query.sql))) {
            if (error)
                *error = db.CallError();
            return false;
        }
    }
    return true;
}

} // namespace kvrdata
