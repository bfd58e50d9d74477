#pragma once
// What the stages of the sample agenda share: its size, the connection of the file being
// made, the fixed-seed source of names and numbers, and the buildings and units made so far.
#include "platform/core/currency/Currency.h"
#include "tools/samplegen/lib/SampleRandom.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>

class cConnection;
class cNajemnici;
class cPasport;

namespace samplegen {

struct SampleSize {
    int Domy = 3;
    int Podlazi = 4;                 // floors above ground of every building
    QList<int> BytyNaPodlazi{4, 3, 3};   // flats per floor, by building (the last repeats)
    QList<int> Prostory{2, 1, 0};        // non-residential spaces on the ground floor, by building
    bool Sklep = true;               // a cellar under every building
    bool Podrobnosti = true;         // rooms, equipment, co-residents, meters of every unit
    int Rok = 2026;
    int MesicuPlateb = 12;           // months of the year with payments

    static SampleSize Small() { return {}; }
    // 200 buildings of 50 units: 10,000 units, 120,000 prescriptions, 100,000 payments.
    static SampleSize Large()
    {
        SampleSize size;
        size.Domy = 200;
        size.Podlazi = 7;
        size.BytyNaPodlazi = {7};
        size.Prostory = {1};
        size.Sklep = false;
        size.Podrobnosti = false;
        size.MesicuPlateb = 10;
        return size;
    }
};

struct Dum {
    int Pasport = 0;
    QString Nazev;
    QString Ulice;
    QString CisloPopisne;
    Obec Mesto;
};

struct Jednotka {
    int Pasport = 0;
    int Dum = 0;          // index into Domy
    bool Byt = true;
    int Cislo = 0;        // number within the building
    int Pokoje = 0;       // rooms besides kitchen and bathroom
    float Plocha = 0;     // floor area, m²
    QString VS;           // variable symbol of the unit's payments
    int Najemnik = 0;     // the tenant's person ID
    int Osob = 1;         // residents
    QList<vb::Currency> Predepsano;   // the prescribed total of each month of the year
    std::shared_ptr<cPasport> Uzel;
};

struct SampleContext {
    SampleSize Size;
    std::shared_ptr<cConnection> Connection;
    std::shared_ptr<cNajemnici> Najemnici;
    SampleRandom Random;
    QList<Dum> Domy;
    QList<Jednotka> Jednotky;
    QHash<QString, int> Sluzby;   // kind of service by its code
    QDate Od() const { return QDate(Size.Rok - 1, 1, 1); }
};

} // namespace samplegen
