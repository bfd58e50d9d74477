#pragma once
// The engine behind a connection, for bulk statements that bind their values (many-row writes of
// payments, reminders, prescriptions and the accounting exports).
#include <memory>

class cConnection;
namespace jet {
class Database;
}

class BulkDatabase {
public:
    // Raises the connection's error when it has no open database.
    static jet::Database& Of(const std::shared_ptr<cConnection>& connection);
    static jet::Database& Of(cConnection& connection);
};
