/*
 * Fills the report tables that reports read from the report file. A Fill method first clears the
 * old rows through Empty, then turns the caller's structs into one value list per row and hands
 * them with the column names to AddRows. AddRows opens the table and stores the rows through
 * AddRow, raising an error at the first row refused. Values and columns are matched by position
 * alone, so both lists must change together.
 */
#include "KVR/reports/SestavyTabulky.h"

#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/log/CurrentError.h"

// This transaction ends before AddRows begins its own, so undoing a failed fill does not bring the
// deleted rows back.
void SestavyTabulky::Empty(cDAODBServices& db, const QString& statement)
{
    db.BeginTrans();
    db.Execute(statement);   // a failure is logged and shown by Execute; the filler goes on
    db.CommitTrans(false);
}

bool SestavyTabulky::AddRow(jet::Recordset& rs, const QStringList& columns, const QVariantList& values, QString* reason)
{
    bool ok = rs.AddNew();
    // Stops at the first refused column. A values list shorter than columns gives an invalid
    // QVariant for the rest.
    for (int c = 0; ok && c < columns.size(); ++c)
        ok = rs.setValue(columns[c], values.value(c));
    ok = ok && rs.Update();
    if (!ok) {
        // The reason is taken before CancelUpdate, the next call on the same recordset.
        if (reason)
            *reason = rs.lastError().description;
        rs.CancelUpdate();
    }
    return ok;
}

void SestavyTabulky::AddRows(cDAODBServices& db, const QString& table, const QStringList& columns,
                             const QList<QVariantList>& rows)
{
    const auto rs = db.OpenRecordset(table, 2);
    if (!rs)
        kvrlog::CurrentError::raise(3078, QStringLiteral("Tabulka %1 v souboru sestav chybí.").arg(table));
    // One transaction: a row at a time would wait for the disk at each row.
    const bool transakce = db.BeginTrans();
    // transakce remembers whether the transaction began, so that only a begun one is rolled back
    // or committed.
    for (const QVariantList& row : rows) {
        QString reason;
        if (!AddRow(*rs, columns, row, &reason)) {
            rs->Close();
            if (transakce)
                db.RollBack();
            kvrlog::CurrentError::raise(3163, QStringLiteral("Řádek tabulky %1 nelze uložit.").arg(table)
                                                  + (reason.isEmpty() ? QString() : u' ' + reason));
        }
    }
    rs->Close();
    if (transakce && !db.CommitTrans())
        kvrlog::CurrentError::raise(3163, QStringLiteral("Řádky tabulky %1 nelze uložit.").arg(table));
}

void SestavyTabulky::FillMeridlaPrehled(cDAODBServices& db, const QString& Nadpis, int Typ, bool Platnost,
                                        const QList<Meridlo>& rows)
{
    Empty(db, QStringLiteral("DELETE * FROM MeridlaPrehled;"));
    // The report file's text columns take no empty text: an empty one goes as Null.
    const auto text = [](const QString& value) { return value.isEmpty() ? QVariant() : QVariant(value); };
    // The title, Typ and Platnost are repeated in each row; without meters the table stays empty
    // and holds no title either.
    QList<QVariantList> values;
    for (const Meridlo& m : rows)
        values.append({text(Nadpis.left(200)), Typ, Platnost, text(m.Umisteni), text(m.Popis), text(m.VyrobniCislo),
                       m.Montaz, m.Demontaz, m.PocStav, m.KonStav});
    AddRows(db, QStringLiteral("MeridlaPrehled"),
            {"Nadpis", "Typ", "Platnost", "Umisteni", "Popis", "VyrobniCislo", "Montaz", "Demontaz", "PocStav", "KonStav"},
            values);
}

void SestavyTabulky::FillPrehledyUzivatelu(cDAODBServices& db, const QList<Uzivatel>& rows)
{
    Empty(db, QStringLiteral("DELETE * FROM PrehledyUzivatelu;"));
    QList<QVariantList> values;
    for (const Uzivatel& u : rows)
        values.append({u.Patro, u.Oznaceni, u.PocetMistnosti, u.CelkovaPlocha, u.PodlahovaPlocha, u.OtapenaPlocha,
                       u.Najemce, u.PocetOsob, u.PlatiOd, u.PlatiDo});
    AddRows(db, QStringLiteral("PrehledyUzivatelu"),
            {"Patro", "Oznaceni", "PocetMistnosti", "CelkovaPlocha", "PodlahovaPlocha", "OtapenaPlocha", "Najemce",
             "PocetOsob", "PlatiOd", "PlatiDo"},
            values);
}

void SestavyTabulky::FillNeprirazenePlatby(cDAODBServices& db, const QList<Neprirazene>& rows)
{
    Empty(db, QStringLiteral("DELETE * FROM NeprirazenePlatby;"));
    QList<QVariantList> values;
    for (const Neprirazene& n : rows)
        values.append({n.Najemnik, n.Upozorneni});
    AddRows(db, QStringLiteral("NeprirazenePlatby"), {"Najemnik", "Upozorneni"}, values);
}

// Kinds 1 and 2 share this table, and only the rows of the kind being filled are deleted. Pass 1
// or 2: the rows store TypSestavy as given.
void SestavyTabulky::FillPrehledyPlateb(cDAODBServices& db, int TypSestavy, const QList<Platba>& rows)
{
    Empty(db, QStringLiteral("DELETE * FROM PrehledyPlateb WHERE ((TypSestavy) = %1);").arg(TypSestavy == 2 ? 2 : 1));
    QList<QVariantList> values;
    for (const Platba& p : rows) {
        // For kind 2, Blok "A" and Dum "12" give "A / 12", and an empty Blok gives just "12". For
        // kind 1 the column is Null.
        const QVariant dum = TypSestavy == 2 ? QVariant(p.Blok.isEmpty() ? p.Dum : p.Blok + QStringLiteral(" / ") + p.Dum)
                                             : QVariant();
        // Oznaceni goes to the column Objekt and Najemce to Nazev, both cut to 50 characters.
        values.append({TypSestavy, dum, p.Oznaceni.left(50), p.Najemce.left(50), p.Predepsano, p.Zaplaceno, p.Rozdil});
    }
    AddRows(db, QStringLiteral("PrehledyPlateb"), {"TypSestavy", "Dum", "Objekt", "Nazev", "PREDPIS", "Platba", "Rozdil"},
            values);
}
