#pragma once
// A fresh system database in the test's program folder and its DAO service object.
#include "KVRdata/access/cDAODBServices.h"

#include <QVariant>
#include <memory>

namespace systemdbtest {

std::shared_ptr<cDAODBServices> NewSystemDb(const QString& name = QStringLiteral("KVR.MDB"));
// The first column of the first row of a SELECT (Null when there is none).
QVariant Scalar(cDAODBServices& db, const QString& sql, const QVariantList& parameters = {});
// Adds a user with the given stored password and the rights (-1 granted) of `rights` set.
void AddUser(cDAODBServices& db, int id, const QString& fullName, const QString& userName,
             const QString& storedPassword, int aplikace = -1);

} // namespace systemdbtest

class QWidget;

namespace systemdbtest {

// Types the text into the widget key by key, as a user would (Czech letters included).
void TypeText(QWidget* widget, const QString& text);

} // namespace systemdbtest
