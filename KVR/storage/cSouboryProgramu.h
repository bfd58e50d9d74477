#pragma once
// The files the program keeps for itself: the system database, the template of new agendas, the
// report file and the link database of DOUBLE. None of them is an agenda: none is attached,
// opened as one or written over by a restore, whether it is known by its name (in any folder, or
// the name of the file a link leads to) or by the place the settings give it.
#include <QString>

class cSouboryProgramu {
public:
    // What the file at `path` is to the program when it is one of them ("vzorová databáze
    // programu Kaveron, ze které se vytvářejí nové soubory dat"); empty for any other file.
    static QString Popis(const QString& path);
    // The same told by the file's name alone.
    static QString PopisNazvu(const QString& fileName);
    // The sentence that refuses such a file as an agenda ("Soubor "…/vzor.mdb" je vzorová databáze
    // …, ne soubor dat správy."); empty for any other file.
    static QString Odmitnuti(const QString& path);
    // The sentence that refuses a file holding, byte for byte, what the template holds, under
    // whatever name; empty for any other file.
    static QString OdmitnutiKopieVzoru(const QString& path);
};
