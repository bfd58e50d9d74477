#pragma once
// What the person card shows of a stored person beyond the register: every prescription and
// payment with both totals and their difference, and every unit the person rents or rented.
// Read once per card, one query per list, the person's ID bound as a number.
#include "platform/core/currency/Currency.h"

#include <QList>
#include <QStringList>
#include <QVariant>

class cDAODBServices;

class cNajemnikPrehledy {
public:
    struct Platby {
        QList<QStringList> Predpisy;   // "Období", "Částka", "VS"
        QList<QStringList> Prijate;    // "Období", "Částka", "Datum", "Doklad"
        vb::Currency PredpisyCelkem;
        vb::Currency PlatbyCelkem;
        vb::Currency Rozdil() const { return PlatbyCelkem - PredpisyCelkem; }
        bool Dluh() const { return Rozdil() < vb::Currency(); }
    };
    struct Objekt {
        QStringList Texty;             // "Dům", "Podlaží", "Objekt", "Užíván od", "Užíván do"
        int Pasport = 0;               // the unit's passport ID
        QString Polozka() const { return QStringLiteral("ID=%1;").arg(Pasport); }
    };

    // Fills `platby` row by row; false when a list cannot be read (the rows read stay).
    static bool NactiPlatby(cDAODBServices& DB, int NajemnikID, Platby& platby);
    // Fills `objekty`; false when the list cannot be read.
    static bool NactiObjekty(cDAODBServices& DB, int NajemnikID, QList<Objekt>& objekty);

    // A period of six digits as "2003 / 05".
    static QString Obdobi(const QVariant& Value);
    // An amount with the thousands separated and two decimals ("1 234,50").
    static QString Castka(const vb::Currency& Value);
};
