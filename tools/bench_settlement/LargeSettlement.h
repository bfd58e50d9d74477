#pragma once
// The settlement engine on the large sample agenda: a year's settlement of the group of ten
// buildings (500 units) built, computed and stored by floor area, by persons and by ratio
// meters, the per-tenant rows of one rebuilt and the three closed together, and one service
// for all 10,000 units: every building put in the group (in the run's copy of the agenda) and
// settled at once, or with --by-building each building on its own.
#include <QStringList>

int LargeSettlementRun(const QStringList& arguments);
