#pragma once
// Adding rows through the DAO service object as the passport writers do: a recordset open on
// no rows of the table, each new row stored and its ID read back from the stored row. A failed
// call raises the recordset's error.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>

class cDAODBServices;
namespace jet {
class Recordset;
}

namespace cPasportRows {

// A stored whole number; Null or Empty as 0.
int Number(const QVariant& Value);

// The table as a dynaset holding no rows; raises when it cannot be opened.
std::shared_ptr<jet::Recordset> OpenForAdding(cDAODBServices& DAODB, const QString& Table);
// Adds a row and gives its ID; the recordset then stands on it.
int Add(jet::Recordset& rs, const QStringList& Columns, const QVariantList& Values);
// Sets one column of the row the recordset stands on.
void Edit(jet::Recordset& rs, const QString& Column, const QVariant& Value);
// Runs the body in one transaction (nested in the caller's when there is one): committed when
// it ran through, rolled back with the error logged (no box) when it raised. False then, and
// when no transaction can be begun, in which case nothing runs. `Where` names it in the log.
bool InTransaction(const std::shared_ptr<cDAODBServices>& DAODB, const QString& Where,
                   const std::function<void()>& Body);
// Raises the engine's error of the last failed statement unless ok.
void Require(bool ok, cDAODBServices& DAODB);

} // namespace cPasportRows
