#pragma once
// Loads the construction-type code book Konstrukce.txt (a shipped file, see ShippedFiles.h) into the table
// KonstrukceTypy: nine TAB-ended fields a line (the note's TAB may be left out, nothing follows
// it), a group row where the group key changes and an item row per line; the keys are taken
// without the blanks around them. The file is read in windows-1250, or in what
// it is saved in (UTF-8, IBM 852…). Every line is checked before a row is stored: a file that is
// not the code book (empty, a value the table cannot hold, a line cut short, a key twice) raises
// vb::VbError with the line and field in Czech; a failed store raises the engine's error, and
// the rows stored before stay.
#include <QString>
#include <QStringList>

class cDAODBServices;

class cImportData {
public:
    // The services of the data file to fill; the caller keeps it alive for the import.
    void setDAODataDB(cDAODBServices* value) { m_DAODataDB = value; }
    void NactiKonstrukceTypy();

    // The file's records: lines ended by CR LF, LF or CR. Blank lines at the end, and a DOS
    // end-of-file mark (Ctrl+Z), are no records.
    static QStringList recordsOf(const QString& text);
    // The field from Start up to the TAB at TabPos (1-based, 0 when none), then moves on.
    static QString NextTabField(const QString& Line, qint32& Start, qint32& TabPos);

private:
    cDAODBServices* m_DAODataDB = nullptr;
};
