#pragma once
// Small files the data-access tests write for themselves: a data file with numbered rows,
// DBF tables byte by byte, and the lines of KVRdata.Log.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace accesstest {

// A new data file in the test's program folder with table Pokus (ID LONG, Nazev TEXT(50))
// holding the given ids, each named "R<id>". Returns its path.
QString dataFileWithIds(const QString& name, const QList<int>& ids);
// The entries of KVRdata.Log in the program folder, without their date and TAB.
QStringList logMessages();
// What the clerk was shown of a logged error line "<source>: <number> - <description>": the
// description first, then "(<source>, chyba <number>)".
QString shownOf(const QString& loggedLine);
// The raw text of KVRdata.Log.
QByteArray logBytes();

struct DbfColumn {
    QByteArray name;
    char type;
    int length;
    int decimals = 0;
};

// One row: the values as the file holds them (texts already in the file's code page).
struct DbfRow {
    QList<QByteArray> values;
    bool deleted = false;
};

// Writes a dBase III table (version 3, language driver byte as given).
void writeDbf(const QString& path, const QList<DbfColumn>& columns, const QList<DbfRow>& rows,
              quint8 languageDriver = 0);

} // namespace accesstest
