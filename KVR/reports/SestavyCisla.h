#pragma once
// The table of report numbers: for each number the procedure that serves it, the report it
// opens, the administrator items it adds and how the caller's part travels.
#include <QString>

class SestavyCisla {
public:
    enum class ItemSet { None, A, B, C };
    enum class CallerPart {
        First,        // the caller's items, then the administrator items
        Ignored,      // the administrator items alone
        FilterItem,   // the administrator items, then "Filter" = the whole caller's text
        NoParameters, // the report reads what the previous report left
        Filler,       // a report table is filled from a window first
    };
    struct Entry {
        int number = 0;
        QString procedure;    // the launcher's name, for the error source
        QString name;         // the report; for 28, 43 the narrow design
        QString wideName;     // the wide design chosen by "Sluzby" above `limit`
        int limit = 0;
        ItemSet set = ItemSet::None;
        CallerPart part = CallerPart::First;
    };

    // The entry of a number; nullptr for 2 and numbers outside 1..62.
    static const Entry* Find(int number);
};
