#pragma once
// The statement loop of kvrsql: runs Jet statements on one data file and prints their results.
#include "platform/core/jet/Database.h"

#include <QTextStream>

class KvrSqlShell {
public:
    KvrSqlShell(std::shared_ptr<jet::Database> db, QTextStream& out, QTextStream& err);

    // Runs one statement; false (after printing the error) when it failed.
    bool run(const QString& statement);
    // Splits a script into statements at a ';' that ends a line (or at the end).
    static QStringList split(const QString& script);
    // A value as kvrsql prints it.
    static QString text(const QVariant& value);

private:
    bool fail(const jet::Error& error);

    std::shared_ptr<jet::Database> db_;
    QTextStream& out_;
    QTextStream& err_;
};
