#pragma once
// Option and state values of the recordsets, with ADO's and DAO's numbers.
#include "platform/core/jet/JetTypes.h"

namespace jet {

// Which object model a recordset answers to: wildcards of Find/Filter, when RecordCount is
// known, what a move does to a pending edit, where AddNew leaves the current record.
enum class Api { Ado, Dao };

enum class CursorTypeEnum { Unspecified = -1, ForwardOnly = 0, Keyset = 1, Dynamic = 2, Static = 3 };

enum class LockTypeEnum { Unspecified = -1, ReadOnly = 1, Pessimistic = 2, Optimistic = 3, BatchOptimistic = 4 };

// DAO's recordset types.
enum class RecordsetTypeEnum { Table = 1, Dynaset = 2, Snapshot = 4, ForwardOnly = 8, Dynamic = 16 };

enum class EditModeEnum { None = 0, InProgress = 1, Add = 2, Delete = 4 };

enum class AffectEnum { Current = 1, Group = 2, All = 3, AllChapters = 4 };

enum class FilterGroupEnum {
    None = 0,
    PendingRecords = 1,
    AffectedRecords = 2,
    FetchedRecords = 3,
    Predicate = 4,
    ConflictingRecords = 5,
};

enum class SearchDirectionEnum { Backward = -1, Forward = 1 };

// ADO's special start points of Move and Find.
enum class BookmarkEnum { Current = 0, First = 1, Last = 2 };

enum class ObjectStateEnum { Closed = 0, Open = 1 };

enum class EventReasonEnum {
    AddNew = 1,
    Delete = 2,
    Update = 3,
    UndoUpdate = 4,
    UndoAddNew = 5,
    UndoDelete = 6,
    Requery = 7,
    Resynch = 8,
    Close = 9,
    Move = 10,
    FirstChange = 11,
    MoveFirst = 12,
    MoveNext = 13,
    MovePrevious = 14,
    MoveLast = 15,
};

enum class EventStatusEnum { OK = 1, ErrorsOccurred = 2, CantDeny = 3, Cancel = 4, UnwantedEvent = 5 };

// Field type codes as each object model reports them for a Jet type.
int adoTypeOf(DataType type);
int daoTypeOf(DataType type);

// How a recordset is opened. The defaults are ADO's client-side static, optimistic cursor.
struct RecordsetOptions {
    Api api = Api::Ado;
    CursorTypeEnum cursorType = CursorTypeEnum::Static;
    LockTypeEnum lockType = LockTypeEnum::Optimistic;
    RecordsetTypeEnum daoType = RecordsetTypeEnum::Dynaset;
    // ADO's "Unique Table": the one base table that edits of a joined SELECT go to.
    QString uniqueTable;

    static RecordsetOptions ado(CursorTypeEnum cursor = CursorTypeEnum::Static,
                                LockTypeEnum lock = LockTypeEnum::Optimistic);
    static RecordsetOptions dao(RecordsetTypeEnum type = RecordsetTypeEnum::Dynaset);

    Dialect dialect() const { return api == Api::Ado ? Dialect::Ado : Dialect::Dao; }
    bool readOnly() const;
    bool forwardOnly() const;
    bool batch() const { return api == Api::Ado && lockType == LockTypeEnum::BatchOptimistic; }
};

} // namespace jet
