/*
 * Produces the accounting files from constants: two lists that table builders draw on, the ini
 * variants, a damaged file and the complete folder. WriteAll drives the rest: it asks SetOfFiles
 * for pairs of a file name and a callable, then runs them in list order until one fails. Database
 * writers and ini writers have different signatures, so lambdas bring them to one shape that takes
 * a path and a message pointer. Only the database route fills in a message; the ini route reports
 * just true or false.
 */
#include "tools/kvrfixtures/lib/AccountingFixtures.h"

#include "tools/kvrfixtures/lib/FixtureDatabase.h"
#include "platform/core/ini/IniFile.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <functional>

namespace kvrfixtures {

// Rows stand in ascending account number, and ChartTable inserts them in this order, so the
// position decides the autonumber. Only 311000 and 321000 carry the blocking flag, which leaves
// both blocked and open accounts to meet.
QList<Account> ChartOfAccounts()
{
    return {
        {QStringLiteral("211000"), QStringLiteral("Pokladna"), false},
        {QStringLiteral("221000"), QStringLiteral("Bankovní účty"), false},
        {QStringLiteral("221100"), QStringLiteral("Bankovní účet - fond oprav"), false},
        {QStringLiteral("311000"), QStringLiteral("Odběratelé"), true},
        {QStringLiteral("314000"), QStringLiteral("Poskytnuté provozní zálohy"), false},
        {QStringLiteral("321000"), QStringLiteral("Dodavatelé"), true},
        {QStringLiteral("324000"), QStringLiteral("Přijaté provozní zálohy"), false},
        {QStringLiteral("325000"), QStringLiteral("Ostatní závazky"), false},
        {QStringLiteral("355000"), QStringLiteral("Pohledávky za nájemníky - služby"), false},
        {QStringLiteral("395000"), QStringLiteral("Vnitřní zúčtování"), false},
        {QStringLiteral("511000"), QStringLiteral("Opravy a udržování"), false},
        {QStringLiteral("518000"), QStringLiteral("Ostatní služby"), false},
        {QStringLiteral("602000"), QStringLiteral("Tržby z prodeje služeb"), false},
        {QStringLiteral("602100"), QStringLiteral("Tržby z nájemného"), false},
        {QStringLiteral("644000"), QStringLiteral("Smluvní pokuty a úroky z prodlení"), false},
        {QStringLiteral("648000"), QStringLiteral("Ostatní provozní výnosy"), false},
    };
}

// The third user has a null QString as password, against a filled one for the other two, so the
// list also covers a user without a password.
QList<ZelorUserRow> ZelorUsers()
{
    return {
        {1, QStringLiteral("Nováková Jana"), QStringLiteral("novakova"), QStringLiteral("Jaro2026")},
        {2, QStringLiteral("Dvořák Petr"), QStringLiteral("dvorak"), QStringLiteral("Tajné.heslo")},
        {3, QStringLiteral("Účetní bez hesla"), QStringLiteral("ucetni"), QString()},
    };
}

// Data is written first and for every kind; only then does the kind decide about Access. Access97
// adds no Access key but does not remove one either, so that kind needs a file that doesn't hold
// the key yet.
bool WritePohodaIni(const QString& fileName, PohodaIni kind, const QString& dataFile)
{
    ini::IniFile ini(fileName);
    const QString section = QStringLiteral("Pohoda");
    if (!ini.setString(section, QStringLiteral("Data"), dataFile))
        return false;
    switch (kind) {
    case PohodaIni::Access97:
        return true;
    case PohodaIni::Access2000:
        return ini.setString(section, QStringLiteral("Access"), QStringLiteral("NET"));
    case PohodaIni::LowerCaseNet:
        return ini.setString(section, QStringLiteral("Access"), QStringLiteral("net"));
    case PohodaIni::Unknown:
        return ini.setString(section, QStringLiteral("Access"), QStringLiteral("SQL"));
    case PohodaIni::OtherSection:
        return ini.setString(QStringLiteral("Zelor"), QStringLiteral("Access"), QStringLiteral("NET"));
    }
    // Reached only by a value outside the enumeration, since each listed kind returns from its
    // case.
    return false;
}

bool WriteDamagedFile(const QString& fileName)
{
    QFile file(fileName);
    // The length is passed because the text holds a zero byte after its first 15 characters;
    // without it QFile would stop there. 15 + 1 + 32 gives the 48 bytes that must all be written.
    // WriteOnly truncates an existing file.
    return file.open(QIODevice::WriteOnly)
        && file.write("Standard Jet DB\0 this is not a database any more", 48) == 48;
}

namespace {

struct NamedFile {
    QString name;
    std::function<bool(const QString&, QString*)> write;
};

// The pointer type has two parameters, which picks the matching overload of WriteZelorDatabase,
// the one without a shape. Default arguments don't belong to a function pointer, so the error is
// passed explicitly.
bool Database(bool (*writer)(const QString&, jet::Error*), const QString& path, QString* error)
{
    jet::Error jetError;
    if (writer(path, &jetError))
        return true;
    *error = jetError.description;
    return false;
}

QList<NamedFile> SetOfFiles(const QString& folder)
{
    const QString pohoda = QDir(folder).filePath(QStringLiteral("Pohoda.mdb"));
    // Both lambdas capture by value, because the callables outlive this function's locals. Every
    // ini variant names the same Pohoda.mdb, and a relative folder gives a relative path in Data.
    const auto ini = [pohoda](PohodaIni kind) {
        return [pohoda, kind](const QString& path, QString*) { return WritePohodaIni(path, kind, pohoda); };
    };
    const auto database = [](bool (*writer)(const QString&, jet::Error*)) {
        return [writer](const QString& path, QString* error) { return Database(writer, path, error); };
    };
    // Taken when the list is built: in 2026 the second database is Pohoda2026.mdb.
    const QString year = QString::number(QDate::currentDate().year());
    return {
        {QStringLiteral("Pohoda.mdb"), database(&WritePohodaDatabase)},
        {QStringLiteral("Pohoda") + year + QStringLiteral(".mdb"), database(&WritePohodaDatabase)},
        {QStringLiteral("pohoda.ini"), ini(PohodaIni::Access2000)},
        {QStringLiteral("pohoda-97.ini"), ini(PohodaIni::Access97)},
        {QStringLiteral("pohoda-net-lower.ini"), ini(PohodaIni::LowerCaseNet)},
        {QStringLiteral("pohoda-unknown.ini"), ini(PohodaIni::Unknown)},
        {QStringLiteral("pohoda-other-section.ini"), ini(PohodaIni::OtherSection)},
        {QStringLiteral("Zelor.mdb"), database(&WriteZelorDatabase)},
        {QStringLiteral("zelordta.mdb"), database(&WriteZelorSystemDatabase)},
    };
}

} // namespace

QStringList WriteAll(const QString& folder, QString* error)
{
    // Doubles as the failure flag: it stays empty as long as everything succeeds.
    QString message;
    QStringList written;
    if (!QDir().mkpath(folder)) {
        message = QStringLiteral("cannot make the folder");
    } else {
        // Stops at the first failure. Files finished before it stay on disk although the caller
        // gets an empty list, and a second run into the same folder fails at Pohoda.mdb, which
        // then exists.
        for (const NamedFile& file : SetOfFiles(folder)) {
            const QString path = QDir(folder).filePath(file.name);
            if (!file.write(path, &message)) {
                // Ini writers leave the message empty, hence the substitute text.
                message = path + QStringLiteral(": ") + (message.isEmpty() ? QStringLiteral("not written") : message);
                break;
            }
            written << path;
        }
    }
    if (!message.isEmpty()) {
        if (error)
            *error = message;
        return {};
    }
    return written;
}

} // namespace kvrfixtures
