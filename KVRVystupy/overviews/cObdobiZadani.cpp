/*
 * Turns a period typed as a date, a month or a year into its first and last day. Rozsah recognises
 * months and years by their shape and Datum reads a single day. Zacatek and Konec try Rozsah first
 * and fall back to Datum, so a single day is both start and end. Text that fits neither, or has a
 * year out of range, gives no value.
 */
#include "KVRVystupy/overviews/cObdobiZadani.h"

#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbDate.h"

#include <QRegularExpression>

namespace {

// Years beyond the next one are typing errors, as everywhere in the program.
bool ObdobiRok(int Rok)
{
    // The upper limit moves with today's date: in 2026 the year 2027 passes and 2028 does not.
    return Rok >= 1900 && Rok <= vb::Date().year() + 1;
}

} // namespace

std::optional<cObdobiZadani::Mesice> cObdobiZadani::Rozsah(const QString& Text)
{
    static const QRegularExpression mesicRok(QStringLiteral("^(\\d{1,2})\\s*[./-]\\s*(\\d{4})$"));
    static const QRegularExpression rokMesic(QStringLiteral("^(\\d{4})\\s*[./-]\\s*(\\d{1,2})$"));
    static const QRegularExpression obdobi(QStringLiteral("^(\\d{4})(\\d{2})$"));
    static const QRegularExpression rok(QStringLiteral("^(\\d{4})$"));
    const QString text = Text.trimmed();
    int r = 0, m = 0;
    // The patterns cover the whole text and differ in shape, so at most one can match.
    if (const auto hit = mesicRok.match(text); hit.hasMatch()) {
        m = hit.captured(1).toInt();
        r = hit.captured(2).toInt();
    } else if (const auto hit = rokMesic.match(text); hit.hasMatch()) {
        r = hit.captured(1).toInt();
        m = hit.captured(2).toInt();
    } else if (const auto hit = obdobi.match(text); hit.hasMatch()) {
        r = hit.captured(1).toInt();
        m = hit.captured(2).toInt();
    } else if (const auto hit = rok.match(text); hit.hasMatch()) {
        r = hit.captured(1).toInt();
        if (!ObdobiRok(r))
            return std::nullopt;
        return Mesice{QDate(r, 1, 1), QDate(r, 12, 31), true};
    } else {
        return std::nullopt;
    }
    // Shape alone lets 13/2026 or 202600 through, so the month is checked before a date is built
    // from it.
    if (!ObdobiRok(r) || m < 1 || m > 12)
        return std::nullopt;
    const QDate prvni(r, m, 1);
    // Stepping back from the next month's first day gives the right length: 02/2024 ends on 29
    // February.
    return Mesice{prvni, prvni.addMonths(1).addDays(-1), false};
}

std::optional<QDate> cObdobiZadani::Datum(const QString& Text)
{
    const QString text = Text.trimmed();
    if (text.isEmpty() || !vb::IsDate(text))
        return std::nullopt;
    const QDate datum = vb::CDate(text).date();
    if (!datum.isValid() || !ObdobiRok(datum.year()))
        return std::nullopt;
    return datum;
}

std::optional<QDate> cObdobiZadani::Zacatek(const QString& Text)
{
    if (const auto rozsah = Rozsah(Text))
        return rozsah->Prvni;
    return Datum(Text);
}

std::optional<QDate> cObdobiZadani::Konec(const QString& Text)
{
    if (const auto rozsah = Rozsah(Text))
        return rozsah->Posledni;
    return Datum(Text);
}

QString cObdobiZadani::Zapis(const QString& Text)
{
    const auto rozsah = Rozsah(Text);
    if (!rozsah)
        return {};
    // Differently typed months come out alike: 2026-1 and 202601 both give 01/2026.
    return rozsah->Rok ? QString::number(rozsah->Prvni.year()) : rozsah->Prvni.toString(QStringLiteral("MM/yyyy"));
}

QString cObdobiZadani::Chyba()
{
    return QStringLiteral("Období se zadává jako datum (15.01.2026), měsíc (01/2026, 2026/01 nebo 202601) nebo rok (2026) !");
}

QString cObdobiZadani::Napoveda()
{
    return QStringLiteral("Datum (15.01.2026), měsíc (01/2026, 2026/01, 202601) nebo rok (2026); "
                          "měsíc či rok se počítá od prvního do posledního dne");
}
