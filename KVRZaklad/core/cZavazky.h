#pragma once
// What a record carries that keeps it from deletion: for each table that names it, how many of
// its rows do, as the refusals list them.
#include <QStringList>

#include <functional>
#include <optional>
#include <span>

class cDAODBServices;

class cZavazky {
public:
    struct Zavazek {
        const char* Sql;     // counts "AS Pocet" the rows that name the record given as ?
        const char* Popis;   // what the rows are, as the refusal lists them
    };

    // "Popis: count" of each table whose rows name the record ID, "Popis (počet nelze zjistit)"
    // of each whose count cannot be read; empty when none does.
    static QStringList Vycet(cDAODBServices& DAODB, std::span<const Zavazek> Zavazky, int ID);
    // The same with each count read by Pocet (null when it cannot be read): inside a deleting
    // transaction, say.
    static QStringList Vycet(const std::function<std::optional<double>(const QString& Sql, int ID)>& Pocet,
                             std::span<const Zavazek> Zavazky, int ID);
};
