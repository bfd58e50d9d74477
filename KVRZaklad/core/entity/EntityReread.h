#pragma once
// What a write rests on, read again inside the writing transaction (which holds the file's
// write lock, so nothing changes it until the commit), and the refusal when another station
// changed it since the window read it: the work is not stored and the clerk reads why.
#include "platform/core/currency/Currency.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

class cConnection;

namespace EntityReread {

// The first column of the first row of the SELECT (`?` bound to Values); null without rows.
// Raises the engine's error.
QVariant Value(const std::shared_ptr<cConnection>& Connection, const QString& Sql, const QVariantList& Values = {});
// The same as a whole number, 0 for null or no row (a Count, an ID).
int Number(const std::shared_ptr<cConnection>& Connection, const QString& Sql, const QVariantList& Values = {});
// The same as an amount, nothing for null or no row.
vb::Currency Amount(const std::shared_ptr<cConnection>& Connection, const QString& Sql, const QVariantList& Values = {});
// The second column of every row by the first, a whole number (a row's ID).
QHash<int, QVariant> ByKey(const std::shared_ptr<cConnection>& Connection, const QString& Sql, const QVariantList& Values = {});
// Raises the refusal of a write over another station's work (3197) with Text, the clerk's
// words; the caller's trap reports it and its transaction rolls back.
[[noreturn]] void Refuse(const QString& Text);

} // namespace EntityReread
