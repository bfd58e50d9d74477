#pragma once
// Emptying and filling the report tables of the report file before their report opens. The
// windows that own the rows hand them in; the table and column rules live here.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class cDAODBServices;
namespace jet {
class Recordset;
}

class SestavyTabulky {
public:
    // Report `MeridlaVDomePrehled`: one row per meter; Nadpis cut to 200 characters, Typ and Platnost in each row.
    struct Meridlo {
        QString Umisteni, Popis, VyrobniCislo;
        QVariant Montaz, Demontaz;   // dates or Null
        float PocStav = 0, KonStav = 0;
    };
    // Report `PrehledyUzivatelu`: one row per unit user.
    struct Uzivatel {
        QString Patro, Oznaceni;
        int PocetMistnosti = 0;
        float CelkovaPlocha = 0, PodlahovaPlocha = 0, OtapenaPlocha = 0;
        QString Najemce;
        float PocetOsob = 0;
        QVariant PlatiOd, PlatiDo;
    };
    // Reports 4 (kind 1, no building) and 23 (kind 2); Objekt and Nazev cut to 50 characters.
    struct Platba {
        QString Blok, Dum, Oznaceni, Najemce;
        QVariant Predepsano, Zaplaceno, Rozdil;   // Currency
    };

    // The DELETE in its own transaction; rows already stored by another report stay.
    static void Empty(cDAODBServices& db, const QString& statement);
    static void FillMeridlaPrehled(cDAODBServices& db, const QString& Nadpis, int Typ, bool Platnost,
                                   const QList<Meridlo>& rows);
    static void FillPrehledyUzivatelu(cDAODBServices& db, const QList<Uzivatel>& rows);
    static void FillPrehledyPlateb(cDAODBServices& db, int TypSestavy, const QList<Platba>& rows);
    // Table `NeprirazenePlatby`: a payer's notice of his payments linked to no prescription.
    struct Neprirazene {
        int Najemnik = 0;
        QString Upozorneni;
    };
    static void FillNeprirazenePlatby(cDAODBServices& db, const QList<Neprirazene>& rows);
    // Appends one row through an open dynaset; false with the engine's reason when it is refused
    // (the half-made row is dropped).
    static bool AddRow(jet::Recordset& rs, const QStringList& columns, const QVariantList& values, QString* reason);

private:
    // Adds rows through an updatable recordset; an error raises after the row is cancelled.
    static void AddRows(cDAODBServices& db, const QString& table, const QStringList& columns,
                        const QList<QVariantList>& rows);
};
