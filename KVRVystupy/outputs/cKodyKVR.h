#pragma once
// The passport codes handed to the Zelor accounting: one row per passport reached from the top
// of the tree (groups, buildings, floors, units), a unit's current tenant, and the item-ID
// string of five digits per tree level (the position among siblings in Caption order).
#include "platform/core/jet/JetTypes.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace jet {
class Database;
}

class cKodyKVR {
public:
    struct Kod {
        qint32 Pasport = 0;
        QString PasportCaption;
        QVariant Najemce;   // Null without a current tenant
        QString NajemceCaption;
        QString ItemIDString;
        friend bool operator==(const Kod&, const Kod&) = default;
    };

    // The tenant's name as the codes show it: surname, first name and title of a natural
    // person (TypPoplatnika 1), trimmed; the business name of anyone else.
    static QString JmenoNajemce(const QVariant& TypPoplatnika, const QVariant& Prijmeni, const QVariant& Jmeno,
                                const QVariant& Titul, const QVariant& ObchJmeno);
    // The five digits of the Poradi-th sibling (the last five of the counter).
    static QString Pozice(qint64 Poradi);

    // The codes of the whole tree as they stand on Dnes, and the number of passports read (an
    // orphan's gets no code); false with the engine's error.
    static bool Vytvor(jet::Database& Data, const QDate& Dnes, QList<Kod>* Kody, jet::Error* Chyba,
                       int* Pasporty = nullptr);
    // The rows of a ZelorKVRID table (data file or Zelor), in the table's order.
    static bool Nacti(jet::Database& Db, QList<Kod>* Kody, jet::Error* Chyba);
    // Empties ZelorKVRID and fills it with the codes; in the caller's transaction.
    static bool Odstran(jet::Database& Db, jet::Error* Chyba);
    static bool Vloz(jet::Database& Db, const QList<Kod>& Kody, jet::Error* Chyba);
    // Odstran and Vloz in one transaction: on a failure the table stays as it was.
    static bool Nahrad(jet::Database& Db, const QList<Kod>& Kody, jet::Error* Chyba);
};
