/*
 * Defines the numeric constants that the recordset and connection wrappers take and return. The
 * enums are unscoped and stand outside any class, so their names are global and must stay unique,
 * and their values convert to int without a cast. The int base type lets a wrapper cast a plain
 * number back, as cConnection::CursorLocation() does.
 */
#pragma once
// The enumerations KVRdata publishes with its ADO wrappers (its own copies of ADO's values),
// and cDataEnums, the member-less class that carries them.

enum enmVestoraConnectionState : int { vsStateClose = 0, vsStateOpen = 1, vsStateNoExist = -1 };

// adoUseClientBatch equals adoUseClient, so a switch cannot have a case for both.
enum CursorLocationEnum : int { adoUseNone = 1, adoUseServer = 2, adoUseClient = 3, adoUseClientBatch = 3 };

enum enmCursorLocation : int { adbUseServer = 2, adbUseClient = 3 };

enum enmConnectOption : int { adbConnectUnspecified = -1, adbAsyncConnect = 16 };

enum CursorTypeEnum : int {
    adoOpenUnspecified = -1,
    adoOpenForwardOnly = 0,
    adoOpenKeyset = 1,
    adoOpenDynamic = 2,
    adoOpenStatic = 3,
};

enum LockTypeEnum : int {
    adoLockUnspecified = -1,
    adoLockReadOnly = 1,
    adoLockPessimistic = 2,
    adoLockOptimistic = 3,
    adoLockBatchOptimistic = 4,
};

// The values are not consecutive: 3 is unused and adoEditDelete is 4.
enum EditModeEnum : int { adoEditNone = 0, adoEditInProgress = 1, adoEditAdd = 2, adoEditDelete = 4 };

enum AffectEnum : int { adoAffectCurrent = 1, adoAffectGroup = 2, adoAffectAll = 3, adoAffectAllChapters = 4 };

// Apart from closed, which is 0, each state is a separate bit.
enum ObjectStateEnum : int {
    adoStateClosed = 0,
    adoStateOpen = 1,
    adoStateConnecting = 2,
    adoStateExecuting = 4,
    adoStateFetching = 8,
};

enum FilterGroupEnum : int {
    adoFilterNone = 0,
    adoFilterPendingRecords = 1,
    adoFilterAffectedRecords = 2,
    adoFilterFetchedRecords = 3,
    adoFilterPredicate = 4,
    adoFilterConflictingRecords = 5,
};

enum EventReasonEnum : int {
    adoRsnAddNew = 1,
    adoRsnDelete = 2,
    adoRsnUpdate = 3,
    adoRsnUndoUpdate = 4,
    adoRsnUndoAddNew = 5,
    adoRsnUndoDelete = 6,
    adoRsnRequery = 7,
    adoRsnResynch = 8,
    adoRsnClose = 9,
    adoRsnMove = 10,
    adoRsnFirstChange = 11,
    adoRsnMoveFirst = 12,
    adoRsnMoveNext = 13,
    adoRsnMovePrevious = 14,
    adoRsnMoveLast = 15,
};

enum EventStatusEnum : int {
    adoStatusOK = 1,
    adoStatusErrorsOccurred = 2,
    adoStatusCantDeny = 3,
    adoStatusCancel = 4,
    adoStatusUnwantedEvent = 5,
};

// The value -1 has all bits set, so test for adoCmdUnspecified by equality before testing single
// bits.
enum CommandTypeEnum : int {
    adoCmdUnspecified = -1,
    adoCmdText = 1,
    adoCmdTable = 2,
    adoCmdStoredProc = 4,
    adoCmdUnknown = 8,
    adoCmdFile = 256,
    adoCmdTableDirect = 512,
};

enum DataTypeEnum : int { adoInteger = 3, adoSingle = 4, adoDouble = 5, adoCurrency = 6, adoDate = 7, adoBoolean = 11 };

// ADO's cursor options, as Supports takes them.
enum CursorOptionEnum : int {
    adoHoldRecords = 0x100,
    adoMovePrevious = 0x200,
    // adoAddNew, adoDelete and adoUpdate share the bit 0x1000000, so a mask test must compare the
    // whole value: adoDelete & adoAddNew gives 0x1000000, not 0.
    adoAddNew = 0x1000400,
    adoDelete = 0x1000800,
    adoUpdate = 0x1008000,
    adoBookmark = 0x2000,
    adoApproxPosition = 0x4000,
    adoUpdateBatch = 0x10000,
    adoResync = 0x20000,
    adoNotify = 0x40000,
    adoFind = 0x80000,
    adoIndex = 0x100000,
    adoSeek = 0x200000,
};

class cDataEnums {
private:
    // The private constructor keeps other code from creating an object; the enums are used without
    // this class's name.
    cDataEnums() = default;
};
