#pragma once
// Attached tables of other kinds than an SQLite file (dBase, FoxPro …). A handler that knows a
// connect string makes the outside table reachable under the attached table's name (for
// example as a TEMP table of the handle) and tells its columns.
#include "platform/core/jet/SchemaTypes.h"

#include <memory>

namespace jet {

class Database;

class LinkHandler {
public:
    virtual ~LinkHandler() = default;
    // Whether the handler serves this connect string ("dBase 5.0;…", "FoxPro 2.0;…").
    virtual bool handles(const QString& connect) const = 0;
    // Makes `link` (name, connect, sourceTableName) reachable under link.name on the
    // database's handle and fills link.columns. False with `error` set on failure.
    virtual bool attach(Database& db, TableInfo& link, Error* error) = 0;

    // Handlers are registered once per process; the first that handles a connect serves it.
    static void registerHandler(std::shared_ptr<LinkHandler> handler);
    static LinkHandler* find(const QString& connect);
};

} // namespace jet
