#pragma once
// The title on which a unit is held over a period (a row of VztahNajemce), with the share of
// an owner or co-owner. It names no person.
#include "KVRZaklad/core/entity/cTimeBoundedItem.h"
#include "KVRZaklad/persons/enmVztahNajemceKBytu.h"

class cVztahNajemceKBytuItem : public cTimeBoundedItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Vztah = QStringLiteral("Vztah");
        static inline const QString VlastnickyPodil = QStringLiteral("VlastnickyPodil");
        static inline const QString PlatiOd = QStringLiteral("PlatiOd");
        static inline const QString PlatiDo = QStringLiteral("PlatiDo");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
    };
    cVztahNajemceKBytuItem() : cTimeBoundedItem(Shape()) { }
    static const EntityShape& Shape();

    int Pasport() const { return ParentID(); }
    void setPasport(int value) { setParentID(value); }
    int Vztah() const { return Long(Col::Vztah); }
    void setVztah(int value) { SetValue(Col::Vztah, value); }
    float VlastnickyPodil() const { return Single(Col::VlastnickyPodil); }
    void setVlastnickyPodil(float value) { SetValue(Col::VlastnickyPodil, value); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }

    // The caption of a title; -1 stands for the item's own. "" for a value of no title.
    QString VztahPopis(int VztahNajemce = -1) const;
    // "spoluvlastník (50)": the share only for owners and co-owners.
    QString Caption() const override;
};
