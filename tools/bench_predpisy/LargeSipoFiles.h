#pragma once
// The SIPO files of the large sample agenda: the master file for every payer, then the change
// file after a month's changes (raised amounts, payers gone, new payers).
#include <QStringList>

// Prints one line a step; 1 when the agenda cannot be had or a step fails.
int LargeSipoFiles(const QStringList& arguments);
