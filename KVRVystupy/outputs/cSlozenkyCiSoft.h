#pragma once
// The postal-order file of the program "Složenky ČiSoft": one line per prescription still to be
// paid to a payer with a name, 20 fields separated by "|", CR LF after every line, bytes in code
// page 1250, or with the Latin 2 setting in code page 852 (each letter it has with its own code).
#include "KVRZaklad/core/cNeobsazeneMesice.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace jet {
class Recordset;
}
namespace vb {
class Currency;
}

class cSlozenkyCiSoft {
public:
    // What the file takes from the data file's settings and from the window.
    struct Nastaveni {
        QString KonstSymbol;   // field 8, ready
        QString SmerovyKod;    // field 10
        QString TransKod;      // field 11, ready
        QString Ucel;          // field 16, uncut
        QStringList Adresa;    // fields 17 to 20 (name, street, postal code, town), uncut
        bool Latin2 = true;
    };
    // The statement of the file's rows: the stored query, narrowed by the archive list's filter
    // criteria (rebuilt by the engine's criteria language, so a value cannot change the
    // statement) and in the query's order. A filter that is no criteria text (none, a group)
    // takes every row. Empty, with the reason, when the criteria are refused.
    static QString Dotaz(const QVariant& Filter, QString* Chyba);
    // A setting's value by its name (Null when it is absent).
    using Setting = std::function<QVariant(const QString&)>;
    // A row's column by its name.
    using Sloupec = std::function<QVariant(const QString&)>;

    // The settings part of Nastaveni; Ucel and Adresa stay empty.
    static Nastaveni ZNastaveni(const Setting& Hodnota);
    // The last four characters of "0000" and the setting; "0000" gives "0079".
    static QString KonstantniSymbol(const QVariant& Setting);
    // The setting, "110" when it is empty.
    static QString TransakcniKod(const QVariant& Setting);
    // Plain decimal with a point, ".00" added when there is no point; its last 11 characters.
    static QString Castka(const vb::Currency& Value);
    // Only rows with something left to pay, a payer with a name to pay it and an account to pay
    // to go into the file.
    static bool Zahrnout(const Sloupec& Pole);
    // Something left to pay of a month the unit stood empty: nobody to send the order to.
    static bool Neobsazeny(const Sloupec& Pole);
    // Something left to pay by a payer missing from the register or without a name: an order
    // without a payer would be sent to nobody.
    static bool BezJmena(const Sloupec& Pole);
    // Something left to pay by a named payer, but no account to pay it to (the prescription names
    // none): an order without the payee's account cannot be paid.
    static bool BezUctu(const Sloupec& Pole);
    // A line's text without its end.
    static QString Radek(const Sloupec& Pole, const Nastaveni& Nastaveni);
    // What a run tells the clerk after it: the rows left out as Neobsazeny, with what is left to
    // pay of each; those left out as BezJmena; the orders written with a character the code
    // page lacks (as "?"). The last two by the prescription's symbol and period.
    struct Vynechane {
        QList<cNeobsazeneMesice::Predpis> Neobsazene;
        QStringList BezJmena;
        QStringList BezUctu;
        QStringList Znaky;
    };
    // The clerk's note of BezJmena, BezUctu and Znaky; empty without any.
    static QString Poznamka(const Vynechane& Vynechane, const Nastaveni& Nastaveni);
    // The rows of the view in its order (filter and sort). The file is written beside the old
    // one and takes its place only when complete; false with the reason when it could not be.
    static bool Zapis(const QString& Path, const jet::Recordset& Rows, const Nastaveni& Nastaveni, QString* Chyba,
                      Vynechane* Vynechane = nullptr);
};
