#pragma once
// The record dialog of a unit's history window: it edits the one item its opener hands in and
// writes the confirmed controls into that very item; the opener's store runs before the dialog
// closes, and a failed store keeps it open with what was typed. A stored item fills the
// controls; a new one keeps the defaults of the load.
#include "KVR/technical/cEvidenceDialog.h"
#include "KVR/windowparts/cDialogStore.h"

#include <memory>

class QGridLayout;
class cEntityItem;

class cUnitRecordDialog : public cEvidenceDialog {
    Q_OBJECT
public:
    using ItemPtr = std::shared_ptr<cEntityItem>;

    ItemPtr Item() const { return m_Item; }
    void setItem(ItemPtr Item);
    // What OK runs once the controls are written into the item; none: OK only writes them.
    void setStore(cDialogStore::Store value) { m_Store.setStore(std::move(value)); }

    void accept() override;

protected:
    using cEvidenceDialog::cEvidenceDialog;

    // Fills the controls from a stored item (or from any item where FillsNew says so).
    virtual void Fill(cEntityItem& Item) = 0;
    // Writes the checked controls into the item.
    virtual void Write(cEntityItem& Item) = 0;
    virtual bool FillsNew() const { return false; }
    // The opener took the item back: what the dialog followed of it goes quiet.
    virtual void ItemReleased() { }
    // The item a confirmation writes into when the opener handed none.
    virtual ItemPtr NewItem() const { return nullptr; }
    // The validity dates and the note of a dated record, both ways.
    void FillPlati(const cEntityItem& Item);
    void WritePlati(cEntityItem& Item) const;
    // The dialog's grid: from its second row the validity frame at the left, PlatiSpan columns
    // wide, and the note with OK and Storno under it at the right; the member fills the first row.
    QGridLayout* LayOut(int PlatiSpan, const QString& PlatiName = QStringLiteral("Frame2"));
    // The tab order from After through the dates, the note, OK and Storno.
    void TabsFrom(QWidget* After);

private:
    ItemPtr m_Item;
    cDialogStore m_Store;
};
