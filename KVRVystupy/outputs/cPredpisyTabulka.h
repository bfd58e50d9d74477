#pragma once
// The prescription archive as a workbook: the sheet "Archiv předpisů KVR" with the ten columns
// of the archive's list (period as "2026 / 03", the amounts as numbers in "#,##0.00", the
// codes and symbols as text, "ano"/"ne" for the export mark), the header row bold, centred,
// framed and grey, the widths fitted, the type and export columns centred.
#include <QString>
#include <functional>

namespace jet {
class Recordset;
}

class cPredpisyTabulka {
public:
    // The rows the list shows, in its order and selection; false with the reason when the file
    // could not be written. `Radek` is told after each row written.
    static bool Zapis(const QString& Path, const jet::Recordset& Rows, QString* Chyba,
                      const std::function<void()>& Radek = {});
};
