#pragma once
// Deleting one passport with every row that hangs on it: the dependent tables, its attribute
// values, its detail row and its tree row, in one transaction. The first statement that fails
// rolls everything back.
#include <QStringList>
#include <memory>

class cDAODBServices;

class cPasportOdstraneni {
public:
    // The statements for a passport of the kind (PasportType), in the order they run.
    static QStringList Prikazy(int PasportID, int PasportType, const QVariant& PasportSource);
    // Deletes the passport; false, with nothing deleted, when its row is gone, a statement
    // fails or no transaction can be begun.
    static bool Odstran(const std::shared_ptr<cDAODBServices>& DAODB, int PasportID);
};
