#pragma once
// The rows of a recordset, shared by the recordset and its clones. A row's id (its index
// here) is its bookmark: it never changes while the rows are loaded, whatever the filter or
// sort of a cursor, nor when a requery reads rows again in place. Deleted rows stay as
// tombstones until the next load. order() gives the ids in the order of the query.
#include "platform/core/jet/recordset/FieldInfo.h"
#include "platform/core/jet/recordset/RowSource.h"

#include <QHash>
#include <QSet>
#include <QVariantList>
#include <memory>
#include <vector>

namespace jet {

class RowStoreListener;

// Whether two values of a column are the same value (a change of letter case is a change).
bool sameValue(const QVariant& a, const QVariant& b);

enum class RowStatus { Unchanged, New, Modified, Deleted };

struct StoredRow {
    QVariantList values;
    QVariantList original;          // as read, or as last written
    RowStatus pending = RowStatus::Unchanged;   // a change not yet sent (batch mode)
    bool deleted = false;
    bool affected = false;          // changed since the load
    bool conflict = false;          // refused by the last batch update
};

class RowStore {
public:
    explicit RowStore(std::shared_ptr<RowSource> source);

    RowSource* source() const { return source_.get(); }
    std::shared_ptr<RowSource> sharedSource() const { return source_; }
    bool load(Error& error);
    // A fresh store of the same rows when nothing has changed them since they were read or
    // written here (so a load would give the same rows); null when a load is needed.
    std::shared_ptr<RowStore> reloadedWithoutQuery() const;
    // Runs one write-back of row `id` (rowCount() for a row not appended yet) through the
    // source. The store stays current only when it was current before and the source shows
    // such writes where the store keeps them; else it notes the row, to be read again alone
    // on the next requery while nothing but its own writes changed the tables.
    template <typename Write> bool writeBack(int id, Write write)
    {
        const bool wasCurrent = isCurrent();
        const bool couldRefresh = wasCurrent || canRefresh();
        if (!write())
            return false;
        noteWrite(id, wasCurrent, couldRefresh);
        return true;
    }
    // Brings the rows up to date without loading them all again: drops deleted rows and
    // reads again, in their places by the ORDER BY, the rows written here. False (nothing
    // changed) when that cannot be proven to give what a load would; then load anew.
    bool requeryInPlace();

    const std::vector<FieldInfo>& fields() const { return fields_; }
    int fieldCount() const { return int(fields_.size()); }
    // Case-blind lookup by name; -1 when absent.
    int fieldIndex(const QString& name) const;

    int rowCount() const { return int(rows_.size()); }
    // Row ids in the order of the query: loaded rows, then rows added here. Readers skip
    // deleted ones.
    const std::vector<int>& order() const { return order_; }
    bool isValidRow(int id) const { return id >= 0 && id < rowCount() && !rows_[id].deleted; }
    const StoredRow& row(int id) const { return rows_[id]; }
    StoredRow& row(int id) { return rows_[id]; }

    // Adds a row (visible to every cursor on the store); returns its id.
    int append(const QVariantList& values, RowStatus pending);
    void setValues(int id, const QVariantList& values);
    // Marks a row gone and takes it out of every cursor; restore brings it back.
    void remove(int id);
    void restore(int id);
    // Rows whose value in `column` may equal `key` (case-blind for text); the caller confirms.
    // The index of a column is built on first use and kept up to date afterwards.
    const std::vector<int>& candidates(int column, const QVariant& key);

    void addListener(RowStoreListener* listener);
    void removeListener(RowStoreListener* listener);

    // The key a value is indexed under: equal for equal numbers of any type, text case-folded.
    static QString indexKey(const QVariant& value);

private:
    bool isCurrent() const;
    bool canRefresh() const;
    void noteWrite(int id, bool wasCurrent, bool couldRefresh);
    const RefreshPlan& plan();
    bool readWrittenRows(const std::vector<int>& written, std::vector<std::pair<int, QVariantList>>& rows);
    bool keptRowsInOrder(const std::vector<int>& kept);
    bool placeRows(std::vector<int>& sequence, const std::vector<std::pair<int, QVariantList>>& fresh) const;
    void takeRowsReadAgain(const std::vector<int>& written, std::vector<int>& sequence,
                           std::vector<std::pair<int, QVariantList>>& fresh);

    static bool mayEqual(const QVariant& value, const QVariant& key, const QString& wanted);
    void indexRow(int id);
    void unindexRow(int id);
    template <typename Notice> void notify(Notice notice);

    std::shared_ptr<RowSource> source_;
    std::vector<FieldInfo> fields_;
    QHash<QString, int> fieldByName_;        // by case-folded name: the first such column
    QHash<QString, int> fieldByExactName_;   // the same, by each column's own spelling
    std::vector<StoredRow> rows_;
    std::vector<int> order_;
    QHash<int, QHash<QString, std::vector<int>>> indexes_;
    QSet<int> scanned_;
    std::vector<int> scanResult_;
    std::vector<RowStoreListener*> listeners_;
    std::optional<quint64> generation_;   // the source's, when the rows were last current
    // The source's after the last own write, while the rows are current but for the rows
    // written here (`written_`); none when anything else may have changed the tables.
    std::optional<quint64> refreshGeneration_;
    std::vector<int> written_;
    std::optional<RefreshPlan> plan_;
    bool orderChecked_ = false;   // the rows not written here stand strictly in the ORDER BY
};

// A cursor told of rows that another cursor of the same store added or removed.
class RowStoreListener {
public:
    virtual ~RowStoreListener() = default;
    virtual void rowAppended(int id) = 0;
    virtual void rowRemoved(int id) = 0;
    virtual void rowUpdated(int id) = 0;
};

} // namespace jet
