#pragma once
// One piece of a flat's equipment (a row of VybaveniBytu): what it is, when it was acquired,
// its price and yearly wear, and the monthly rent charged for it over a period.
#include "KVRZaklad/core/entity/cTimeBoundedItem.h"

#include <optional>

class cVybaveniBytuItem : public cTimeBoundedItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Popis = QStringLiteral("Popis");
        static inline const QString Porizeni = QStringLiteral("Porizeni");
        static inline const QString Pocet = QStringLiteral("Pocet");
        static inline const QString PorCena = QStringLiteral("PorCena");
        static inline const QString TypVybaveni = QStringLiteral("TypVybaveni");
        static inline const QString Opotrebeni = QStringLiteral("Opotrebeni");
        static inline const QString Najemne = QStringLiteral("Najemne");
        static inline const QString NajemneKS = QStringLiteral("NajemneKS");
        static inline const QString PlatiOd = QStringLiteral("PlatiOd");
        static inline const QString PlatiDo = QStringLiteral("PlatiDo");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
        static inline const QString VlastniHodnota = QStringLiteral("VlastniHodnota");
    };
    cVybaveniBytuItem() : cTimeBoundedItem(Shape()) { }
    static const EntityShape& Shape();

    int Pasport() const { return ParentID(); }
    void setPasport(int value) { setParentID(value); }
    QString Popis() const { return Text(Col::Popis); }
    void setPopis(const QString& value) { SetValue(Col::Popis, value); }
    // The acquisition date (the start of the write-off): a date or Null.
    QVariant Porizeni() const { return Value(Col::Porizeni); }
    void setPorizeni(const QVariant& value) { SetValue(Col::Porizeni, value); }
    float Pocet() const { return Single(Col::Pocet); }
    void setPocet(float value) { SetValue(Col::Pocet, value); }
    vb::Currency PorCena() const { return Amount(Col::PorCena); }
    void setPorCena(vb::Currency value) { SetValue(Col::PorCena, QVariant::fromValue(value)); }
    int TypVybaveni() const { return Long(Col::TypVybaveni); }
    void setTypVybaveni(int value) { SetValue(Col::TypVybaveni, value); }
    // Yearly wear in percent of the price.
    float Opotrebeni() const { return Single(Col::Opotrebeni); }
    void setOpotrebeni(float value) { SetValue(Col::Opotrebeni, value); }
    // Monthly rent of all pieces and of one piece.
    vb::Currency Najemne() const { return Amount(Col::Najemne); }
    void setNajemne(vb::Currency value) { SetValue(Col::Najemne, QVariant::fromValue(value)); }
    vb::Currency NajemneKS() const { return Amount(Col::NajemneKS); }
    void setNajemneKS(vb::Currency value) { SetValue(Col::NajemneKS, QVariant::fromValue(value)); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
    // The rent was entered by hand and is not computed.
    bool VlastniHodnota() const { return Bool(Col::VlastniHodnota); }
    void setVlastniHodnota(bool value) { SetValue(Col::VlastniHodnota, value); }

    // The monthly rent of one piece on a date: the monthly share of the yearly wear while
    // the piece is written off, then the fixed amount of its type. A missing argument is
    // taken from the item; pDatum that is no date means today. 0 on failure.
    vb::Currency VypoctiNajemne(const std::optional<QVariant>& pPorizeni = std::nullopt,
                                const std::optional<QVariant>& pCena = std::nullopt,
                                const std::optional<QVariant>& pTyp = std::nullopt,
                                const std::optional<QVariant>& pOpotrebeni = std::nullopt,
                                const std::optional<QVariant>& pDatum = std::nullopt,
                                const std::optional<QVariant>& pVlastniHodnota = std::nullopt) const;
    // The monthly rent of one piece once written off: 10, 5 or 0 by type.
    static vb::Currency NajemnePoOdepsani(int Typ);
};
