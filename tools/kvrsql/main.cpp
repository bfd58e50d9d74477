// kvrsql: a command-line shell over the Jet engine.
//   kvrsql --create FILE            makes an empty data file
//   kvrsql FILE -e "STATEMENT" ...  runs the statements in order
//   kvrsql FILE < script            runs the statements of standard input (';' at line ends)
#include "KvrSqlShell.h"

#include <QCoreApplication>
#include <QFile>

namespace {

int usage(QTextStream& err)
{
    err << "usage: kvrsql --create FILE | kvrsql FILE [-e STATEMENT]..." << Qt::endl;
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args.first() == u"--create") {
        jet::Error error;
        if (!jet::Database::create(args.at(1), &error)) {
            err << error.number << ' ' << error.description << Qt::endl;
            return 1;
        }
        return 0;
    }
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
