#pragma once
// What an entity states about itself: its classes, table, columns, parent column and the
// small points where entities differ. Items and collections of the entity share one shape.
#include "KVRZaklad/core/entity/EntityLayout.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

class cEntityItem;

// How a column is read from a row and written back.
enum class EntityType {
    Long,       // 32-bit integer
    LongZeroNull,   // 32-bit integer; 0 is written as Null
    Integer,    // 16-bit integer
    Boolean,
    Single,     // 32-bit float
    Double,
    Currency,
    Text,       // Null reads as ""; written as held
    TextNull,   // Null reads as ""; an empty text is written as Null
    Date,       // a date or Null, as stored
    Variant,    // as stored
};

struct EntityColumn {
    EntityColumn(QString name, EntityType type, QVariant defaultValue = QVariant(), bool stored = true,
                 QVariant initial = QVariant(), bool insertOnly = false)
        : Name(std::move(name)), Type(type), Default(std::move(defaultValue)), Stored(stored), Initial(std::move(initial)),
          InsertOnly(insertOnly)
    {
    }

    QString Name;
    EntityType Type = EntityType::Text;
    // Null read from a column with a default gives the default; without one (an invalid
    // variant) a Null in a number, Boolean or currency column is an error.
    QVariant Default = QVariant();
    // False for columns that are only read (joined names and the like).
    bool Stored = true;
    // The value of a new item where it differs from the Null default (invalid: the default,
    // or the type's zero without one).
    QVariant Initial = QVariant();
    // True for columns written when the row is inserted and never rewritten.
    bool InsertOnly = false;
};

// The rule by which Add with Reorder places a new item.
enum class EntityOrder {
    None,        // always appended
    Date,        // before the first held item that starts later
    DateDescending, // newest first: before the first held item that starts on the same day or earlier
    TextNoCase,  // before the first held item whose text sorts after it, case ignored
    TextBinary,  // before the first held item whose text is greater by character code
    Number,      // before the first held item with a greater number (within GroupColumn)
};

// How Add gives a held item's collection parent to a new item.
enum class EntityParentStamp {
    WhenDiffers,      // any item whose parent differs, once the collection has one
    WhenItemHasNone,  // only an item without a parent; a foreign one is kept
};

struct EntityShape {
    QString ItemClass = QString();        // for the error sources of the item, as "cKategorieItem"
    QString CollectionClass = QString();  // as "cKategorie"
    QString Table = QString();
    QString ParentColumn = QString();     // "" for a collection without a parent
    QList<EntityColumn> Columns = {};   // without ID, RowGUID and the parent column
    EntityOrder Order = EntityOrder::None;
    QString OrderColumn = QString();      // the column of Order (and of the default load ORDER BY)
    // With Order Date: a start never given counts as day 0 of the date scale; without it
    // an unset start fails Add like a Null one.
    bool UnsetDateIsDayZero = true;
    // The title of the question of CommitOlder.
    QString CommitOlderTitle = QString();
    // Optional SQL of the load; default "SELECT * FROM <Table> [WHERE parent] ORDER BY <OrderColumn or ID>;".
    std::function<QString(int parent)> LoadSQL = nullptr;
    // Optional SQL of a preload (cEntityPreload): LoadSQL for every parent at once, ordered by
    // the parent column first, then as LoadSQL orders, then by ID.
    std::function<QString()> BulkSQL = nullptr;
    // With UpdateBatch: when one item fails, the whole batch is cancelled instead of sent.
    bool CancelFailedBatch = false;
    // With Order Number: a held item stops the walk only when this column matches too.
    QString GroupColumn = QString();
    EntityParentStamp ParentStamp = EntityParentStamp::WhenDiffers;
    // False: an item's LoadData leaves its parent to the collection's Add.
    bool ReadsParent = true;
    // False: the SELECT of a save stays limited to the parent even while it is 0.
    bool SavesWholeTableWithoutParent = true;
    // What LoadData answers on a collection that already holds items (code books: False).
    bool LoadedAnswer = true;
    // False: the collection has no event switch and raises every event.
    bool EventSwitch = true;
    // False: Clear takes the items out without ItemRemoved.
    bool ClearRaisesItemRemoved = true;
    // True: a DELETE that affected no row fails, and the item stays held.
    bool DeleteNeedsRow = false;
    // True: a Null RowGUID reads as "" instead of failing the load.
    bool NullRowGUIDAsEmpty = false;
    // True: the rows lie in the system database, whose row that cannot be read is told as its
    // damage, with the way to a sound one.
    bool SystemDatabase = false;
    // Items that a save of the whole collection passes over (marked for deletion and the like).
    std::function<bool(const cEntityItem&)> SaveSkips = nullptr;
    // The column of the row's GUID (the item's RowGUID, its Key without the "G").
    QString GuidColumn = QStringLiteral("RowGUID");
    // Optional SQL of the save's recordset; default "SELECT * FROM <Table> [WHERE parent] ORDER BY ID;".
    std::function<QString(int parent)> SaveSQL = nullptr;
    // False: a save in batch mode still writes each row at once (optimistic lock), so that
    // the rows learn their IDs as they go.
    bool BatchLock = true;
    // Columns whose Null fails the load although their type reads Null (required texts, dates).
    QList<QString> RequiredColumns = {};
    // True: a new row saved outside batch mode takes its ID from the row just written, without
    // running the query again (a long run of saves on one recordset stays linear).
    bool IDFromWrittenRow = false;

    // Where the columns sit in an item's row; made once, shared by the entity's items.
    EntityLayoutSlot LayoutSlot = {};

    const EntityColumn* Column(const QString& name) const;
    std::shared_ptr<const EntityLayout> Layout() const { return LayoutSlot.Get(Columns); }
};
