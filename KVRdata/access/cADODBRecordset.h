#pragma once
// The recordset wrapper through which the business objects and windows read and write rows:
// one inner recordset opened by SQL text or a saved query on the connection of MainConnection.
//
// Errors: OpenRecordset and OpenParametrized log and show their failures ("Chyba") and return;
// the caller sees State() not open. MoveFirst, MoveLast, Find, CloseMe, GetPrevID and GetNextID
// ignore errors. Every other member that can fail returns false (or Null, or null) and leaves
// the error in CallError(); nothing is thrown.
//
// Data source: bound grids, combos and lists ask DataMember(name) for the inner recordset (the
// name must equal sDataMember exactly) and show it through a RecordsetModel; DataChanged tells
// them to read it again.
#include "KVRdata/access/cDataEnums.h"
#include "KVRdata/access/cFields.h"
#include "platform/core/jet/recordset/Recordset.h"

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class AdoConnection;
class cConnection;

class cADODBRecordset : public QObject {
    Q_OBJECT
public:
    explicit cADODBRecordset(QObject* parent = nullptr);
    ~cADODBRecordset() override;

    // Unset, NewConnection names the workgroup account of the settings as they stand then.
    void setUserID(const QString& value) { m_UserID = value; }
    void setPassword(const QString& value) { m_Password = value; }
    // Whether NewConnection shows its failure besides logging it.
    void setConnectionErrorShown(bool value) { m_ConnectionErrorShown = value; }
    QString sDataMember() const { return m_sDataMember; }
    void setsDataMember(const QString& value) { m_sDataMember = value; }
    QString Provider() const { return m_Provider; }
    void setProvider(const QString& value) { m_Provider = value; }
    QString Source() const { return m_Source; }
    void setSource(const QString& value) { m_Source = value; }
    bool BeepRequired() const { return m_BeepRequired; }
    void setBeepRequired(bool value) { m_BeepRequired = value; }
    std::shared_ptr<cConnection> MainConnection() const { return m_MainConnection; }
    void setMainConnection(std::shared_ptr<cConnection> value) { m_MainConnection = std::move(value); }

    void OpenRecordset(const QString& SQL, CursorTypeEnum CursorType = adoOpenStatic,
                       LockTypeEnum LockType = adoLockOptimistic);
    void OpenParametrized(const QString& QueryName, const QVariantList& Parameters);

    bool EditingRecord();
    EditModeEnum EditMode();
    int AbsolutePosition();
    bool setAbsolutePosition(int value);
    // Without FieldList the plain operation runs; otherwise one name and one value, or two
    // lists of equal length.
    bool AddNew(const QVariant& FieldList = QVariant(), const QVariant& Values = QVariant());
    bool Update(const QVariant& FieldList = QVariant(), const QVariant& Values = QVariant());
    std::shared_ptr<cADODBRecordset> Clone(LockTypeEnum LockType = adoLockUnspecified);
    bool Delete(AffectEnum AffectRecords = adoAffectCurrent, bool AutoMoveNext = true);
    bool Requery();
    bool Resync(AffectEnum AffectRecords = adoAffectAll, int ResyncValues = 2);
    bool UpdateBatch(AffectEnum AffectRecords = adoAffectAll);
    bool Cancel();
    bool CancelBatch(AffectEnum AffectRecords = adoAffectAll);
    void MoveFirst();
    void MoveLast();
    bool MoveNext(bool DirectMove = true);
    bool MovePrevious();
    // The field wrapper, made on first use and kept until CloseMe; null before the first open.
    std::shared_ptr<cFields> Fields();
    void Find(const QString& Criteria, int SkipRows = 0, int SearchDirection = 1, const QVariant& Start = QVariant());
    // The first row whose Field equals Value; false (and EOF) when there is none.
    bool FindKey(const QString& Field, const QVariant& Value);
    // EOF and BOF (EOF is a C macro).
    bool isEOF() const;
    bool isBOF() const;
    QVariant Bookmark();
    bool setBookmark(const QVariant& value);
    int RecordCount() const;
    bool Supports(int CursorOptions);
    // The inner recordset's dynamic properties (DynamicProperty / setDynamicProperty, e.g.
    // "Unique Table"); null while nothing is open.
    std::shared_ptr<jet::Recordset> Properties();
    void CloseMe();
    int State() const;
    QString Sort();
    bool setSort(const QString& value);
    QVariant Filter();
    bool setFilter(const QVariant& value);
    LockTypeEnum LockType();
    void setLockType(LockTypeEnum value);

    // Neighbours in the order shown (filter and sort), without moving; 0 on any failure.
    QVariant GetPrevID(const QVariant& CurrentID, const QString& FieldName = QStringLiteral("ID"));
    QVariant GetNextID(const QVariant& CurrentID, const QString& FieldName = QStringLiteral("ID"));
    QString GetString(int NumRows = -1, const QString& ColumnDelimeter = QStringLiteral("\t"),
                      const QString& RowDelimeter = QStringLiteral("\r"), const QString& NullExpr = QString());
    // Rows by field, then row; the wrapper then stands on its first record.
    QList<QVariantList> GetRows(int Rows = -1, const QVariant& Start = QVariant(), const QVariant& FieldList = QVariant());

    // Data source.
    QStringList DataMembers() const { return m_DataMembers; }
    std::shared_ptr<jet::Recordset> DataMember(const QString& name) const;

    // Library-internal.
    std::shared_ptr<AdoConnection> NewConnection(const QString& systemMdw);
    void CopyFrom(cADODBRecordset& source, LockTypeEnum LockType);
    std::shared_ptr<jet::Recordset> CloneRecordset(LockTypeEnum LockType);
    std::shared_ptr<jet::Recordset> innerRecordset() const { return m_Recordset; }

    const jet::Error& CallError() const { return m_CallError; }
    // The system beep; the program installs QApplication::beep.
    static void setBeepHandler(std::function<void()> handler);

signals:
    void MoveComplete(EventReasonEnum adReason, EventStatusEnum* adStatus);
    void RecordChangeComplete(EventReasonEnum adReason, int cRecords, EventStatusEnum* adStatus);
    void RecordsetChangeComplete(EventReasonEnum adReason, EventStatusEnum* adStatus);
    void DataChanged(const QString& dataMember);

private:
    std::shared_ptr<AdoConnection> openConnection();
    void setInner(std::shared_ptr<jet::Recordset> recordset);
    void addDataMember();
    bool failWith(const jet::Error& error);
    bool requireInner();
    bool checked(bool ok);
    void beep() const;
    QVariant neighbour(const QVariant& currentId, const QString& fieldName, bool next);

    QString m_sDataMember;
    QString m_Provider;
    QString m_Source;
    bool m_BeepRequired = false;
    std::optional<QString> m_UserID;
    std::optional<QString> m_Password;
    bool m_ConnectionErrorShown = true;
    std::shared_ptr<cConnection> m_MainConnection;
    std::shared_ptr<cFields> m_Fields;
    std::shared_ptr<jet::Recordset> m_Recordset;
    QStringList m_DataMembers;
    jet::Error m_CallError;
};
