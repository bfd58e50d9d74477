#pragma once
// A history window of one unit's dated records (tenants, category, form of tenancy, relations,
// property groups, ...): the list of the collection that the unit card hands in, shared with
// the card, edited one record at a time in the member's record dialog. The window keeps no copy:
// every change goes through the collection, whose events redraw the rows. The dialog stores
// before it closes: a new record and the ends of the older open ones (in a dated collection) in
// one write; one whose store failed is taken back out, and the dialog stays open with what was
// typed.
#include "KVR/passports/IPasportHistorie.h"
#include "KVR/technical/cEvidenceFrame.h"
#include "KVRZaklad/core/entity/EntityConnections.h"

#include <QVariantList>
#include <memory>

class QEventLoop;
class cEntityItem;
class cEntityCollectionBase;
class cTimeBoundedCollectionBase;
class cUnitRecordDialog;

class cUnitRecordWindow : public cEvidenceFrame, public IPasportHistorie {
    Q_OBJECT
public:
    using ItemPtr = std::shared_ptr<cEntityItem>;
    // What a member changes of the family's behaviour.
    struct Member {
        Layout Frame;
        QString RemoveQuestion = QStringLiteral("Odstranit zvolený záznam z evidence ?");
        QString RemoveTitle;
        bool RemoveHelp = true;        // the question's Help button; without it No is the default
        bool Ordered = true;           // a new row takes the collection's place, else it is appended
        bool SelectsNew = false;       // a new row is selected and scrolled to
        bool HandlesCleared = false;   // an emptied collection empties the list
        bool CommitsOlder = true;      // a stored new record of a dated collection ends the older ones
        bool OneOpenPerDay = false;    // a new open record may not start on an open one's day
    };
    // A date cell: the short date, with the family's trailing space when asked for.
    static QString DatumBunka(const QVariant& Datum, bool Mezera);

    ~cUnitRecordWindow() override;

    // IPasportHistorie
    void setMultiFormID(const QString& value) override { storeMultiFormID(value); }
    bool LoadData() override;
    // Reads the collection's records again from the file, as a change made elsewhere left them.
    bool ReadAgain();

    const std::shared_ptr<cEntityCollectionBase>& Collection() const { return m_Collection; }
    // The row of an item's key; null when none shows it.
    QTreeWidgetItem* RowOf(const QString& Key) const;
    // The key of the item a row shows.
    static QString RowKey(const QTreeWidgetItem& Row);

    void cmdAdd_Click() override;
    void cmdEdit_Click() override;
    void cmdRemove_Click() override;

    // The window as the modal twin of a dialog: a fixed window over Owner, waiting until the
    // clerk closes it; closing releases the collection as in the child window.
    void ShowModal(QWidget* Owner);

protected:
    cUnitRecordWindow(IMainWindow& Main, const Member& Definition, QWidget* parent);

    // Holds the collection and follows its events; a later one replaces it.
    void Hold(std::shared_ptr<cEntityCollectionBase> Collection);
    // The cells of an item's row.
    virtual QStringList RowTexts(const cEntityItem& Item) const = 0;
    // The row's tag besides its cells.
    virtual QString RowTag(const cEntityItem& Item) const;
    // The member's dialog as loaded, before its item is set.
    virtual std::unique_ptr<cUnitRecordDialog> NewDialog() = 0;
    // What the member hands its dialog after the item.
    virtual void PrepareDialog(cUnitRecordDialog& /*Dialog*/) { }
    // The record a new entry starts from, neither held nor stored; null adds nothing.
    virtual ItemPtr NewEntry() const;
    // Stores a confirmed new record and the ends of the older open ones in one write; false
    // leaves it out of the collection.
    virtual bool StoreNew(const ItemPtr& Item);
    // A new or edited dated record that starts on an open one's day is refused (for a member with
    // one open record per day); one that overlaps ended records names them and is stored only on Yes.
    bool AcceptsOverlap(const ItemPtr& Item) const;
    // An edited record is stored; one whose days changed is checked first as AcceptsOverlap
    // checks a new one.
    virtual bool StoreEdited(const ItemPtr& Item);
    // An edit not confirmed; the dialog may have changed what the record holds.
    virtual void EditAbandoned(const ItemPtr& /*Item*/) { }
    // The question before the record of the key is removed: the member's, unless it has more to say.
    virtual QString RemoveQuestion(const QString& Key) const;
    virtual void DeleteEntry(const QString& Key);
    void Release() override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Loads the dialog with the item and shows it; its OK runs store and closes it once that
    // succeeded.
    void RunDialog(const char* Procedure, const ItemPtr& Item, const std::function<bool(const ItemPtr&)>& store,
                   const std::function<void(const ItemPtr&)>& abandoned = nullptr);
    QTreeWidgetItem* NewRow(const ItemPtr& Item, int Position);
    // A dated record's PlatiOd and PlatiDo; none for an undated one.
    QVariantList Dny(const ItemPtr& Item) const;
    void FillRow(QTreeWidgetItem* Row, const cEntityItem& Item) const;
    void DataLoad();
    void NewRecord(const ItemPtr& Item, const ItemPtr& BeforeItem);
    void ItemChanged(const ItemPtr& Item);
    void ItemDeleted(const ItemPtr& Item);
    void Cleared();
    // A new record whose store failed leaves the collection and the list, new again.
    void TakeBack(const ItemPtr& Item);

    const Member m_Member;
    std::shared_ptr<cEntityCollectionBase> m_Collection;
    // The same collection when it is dated; null otherwise.
    cTimeBoundedCollectionBase* m_Dated = nullptr;
    QVariantList m_DnyPredUpravou;   // the days of the record being edited, as it was opened
    EntityConnections m_Connections;
    // The loop of ShowModal while the twin is open.
    QEventLoop* m_ModalLoop = nullptr;
};
