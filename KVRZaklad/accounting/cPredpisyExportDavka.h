#pragma once
// The Zelor rows of a batch of exported prescriptions, kept in memory and written table by table,
// many rows to a statement, when the batch is complete: what every row of a run shares is bound
// once a statement, the credit lines are made of the rows they come from and the invoices copied
// from the stored receivables.
// The receivables, account lines, ledger lines and change-log rows get their keys here, the ones the table's
// counter would give them in the order the rows come, so that the lines can name their
// receivable and the ledger keeps each receivable's credit lines followed by its debit line.
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace jet {
class Database;
}

class cPredpisyExportDavka {
public:
    // What the rows of one run share.
    struct Run {
        qint32 DokladovaRada = 0;
        QDate Vystaveno;
        QDate Plneni;
        QVariant Stredisko;
        QVariant Zakazka;
        qint32 Uzivatel = 0;
        QVariant UcetRady;   // the series' account, of the debit lines
        QString Obdobi;
        // The receivables are marked as posted on the date of supply.
        bool Zauctovat = false;
    };

    cPredpisyExportDavka(jet::Database& Zelor, const Run& Beh);

    // A receivable; returns its ID.
    qint32 Pohledavka(qint32 PoradoveCislo, const QString& VS, const QVariant& Splatno, qint32 Firma,
                      const QVariant& Celkem, const QVariant& KodKVR);
    // An account line of the receivable, the n-th; returns its ID.
    qint32 Ucet(qint32 Pohledavka, const QVariant& Ucet, const QVariant& Castka, const QVariant& Popis,
                const QVariant& Osvobozeni, const QVariant& KodKVR, qint32 n);
    // The credit ledger line of an account line.
    void Dal(qint32 Ucet);
    // The debit ledger line of a receivable.
    void Md(qint32 Pohledavka, const QString& CisloDokladu, const QVariant& Castka, qint32 Firma, const QString& VS,
            const QVariant& KodKVR);
    // The change-log row of a receivable.
    void Zmena(qint32 Pohledavka, const QVariant& Datum);
    // The invoice of a receivable, copied from it and its series.
    void Faktura(qint32 Pohledavka, const QString& RowGUID);

    // Writes the rows, once: their values go over to the statements. Raises the engine's error
    // when Zelor rejects a row: the caller rolls the batch back.
    void Zapis();

private:
    struct Rows {
        QStringList Columns;
        QList<QVariantList> Values;
    };

    // The key the table's counter gives the next row.
    qint32 NextKey(const QString& Table) const;
    // INSERT INTO Table: the rows' own columns (their values taken), then the columns of Fixed,
    // bound once a statement.
    void Insert(const QString& Table, Rows& Own, const Rows& Fixed);
    void Copy(const QString& Sql, const QVariantList& Leading, const QList<QVariantList>& Keys);

    jet::Database& m_Zelor;
    Run m_Beh;
    qint32 m_NextPohledavka;
    qint32 m_NextUcet;
    qint32 m_NextRadek;
    qint32 m_NextZmena;
    qint32 m_FirstPohledavka;
    qint32 m_FirstUcet;
    Rows m_Pohledavky;
    Rows m_Ucty;
    Rows m_Dal;
    Rows m_Md;
    Rows m_Zmeny;
    QList<QVariantList> m_Faktury;
};
