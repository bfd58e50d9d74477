#pragma once
// The Zelor rows of a batch of exported prescriptions, kept in memory and written table by table,
// many rows to a statement, when the batch is complete; the credit lines and invoices are copied
// from the rows they come from. The receivables, account lines and ledger lines get their keys
// here, the ones the table's counter would give them in the order the rows come, so that the
// lines can name their receivable and the ledger keeps each receivable's credit lines followed by
// its debit line.
#include <QList>
#include <QString>
#include <QVariantList>

namespace jet {
class Database;
}

class cPredpisyExportDavka {
public:
    // With Zauctovat the receivables are marked as posted on the date of supply.
    cPredpisyExportDavka(jet::Database& Zelor, bool Zauctovat);

    // The values of the receivable's columns (ReceivableColumns); returns its ID.
    qint32 Pohledavka(const QVariantList& Values);
    // An account line (LineColumns); returns its ID.
    qint32 Ucet(const QVariantList& Values);
    // The credit ledger line of an account line.
    void Dal(qint32 Ucet);
    // A debit ledger line (DebitColumns).
    void Md(const QVariantList& Values);
    // The change-log row of a receivable.
    void Zmena(qint32 Pohledavka, const QVariant& Datum, qint32 User);
    // The invoice of a receivable, copied from it and its series.
    void Faktura(qint32 Pohledavka, const QString& RowGUID);

    qint32 Count() const { return qint32(m_Pohledavky.size()); }
    // Writes the rows; Obdobi goes into each invoice. Raises the engine's error when Zelor
    // rejects a row: the caller rolls the batch back.
    void Zapis(const QString& Obdobi);

    static QStringList ReceivableColumns(bool Zauctovat);
    static QStringList LineColumns();
    static QStringList DebitColumns();

private:
    // The key the table's counter gives the next row.
    qint32 NextKey(const QString& Table) const;
    void Write(const QString& Table, const QStringList& Columns, const QList<QVariantList>& Rows);
    void Copy(const QString& Sql, const QVariantList& Leading, const QList<QVariantList>& Keys);

    jet::Database& m_Zelor;
    bool m_Zauctovat;
    qint32 m_NextPohledavka;
    qint32 m_NextUcet;
    qint32 m_NextRadek;
    QList<QVariantList> m_Pohledavky;
    QList<QVariantList> m_Ucty;
    QList<QVariantList> m_Dal;
    QList<QVariantList> m_Md;
    QList<QVariantList> m_Zmeny;
    QList<QVariantList> m_Faktury;
};
