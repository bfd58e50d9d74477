#pragma once
// The conditions of the cost invoice list and the filter text made of them. The text reads the
// same as a condition of the data file's SQL (dates #yyyy/mm/dd#, LIKE with "*"); the list's
// rows take RecordsetFilter, the same conditions with the recordset's own wildcards. Every value
// reaches the text only as a literal: a date as a date, an amount as the number it reads as,
// a text quoted with its apostrophes doubled.
#include "KVRZaklad/core/cFiltrSlovy.h"

#include <QString>
#include <QVariant>

class cNakladyFilter {
public:
    cNakladyFilter();

    // From and to of the issue, due, payment and entry dates: a date, a text that reads as one,
    // or Null.
    QVariant VystaveniOd, VystaveniDo;
    QVariant SplatnostOd, SplatnostDo;
    QVariant UhradaOd, UhradaDo;
    QVariant OperaceOd, OperaceDo;
    // Totals: a number, a text that reads as one ("1 234,50"), or Null.
    QVariant CelkemOd, CelkemDo;
    QString VarSymbol;
    // The supplier's address-book ID, or Null.
    QVariant Dodavatel;
    QString Popis;
    // Six digits, year then month; empty for none.
    QString ObdobiOd;
    QString ObdobiDo;
    // True: every condition must hold; false: one is enough.
    bool OperatorAND = true;

    // Everything but OperatorAND emptied.
    void ClearFields();
    // The fields of the column named exactly Field take Value; an unknown name changes nothing.
    void SetField(const QString& Field, const QVariant& Value);
    // The conditions as a filter text; empty when none is set.
    QString CreateFilterString() const;
    // The same conditions for the list's recordset: "*" of a pattern as "%", the recordset's
    // own wildcard characters taken literally.
    QString RecordsetFilter() const;

    // The same conditions in the clerk's words, the supplier named by the window.
    QString Slovy(const cFiltrSlovy::Jmeno& NazevDodavatele) const;

    // A value as a date when it is one or reads as one; invalid otherwise.
    static QDate Datum(const QVariant& Value);

private:
    QString Build(bool ForRecordset) const;
};
