#pragma once
// One room of a unit (a row of Mistnosti): its order, description, four areas, use and
// room-position factor.
#include "KVRZaklad/core/entity/cEntityItem.h"

#include <array>

// The use of a room.
enum enmMistnostiPouziti {
    kvrMistnostiPouziti_Neurceno = 0,
    kvrMistnostiPouziti_Obytna = 1,
    kvrMistnostiPouziti_Prislusenstvi = 2,
    kvrMistnostiPouziti_NebytovyProstor = 3,
};

class cMistnostiItem : public cEntityItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Poradi = QStringLiteral("Poradi");
        static inline const QString Popis = QStringLiteral("Popis");
        static inline const QString Celkova_plocha = QStringLiteral("Celkova_plocha");
        static inline const QString Podlahova_plocha = QStringLiteral("Podlahova_plocha");
        static inline const QString Zapocitatelna_tuv = QStringLiteral("Zapocitatelna_tuv");
        static inline const QString Zapocitatelna_teplo = QStringLiteral("Zapocitatelna_teplo");
        static inline const QString Pouziti = QStringLiteral("Pouziti");
        static inline const QString VlivPolohy = QStringLiteral("VlivPolohy");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
    };
    cMistnostiItem() : cEntityItem(Shape()) { }
    static const EntityShape& Shape();

    // What is impossible about a room's four areas (total, floor, hot water, heat), in Czech:
    // a negative one, or a part larger than a total that is given; "" when nothing is. The
    // index of the area at fault in *Plocha.
    static QString ChybaPloch(const std::array<double, 4>& Plochy, int* Plocha = nullptr);

    int Pasport() const { return ParentID(); }
    void setPasport(int value) { setParentID(value); }
    int Poradi() const { return Long(Col::Poradi); }
    void setPoradi(int value) { SetValue(Col::Poradi, value); }
    QString Popis() const { return Text(Col::Popis); }
    void setPopis(const QString& value) { SetValue(Col::Popis, value); }
    float Celkova_plocha() const { return Single(Col::Celkova_plocha); }
    void setCelkova_plocha(float value) { SetValue(Col::Celkova_plocha, value); }
    float Podlahova_plocha() const { return Single(Col::Podlahova_plocha); }
    void setPodlahova_plocha(float value) { SetValue(Col::Podlahova_plocha, value); }
    float Zapocitatelna_tuv() const { return Single(Col::Zapocitatelna_tuv); }
    void setZapocitatelna_tuv(float value) { SetValue(Col::Zapocitatelna_tuv, value); }
    float Zapocitatelna_teplo() const { return Single(Col::Zapocitatelna_teplo); }
    void setZapocitatelna_teplo(float value) { SetValue(Col::Zapocitatelna_teplo, value); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
    int Pouziti() const { return Long(Col::Pouziti); }
    void setPouziti(int value) { SetValue(Col::Pouziti, value); }
    // The ID of a room-position factor, or Null when none applies.
    QVariant VlivPolohy() const { return Value(Col::VlivPolohy); }
    void setVlivPolohy(const QVariant& value) { SetValue(Col::VlivPolohy, value); }
};
