#pragma once
// Texts repeat down the columns of a large result (names, periods, addresses, accounts): while
// one result is read, equal texts of a column share one string instead of a copy each. A column
// whose texts are mostly different stops sharing, so keys and notes cost only the first rows.
#include <QByteArray>
#include <QString>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3_value;

namespace jet {

class SharedTexts {
public:
    explicit SharedTexts(int columns);
    // The text of a column's value; a shared copy of an equal text read before when there is one.
    QString text(int column, sqlite3_value* value);

private:
    struct Column {
        std::unordered_map<std::string_view, QString> byBytes;
        std::deque<QByteArray> keys;   // the bytes the views above point into
        int seen = 0;
        bool sharing = true;
    };
    void noteSeen(Column& column);

    std::vector<Column> columns_;
};

} // namespace jet
