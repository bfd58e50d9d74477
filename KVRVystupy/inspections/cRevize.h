#pragma once
// The inspected devices of the open data file: all of them, those of one passport node or one
// more by its ID, read through sqlRevizePrehled; the due list; each loaded device marked with its
// due group; the groups written for a report; the names of the responsible persons.
#include "KVRVystupy/inspections/cRevizeItem.h"
#include "KVRVystupy/inspections/cRevizeOsoby.h"
#include "KVRVystupy/inspections/cVystupyCollectionBase.h"

#include <QDate>
#include <QHash>

class cRevize : public cVystupyCollectionBase {
public:
    using TypedPtr = std::shared_ptr<cRevizeItem>;

    cRevize() : cVystupyCollectionBase(cRevizeItem::Shape()) { }

    cRevizeOsoby& Osoby() { return m_Osoby; }

    TypedPtr Item(const QVariant& Index) const { return Typed(ItemAt(Index)); }
    TypedPtr FindItem(int ID) const { return Typed(cEntityCollectionBase::FindItem(ID)); }
    // A new device with this collection's connection; an empty RowGUID keeps its own. Not added.
    TypedPtr CreateItem(const QString& RowGUID = QString()) const;
    static TypedPtr Typed(const ItemPtr& item) { return std::static_pointer_cast<cRevizeItem>(item); }

    // Both 0: every device, read only into an empty collection. Pasport: the node's devices in
    // place of those held. RecordID: that device added to those held (with Pasport too: only
    // when it belongs to the node).
    bool LoadData(int RecordID, int Pasport);
    // The devices due within two month boundaries, overdue or without a next date, and those
    // whose reminder date has come; in place of those held.
    bool NactiBlizkeRevize();
    void NactiOdpovedneOsoby();
    // Where the held devices are, by passport: "building / unit" for a unit, else the node's own
    // caption; read in two statements.
    QHash<int, QString> Objekty() const;
    // Takes group n off every row that carries it.
    void ClearSkupinaReport(qint16 SkupinaReport);
    // Writes n into the rows of the held devices of group n, and only into them: the clearing
    // runs in the same transaction, so a report never reads half-marked rows. False (reported)
    // when the marks could not be written; the rows then stay as they were.
    bool SetSkupinaReport(qint16 SkupinaReport);
    // Stores a device card, new or held, with the records it keeps in memory for a new device,
    // in one transaction. After a failure nothing is stored: a new device leaves the collection
    // and it and its waiting records are new again, for the card to store them once more.
    bool UlozKartu(const TypedPtr& Zarizeni);
    // Deletes the device under Key and tells the windows that show it.
    bool DeleteRecord(const QString& Key);

    // The due group of a next inspection date seen from `today`: 2 missing or past, 1 at most
    // two month boundaries ahead, 3 later.
    static qint16 SkupinaDle(const QVariant& DatumPristi, const QDate& today);

protected:
    ItemPtr NewItem() const override { return std::make_shared<cRevizeItem>(); }
    // The records get the connection; the person goes to Osoby.
    void Adopt(cEntityItem& Item) override;

private:
    // Reads the devices of the statement and appends them, with names and due groups.
    void ReadDevices(const QString& sql);

    cRevizeOsoby m_Osoby;
};
