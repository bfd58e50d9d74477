#pragma once
// Creates a new, empty data file with the base schema (see BaseSchemaTables.h).
#include "platform/core/jet/JetTypes.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <span>

namespace jet {
class Database;
class Field;
}
namespace baseschema {
struct Table;
}

class cDatabaseCreate {
public:
    cDatabaseCreate();
    ~cDatabaseCreate();
    cDatabaseCreate(const cDatabaseCreate&) = delete;
    cDatabaseCreate& operator=(const cDatabaseCreate&) = delete;

    // Builds the 52 tables, their indexes, relations and the seed row in a new file at
    // targetPath; a file already there is deleted first. On failure returns false with the
    // engine's or the file system's number and text in *error; the tables made so far stay.
    bool Create(const QString& targetPath, jet::Error* error = nullptr);
    // Builds one table of the base schema with its indexes in an open data file that lacks it
    // (a file made before the table joined the schema). False with the engine's error.
    bool AddTable(const std::shared_ptr<jet::Database>& database, const baseschema::Table& table,
                  jet::Error* error = nullptr);

private:
    bool BuildTables();
    bool BuildTable(const baseschema::Table& table, std::span<const baseschema::Table* const> createdBefore);
    bool SetColumnSettings(const baseschema::Table& table);
    bool CreateTable(const QString& Table, std::span<const char* const> Columns);
    bool SetFieldAttributes(const QString& Table, const QString& Field,
                            std::optional<bool> AllowZeroLength, const QVariant& DefaultValue,
                            std::optional<bool> Required);
    bool AddFieldProperty(const QString& Table, const QString& Field, const QString& PropertyName,
                          int PropertyType, const QString& Value);
    bool AddRelation(const QString& Table, const QString& ForeignTable, const QString& Field,
                     const QString& ForeignField, int Attributes);
    bool Execute(const QString& sql);
    bool DeleteTarget(const QString& targetPath);
    std::shared_ptr<jet::Field> FindField(const QString& Table, const QString& Field);
    bool EngineFailed();
    void CloseDatabase();

    std::shared_ptr<jet::Database> m_Database;
    jet::Error m_Error;
};
