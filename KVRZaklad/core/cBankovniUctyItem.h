#pragma once
// One bank account of the administrator (a row of table BankovniUcty).
#include "KVRZaklad/core/entity/cEntityItem.h"

class cBankovniUctyItem : public cEntityItem {
public:
    cBankovniUctyItem() : cEntityItem(Shape()) {}
    static const EntityShape& Shape();

    QString Ucet() const { return Text(QStringLiteral("Ucet")); }
    void setUcet(const QString& value) { SetValue(QStringLiteral("Ucet"), value); }
    QString SmerovyKod() const { return Text(QStringLiteral("SmerovyKod")); }
    void setSmerovyKod(const QString& value) { SetValue(QStringLiteral("SmerovyKod"), value); }
    QString NazevUctu() const { return Text(QStringLiteral("NazevUctu")); }
    void setNazevUctu(const QString& value) { SetValue(QStringLiteral("NazevUctu"), value); }
    QString NazevBanky() const { return Text(QStringLiteral("NazevBanky")); }
    void setNazevBanky(const QString& value) { SetValue(QStringLiteral("NazevBanky"), value); }
    QString SidloBanky() const { return Text(QStringLiteral("SidloBanky")); }
    void setSidloBanky(const QString& value) { SetValue(QStringLiteral("SidloBanky"), value); }
};
