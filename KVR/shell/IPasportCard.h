#pragma once
// A passport card as the passports' openers fill it before showing it.
#include <QString>
#include <QVariant>

class IPasportCard {
public:
    virtual ~IPasportCard() = default;
    virtual void setMultiFormID(const QString& value) = 0;
    virtual void setRecordID(qint32 value) = 0;
    virtual void setPasportDomuID(qint32 /*value*/) { }
    virtual void setNodeKey(const QVariant& /*value*/) { }
    // The level card's name field.
    virtual void setNazev(const QString& /*value*/) { }
    // Loads the record; false when it cannot be read. The level card has nothing to read.
    virtual bool ReadData() { return true; }
};
