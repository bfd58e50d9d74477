#pragma once
// A registration record: the name under which a window uses a shared lookup or connection.
#include <QString>

class cAdresarMember {
public:
    cAdresarMember() = default;
    explicit cAdresarMember(const QString& MemberName) : m_MemberName(MemberName) {}

    QString MemberName() const { return m_MemberName; }
    void setMemberName(const QString& value) { m_MemberName = value; }

private:
    QString m_MemberName;
};
