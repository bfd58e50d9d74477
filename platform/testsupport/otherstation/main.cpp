// Another workstation in a process of its own: takes the write lock of a data file, writes under
// it, says "held" and keeps the file until a line comes on its input (or the input closes), then
// commits ("rollback": rolls back; "after N": commits N ms later). The tests meet its lock as a
// clerk meets a colleague's long write.
//   kvr-otherstation FILE immediate|exclusive [NATIVE-STATEMENT...]
#include "platform/core/jet/sql/JetFunctions.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <sqlite3.h>
#include <string>
#include <thread>

namespace {

bool run(sqlite3* db, const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "%s\n", message ? message : sqlite3_errmsg(db));
    sqlite3_free(message);
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return 1;
    sqlite3_busy_timeout(db, 10000);
    jet::sql::registerJetFunctions(db);   // the collation of the text columns
    const std::string mode = argv[2];
    bool ok = run(db, mode == "exclusive" ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE");
    for (int i = 3; ok && i < argc; ++i)
        ok = run(db, argv[i]);
    if (!ok) {
        sqlite3_close_v2(db);
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    if (line.rfind("after ", 0) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(line.substr(6))));
    ok = run(db, line == "rollback" ? "ROLLBACK" : "COMMIT");
    sqlite3_close_v2(db);
    return ok ? 0 : 1;
}
