/*
 * Gives typed access to one account's row while the base class holds the values. The constructor
 * hands the base the static shape, and each accessor then reads or writes a value by its column
 * name. The names come from one set of constants, so shape and accessors cannot drift apart.
 */
#pragma once
// One bank account of the administrator (a row of table BankovniUcty).
#include "KVRZaklad/core/entity/cEntityItem.h"

class cBankovniUctyItem : public cEntityItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Ucet = QStringLiteral("Ucet");
        static inline const QString SmerovyKod = QStringLiteral("SmerovyKod");
        static inline const QString NazevUctu = QStringLiteral("NazevUctu");
        static inline const QString NazevBanky = QStringLiteral("NazevBanky");
        static inline const QString SidloBanky = QStringLiteral("SidloBanky");
    };
    // Shape is called before the base exists, which works only because it is static and touches no
    // member.
    cBankovniUctyItem() : cEntityItem(Shape()) {}
    static const EntityShape& Shape();

    // A getter and its setter must use the same constant, and a new column needs an entry in Shape
    // too.
    QString Ucet() const { return Text(Col::Ucet); }
    void setUcet(const QString& value) { SetValue(Col::Ucet, value); }
    QString SmerovyKod() const { return Text(Col::SmerovyKod); }
    void setSmerovyKod(const QString& value) { SetValue(Col::SmerovyKod, value); }
    QString NazevUctu() const { return Text(Col::NazevUctu); }
    void setNazevUctu(const QString& value) { SetValue(Col::NazevUctu, value); }
    QString NazevBanky() const { return Text(Col::NazevBanky); }
    void setNazevBanky(const QString& value) { SetValue(Col::NazevBanky, value); }
    QString SidloBanky() const { return Text(Col::SidloBanky); }
    void setSidloBanky(const QString& value) { SetValue(Col::SidloBanky, value); }
};
