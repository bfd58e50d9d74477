#pragma once
// The report file Sestavy.mdb: its six report tables, made from this code when the file or a
// table is missing. The agenda's tables are attached to it by the report service.
#include <QString>
#include <QStringList>

class SestavySchema {
public:
    // Creates the file or its missing report tables; false when it cannot.
    static bool Ensure(const QString& path);
    static QStringList ReportTables();
    // The 34 tables of the data file the reports read, in the order they are attached.
    static QStringList AttachedTables();
};
