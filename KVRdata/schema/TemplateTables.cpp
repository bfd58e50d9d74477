/*
 * Adds the template tables a data file lacks by running a fixed list of statements, each table's
 * own before its indexes, and stops at the first failure.
 */
#include "KVRdata/schema/TemplateTables.h"

#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/TableDefs.h"

#include <QStringList>

namespace kvrdata {

namespace {

struct TemplateTable {
    const char* name;
    QStringList statements;   // the table first, then its indexes
};

QList<TemplateTable> Tables()
{
    return {
        {"Ukoly",
         {QStringLiteral("CREATE TABLE Ukoly (ID COUNTER NOT NULL, RowGUID TEXT(32), Zadano DATETIME, Termin DATETIME, "
                         "Splneno BIT, SplnenoDne DATETIME, Popis TEXT(255), Poznamka MEMO, UrcenoPro LONG, "
                         "Vlastnik LONG, Deleted BIT);"),
          QStringLiteral("CREATE INDEX PrimaryKey ON Ukoly (ID) WITH PRIMARY;"),
          QStringLiteral("CREATE UNIQUE INDEX RowGUID ON Ukoly (RowGUID);"),
          QStringLiteral("CREATE INDEX Termin ON Ukoly (Termin);")}},
    };
}

} // namespace

bool CreateTemplateTables(cDAODBServices& db, jet::Error* error)
{
    for (const TemplateTable& table : Tables()) {
        jet::TableDefs* tables = db.TableDefs();
        // Presence is judged by name alone: a table already there is left as it is, its columns
        // and indexes unchecked, so a repeated call changes nothing.
        if (tables && tables->contains(QString::fromUtf8(table.name)))
            continue;
        for (const QString& statement : table.statements) {
            if (!db.Execute(statement)) {
                // Read straight after the failed statement, while the number and description still
                // belong to it.
                if (error)
                    *error = jet::Error{db.LastError(), db.ErrorDescription()};
                return false;
            }
        }
    }
    return true;
}

} // namespace kvrdata
