#pragma once
// The data file's shared lookup of persons over sqlNajemnici: one result set for every window
// and record that registered by name; opened by the first registration, closed by the last.
#include <QSet>
#include <QString>
#include <QVariant>
#include <memory>

class cADODBRecordset;
class cConnection;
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

    // The display name of the person; "" for a Null ID or one not found. Raises while no
    // member is registered.
    QString FindName(const QVariant& ID);
    // The person; null without a connection or when not found. Raises on the way.
    std::shared_ptr<cNajemniciItem> FindItem(int RecordID);

private:
    bool Seek(const QVariant& ID);
    void Open();

    std::shared_ptr<cADODBRecordset> m_Recordset;
    QSet<QString> m_Members;
};
