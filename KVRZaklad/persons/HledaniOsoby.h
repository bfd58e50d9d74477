#pragma once
// The search of a typed text among the person rows of the pickers (over sqlNajemnici).
#include <QString>

namespace jet {
class Recordset;
}

namespace HledaniOsoby {

// The row (from 0) of the first person of rows over sqlNajemnici whose name begins with Text,
// else whose SIPO is Text, else whose RČ/IČO begins with it; -1 for none. Text is taken
// literally: quotes, "%", "_" and "[" are characters.
int NajdiOsobu(jet::Recordset& Rows, const QString& Text);

} // namespace HledaniOsoby
