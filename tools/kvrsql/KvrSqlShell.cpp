/*
 * Runs SQL text on an open Jet database and writes tab-separated rows, or an error line, to the
 * caller's streams. A script is cut up by split, then run takes one statement at a time, formats
 * its cells with text and reports failures through fail. The streams are held by reference and
 * must outlive the shell.
 */
#include "tools/kvrsql/KvrSqlShell.h"

#include "platform/core/currency/Currency.h"
#include "platform/core/jet/DdlParser.h"

#include <QDateTime>

KvrSqlShell::KvrSqlShell(std::shared_ptr<jet::Database> db, QTextStream& out, QTextStream& err)
    : db_(std::move(db)), out_(out), err_(err)
{
}

bool KvrSqlShell::fail(const jet::Error& error)
{
    err_ << error.number << ' ' << error.description << Qt::endl;
    return false;
}

QString KvrSqlShell::text(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::UnknownType: return QStringLiteral("NULL");
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    // Seven digits suit a single: 0.1 prints as 0.1, where 15 digits would give 0.100000001490116.
    case QMetaType::Float: return QString::number(double(value.toFloat()), 'g', 7);
    case QMetaType::Double: return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::QDate: return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        return dt.toString(dt.time() == QTime(0, 0) ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    case QMetaType::QByteArray: return QString::fromLatin1(value.toByteArray().toHex());
    default: break;
    }
    if (value.userType() == qMetaTypeId<vb::Currency>())
        return value.value<vb::Currency>().toString();
    return value.toString();
}

bool KvrSqlShell::run(const QString& statement)
{
    // DDL goes to execute and prints nothing when it succeeds.
    if (jet::DdlParser::isDdl(statement))
        return db_->execute(statement) || fail(db_->lastError());
    auto rows = db_->query(statement);
    if (!rows)
        return fail(db_->lastError());
    const int columns = rows->columnCount();
    if (columns > 0)
        out_ << rows->columnNames().join(u'\t') << '\n';
    while (rows->next()) {
        QStringList line;
        for (int i = 0; i < columns; ++i)
            line << text(rows->value(i));
        out_ << line.join(u'\t') << '\n';
    }
    // The loop also ends when a read fails, so the error is checked afterwards; rows printed
    // before it stay in the output.
    if (rows->error())
        return fail(rows->error());
    if (columns == 0)
        out_ << db_->changes() << " rows affected\n";
    out_.flush();
    return true;
}

QStringList KvrSqlShell::split(const QString& script)
{
    QStringList statements;
    QString current;
    for (const QString& line : script.split(u'\n')) {
        const QString trimmed = line.trimmed();
        current += line + u'\n';
        // Only a ';' at the end of a line separates: "a; b;" on one line stays a single statement,
        // "a; b".
        if (trimmed.endsWith(u';')) {
            statements << current.trimmed().chopped(1);
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    statements.removeIf([](const QString& s) { return s.trimmed().isEmpty(); });
    return statements;
}
