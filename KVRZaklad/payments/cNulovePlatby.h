#pragma once
// The payments of 0,00 Kč a file read in brings: named to the clerk before anything is stored,
// as the payment card asks of one, so that a line whose amount went missing is not stored unseen.
// The clerk may keep them.
#include "KVRZaklad/core/cChybneRadky.h"

#include <QString>

class cNulovePlatby {
public:
    // Line numbers count from 1; Popis says whose payment it is.
    void Pridej(int Radek, const QString& Popis);
    bool isEmpty() const { return m_Radky.isEmpty(); }
    // True when the file brings none, or the clerk asked under Titulek keeps them.
    bool Ulozit(const QString& Soubor, const QString& Titulek) const;
    // The question as it is asked.
    QString Dotaz(const QString& Soubor) const;

private:
    cChybneRadky m_Radky;
};
