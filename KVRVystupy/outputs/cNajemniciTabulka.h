#pragma once
// The person list as a workbook: the sheet "Osoby" with the header row (bold, centred, grey,
// framed) and one row per row of the list in its order; the five columns are text, so birth
// numbers and SIPO numbers keep their slashes and leading zeros.
#include <QString>
#include <functional>

namespace jet {
class Recordset;
}

class cNajemniciTabulka {
public:
    // A new file name in the folder ("Osoby_20261217_1905.xlsx", a number added when taken);
    // other workbooks give their own first word.
    static QString NovySoubor(const QString& Slozka, const QString& Zaklad = QStringLiteral("Osoby"));
    // The rows the list shows, in its order; false with the reason when it could not be written.
    // `Radek` is told after each row written.
    static bool Zapis(const QString& Path, const jet::Recordset& Rows, QString* Chyba,
                      const std::function<void()>& Radek = {});
};
