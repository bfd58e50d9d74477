// kvrsql: a command-line shell over the Jet engine.
//   kvrsql --create FILE            makes an empty database file
//   kvrsql --new-datafile FILE      makes a new data file with the full schema
//   kvrsql --upgraded-datafile FILE a data file made at revision 0 and upgraded as an opening does
//   kvrsql --new-systemdb FILE      makes a new system database (user 1 without a password)
//   kvrsql FILE -e "STATEMENT" ...  runs the statements in order
//   kvrsql FILE < script            runs the statements of standard input (';' at line ends)
//   kvrsql --dao FILE ...            the same through KVRdata's DAO service object
#include "tools/kvrsql/KvrSqlShell.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/schema/CreateDataFile.h"
#include "KVRdata/schema/SystemDatabase.h"

#include <QCoreApplication>
#include <QFile>

namespace {

int usage(QTextStream& err)
{
    err << "usage: kvrsql --create FILE | kvrsql --new-datafile FILE | kvrsql --upgraded-datafile FILE | "
           "kvrsql --new-systemdb FILE | "
           "kvrsql [--dao] FILE [-e STATEMENT]..."
        << Qt::endl;
    return 2;
}

// A SELECT prints its rows; anything else is executed. Failures are logged by the service.
bool runDao(cDAODBServices& dao, const QString& statement, QTextStream& out)
{
    if (!statement.trimmed().startsWith(u"SELECT", Qt::CaseInsensitive))
        return dao.Execute(statement);
    const auto rs = dao.OpenRecordset(statement, int(jet::RecordsetTypeEnum::Snapshot));
    for (; rs && !rs->isEOF(); rs->MoveNext()) {
        QStringList line;
        for (int i = 0; i < rs->fieldCount(); ++i)
            line << KvrSqlShell::text(rs->value(i));
        out << line.join(u'\t') << Qt::endl;
    }
    return rs != nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && (args.first() == u"--create" || args.first() == u"--new-datafile"
                             || args.first() == u"--upgraded-datafile" || args.first() == u"--new-systemdb")) {
        jet::Error error;
        bool made = false;
        if (args.first() == u"--create")
            made = jet::Database::create(args.at(1), &error) != nullptr;
        else if (args.first() == u"--new-datafile")
            made = kvrdata::CreateDataFile(args.at(1), &error);
        else if (args.first() == u"--upgraded-datafile")
            made = kvrdata::CreateUpgradedDataFile(args.at(1), 0, &error);
        else
            made = kvrdata::CreateSystemDatabase(args.at(1), &error);
        if (!made) {
            err << error.number << ' ' << error.description << Qt::endl;
            return 1;
        }
        return 0;
    }
    const bool viaDao = !args.isEmpty() && args.first() == u"--dao";
    if (viaDao)
        args.removeFirst();
    if (args.isEmpty() || args.first().startsWith(u'-'))
        return usage(err);
    const QString file = args.takeFirst();
    QStringList statements;
    while (!args.isEmpty()) {
        if (args.takeFirst() != u"-e" || args.isEmpty())
            return usage(err);
        statements << args.takeFirst();
    }
    if (statements.isEmpty()) {
        QFile input;
        if (!input.open(stdin, QIODevice::ReadOnly))
            return usage(err);
        statements = KvrSqlShell::split(QString::fromUtf8(input.readAll()));
    }
    if (viaDao) {
        cDAODBServices dao;
        dao.Init(file);
        for (const QString& statement : statements)
            if (!runDao(dao, statement, out))
                return 1;
        return 0;
    }
    jet::Error error;
    auto db = jet::Database::open(file, &error);
    if (!db) {
        err << error.number << ' ' << error.description << Qt::endl;
        return 1;
    }
    KvrSqlShell shell(db, out, err);
    for (const QString& statement : statements)
        if (!shell.run(statement))
            return 1;
    return 0;
}
