#pragma once
// The orphan check of an agenda: every column that names a unit, person, prescription, payment,
// meter, protocol, room, device, settlement, closing, reminder, kind of service or bank account, and the rows whose named row
// is gone. A deletion must leave the list as empty as it found it.
#include <QStringList>

namespace jet {
class Database;
}

namespace samplegen {

// "Table.Column: n" for each column with n rows naming a row that is not there (0 and Null
// name nothing); a column that cannot be read appears with "?".
QStringList Sirotci(jet::Database& db);
// "Table.Column: codes" for each column naming SIPO codes that are not among Kody (the system
// database's codes); "" names nothing.
QStringList SirotciSIPO(jet::Database& db, const QStringList& Kody);

} // namespace samplegen
