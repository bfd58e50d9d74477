/*
 * Builds fixed-width combo box entries and reads the account code back out of their text, so Kod
 * and Vyber depend on the column layout made by Polozka.
 */
#include "KVR/exchange/ZelorUctyCombo.h"

#include <QComboBox>

namespace ZelorUctyCombo {

QString Polozka(const QString& Ucet, const QString& Nazev)
{
    return Ucet.leftJustified(8, QLatin1Char(' '), true) + Nazev;
}

QString Kod(const QComboBox& List)
{
    if (List.currentIndex() < 0)
        return QString();
    return List.currentText().left(6).leftJustified(6, QLatin1Char(' '));
}

void Vyber(QComboBox& List, const QString& Zapamatovany)
{
    if (List.count() == 0)
        return;
    List.setCurrentIndex(0);
    if (Zapamatovany.isEmpty())
        return;
    for (int index = 0; index < List.count(); ++index) {
        // Blanks count: the entry for account "311" yields "311   ", which a remembered "311"
        // without padding does not match.
        if (List.itemText(index).left(6).compare(Zapamatovany, Qt::CaseInsensitive) == 0) {
            List.setCurrentIndex(index);
            return;
        }
    }
}

} // namespace ZelorUctyCombo
