#pragma once
// The data file's shared lookup of persons over sqlNajemnici: one result set for every window
// and record that registered by name; opened by the first registration, closed by the last.
#include <QSet>
#include <QString>
#include <QVariant>
#include <memory>

class cADODBRecordset;
class cConnection;
class cFields;
class cNajemniciItem;

class cNajemnici {
public:
    cNajemnici();
    ~cNajemnici();
    cNajemnici(const cNajemnici&) = delete;
    cNajemnici& operator=(const cNajemnici&) = delete;

    // A new result set on the connection (none: the old one is closed and dropped).
    void setConnection(std::shared_ptr<cConnection> value);

    // A name already registered (or not registered, on removal) fails: logged and shown.
    void AddMember(const QString& MemberName);
    void RemoveMember(const QString& MemberName);
    int MembersCount() const { return int(m_Members.size()); }

    // Runs the query again (after a person was saved); nothing while it is closed.
    void Requery();
    // Stores the person's row as its card edited it and tells the windows that show the person;
    // false (the row's error in Card) when the row is refused.
    static bool UlozKartu(cADODBRecordset& Card);
    // The columns of the row the last lookup left current (shared by every member).
    std::shared_ptr<cFields> Fields();
    // Makes the person's row current: by RowGUID when one is given, else by ID. False when
    // none is found or without a connection; raises while no member is registered.
    bool FindRecord(int RecordID, const QString& RowGUID = QString());
    // The display name of the person; "" for a Null ID (also while closed) or one not found.
    // Raises while no member is registered.
    QString FindName(const QVariant& ID);
    // The person, a new record of the caller's; null without a connection or when not found.
    std::shared_ptr<cNajemniciItem> FindItem(int RecordID);

    // Nothing is ever selected through the lookup itself.
    qint16 CloseStyle() const { return 0; }
    int SelectedRecord() const { return 0; }
    QString SelectedName() const { return QString(); }

private:
    bool Seek(const QString& column, const QVariant& value);
    void Open();

    std::shared_ptr<cADODBRecordset> m_Recordset;
    QSet<QString> m_Members;
};
