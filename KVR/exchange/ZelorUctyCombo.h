#pragma once
// The account lists of the Zelor payment dialogs: an entry is the account padded or cut to eight
// characters followed by its name; the code handed on and remembered is its first six.
#include <QString>

class QComboBox;

namespace ZelorUctyCombo {

QString Polozka(const QString& Ucet, const QString& Nazev);
// The first six characters of the chosen entry, padded with blanks; empty with none chosen.
QString Kod(const QComboBox& List);
// The first entry, then the first whose six characters equal the remembered code (any case).
void Vyber(QComboBox& List, const QString& Zapamatovany);

} // namespace ZelorUctyCombo
