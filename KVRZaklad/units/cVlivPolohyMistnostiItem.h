#pragma once
// One coefficient of the room-position code book (a row of VlivPolohyMistnosti): for a room's
// position, kind of floor, number of cooled walls and facing north.
#include "KVRZaklad/core/entity/cEntityItem.h"

enum enmVlivPolohyPoloha {
    kvrVlivPolohyPoloha_Stredni = 1,
    kvrVlivPolohyPoloha_Narozni = 2,
};

enum enmVlivPolohyPodlazi {
    kvrVlivPolohyPodlazi_Podstresni = 1,
    kvrVlivPolohyPodlazi_Prizemi = 2,
    kvrVlivPolohyPodlazi_Stredni = 3,
};

class cVlivPolohyMistnostiItem : public cEntityItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Poloha = QStringLiteral("Poloha");
        static inline const QString Podlazi = QStringLiteral("Podlazi");
        static inline const QString OchlSteny = QStringLiteral("OchlSteny");
        static inline const QString Sever = QStringLiteral("Sever");
        static inline const QString Koeficient = QStringLiteral("Koeficient");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
    };
    cVlivPolohyMistnostiItem() : cEntityItem(Shape()) { }
    static const EntityShape& Shape();

    int Poloha() const { return Long(Col::Poloha); }
    void setPoloha(int value) { SetValue(Col::Poloha, value); }
    // "střední", "nárožní"; "" for any other value.
    QString PolohaCaption() const;
    int Podlazi() const { return Long(Col::Podlazi); }
    void setPodlazi(int value) { SetValue(Col::Podlazi, value); }
    // "podstřešní", "přízemí (podsklepený)", "střední"; "" for any other value.
    QString PodlaziCaption() const;
    int OchlSteny() const { return Long(Col::OchlSteny); }
    void setOchlSteny(int value) { SetValue(Col::OchlSteny, value); }
    bool Sever() const { return Bool(Col::Sever); }
    void setSever(bool value) { SetValue(Col::Sever, value); }
    float Koeficient() const { return Single(Col::Koeficient); }
    void setKoeficient(float value) { SetValue(Col::Koeficient, value); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
};
