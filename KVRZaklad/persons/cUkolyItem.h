#pragma once
// A task of the users (a row of Ukoly): set on a day, due by a deadline, done on a day, meant
// for a user and owned by a user (0: anybody), with a deletion mark. Nothing ties the values.
#include "KVRZaklad/core/entity/cEntityItem.h"

class cUkolyItem : public cEntityItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Zadano = QStringLiteral("Zadano");
        static inline const QString Termin = QStringLiteral("Termin");
        static inline const QString Splneno = QStringLiteral("Splneno");
        static inline const QString SplnenoDne = QStringLiteral("SplnenoDne");
        static inline const QString Popis = QStringLiteral("Popis");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
        static inline const QString UrcenoPro = QStringLiteral("UrcenoPro");
        static inline const QString Vlastnik = QStringLiteral("Vlastnik");
        static inline const QString Deleted = QStringLiteral("Deleted");
    };
    cUkolyItem() : cEntityItem(Shape()) { }
    static const EntityShape& Shape();

    // Dates: a date, Null, or nothing while never given (written as Null).
    QVariant Zadano() const { return Value(Col::Zadano); }
    void setZadano(const QVariant& value) { SetValue(Col::Zadano, value); }
    QVariant Termin() const { return Value(Col::Termin); }
    void setTermin(const QVariant& value) { SetValue(Col::Termin, value); }
    bool Splneno() const { return Bool(Col::Splneno); }
    void setSplneno(bool value) { SetValue(Col::Splneno, value); }
    QVariant SplnenoDne() const { return Value(Col::SplnenoDne); }
    void setSplnenoDne(const QVariant& value) { SetValue(Col::SplnenoDne, value); }
    QString Popis() const { return Text(Col::Popis); }
    void setPopis(const QString& value) { SetValue(Col::Popis, value); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
    // Users' IDs; 0 (stored as Null) for nobody in particular.
    int UrcenoPro() const { return Long(Col::UrcenoPro); }
    void setUrcenoPro(int value) { SetValue(Col::UrcenoPro, value); }
    int Vlastnik() const { return Long(Col::Vlastnik); }
    void setVlastnik(int value) { SetValue(Col::Vlastnik, value); }
    bool Deleted() const { return Bool(Col::Deleted); }
    void setDeleted(bool value) { SetValue(Col::Deleted, value); }
};
