#pragma once
// A registration record: the name under which a window uses a shared lookup or connection.
#include <QString>

class cAdresarMember {
public:
    cAdresarMember() = default;
    explicit cAdresarMember(const QString& MemberName) : memberName_(MemberName) {}

    QString MemberName() const { return memberName_; }
    void setMemberName(const QString& value) { memberName_ = value; }

private:
    QString memberName_;
};
