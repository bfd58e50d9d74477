#pragma once
// The devices of a building that are subject to inspection, as the building card lists them:
// the inspections model fulfils these, and the card follows the collection's events.
#include "KVRZaklad/core/entity/EntityEvent.h"

#include <QString>
#include <QVariant>
#include <memory>

class cADODBRecordset;
class cConnection;

class IRevizeItem {
public:
    virtual ~IRevizeItem() = default;
    virtual qint32 ID() const = 0;
    // "G" followed by the RowGUID.
    virtual QString Key() const = 0;
    virtual void setPasport(qint32 value) = 0;
    virtual QString Nazev() const = 0;
    virtual QString Umisteni() const = 0;
    virtual void setUmisteni(const QString& value) = 0;
    virtual QString Osoba() const = 0;
    virtual QString NazevTypu() const = 0;
    virtual QString NazevAdresa() const = 0;
    virtual QVariant DatumPosledni() const = 0;
    virtual QVariant DatumPristi() const = 0;
    // 1 the next inspection within two months, 2 missing or overdue, 3 later.
    virtual qint16 SkupinaReport() const = 0;
};

class IRevize {
public:
    using ItemPtr = std::shared_ptr<IRevizeItem>;
    virtual ~IRevize() = default;
    virtual void setConnection(std::shared_ptr<cConnection> value) = 0;
    // Every device of the passport (RecordID 0), or the one device RecordID.
    virtual bool LoadData(qint32 RecordID, qint32 Pasport) = 0;
    // Null when the collection holds no such key.
    virtual ItemPtr Item(const QString& Key) const = 0;
    virtual int Count() const = 0;
    virtual ItemPtr ItemAt(int Index) const = 0;
    // A new device, not yet in the collection; an empty RowGUID makes a new one.
    virtual ItemPtr CreateItem(const QString& RowGUID) = 0;
    // Deletes the device's row; false when the device is missing or no row was deleted.
    virtual bool DeleteRecord(const QString& Key) = 0;

    EntityEvent<> DataLoad;
    EntityEvent<const ItemPtr&, const ItemPtr&> NewRecord;   // Item, BeforeItem
    EntityEvent<const ItemPtr&> ItemChanged;
    EntityEvent<const ItemPtr&> ItemDeleted;
};

// The card of one device, which saves into the collection it was given.
class IRevizeKarta {
public:
    virtual ~IRevizeKarta() = default;
    virtual void setMultiFormID(const QString& value) = 0;
    // The address book's rows ("SELECT * FROM Adresar ORDER BY Nazev;") for its supplier list.
    virtual void setDodavatel(std::shared_ptr<cADODBRecordset> value) = 0;
    virtual void setRevize(std::shared_ptr<IRevize> value) = 0;
    virtual void setRevizeItem(IRevize::ItemPtr value) = 0;
    // The device stays with the passport that opened it.
    virtual void LockObjekt() = 0;
    // Shown on a data file that can only be read, told already: nothing it holds is stored.
    virtual void OpenForReading() { }
};
