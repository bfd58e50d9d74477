/*
 * Composes the penalty terms that close a reminder letter and later reads the rate back out of the
 * stored text. PodminkyPenale words the terms, TextDopisu joins them to the clerk's text, and
 * Sazba finds the rate again by matching that wording, so the sentences and the patterns must
 * change together. Popisy uses Sazba to label the stored runs.
 */
#include "KVRZaklad/payments/cUpominkyBehy.h"

#include "KVRZaklad/payments/cPoplatekZProdleni.h"
#include "KVRZaklad/payments/enmUpominky.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>

namespace {

// A rate typed as 2,5 kept in a float, in Czech notation and no longer than typed.
QString UpominkyCislo(float value)
{
    // Six significant digits hide the float's inexactness: 0.1 held as a float prints as 0,1 and
    // not as 0,100000001.
    return QString::number(double(value), 'g', 6).replace(u'.', u',');
}

} // namespace

QString cUpominkyBehy::PodminkyPenale(int Penale, float PenalePromile, vb::Currency PenaleMinimum, const QString& PenaleCastka)
{
    // The least penalty's formula is kept on one line.
    if (Penale == kvrUpominkyPenale_Promile)
        return UvodPodminek()
            + QStringLiteral("%1 ‰ dlužné částky za každý den prodlení, nejméně %2 Kč × (celá 30denní období prodlení\u00A0+\u00A01). "
                             "Počítá se z částky dlužné v jednotlivých dnech po splatnosti (sloupec Dní) a zaokrouhluje na desetiny "
                             "koruny.")
                  .arg(UpominkyCislo(PenalePromile), cPoplatekZProdleni::MinimumText(PenaleMinimum));
    if (Penale == kvrUpominkyPenale_PevnaCast)
        return UvodPodminek()
            + QStringLiteral("%1 Kč za každý den prodlení, za dny po splatnosti (sloupec Dní).").arg(PenaleCastka);
    return QString();
}

QString cUpominkyBehy::TextDopisu(const QString& Text, const QString& Podminky)
{
    // Anchored to the end of the text, so a greeting followed by further words, such as a
    // signature, stays.
    static const QRegularExpression pozdrav(QStringLiteral("\\s*S\\s+pozdravem[\\s,.!]*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Text that already carries the same terms comes back untouched, so passing a finished letter
    // through again does not repeat them.
    if (!Podminky.isEmpty() && Text.contains(Podminky))
        return Text;
    QString text = Text;
    text.remove(pozdrav);
    if (Podminky.isEmpty())
        return text;
    return text.trimmed().isEmpty() ? Podminky : text + QStringLiteral("\n\n") + Podminky;
}

QString cUpominkyBehy::Sazba(const QString& TextUpominka)
{
    static const QRegularExpression promile(QStringLiteral("Poplatek z prodlení: ([0-9]+(?:,[0-9]+)?) ‰"));
    // The amount may contain plain or non-breaking spaces between thousands, as in 1 000,00.
    static const QRegularExpression denne(QStringLiteral("Poplatek z prodlení: ([0-9 \\x{00A0}]+(?:,[0-9]+)?) Kč za každý den"));
    if (const auto m = promile.match(TextUpominka); m.hasMatch())
        return m.captured(1) + QStringLiteral(" ‰");
    if (const auto m = denne.match(TextUpominka); m.hasMatch())
        return m.captured(1) + QStringLiteral(" Kč denně");
    return QString();
}

QStringList cUpominkyBehy::Popisy(const QList<QVariantList>& Behy)
{
    QList<qint64> prvni;
    for (const QVariantList& beh : Behy)
        prvni << beh.value(2).toLongLong();
    // A sorted copy gives each run its number while the rows keep the order they came in. With
    // first IDs 95, 40 and 7, the run starting at 40 is at index 1 and becomes number 2.
    QList<qint64> poradi = prvni;
    std::sort(poradi.begin(), poradi.end());
    QStringList out;
    for (int i = 0; i < Behy.size(); ++i) {
        const QDateTime cas = Behy[i].value(0).toDateTime();
        QString kdy = cas.date().toString(QStringLiteral("d.M.yyyy"));
        // A date stored without a time reads as midnight, and then only the day is shown.
        if (cas.time().isValid() && cas.time() != QTime(0, 0))
            kdy += cas.time().toString(QStringLiteral(" H:mm"));
        QStringList casti{QStringLiteral("č. %1").arg(std::lower_bound(poradi.begin(), poradi.end(), prvni[i]) - poradi.begin() + 1),
                          kdy};
        const QString sazba = Sazba(Behy[i].value(3).toString());
        if (!sazba.isEmpty())
            casti << sazba;
        out << casti.join(QStringLiteral(" · "));
    }
    return out;
}
