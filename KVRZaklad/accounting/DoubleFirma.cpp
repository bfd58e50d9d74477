/*
 * Chooses or makes up the key under which a payer is entered in the accounting address book, and
 * builds the row for him. Klic tries the payer's own numbers in a fixed order and calls the
 * generator last; RadekICO takes the finished key as it is.
 */
#include "KVRZaklad/accounting/DoubleFirma.h"

#include "platform/core/codepage/CzechLetters.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryFile>

namespace DoubleFirma {

QString Konvertuj(const QString& Text, int CodePage)
{
    return codepage::CzechLetters::KonvertCZ_CZ(Text, 3, CodePage);
}

QString Klic(const DoublePlatce& Platce, int CodePage, const std::function<QString()>& Generuj)
{
    if (!Platce.Double_Klic.isEmpty())
        return Konvertuj(Platce.Double_Klic.left(10), CodePage);
    // Eight zeros count as no number. The slash goes before the cut, so "123456/7890" gives all
    // ten digits and not "123456/789".
    if (!Platce.RCICO.isEmpty() && Platce.RCICO != u"00000000")
        return Konvertuj(QString(Platce.RCICO).remove(u'/').left(10), CodePage);
    // Returned as stored, neither cut nor converted.
    if (!Platce.SIPO.isEmpty())
        return Platce.SIPO;
    if (!Platce.VariabilniSymbol.isEmpty())
        return Konvertuj(Platce.VariabilniSymbol.left(10), CodePage);
    if (!Platce.ClenskeCislo.isEmpty())
        return Konvertuj(Platce.ClenskeCislo, CodePage);
    return Konvertuj(Generuj(), CodePage);
}

// Must test the same fields as Klic, the eight zeros included, or a made-up key would pass for a
// real one.
bool JeGenerovany(const DoublePlatce& Platce)
{
    return Platce.Double_Klic.isEmpty() && (Platce.RCICO.isEmpty() || Platce.RCICO == u"00000000") && Platce.SIPO.isEmpty()
        && Platce.VariabilniSymbol.isEmpty() && Platce.ClenskeCislo.isEmpty();
}

QString GenerovanyKlic()
{
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/KVRXXXXXX"));
    const QString base = file.open() ? QFileInfo(file.fileName()).completeBaseName() : QStringLiteral("KVR");
    if (base.size() >= 10)
        return base.left(10);
    // The file name has 9 characters, so "KVRabcDEf" with 48213 becomes "KVRabcDEf4".
    return (base + QString::number(QRandomGenerator::global()->bounded(999999))).left(10);
}

QVariantMap RadekICO(const DoublePlatce& Platce, const QString& Klic, int CodePage)
{
    // Type 1 is named by surname and first name, the others by business name.
    const QString nazev = Platce.TypPoplatnika == 1 ? Platce.Prijmeni + u' ' + Platce.Jmeno : Platce.ObchJmeno;
    // Cuts first and converts after, so the lengths count characters of the original text.
    const auto cut = [CodePage](const QString& text, int length) { return Konvertuj(text.left(length), CodePage); };
    return {
        {QStringLiteral("KLIC"), Klic},
        {QStringLiteral("Nazev"), Konvertuj(nazev, CodePage)},
        {QStringLiteral("Ulice"), cut(Platce.Ulice + u' ' + Platce.CisloPopisne, 30)},
        {QStringLiteral("PSC"), Platce.PSC},
        {QStringLiteral("MISTO"), cut(Platce.Obec, 30)},
        {QStringLiteral("BANKA"), cut(Platce.NazevBanky, 16)},
        {QStringLiteral("Ucet"), cut(Platce.Ucet + u'/' + Platce.SmerovyKod, 22)},
        {QStringLiteral("CENSKUP"), QStringLiteral("0")},
        {QStringLiteral("SPEC"), cut(Platce.SpecifickySymbol, 10)},
        {QStringLiteral("DAN"), cut(Platce.DIC, 20)},
        {QStringLiteral("DLUZI"), 0},
        {QStringLiteral("NEZAPLATIL"), 0},
        {QStringLiteral("SKONTOPR"), 0},
        {QStringLiteral("RABAT"), 0},
        {QStringLiteral("SPLATDNU"), 0},
    };
}

} // namespace DoubleFirma
