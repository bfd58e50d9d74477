#pragma once
// The system database KVR.MDB shared by every station: users, their settings and rights, the
// register of data files, the SIPO codes and the code books of Czech municipalities.
// `kvrsql --new-systemdb` and the program's install step make it from this code.
#include "platform/core/jet/JetTypes.h"

#include <QString>
#include <QStringList>

namespace kvrdata {

// The right areas of a user, in the order the user administration lists them.
QStringList SystemRightAreas();
// The right's name as the user administration lists it ("Zálohování" for Backup).
QString SystemRightCaption(const QString& area);
// Tables a file must hold to be taken for a system database.
QStringList SystemDatabaseTables();

// Makes a new system database at `path` (which must not exist): every table, and user 1 with
// every right granted and no password. The file appears only when it is complete.
bool CreateSystemDatabase(const QString& path, jet::Error* error = nullptr);
// True when the file opens as a database and holds the tables of SystemDatabaseTables().
bool IsSystemDatabase(const QString& path);

} // namespace kvrdata
