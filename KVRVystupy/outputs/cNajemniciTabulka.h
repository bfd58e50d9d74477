#pragma once
// The person list as a workbook: the sheet "Osoby" with the header row (bold, centred, grey,
// framed) and one row per row of the list in its order; the five columns are text, so birth
// numbers and SIPO numbers keep their slashes and leading zeros.
#include <QString>
#include <functional>

namespace jet {
class Recordset;
}
struct lxw_workbook;
struct lxw_worksheet;

class cNajemniciTabulka {
public:
    // A new file name in the folder ("Osoby_20261217_1905.xlsx", a number added when taken);
    // other workbooks give their own first word.
    static QString NovySoubor(const QString& Slozka, const QString& Zaklad = QStringLiteral("Osoby"));
    // The rows the list shows, in its order; false with the reason when it could not be written.
    // `Radek` is told after each row written.
    static bool Zapis(const QString& Path, const jet::Recordset& Rows, QString* Chyba,
                      const std::function<void()>& Radek = {});

    // What the workbooks of the lists share: a new workbook at the path (null with the reason),
    // and its end: the first `Pocet` columns fitted to their longest text, the file written.
    static lxw_workbook* NovySesit(const QString& Path, QString* Chyba);
    static bool UzavriSesit(lxw_workbook* Book, lxw_worksheet* Sheet, const int* Sirky, int Pocet, const QString& Path,
                            QString* Chyba);
};
