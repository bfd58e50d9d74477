#pragma once
// The conditions of the equipment list: kept as an item string (Nazev, TypZarizeni, Posledni,
// PosledniDolni/Horni, Pristi, PristiDolni/Horni, Umisteni, Osoba, AdresaID, Operator) and
// turned into a criteria text of the recordset's filter language over the columns of
// sqlRevizePrehled. Texts and dates become literals of the literal builder, IDs numbers, so
// nothing typed can change what the filter does; the same text serves the reports as "FILTER".
#include "KVRZaklad/core/cFiltrSlovy.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class cRevizeFiltr {
public:
    // What the filter dialog holds: empty texts and 0 IDs for no condition.
    struct Podminky {
        QString Nazev;
        qint32 TypZarizeni = 0;
        QString PosledniOd;
        QString PosledniDo;
        QString PristiOd;
        QString PristiDo;
        QString Umisteni;
        QString Osoba;
        qint32 AdresaID = 0;
        bool Soucasne = true;   // every condition at once (AND), else any (OR)
    };

    // The criteria text of the items; empty when they yield no condition. nullopt when a
    // date is no date or an ID no number, with the reason in *Chyba.
    static std::optional<QString> FilterText(const QString& FilterItems, QString* Chyba = nullptr);
    // The same conditions in the clerk's words: the kind of device and the firm named by the
    // window, the texts as typed.
    static QString Popis(const QString& FilterItems, const cFiltrSlovy::Jmeno& TypZarizeni, const cFiltrSlovy::Jmeno& Firma);
    // The condition of a text column: only a trailing "*" makes a begins-with match.
    static QString TextCondition(const QString& Field, const QString& Value);

    // The items of a confirmed dialog (TypZarizeni and AdresaID always, Operator when any).
    static QString PolozkyZPodminek(const Podminky& Dialog);
    // What the dialog is preset with: a single date of a cell in both bounds of its range.
    static Podminky PodminkyZPolozek(const QString& FilterItems);
    // The one item taken from the grid's current cell: the row's type, firm or date for those
    // columns, the cell's text under the field's name for any other.
    static QString VyberDleSloupce(const QString& DataField, const std::function<QVariant(const QString&)>& Pole,
                                   const QString& TextBunky);

    // A date of a box or an item ("31.1.2026"); invalid for anything else.
    static QDate Datum(const QString& Text);
    // A date as the boxes show it ("31.01.2026"); empty for Null.
    static QString DatumText(const QVariant& Value);
};
