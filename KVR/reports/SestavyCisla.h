#pragma once
// The table of the reports: for each the procedure that serves it, the design it opens, the
// administrator items it adds and how the caller's items travel.
#include "KVRVystupy/core/Sestava.h"

#include <QList>
#include <QString>

class SestavyCisla {
public:
    enum class ItemSet { None, A, B, C };
    enum class CallerPart {
        First,        // the caller's items, then the administrator items
        Ignored,      // the administrator items alone
        FilterItem,   // the administrator items, then the caller's "Filter"
        NoParameters, // no items at all
        Filler,       // a report table is filled from a window first
    };
    struct Entry {
        Sestava sestava = Sestava::PredpisyCelkovySoupis;
        QString procedure;    // the launcher's name, for the error source
        QString name;         // the design; for the period lists the narrow one
        QString wideName;     // the wide design chosen by "Sluzby" above `limit`
        int limit = 0;
        ItemSet set = ItemSet::None;
        CallerPart part = CallerPart::First;
    };

    // The entry of a report; nullptr for a value outside the table.
    static const Entry* Find(Sestava sestava);
    static const QList<Entry>& Entries();
};
