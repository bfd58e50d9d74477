#pragma once
// The checks of a table's texts (not longer than the column, not of zero length) skipped while
// its rows go in: SQLite evaluated both for every text of every row. A text is bound only when
// it fits its column, so the length check cannot fail; a row whose text might be refused as of
// zero length goes in with the checks, so that SQLite's own message refuses it. A table with
// checks of other kinds keeps all of them.
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <vector>

struct sqlite3;

namespace jet {

class TextChecks {
public:
    TextChecks(sqlite3* db, const QString& table, const QStringList& columns);
    ~TextChecks();
    TextChecks(const TextChecks&) = delete;
    TextChecks& operator=(const TextChecks&) = delete;

    // Whether the row is sure to pass the checks that are skipped.
    bool surelyPasses(const QVariantList& row) const;
    // Runs `insert` with the checks, then skips them again (unless too many rows needed them).
    bool checked(const std::function<bool()>& insert);

private:
    void skip(bool skipped);

    sqlite3* db_;
    bool skipped_ = false;
    int checkedRows_ = 0;
    std::vector<bool> zeroLengthRefused_;
};

} // namespace jet
