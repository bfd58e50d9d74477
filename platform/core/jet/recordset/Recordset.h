#pragma once
// One recordset for both object models: ADO's client-side cursor and DAO's table, dynaset,
// snapshot and forward-only recordsets differ only by RecordsetOptions. Rows live in a
// RowStore shared with clones; each recordset keeps its own cursor (filter, sort, position).
// Members never throw: a failure returns false (or Null) and leaves lastError().
#include "platform/core/jet/recordset/RecordsetField.h"
#include "platform/core/jet/recordset/RecordsetFields.h"
#include "platform/core/jet/recordset/RecordsetTypes.h"
#include "platform/core/jet/recordset/RowStore.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <vector>

namespace jet {

class Database;
class RecordsetView;

class Recordset : public QObject, private RowStoreListener {
    Q_OBJECT
public:
    // Opens a Jet SELECT, or the name of a table or saved query, on a database.
    static std::shared_ptr<Recordset> open(const std::shared_ptr<Database>& db, const QString& source,
                                           const RecordsetOptions& options = {},
                                           const QVariantList& parameters = {}, Error* error = nullptr);
    // Opens over any row source (rows built in code).
    static std::shared_ptr<Recordset> open(std::shared_ptr<RowSource> source, const RecordsetOptions& options = {},
                                           Error* error = nullptr);
    ~Recordset() override;

    const RecordsetOptions& options() const { return options_; }
    ObjectStateEnum State() const;
    void Close();
    const Error& lastError() const { return error_; }

    // Fields of the current row.
    RecordsetFields fields() { return RecordsetFields(this); }
    int fieldCount() const;
    const FieldInfo& fieldInfo(int column) const;
    int fieldIndex(const QString& name) const;
    QVariant value(int column) const;
    QVariant value(const QString& name) const;
    bool setValue(int column, const QVariant& value);
    bool setValue(const QString& name, const QVariant& value);
    QVariant OriginalValue(int column) const;
    QVariant UnderlyingValue(int column);

    // Position. (EOF is a C macro, so the two ends are read as isBOF / isEOF.)
    bool isBOF() const;
    bool isEOF() const;
    bool MoveFirst();
    bool MoveLast();
    bool MoveNext();
    bool MovePrevious();
    bool Move(int rows);
    bool Move(int rows, const QVariant& start);
    bool Move(int rows, BookmarkEnum start);
    // ADO: 1-based, -2 at BOF, -3 at EOF; DAO: 0-based, -1 without a current record.
    int AbsolutePosition() const;
    bool setAbsolutePosition(int position);
    // -1 when not known (ADO forward-only; DAO counts the rows reached so far).
    int RecordCount() const;
    QVariant Bookmark() const;
    bool setBookmark(const QVariant& bookmark);
    // Whether the bookmark names a row of this recordset's rows (also a clone's).
    bool isValidBookmark(const QVariant& bookmark) const;

    std::shared_ptr<Recordset> Clone(LockTypeEnum lockType = LockTypeEnum::Unspecified);
    bool Requery();
    bool Resync(AffectEnum affect = AffectEnum::All);

    // ADO searching and views.
    bool Find(const QString& criteria, int skipRecords = 0,
              SearchDirectionEnum direction = SearchDirectionEnum::Forward, const QVariant& start = {});
    // The first row, in the current order, whose `column` equals `value` (compared as the
    // column's type; Null finds Null). On a miss the cursor stands at EOF and NoMatch() is set.
    bool FindKey(const QString& column, const QVariant& value);
    QVariant Filter() const;   // criteria text, list of bookmarks, or a FilterGroupEnum value as int
    bool setFilter(const QVariant& filter);
    bool setFilter(FilterGroupEnum group);
    QString Sort() const;
    bool setSort(const QString& sort);
    // Rows from `start` (or the current row) by field, then row; only `fieldList` when given
    // (names or positions). The cursor ends after the last row read, as ADO leaves it.
    QList<QVariantList> GetRows(int rows = -1, const QVariant& start = {}, const QVariantList& fieldList = {});
    // The rows from the current one to the end, each as the list of its fields (row, then field).
    QList<QVariantList> RowLists();
    QString GetString(int numRows = -1, const QString& columnDelimiter = QStringLiteral("\t"),
                      const QString& rowDelimiter = QStringLiteral("\r"), const QString& nullExpr = {});

    // DAO searching.
    bool FindFirst(const QString& criteria);
    bool FindNext(const QString& criteria);
    bool FindPrevious(const QString& criteria);
    bool FindLast(const QString& criteria);
    bool NoMatch() const { return noMatch_; }
    // Table-type recordsets: the index in effect, and Seek on it ("=", "<", "<=", ">", ">=").
    QString Index() const { return index_; }
    bool setIndex(const QString& indexName);
    bool Seek(const QString& comparison, const QVariantList& keys);
    QVariant LastModified() const;

    // ADO's dynamic properties. "Unique Table" (the base table that edits of a joined SELECT
    // go to) is the one that changes behaviour; others are kept and read back as set.
    QVariant DynamicProperty(const QString& name) const;
    void setDynamicProperty(const QString& name, const QVariant& value);

    // Editing.
    EditModeEnum EditMode() const { return editMode_; }
    LockTypeEnum LockType() const { return options_.lockType; }
    void setLockType(LockTypeEnum lockType);
    bool AddNew();
    bool AddNew(const QStringList& fieldList, const QVariantList& values);
    bool Edit();
    bool Update();
    bool Update(const QStringList& fieldList, const QVariantList& values);
    bool CancelUpdate();
    bool Delete(AffectEnum affect = AffectEnum::Current);
    bool UpdateBatch(AffectEnum affect = AffectEnum::All);
    bool CancelBatch(AffectEnum affect = AffectEnum::All);

    // The rows as this cursor shows them, for views over the recordset.
    int viewCount() const;
    int currentIndex() const;             // -1 at BOF, viewCount() at EOF
    bool setCurrentIndex(int index);
    QVariant value(int index, int column) const;
    QVariant bookmarkAt(int index) const;
    int indexOfBookmark(const QVariant& bookmark) const;
    bool isAdding() const { return editMode_ == EditModeEnum::Add; }

signals:
    void MoveComplete(jet::EventReasonEnum reason, jet::EventStatusEnum* status);
    void RecordChangeComplete(jet::EventReasonEnum reason, int records, jet::EventStatusEnum* status);
    void RecordsetChangeComplete(jet::EventReasonEnum reason, jet::EventStatusEnum* status);
    // Finer notices for views: a row shown at `index` appeared, went, or changed its values;
    // or the whole view changed (filter, sort, requery).
    void viewRowInserted(int index);
    void viewRowRemoved(int index);
    void viewRowChanged(int index);
    void viewReset();

private:
    Recordset(std::shared_ptr<RowStore> store, const RecordsetOptions& options);
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    void rowAppended(int id) override;
    void rowRemoved(int id) override;
    void rowUpdated(int id) override;

    bool fail(int number, const QString& text) const;
    bool succeed() const;
    bool isOpen() const { return store_ != nullptr; }
    bool requireOpen() const;
    bool requireCurrent() const;
    bool requireUpdatable() const;
    int currentId() const;

    bool moveTo(int index, EventReasonEnum reason);
    bool leaveRow();
    void placeAt(int index);
    void noteReached();
    void resetView(int newIndex);
    void notifyMove(EventReasonEnum reason);
    void notifyRecord(EventReasonEnum reason, int records);
    void notifyRecordset(EventReasonEnum reason);

    bool findFrom(const QString& criteria, int from, int step);
    int searchView(const QString& criteria, int from, int step);
    int compareWithKeys(int index, const QVariantList& keys) const;

    bool beginEdit(EditModeEnum mode);
    bool writeAdd();
    bool writeEdit();
    bool writeDelete(int id);
    bool sendRow(int id, Error& error);
    bool cancelPending(int id);
    RowChange changeOf(int id) const;
    std::vector<int> rowsAffected(AffectEnum affect) const;
    void finishEdit();

    std::shared_ptr<RowStore> store_;
    std::unique_ptr<RecordsetView> view_;
    RecordsetOptions options_;
    QVariantMap dynamicProperties_;   // by lower-case name
    mutable Error error_;

    EditModeEnum editMode_ = EditModeEnum::None;
    int editId_ = -1;
    QVariantList buffer_;
    std::vector<bool> changed_;
    int indexBeforeAdd_ = -1;
    int lastModified_ = -1;
    int reached_ = 0;
    bool deletedHere_ = false;   // the current row was deleted; position names the row after it
    bool noMatch_ = false;
    QString index_;
};

} // namespace jet
