#pragma once
// The sample agenda's own source of made-up data: a small fixed-seed generator (the same
// numbers on every machine and library, unlike the standard distributions) and the Czech
// names, streets, towns and birth numbers drawn from it.
#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>

namespace samplegen {

struct Osoba {
    QString Jmeno;
    QString Prijmeni;
    QString Rod;   // the surname in its male form, shared by the family
    bool Zena = false;
    QDate Narozeni;
    QString RodneCislo;   // "YYMMDD/SSSC", passing the check of the birth number
};

struct Obec {
    QString Nazev;
    QString PSC;
};

class SampleRandom {
public:
    explicit SampleRandom(std::uint64_t seed = 0x4B565253u) : m_State(seed) { }
    // 0 .. bound-1.
    int Next(int bound);
    // from .. to, both included.
    int Between(int from, int to) { return from + Next(to - from + 1); }
    // True in `percent` cases of a hundred.
    bool Chance(int percent) { return Next(100) < percent; }

    Osoba NovaOsoba(int odRoku, int doRoku);
    // A person of the same surname (a spouse or child), in its female or male form.
    Osoba Pribuzny(const Osoba& osoba, bool zena, int odRoku, int doRoku);
    QString Ulice();
    Obec Mesto();
    // "Ing." now and then, mostly nothing.
    QString Titul();

private:
    std::uint64_t m_State;
};

// The towns of the sample, in a fixed order.
const QList<Obec>& Obce();

// The birth number of a person born on `datum` with serial `poradi` (0..999): women's months
// +50; the check digit makes the ten digits divisible by eleven (a serial whose remainder would
// be ten moves on to the next one).
QString RodneCislo(const QDate& datum, bool zena, int poradi);
// The female form of a surname: Novák - Nováková, Černý - Černá, Marek - Marková.
QString ZenskePrijmeni(const QString& prijmeni);

} // namespace samplegen
