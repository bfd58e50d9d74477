/*
 * Writes two files for one month: the payments, one fixed-width line each, and a short
 * accompanying file that states their number. The lines are collected first, because the
 * accompanying file needs their final count, which includes the closing line with the unknown
 * number. An existing pair of the same name is overwritten.
 */
#include "tools/samplegen/lib/SampleSipoPlatby.h"

#include "platform/core/codepage/CodePage.h"
#include "tools/samplegen/lib/SampleContext.h"
#include "tools/samplegen/lib/SamplePersons.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace samplegen {

namespace {

// One line in the file's fixed columns.
QString SipoPlatbaRadek(const QString& cislo, const QDate& obdobi, const vb::Currency& castka, const QString& datum,
                        const QString& text)
{
    // Two decimals with a point: 1500 Kč becomes "1500.00", padded to nine characters. Amounts up
    // to 999999.99 fit the column.
    const QString kc = QString::number(castka.toDouble(), 'f', 2);
    return QStringLiteral("000001") + cislo.leftJustified(10).left(10) + obdobi.toString(QStringLiteral("MMyyyy"))
           + QStringLiteral("111") + kc.rightJustified(9).left(9) + datum.leftJustified(10).left(10) + text;
}

bool SipoPlatbaZapis(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write or a failed flush counts as failure, so a full disk does not pass for success.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// The accompanying file in the Post's form: organisation, MMYYYY, the number of records and the
// day the file was made (DDMMYYYY), 28 characters.
QByteArray SipoPruvodka(const QDate& obdobi, int pocet)
{
    return (QStringLiteral("274512") + obdobi.toString(QStringLiteral("MMyyyy")) + QString::number(pocet).rightJustified(8)
            + QDate(obdobi.year(), obdobi.month(), 12).toString(QStringLiteral("ddMMyyyy")))
               .toLatin1()
           + "\r\n";
}

} // namespace

bool VytvorSouborZaplacenychSIPO(SampleContext& context)
{
    // With six months of payments this is July; twelve lead to January of the next year.
    const QDate obdobi = QDate(context.Size.Rok, 1, 1).addMonths(context.Size.MesicuPlateb);
    const QString datum = QDate(obdobi.year(), obdobi.month(), 10).toString(QStringLiteral("dd.MM.yyyy"));
    // Also tells who the first payer is: it stays empty until one is written, whichever unit that
    // is.
    QStringList lines;
    for (int i = 0; i < context.Jednotky.size(); ++i) {
        const Jednotka& jednotka = context.Jednotky.at(i);
        if ((!PlatiSIPO(i) && !context.Size.VsichniSIPO) || jednotka.Najemnik == 0)
            continue;
        // Tenant 5 gets 4000005155. The sum exceeds 32 bits, hence the 64-bit arithmetic.
        const QString sipo = QString::number(4000000000LL + qint64(jednotka.Najemnik) * 1031);
        const vb::Currency castka = jednotka.Predepsano.isEmpty() ? vb::Currency() : jednotka.Predepsano.last();
        // The first payer paid a day late.
        const QString den = lines.isEmpty() ? QDate(obdobi.year(), obdobi.month(), 11).toString(QStringLiteral("dd.MM.yyyy")) : datum;
        lines << SipoPlatbaRadek(sipo, obdobi, castka, den, QStringLiteral("Nájemné a služby"));
    }
    lines << SipoPlatbaRadek(QStringLiteral("9999999999"), obdobi, vb::Currency::fromUnits(1500), datum, QString());
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += codepage::CodePage::windows1250().fromUnicode(line) + "\r\n";
    // The parent of the documents folder, provided that path has no trailing slash.
    const QString folder = QFileInfo(context.SlozkaDokumentu).absolutePath() + QStringLiteral("/SIPO");
    const QString name = QStringLiteral("274512.001");
    return QDir().mkpath(folder) && SipoPlatbaZapis(folder + QStringLiteral("/ZA") + name, bytes)
           && SipoPlatbaZapis(folder + QStringLiteral("/PZ") + name, SipoPruvodka(obdobi, int(lines.size())));
}

} // namespace samplegen
