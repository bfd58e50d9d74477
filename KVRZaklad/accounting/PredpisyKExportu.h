#pragma once
// The rent prescriptions of a period that the accounting exports hand over, in the order of
// their keys.
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

namespace jet {
class Database;
}

class PredpisyKExportu {
public:
    struct Predpis {
        qint32 ID = 0;
        qint32 Najemnik = 0;
        QVariant VS;
        QVariant Splatno;
        QVariant Celkem;
        QVariant Pasport;
        QVariant Poznamka;
    };

    // OnlyNew leaves out those marked as exported (and those whose mark is empty, as the
    // statement "Export = False" would). A failed read is raised as the engine's error.
    static QList<Predpis> Nacti(jet::Database& Data, const QString& Obdobi, bool OnlyNew);

    // The prescriptions of a month their unit stood empty (stored without a payer, so that the
    // lost rent is on record): nobody is asked to pay them, so they are taken out of Predpisy
    // and handed back.
    static QList<Predpis> Neobsazene(QList<Predpis>& Predpisy);
    // The clerk's note naming the units whose prescriptions Neobsazene took out; empty without any.
    static QString Vynechane(jet::Database& Data, const QList<Predpis>& Neobsazene, const QString& Obdobi);

    // Why the prescriptions cannot be exported, in the clerk's words: those whose payer is not in
    // the register of persons (or who have none, when Neobsazene has not taken them out), named;
    // empty when every one can be.
    static QString Nelze(jet::Database& Data, const QList<Predpis>& Predpisy, const QString& Obdobi);
    // Nelze's reason shown, when there is one: the export then writes nothing. True when refused.
    static bool Odmitni(jet::Database& Data, const QList<Predpis>& Predpisy, const QString& Obdobi);

    // An item as the file stores it (an amount as a Double).
    struct Polozka {
        QVariant Castka;
        QVariant Popis;
        QVariant UcetZelor;
        QVariant Osvobozeni;
        double Poradi = 0;   // a missing order first, as the database sorts it
    };

    // The items of the period's rent prescriptions by prescription, each one's in their order;
    // the exemption only when asked for (not every data file has the column).
    static QHash<qint32, QList<Polozka>> NactiPolozky(jet::Database& Data, const QString& Obdobi, bool Osvobozeni = false);
};
