#pragma once
// The loads of the entity collections on the large sample agenda: the persons' lookup, the
// residents of every unit, the prescriptions of one building and of the whole agenda.
#include <QStringList>

// Prints one line a load; 1 when the agenda cannot be had or a load fails.
int LargeAgendaLoads(const QStringList& arguments);
