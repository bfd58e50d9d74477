#pragma once
// The address-book service: one lookup recordset over table Adresar, open while at least one
// window is registered by name, for looking up address names by ID; and the modal selection
// dialog the program gives.
#include "KVRZaklad/core/addressbook/cAdresarMember.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class cADODBRecordset;
class cConnection;
namespace kvrlog {
class cErrObject;
}

class cAdresar {
public:
    // The address picked in the selection dialog: 0 and empty when OK found nothing picked.
    struct Vyber {
        int ID = 0;
        QString Nazev;
    };
    // The program's selection dialog over the book of the connection: the pick, or nullopt
    // when cancelled.
    using Dialog = std::function<std::optional<Vyber>(const std::shared_ptr<cConnection>&)>;
    static void setDialog(Dialog value);

    cAdresar();
    ~cAdresar();
    cAdresar(const cAdresar&) = delete;
    cAdresar& operator=(const cAdresar&) = delete;

    // A connection makes a new, closed lookup recordset; none closes and drops it.
    void setConnection(std::shared_ptr<cConnection> value);
    // Re-runs the open lookup query; false when there is no open lookup recordset.
    bool Requery();
    // Moves the lookup recordset to the address with that ID; false when none (or closed).
    bool FindRecord(int RecordID);
    // The name of the address with that ID; empty for Null, a non-number or an unknown ID.
    QString FindName(const QVariant& RecordID);
    void AddMember(const QString& MemberName);
    void RemoveMember(const QString& MemberName);
    int MembersCount() const { return int(m_Members.size()); }

    qint16 CloseStyle() const { return m_CloseStyle; }
    int SelectedRecord() const { return m_SelectedRecord; }
    QString SelectedName() const { return m_SelectedName; }
    // Shows the selection dialog modally and keeps its outcome; DefaultItem has no effect.
    void ShowDialog(const QVariant& DefaultItem = QVariant());

    // The lookup recordset ("AdresarFind"), null until a connection is set.
    cADODBRecordset* LookupRecordset() const { return m_rsFind.get(); }

private:
    int IndexOfMember(const QString& MemberName) const;
    bool IsOpen() const;

    std::unique_ptr<cADODBRecordset> m_rsFind;
    QList<cAdresarMember> m_Members;
    qint16 m_CloseStyle = 0;
    int m_SelectedRecord = 0;
    QString m_SelectedName;
    std::shared_ptr<kvrlog::cErrObject> m_ErrObject;
};
