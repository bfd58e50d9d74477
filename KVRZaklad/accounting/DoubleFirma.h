#pragma once
// The key under which a payer enters DOUBLE's address book ICO, and the row written for him.
#include <QString>
#include <QVariantMap>
#include <functional>

struct DoublePlatce {
    int ID = 0;
    QString Double_Klic;
    QString RCICO;
    QString SIPO;
    QString VariabilniSymbol;
    QString ClenskeCislo;
    int TypPoplatnika = 0;
    QString Prijmeni;
    QString Jmeno;
    QString ObchJmeno;
    QString Ulice;
    QString CisloPopisne;
    QString PSC;
    QString Obec;
    QString NazevBanky;
    QString Ucet;
    QString SmerovyKod;
    QString SpecifickySymbol;
    QString DIC;
};

namespace DoubleFirma {

// Windows text in DOUBLE's code page (1 Kamenický, 2 Latin 2, 3 Windows).
QString Konvertuj(const QString& Text, int CodePage);
// The key of a new firm; `Generuj` gives a key when the payer has no number to stand for him.
QString Klic(const DoublePlatce& Platce, int CodePage, const std::function<QString()>& Generuj);
// Whether the payer's key is a made-up one (no number stands for him).
bool JeGenerovany(const DoublePlatce& Platce);
// A new key: the name of a new temporary file "KVR…", made up to 10 characters by a random number.
QString GenerovanyKlic();
// The ICO row of a new firm under the key.
QVariantMap RadekICO(const DoublePlatce& Platce, const QString& Klic, int CodePage);

} // namespace DoubleFirma
