#pragma once
// The lines of a file read in that are not what the file's form says, with why: gathered over
// the whole file, so that the clerk learns every fault at once and the file is refused whole.
#include "platform/core/codepage/CzechTextCodePage.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

class QIODevice;

class cChybneRadky {
public:
    // Zpracuj takes a line (Index from 0) or refuses it with the reason in Duvod.
    using Zpracuj = std::function<bool(qsizetype Index, const QString& Line, QString& Duvod)>;
    // Gives every line of a text file in windows-1250 (or in a Unicode form, or Czech in IBM 852
    // or ISO 8859-2) to Radek; each one it refuses is added with its number. False when the
    // bytes are no text, or text in no code page known here (see Kodovani).
    bool Projdi(const QByteArray& Bytes, const Zpracuj& Radek);
    // The same from an open file, read line by line.
    bool Projdi(QIODevice& Soubor, const Zpracuj& Radek);

    // Line numbers count from 1.
    void Pridej(int Radek, const QString& Duvod);
    bool isEmpty() const { return m_Radky.isEmpty(); }
    // Where the file read is Czech in no code page known here ("na řádku 3 je znak „‡“, který
    // český text na tom místě nemá"); empty for any other file.
    QString Kodovani() const { return m_Kodovani ? m_Kodovani->where() : QString(); }
    int Count() const { return m_Pocet; }
    // The first lines, one a line of text ("řádek 3: ..."); beyond Vypsat lines "a další"
    // with how many there are in all.
    QString Text(int Vypsat = 5) const;
    // The line numbers in the order given (at most the first hundred are kept).
    QList<int> Radky() const;
    // A field that is no value, quoted by its beginning: a file of one long line is no message.
    static QString Zacatek(const QString& Pole);

private:
    struct Chyba {
        int Radek;
        QString Duvod;
    };
    QList<Chyba> m_Radky;
    int m_Pocet = 0;
    std::optional<codepage::CzechTextCodePage> m_Kodovani;
};
