/*
 * Passes a text's lines to a callback and records those it refuses, then turns the record into a
 * message. The count of faults runs on past the stored ones, so totals stay true for a very bad
 * file.
 */
#include "KVRZaklad/core/cChybneRadky.h"

#include "platform/core/codepage/TextFileLines.h"

#include <QBuffer>
#include <QStringList>

namespace {

// A file of garbage has a fault on every line: keep only what can ever be shown.
constexpr int kKept = 100;

} // namespace

bool cChybneRadky::Projdi(const QByteArray& Bytes, const Zpracuj& Radek)
{
    QBuffer buffer;
    buffer.setData(Bytes);
    buffer.open(QIODevice::ReadOnly);
    return Projdi(buffer, Radek);
}

bool cChybneRadky::Projdi(QIODevice& Soubor, const Zpracuj& Radek)
{
    QString duvod;
    // Only the encoding finding starts afresh; faults already gathered stay and new ones add to
    // them.
    m_Kodovani.reset();
    return codepage::TextFileLines::forEachLine(
        Soubor, codepage::CodePage::windows1250(),
        [&](qsizetype i, const QString& line) {
            // The same duvod serves every line, so a callback that refuses without setting it
            // would repeat the previous reason.
            if (!Radek(i, line, duvod))
                Pridej(int(i + 1), duvod);
        },
        &m_Kodovani);
}

void cChybneRadky::Pridej(int Radek, const QString& Duvod)
{
    ++m_Pocet;
    if (m_Radky.size() < kKept)
        m_Radky.append({Radek, Duvod});
}

QString cChybneRadky::Text(int Vypsat) const
{
    QStringList lines;
    for (int i = 0; i < m_Radky.size() && i < Vypsat; ++i)
        lines << QStringLiteral("řádek %1: %2").arg(m_Radky[i].Radek).arg(m_Radky[i].Duvod);
    // With 7 faults and Vypsat 5, five lines are followed by one giving the total 7.
    if (m_Pocet > Vypsat)
        lines << QStringLiteral("a další (chybných řádků je celkem %1)").arg(m_Pocet);
    return lines.join(u'\n');
}

QList<int> cChybneRadky::Radky() const
{
    QList<int> radky;
    for (const Chyba& chyba : m_Radky)
        radky << chyba.Radek;
    return radky;
}

QString cChybneRadky::Zacatek(const QString& Pole)
{
    constexpr qsizetype kZnaku = 40;
    return Pole.size() > kZnaku ? Pole.left(kZnaku) + u'…' : Pole;
}
