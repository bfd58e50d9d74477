#pragma once
// The lines of one cost document, in Poradi order. Lines marked for deletion stay held (and
// counted) until the next save of the whole collection deletes them.
#include "KVRZaklad/core/entity/cEntityCollection.h"
#include "KVRZaklad/costs/cNakladyPolozkyItem.h"
#include "platform/core/currency/Currency.h"

class cNakladyPolozky : public cEntityCollection<cNakladyPolozkyItem> {
public:
    // The owning document's ID: taken once, then written into every line held.
    void setNaklady(int value) { setParentID(value); }

    // A new line or a held one is stored at once; the whole collection in the mode asked,
    // then the rows of the marked lines are deleted. The marked lines stay held until the
    // caller's transaction has committed (ZapomenSmazane): a save rolled back leaves them
    // marked, to be deleted by the next one.
    bool SaveData(const QString& Key = QString(), const TypedPtr& NovaPolozka = nullptr, bool UpdateBatch = false);
    // After the commit of a whole save: the marked lines leave the collection.
    void ZapomenSmazane();
    // A new line after the highest Poradi held, with the service and node of the last line.
    TypedPtr CreateItem() const;
    void UpdateItem(const TypedPtr& UpdatedItem);
    void MarkDeleted(const QString& Key);
    // The sum of the lines not marked for deletion.
    vb::Currency SoucetPolozek() const;
    // The save of the document was rolled back: the lines it inserted are new again and, for
    // a document that is new again, the collection forgets its ID.
    void UndoSave(const QList<TypedPtr>& inserted, bool forgetOwner);

private:
    bool SmazOznacene();
};
