#pragma once
// The list of equipment types shipped as "Revize.kvr" (windows-1250, one type a line: RowGUID,
// name, description and interval in months, separated by TABs).
#include "KVRVystupy/inspections/cRevizeTypy.h"

#include <QList>
#include <QString>
#include <functional>

class cRevizeTypySoubor {
public:
    // One usable line of the file as the equipment types window reads it.
    struct Radek {
        QString RowGUID;   // empty: a new type with a fresh RowGUID
        QString Nazev;     // at most 50 characters
        QString Popis;
        int Lhuta = 0;     // rounded to whole months, halves to the even one
    };
    // What an import did: the lines stored, or nothing and why.
    struct Vysledek {
        bool Ok = false;
        int Ulozeno = 0;
    };

    // New types (not added, not saved) for the lines of the file, with the file's GUIDs; empty
    // when the file cannot be read or a line is not a type.
    static QList<cRevizeTypy::TypedPtr> Nacti(const QString& path, const cRevizeTypy& typy);

    // The lines of a file's text (lines end at CR LF or a lone CR; fields at the first three
    // TABs): a line without a name, or whose interval is no number in the Czech form, is left out.
    static QList<Radek> Radky(const QString& text);
    // Reads the file and stores every usable line into the types (found by "G" + RowGUID, else
    // new), all in one transaction: a failed line leaves the table and the collection as before
    // (the collection is read again). `Step` runs after each line.
    static Vysledek Importuj(const QString& path, cRevizeTypy& typy, const std::function<void()>& Step = {});
};
