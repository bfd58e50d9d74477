#pragma once
// One DOUBLE table file held open for a whole export run: its live rows read once, new rows
// checked and kept as they are made and appended in batches in the code page DOUBLE keeps its
// texts in, and a batch that could not be finished flagged deleted again.
// Errors: Otevri, the readers, Priprav, PripravHodnoty and Zapis raise the file's error;
// OdstranPosledni ignores errors.
#include "platform/core/dbf/DbfTable.h"

#include <QHash>
#include <QVariantMap>
#include <functional>
#include <optional>

class DoubleTabulka {
public:
    // `CodePage` is DOUBLE's code page (1 Kamenický, 2 Latin 2, 3 Windows).
    void Otevri(const QString& Name, const QString& Path, int CodePage);
    void Zavri();
    const QString& Jmeno() const { return m_Name; }

    // The texts of the columns (without their filling blanks) of every live row, in file order;
    // read from the file a block at a time, as DOUBLE's tables grow to hundreds of thousands of rows.
    QList<QStringList> Texty(const QStringList& Columns);
    // The highest text of the column among the live rows (as Texty gives it); none without rows.
    std::optional<QString> Nejvyssi(const QString& Column);
    // The number of live rows, counted in the file.
    int ZivychRadku();

    // Positions of the named columns (names without regard to case; -1 for one it lacks).
    QList<int> Sloupce(const QStringList& Names) const;
    QVariantList PrazdnyRadek() const { return QVariantList(m_Table.fields().size()); }
    // A row of the named values, the others empty.
    QVariantList Radek(const QVariantMap& Values) const;

    // Checks the row and keeps it for the next Zapis.
    void Priprav(const QVariantList& Row);
    // The row whose values stand for the whole run but in the columns `Promenne` (positions,
    // -1 for one the table lacks), which each PripravHodnoty fills anew: the run's rows then
    // encode only those.
    void Sablona(const QVariantList& Row, const QList<int>& Promenne);
    // The row of the template with `Values` in its varying columns, checked and kept.
    void PripravHodnoty(const QVariantList& Values);
    // A text in the bytes the table keeps it in: passed as a value, it is written as it stands.
    QByteArray Bajty(const QString& Text) const;
    // Marks where the rows of the next prescription begin; ZahodOdZnacky drops them again.
    void Oznac() { m_Znacka = m_Pripraveno.size(); }
    void ZahodOdZnacky();
    // Appends the rows kept in one write; returns their number.
    int Zapis();
    // Flags deleted the last `Count` rows of the file (a batch taken back).
    void OdstranPosledni(int Count);

private:
    [[noreturn]] void Selhani(int Number, const QString& Problem) const;
    QList<dbf::DbfField> Pole(const QStringList& Columns) const;
    QString Text(QByteArrayView Row, const dbf::DbfField& Field) const;
    void ProjdiRadky(const std::function<void(QByteArrayView)>& Each);

    QString m_Name;
    dbf::DbfTable m_Table;
    std::optional<codepage::CodePage> m_Stranka;   // texts written
    std::optional<codepage::CodePage> m_Cteni;     // texts read
    QList<QByteArray> m_Pripraveno;
    qsizetype m_Znacka = 0;
    QVariantList m_Sablona;
    QByteArray m_SablonaBajty;   // the template encoded, at the first row
    QList<int> m_Promenne;
    QList<QHash<qint64, QByteArray>> m_Castky;   // by column: amount -> its bytes
};
