#pragma once
// One DOUBLE table file held open for a whole export run: its live rows read once, new rows
// appended in place with their texts in the code page DOUBLE keeps them in, and the rows of a
// document that could not be finished flagged deleted again.
// Errors: Otevri and Pridej raise the file's error; Odstran ignores errors.
#include "platform/core/dbf/DbfTable.h"

#include <QVariantMap>

class DoubleTabulka {
public:
    // `CodePage` is DOUBLE's code page (1 Kamenický, 2 Latin 2, 3 Windows).
    void Otevri(const QString& Name, const QString& Path, int CodePage);
    void Zavri();

    // The texts of the columns (without their filling blanks) of every live row, in file order;
    // read from the file at once, as DOUBLE's tables grow to hundreds of thousands of rows.
    QList<QStringList> Texty(const QStringList& Columns);
    // Appends a row of the named values (names without regard to case, the others empty) and
    // returns its row number.
    int Pridej(const QVariantMap& Values);
    void Odstran(int Row);

private:
    QString m_Name;
    dbf::DbfTable m_Table;
    std::optional<codepage::CodePage> m_CodePage;
};
