#pragma once
// The list of equipment types shipped as "Revize.kvr" (windows-1250, or a copy saved again as
// UTF-8 or UTF-16; one type a line: RowGUID, name, description and interval in months,
// separated by TABs). A file with a line that is no type is refused whole.
#include "KVRVystupy/inspections/cRevizeTypy.h"
#include "KVRZaklad/core/cChybneRadky.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

class cRevizeTypySoubor {
public:
    // One line of the file as the equipment types window reads it.
    struct Radek {
        QString RowGUID;   // empty: the stored type of that name, or a new type with a fresh RowGUID
        QString Nazev;     // at most 50 characters: a longer name is no type

        QString Popis;
        int Lhuta = 0;     // whole months (rounded, halves to the even one), 1 to 1200
        int Cislo = 0;     // the line's number in the file, from 1
    };
    // What a file holds: its types, or the lines that are none. Text is false for bytes that
    // are no text file at all.
    struct Obsah {
        QList<Radek> Typy;
        cChybneRadky Chyby;
        bool Text = true;
    };
    // What an import did: the types stored, new or over a stored one, or nothing and why (Chyba
    // empty when the model has reported a failed store itself).
    struct Vysledek {
        bool Ok = false;
        int Ulozeno = 0;
        int Nove = 0;
        int Prepsano = 0;
        QString Chyba;
    };

    // The type of one line; false with the reason in Duvod when the line is none.
    static bool Rozdel(const QString& Line, Radek& Typ, QString& Duvod);
    // Every line of the file's bytes. Blank lines are no types and are passed over; a first
    // line whose interval is a word without digits is taken for a header. A type given twice
    // (by its ID, or by its name on a line without one) is one type: a line that repeats it
    // is left out, one that gives it other values is refused, as no one can tell which holds.
    static Obsah Precti(const QByteArray& Bytes);

    // New types (not added, not saved) for the lines of the file, with the file's GUIDs; empty
    // when the file cannot be read or a line is not a type with its GUID.
    static QList<cRevizeTypy::TypedPtr> Nacti(const QString& path, const cRevizeTypy& typy);

    // Reads the file and stores every type into the table (found by "G" + RowGUID, a line without
    // an ID by the stored type's name, else new), all in one transaction and by one prepared
    // statement a row; the collection is read again afterwards, so its windows show the list as
    // stored. `Step` runs after each type.
    static Vysledek Importuj(const QString& path, cRevizeTypy& typy, const std::function<void()>& Step = {});
    // What a clerk reads after an import: the types stored, new and over stored ones.
    static QString Zprava(const Vysledek& Vysledek);
};
