#pragma once
// What the tests of the accounting connectors share: fixture files in the test's program
// folder, statements run on them behind the connector's back, and the library's log.
#include "KVRZaklad/accounting/cUctovaOsnova.h"

#include <QString>
#include <QStringList>

namespace accountingtest {

// A new fixture file in the test's program folder, its path.
QString PohodaDatabase(const QString& name = QStringLiteral("Pohoda.mdb"));
QString ZelorDatabase();
QString ZelorSystemDatabase();

// Runs a Jet statement on a fixture file; fails the test when it does not run.
void RunSql(const QString& file, const QString& sql);

// The account numbers of a chart, in its order.
QStringList Accounts(const cUctovaOsnova& chart);
// The fixture's account numbers; without Zelor's blocked ones when asked.
QStringList FixtureAccounts(bool withoutBlocked = false);

// The text of KVR.LOG; empty when there is none.
QString LogText();
// How many entries of KVR.LOG carry the text.
int LogCount(const QString& text);

} // namespace accountingtest
