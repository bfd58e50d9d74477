/*
 * Serves a device list from memory: a case fills the script, LoadData copies it to the live list
 * and raises the events, and lookups and deletes then work on the live list alone. Both lists
 * share the same item objects, so a setter called on a live item shows in the script too, while a
 * delete does not.
 */
#pragma once
// A device collection as a script for the passport cards' device lists: rows given, deletes
// answered, events raised as the inspections model raises them.
#include "KVR/passports/IRevize.h"

#include <QDate>
#include <QList>

namespace pasporttest {

class ScriptedItem : public IRevizeItem {
public:
    qint32 id = 0;
    QString key, nazev, umisteni;
    QVariant posledni, pristi;
    qint16 skupina = 3;
    qint32 pasport = 0;
    qint32 ID() const override { return id; }
    QString Key() const override { return key; }
    void setPasport(qint32 value) override { pasport = value; }
    QString Nazev() const override { return nazev; }
    QString Umisteni() const override { return umisteni; }
    void setUmisteni(const QString& value) override { umisteni = value; }
    QString Osoba() const override { return QStringLiteral("Kovář"); }
    QString NazevTypu() const override { return QStringLiteral("Plyn"); }
    QString NazevAdresa() const override { return QStringLiteral("Revize s.r.o."); }
    QVariant DatumPosledni() const override { return posledni; }
    QVariant DatumPristi() const override { return pristi; }
    qint16 SkupinaReport() const override { return skupina; }
};

class ScriptedRevize : public IRevize {
public:
    QList<ItemPtr> items;
    QList<ItemPtr> script;
    int loads = 0;
    bool deletes = true;
    void setConnection(std::shared_ptr<cConnection>) override { }
    // The live list is complete before the first NewRecord, so a handler can already find any item
    // by key. DataLoad follows once, also for an empty script. A further load brings deleted rows
    // back.
    bool LoadData(qint32, qint32 Pasport) override
    {
        ++loads;
        pasport = Pasport;
        items = script;
        for (const ItemPtr& item : items)
            NewRecord.Raise(item, nullptr);
        DataLoad.Raise();
        return true;
    }
    ItemPtr Item(const QString& Key) const override
    {
        for (const ItemPtr& item : items)
            if (item->Key() == Key)
                return item;
        return nullptr;
    }
    int Count() const override { return int(items.size()); }
    // An index out of range gives a null pointer.
    ItemPtr ItemAt(int Index) const override { return items.value(Index); }
    // The new item is blank and does not join the list.
    ItemPtr CreateItem(const QString&) override { return std::make_shared<ScriptedItem>(); }
    bool DeleteRecord(const QString& Key) override
    {
        // The local pointer keeps the item alive for the ItemDeleted handlers once the list has
        // dropped it.
        const ItemPtr item = Item(Key);
        if (!item || !deletes)
            return false;
        items.removeAll(item);
        ItemDeleted.Raise(item);
        return true;
    }
    qint32 pasport = 0;
};

inline std::shared_ptr<ScriptedItem> Device(int id, const char* nazev, const QVariant& pristi, qint16 skupina)
{
    auto item = std::make_shared<ScriptedItem>();
    item->id = id;
    // Id 7 gives the key G7, so distinct ids keep the keys distinct.
    item->key = QStringLiteral("G%1").arg(id);
    item->nazev = QString::fromUtf8(nazev);
    item->posledni = QDate(2025, 3, 1);
    item->pristi = pristi;
    item->skupina = skupina;
    return item;
}

} // namespace pasporttest
