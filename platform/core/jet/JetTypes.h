#pragma once
// Types shared by every part of the Jet stand-in (SQL translation, engine, schema, recordsets).
//
// Values travel as QVariant:
//   Null                QVariant()                         (invalid variant; vb::Null())
//   Empty               vb::Empty()                        (never stored)
//   BIT / YESNO         bool (stored as INTEGER -1 / 0, as Jet keeps it)
//   BYTE, SHORT/INTEGER, LONG / COUNTER   int
//   SINGLE              float (rounded to single precision on write)
//   DOUBLE              double
//   CURRENCY            vb::Currency (stored as REAL rounded to four decimals)
//   DATETIME            QDateTime, or QDate where callers give a date (stored as REAL: OLE date,
//                       days since 1899-12-30 with the time as the fraction, as Jet keeps it)
//   TEXT(n), MEMO       QString (stored as TEXT with the Czech, case-blind collation)
//   LONGBINARY          QByteArray
#include <QString>

namespace jet {

// DAO's DataTypeEnum values; ADO's codes are derived from these (see adoTypeOf).
enum class DataType {
    Boolean = 1,
    Byte = 2,
    Integer = 3,
    Long = 4,
    Currency = 5,
    Single = 6,
    Double = 7,
    Date = 8,
    Binary = 9,
    Text = 10,
    LongBinary = 11,
    Memo = 12,
    Guid = 15,
};

// Numbers proper: compared and aligned as numbers (Yes/No is not one of them).
inline bool isNumericType(DataType t)
{
    switch (t) {
    case DataType::Byte:
    case DataType::Integer:
    case DataType::Long:
    case DataType::Single:
    case DataType::Double:
    case DataType::Currency: return true;
    default: return false;
    }
}

// The side of the engine that sends a statement: DAO SQL takes * ? # [..] as wildcards,
// ADO SQL (and ADO Find/Filter) takes % and _.
enum class Dialect { Dao, Ado };

// An engine error: Jet's number where the callers test it, and its text.
struct Error {
    int number = 0;
    QString description;
    QString source = QStringLiteral("Microsoft JET Database Engine");

    explicit operator bool() const { return number != 0; }
};

// Jet error numbers the system tests.
namespace err {
constexpr int TypeMismatch = 13;
constexpr int ObjectNotSet = 91;
constexpr int SyntaxError = 3075;          // syntax error in query expression
constexpr int SyntaxErrorInStatement = 3134;
constexpr int TableNotFound = 3078;
constexpr int FieldNotFound = 3265;        // item not found in this collection
constexpr int DuplicateKey = 3022;
constexpr int RelationRefusedDelete = 3200;
constexpr int RelationRefusedAdd = 3201;
constexpr int FileExists = 3204;
constexpr int FileNotFound = 3024;
constexpr int ObjectExists = 3010;         // table already exists
constexpr int IndexExists = 3284;
constexpr int PropertyExists = 3367;       // cannot append: object already in collection
constexpr int FieldTooSmall = 3163;        // field too small for the data
constexpr int RequiredNull = 3314;         // field cannot contain Null
constexpr int NoCurrentRecord = 3021;
constexpr int WriteConflict = 3197;        // data changed by another user
constexpr int NotADatabase = 3343;         // unrecognized database format
constexpr int Corrupt = 3049;              // database corrupted, cannot open
constexpr int Locked = 3260;
// Engine (schema, transactions, files).
constexpr int InvalidArgument = 3001;
constexpr int ObjectNameExists = 3012;     // saved query or relation of that name exists
constexpr int IndexNotFound = 3015;
constexpr int NoTransaction = 3034;        // commit or rollback without a transaction
constexpr int InvalidOperation = 3219;
constexpr int FieldExists = 3191;          // cannot define field more than once
constexpr int PropertyNotFound = 3270;
constexpr int FieldInIndex = 3280;         // cannot delete a field that is part of an index
constexpr int ZeroLengthString = 3315;     // field cannot be a zero-length string
constexpr int ValidationRule = 3317;       // values prohibited by a table's validation rule
constexpr int DatabaseInUse = 3356;        // needs the file to itself (compact)
constexpr int TooFewParameters = 3061;
constexpr int InvalidFieldType = 3259;
constexpr int NoUniqueIndex = 3173;        // no unique index on the referenced fields
constexpr int DiskIO = 3043;
constexpr int NumericOverflow = 3349;
constexpr int QueryTooComplex = 3360;
constexpr int PathNotFound = 3044;        // not a valid path
// Recordsets.
constexpr int UpdateWithoutEdit = 3020;    // Update or CancelUpdate without AddNew or Edit
constexpr int ReadOnly = 3027;             // database or object is read-only
constexpr int InvalidBookmark = 3159;
constexpr int FieldNotUpdatable = 3164;
constexpr int RecordDeleted = 3167;
constexpr int NotSupported = 3251;         // operation not supported for this type of object
}

} // namespace jet
