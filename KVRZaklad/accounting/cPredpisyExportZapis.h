#pragma once
// The writer of a batch's Zelor rows: it takes them part after part (cPredpisyExportDavka) and
// writes them table by table, many rows to a statement; what every row of a run shares is bound
// once a statement. Once the batch is complete the invoices are copied from the stored
// receivables. It may run on a thread of its own, the only one then that uses the Zelor file.
#include "KVRZaklad/accounting/cPredpisyExportDavka.h"
#include "KVRZaklad/core/bulk/BulkStatement.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace jet {
class Database;
}

class cPredpisyExportZapis {
public:
    // What the rows of one run share.
    struct Run {
        qint32 DokladovaRada = 0;
        QDate Vystaveno;
        QDate Plneni;
        QVariant Stredisko;
        QVariant Zakazka;
        qint32 Uzivatel = 0;
        QVariant UcetRady; // the series' account, of the debit lines
        QString Obdobi;
        // The receivables are marked as posted on the date of supply.
        bool Zauctovat = false;
    };

    // A part's rows converted as Zelor's columns store them.
    struct Kus {
        jet::StoredValues Pohledavky;
        jet::StoredValues Ucty;
        jet::StoredValues Dal;
        jet::StoredValues Md;
        jet::StoredValues Zmeny;
        QVariantList Faktury;
    };

    cPredpisyExportZapis(jet::Database& Zelor, const Run& Beh);

    // Converts a part's rows; it may run on another thread than the writing, and raises the
    // error a value's conversion gives.
    Kus Priprav(const cPredpisyExportDavka::Kus& Rows) const;
    // Writes a part's rows. Raises the engine's error when Zelor rejects a row: the caller
    // rolls the batch back.
    void Zapis(Kus&& Rows);
    // Writes the rows the statements still hold and copies the invoices, once, at the batch's end.
    void Dokonci();

private:
    // INSERT INTO Table: the rows' own columns, then the columns whose values every row shares.
    static BulkStatement Insert(jet::Database& Zelor, const QString& Table, std::initializer_list<const char*> Own,
                                std::initializer_list<const char*> Fixed, const QVariantList& Values);
    void Copy(const QString& Sql, const QVariantList& Leading, const QVariantList& Keys);

    jet::Database& m_Zelor;
    Run m_Beh;
    BulkStatement m_Pohledavky;
    BulkStatement m_Ucty;
    BulkStatement m_Dal;
    BulkStatement m_Md;
    BulkStatement m_Zmeny;
    QVariantList m_Faktury;
};
