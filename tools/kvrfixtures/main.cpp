// kvrfixtures FOLDER: writes the stand-ins of the accounting peers' files into the folder
// (Pohoda data file and pohoda.ini variants, Zelor accounting and system databases).
#include "tools/kvrfixtures/lib/AccountingFixtures.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        err << "usage: kvrfixtures FOLDER\n";
        return 2;
    }
    QString error;
    const QStringList written = kvrfixtures::WriteAll(args.first(), &error);
    if (written.isEmpty()) {
        err << "kvrfixtures: " << error << "\n";
        return 1;
    }
    for (const QString& file : written)
        out << file << "\n";
    return 0;
}
