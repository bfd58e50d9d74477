#pragma once
// The cost documents of the open cost cards, under their Key. The list window reads the table
// itself; this collection loads, finds, creates and stores single documents.
#include "KVRZaklad/core/entity/cEntityCollection.h"
#include "KVRZaklad/costs/cNakladyItem.h"

class cNaklady : public cEntityCollection<cNakladyItem> {
public:
    // By RowGUID (before ID), by ID, or every document when none is held and neither is given.
    bool LoadData(int ID = 0, const QString& RowGUID = QString());
    // A held document by ID or exact RowGUID; with AutoLoad read from the table when missing.
    TypedPtr FindItem(int ID, const QString& RowGUID, bool AutoLoad);
    // A new document whose lines have the collection's connection; not added.
    TypedPtr CreateItem() const;
    // The document (NovaPolozka, or the one held under Key) and then its lines, in one
    // transaction: either both are stored or neither is, and after a failure the objects are
    // as they were before it (a new document is neither stored nor held, deleted lines are still
    // marked). A document another station deleted, or a line of a node it removed, is refused
    // in the clerk's words.
    bool SaveDocument(const QString& Key, const TypedPtr& NovaPolozka = nullptr);
    // The stored document of the ID and its lines, in one transaction; a held copy leaves the
    // collection only when both went. False (logged and shown) when nothing was deleted.
    bool OdstranDoklad(int ID);

protected:
    void Adopt(cEntityItem& Item) override;

private:
    QString SelectSQL(int ID, const QString& RowGUID) const;
    // Inside the save's transaction: the stored document's row is still there and every line's
    // node too; false (logged and shown) otherwise.
    bool MuzeUlozit(const cNakladyItem& Doklad) const;
    int m_FindDepth = 0;
};
