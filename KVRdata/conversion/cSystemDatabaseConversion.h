#pragma once
// Takes over the system database of the Windows version (KVR.MDB, read through a TableSource)
// into a new system database of this program: its tables from this program's schema code, then
// the users with their rights and settings, the register of data files and the code books. A
// plain stored password becomes the salted hash that the caller's encoder gives; no password
// is logged or shown. The new file appears only when complete and never replaces a file; the
// source is only read.
#include "platform/core/jet/JetTypes.h"

#include <QString>
#include <functional>

namespace jet {
class TableSource;
}

class cSystemDatabaseConversion {
public:
    // The stored form of a password and whether a stored value is a plain password.
    using Encode = std::function<QString(const QString&)>;
    using IsPlain = std::function<bool(const QString&)>;

    cSystemDatabaseConversion(Encode encode, IsPlain isPlain);

    // False with the reason in *error (the clerk's words) when the source is no system database
    // of this system or cannot be read, or the new file cannot be made.
    bool Convert(jet::TableSource& source, const QString& target, jet::Error* error);
    // Users and register entries taken over by the last run.
    int Users() const { return m_Users; }
    int DataFiles() const { return m_DataFiles; }

private:
    bool build(jet::TableSource& source, const QString& file, jet::Error* error);
    bool hashPasswords(class cDAODBServices& db);

    Encode m_Encode;
    IsPlain m_IsPlain;
    int m_Users = 0;
    int m_DataFiles = 0;
};
