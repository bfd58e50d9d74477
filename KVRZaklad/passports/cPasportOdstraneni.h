#pragma once
// Deleting one passport with every row of its own: its records, rooms, meters with their
// readings and protocols, inspections, attribute values, its detail row and its tree row, in one
// transaction. A passport that carries money (prescriptions, payments, reminders, settlement or
// closing rows, cost items) or that holds other passports is not deleted: the refusal names
// what it carries.
#include <QStringList>
#include <QVariant>
#include <memory>

class cDAODBServices;

class cPasportOdstraneni {
public:
    // The statements for a passport of the kind (PasportType), in the order they run.
    static QStringList Prikazy(int PasportID, int PasportType, const QVariant& PasportSource);
    // Why the passport may not be deleted, in Czech with the counts of what it carries; "" when
    // it may. A count that cannot be read keeps the passport.
    static QString Blokace(cDAODBServices& DAODB, int PasportID);
    // Deletes the passport; false, with nothing deleted, when it is blocked (the reason in
    // Duvod), its row is gone, a statement fails or no transaction can be begun.
    static bool Odstran(const std::shared_ptr<cDAODBServices>& DAODB, int PasportID, QString* Duvod = nullptr);
};
