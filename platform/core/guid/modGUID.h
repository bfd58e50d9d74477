#pragma once
#include <QString>

// A new GUID as 32 upper-case hex digits, or 8-4-4-4-12 with dashes; empty when none can be made.
QString NewGuidString(bool WithDashes = false);
// True for a text of the form NewGuidString makes without dashes (a row's RowGUID): exactly 32
// upper-case hex digits.
bool IsGuidString(const QString& Text);
