#pragma once
// The address file of the postal-order program "Složenky ČiSoft": one line per row of the
// register's list, nine fields separated by "|" (kind, trade name, surname, first name, title,
// an empty field, street with house number, postal code, town), each cut to its length, CR LF
// after every line, bytes in code page 1250, or with the Latin 2 setting in code page 852 (every
// letter it has, a Slovak or German one too, with its own code).
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <functional>

namespace jet {
class Recordset;
}

class cNajemniciAdresar {
public:
    // A field of the postal-order files: "|", CR and LF become blanks (they would shift every
    // field after them), then the text is cut to Delka characters. Null gives "".
    static QString Pole(const QString& Text, int Delka);
    static QString Pole(const QVariant& Value, int Delka);
    // The setting CiSoftKodovani: 2, and no value, ask for the Latin 2 letters.
    static bool Latin2(const QVariant& CiSoftKodovani);
    // A line's text without its end, from the row's columns.
    static QString Radek(const std::function<QVariant(const QString&)>& Pole);
    // The line with CR LF as the file holds it; a character the code page lacks becomes "?".
    static QByteArray Bajty(const QString& Radek, bool Latin2);
    // Whether the code page has every character of the line.
    static bool Zapsatelny(const QString& Radek, bool Latin2);
    // "852" or "1250", as the clerk's note names the code page.
    static QString KodovaStranka(bool Latin2);
    // The file written beside the old one, taking its place only when complete; false with
    // the reason in Czech naming the file when it could not be written (the old file stays).
    static bool Uloz(const QString& Path, const QByteArray& Bytes, QString* Chyba);
    // The rows the list shows, in its order. The file is written beside the old one and takes
    // its place only when complete; false with the reason when it could not be written.
    static bool Zapis(const QString& Path, const jet::Recordset& Rows, bool Latin2, QString* Chyba);
};
