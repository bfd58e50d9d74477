#pragma once
// One column of a DBF table as its header describes it.
#include <QString>

namespace dbf {

struct DbfField {
    QString name;       // up to 10 ASCII characters, as stored (upper case by custom)
    char type = 'C';    // C N F D L M I Y B T G P …
    int length = 0;     // bytes in the record
    int decimals = 0;
    int offset = 0;     // of the value in the record; the deletion flag is byte 0

    bool isMemo() const;
};

} // namespace dbf
