#pragma once
// The deletion of a person from the register: refused while any row names the person (the
// list of cNajemnikOdstraneni), counted once for the clerk's question and again inside the
// deleting transaction, so that what another station stored meanwhile keeps its person.
#include <QString>
#include <memory>

class cConnection;

class cOdstraneniOsoby {
public:
    explicit cOdstraneniOsoby(std::shared_ptr<cConnection> Connection) : m_Connection(std::move(Connection)) { }

    // Why the person cannot be deleted, in the clerk's words; "" when it can. A count that
    // cannot be read keeps the person as a reference does.
    QString Blokace(int ID) const;
    // Deletes the person when nothing names it at that moment. False when it failed (reported)
    // or was refused: then Duvod says what names the person now.
    bool Odstran(int ID, QString* Duvod) const;

private:
    std::shared_ptr<cConnection> m_Connection;
};
