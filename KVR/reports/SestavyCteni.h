#pragma once
// Statements read for the report builders and sorted out by a key column, so that a unit's rows
// are found by its key instead of by a search from the first row.
#include <QHash>
#include <QList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

class cDAODBServices;

namespace SestavyCteni {

using Radek = QVariantMap;

// Every row of a statement, its columns by name; a statement that cannot be opened raises.
QList<Radek> Cti(cDAODBServices& db, const QString& sql, const QVariantList& parametry = {});
// For each key, the first row in the statement's order that `Plati` takes, given the key and the
// value of `Sloupec`; rows are looked at one by one and only those taken are kept.
QHash<int, Radek> Prvni(cDAODBServices& db, const QString& sql, const QString& key, const QString& Sloupec,
                        const std::function<bool(int, const QVariant&)>& Plati, const QVariantList& parametry = {});
// The rows by a key column; the statement's order stays within a key.
QHash<int, QList<Radek>> Podle(const QList<Radek>& rows, const QString& key);
// A column's text; empty for no row.
QString Text(const Radek* row, const QString& column);
// The units (ID, PasportType, PasportSource and their building's DumID) by ID; `Kde` is the
// condition over Pasporty.
QHash<int, QList<Radek>> Jednotky(cDAODBServices& db, const QString& Kde);
// The landlord's name and address from the data file's settings (by name), in three lines.
QString Pronajimatel(const std::function<QVariant(const QString&)>& Nastaveni);

} // namespace SestavyCteni
