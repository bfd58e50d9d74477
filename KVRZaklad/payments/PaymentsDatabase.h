#pragma once
// The engine behind a connection, for the bulk statements of payments and reminders that bind
// their values.
#include <memory>

class cConnection;
namespace jet {
class Database;
}

class PaymentsDatabase {
public:
    // Raises the connection's error when it has no open database.
    static jet::Database& Of(const std::shared_ptr<cConnection>& connection);
};
