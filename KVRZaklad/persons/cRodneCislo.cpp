#include "KVRZaklad/persons/cRodneCislo.h"

#include "KVRZaklad/core/cUtils.h"

namespace {

// The digits of a birth number typed with or without its slash; "" when anything else is in it.
QString RodneCisloCislice(const QString& text)
{
    QString digits = text.trimmed();
    if (digits.size() > 6 && digits.at(6) == u'/')
        digits.remove(6, 1);
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return QString();
    return digits;
}

// Whether the text is exactly that many digits.
bool Cislice(const QString& text, qsizetype pocet)
{
    bool cislice = text.size() == pocet;
    for (const QChar c : text)
        cislice = cislice && c >= u'0' && c <= u'9';
    return cislice;
}

// The check digit of a company number's first seven digits.
int KontrolaICO(const QString& digits)
{
    int soucet = 0;
    for (int i = 0; i < 7; ++i)
        soucet += digits.at(i).digitValue() * (8 - i);
    const int zbytek = soucet % 11;
    return zbytek == 0 ? 1 : zbytek == 1 ? 0 : 11 - zbytek;
}

} // namespace

QDate cRodneCislo::DatumNarozeni(const QString& RodneCislo)
{
    const QString digits = RodneCisloCislice(RodneCislo);
    if (digits.size() != 9 && digits.size() != 10)
        return QDate();
    const int rr = digits.left(2).toInt();
    int mesic = digits.mid(2, 2).toInt();
    const int den = digits.mid(4, 2).toInt();
    bool zvyseny = false;
    if (mesic > 70) {
        mesic -= 70;
        zvyseny = true;
    } else if (mesic > 50) {
        mesic -= 50;
    } else if (mesic > 20) {
        mesic -= 20;
        zvyseny = true;
    }
    // Nine digits were given up to 1953, ten from 1954.
    int rok = 1900 + rr;
    if (digits.size() == 9 && rr >= 54)
        return QDate();
    if (digits.size() == 10 && rr < 54)
        rok = 2000 + rr;
    // The month raised by 20 more came in only with the numbers of 2004.
    if (zvyseny && rok < 2004)
        return QDate();
    return QDate(rok, mesic, den);
}

QString cRodneCislo::Chyba(const QString& RodneCislo, const QDate& Dnes)
{
    const QString text = RodneCislo.trimmed();
    if (text == Neznamo)
        return QString();
    const QString digits = RodneCisloCislice(text);
    if (digits.size() != 9 && digits.size() != 10)
        return QStringLiteral("Rodné číslo musí mít 9 nebo 10 číslic (např. 785215/1230)!");
    const QDate narozeni = DatumNarozeni(digits);
    if (!narozeni.isValid() || narozeni > Dnes)
        return QStringLiteral("Rodné číslo neobsahuje možné datum narození, zkontrolujte jeho prvních šest číslic!");
    if (digits.size() == 10) {
        if (!cUtils::DelitelneRC(digits, narozeni.year()))
            return QStringLiteral("Rodné číslo není dělitelné 11, zkontrolujte jeho číslice!");
    }
    return QString();
}

QString cRodneCislo::ChybaPSC(const QString& PSC)
{
    QString digits = PSC.trimmed();
    if (digits.isEmpty())
        return QString();
    if (digits.size() == 6 && digits.at(3) == u' ')
        digits.remove(3, 1);
    return Cislice(digits, 5) ? QString() : QStringLiteral("PSČ musí mít pět číslic (např. 110 00)!");
}

QString cRodneCislo::ChybaSIPO(const QString& SIPO)
{
    const QString digits = SIPO.trimmed();
    if (digits.isEmpty())
        return QString();
    return Cislice(digits, 10) ? QString() : QStringLiteral("Spojové číslo SIPO musí mít deset číslic (např. 1234567890)!");
}

QString cRodneCislo::ChybaICO(const QString& ICO)
{
    const QString digits = ICO.trimmed();
    if (digits.isEmpty())
        return QString();
    // Eight digits, the last the check digit of the weighted sum of the first seven.
    if (Cislice(digits, 8) && digits.at(7).digitValue() == KontrolaICO(digits))
        return QString();
    return QStringLiteral("IČO musí mít osm číslic, poslední je kontrolní (např. 25596641)!");
}
