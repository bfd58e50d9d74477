// kvrnewdata FILE: makes a new, empty data file at FILE, replacing a file there.
#include "schema/CreateDataFile.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2 || args[1].startsWith(u'-')) {
        err << "usage: kvrnewdata FILE\n";
        return 2;
    }
    jet::Error error;
    if (!kvrdata::CreateDataFile(args[1], &error)) {
        err << "kvrnewdata: " << args[1] << ": " << error.number << " - " << error.description << "\n";
        return 1;
    }
    return 0;
}
