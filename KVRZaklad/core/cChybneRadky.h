#pragma once
// The lines of a file read in that are not what the file's form says, with why: gathered over
// the whole file, so that the clerk learns every fault at once and the file is refused whole.
#include <QList>
#include <QString>

class cChybneRadky {
public:
    // Line numbers count from 1.
    void Pridej(int Radek, const QString& Duvod);
    bool isEmpty() const { return m_Radky.isEmpty(); }
    int Count() const { return m_Pocet; }
    // The first lines, one a line of text ("řádek 3: ..."); beyond Vypsat lines "a další"
    // with how many there are in all.
    QString Text(int Vypsat = 5) const;
    // The line numbers in the order given (at most the first hundred are kept).
    QList<int> Radky() const;

private:
    struct Chyba {
        int Radek;
        QString Duvod;
    };
    QList<Chyba> m_Radky;
    int m_Pocet = 0;
};
