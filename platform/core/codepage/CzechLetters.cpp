/*
 * Converts Czech text between code pages, or to plain letters, after it was decoded with a
 * possibly different page. Each row holds the same letters in the same order, so a character found
 * in the source row is replaced by the one at that position in the target row.
 */
#include "platform/core/codepage/CzechLetters.h"

#include "platform/core/codepage/CodePage.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbText.h"

#include <QLocale>
#include <array>

namespace codepage {

namespace {

// The two strings must stay aligned, 34 characters each, as they are matched by position.
const QString letters = QStringLiteral("áÁčČďĎéÉěĚíÍĺĹľĽňŇóÓřŘšŠťŤúÚůŮýÝžŽ");
const QString plain = QStringLiteral("aAcCdDeEeEiIlLlLnNoOrRsStTuUuUyYzZ");

// The characters under which the letters arrive from a file of the given source code.
QString arrivingLetters(int code)
{
    // Needs a code from 1 to 3, as neither optional is checked. For code 1, č is stored as 0x87
    // and read through IBM 852 as ç, so ç stands in its place.
    const CodePage stored = *CodePage::byDoubleCode(code);
    return CzechLetters::arrivalCodePage(code)->toUnicode(stored.fromUnicode(letters));
}

const std::array<QString, 5>& rows()
{
    static const std::array<QString, 5> all = {
        arrivingLetters(1),
        arrivingLetters(2),
        arrivingLetters(3),
        plain,
        plain.toUpper(),
    };
    return all;
}

} // namespace

std::optional<CodePage> CzechLetters::arrivalCodePage(int code)
{
    if (!validSource(code))
        return std::nullopt;
    return code == 1 ? CodePage::ibm852() : CodePage::windows1250();
}

QString CzechLetters::row(int code)
{
    return validTarget(code) ? rows()[size_t(code - 1)] : QString();
}

QString CzechLetters::KonvertCZ_CZ(const QVariant& strVstup, int KodIn, int KodOut,
                                   const QString& messageTitle)
{
    if (!validTarget(KodOut) || !validSource(KodIn)) {
        prompt::msgBox(QStringLiteral("Chybně zadané kódy češtiny."), prompt::Buttons::Ok,
                       prompt::Icon::None, messageTitle);
        return QString();
    }
    QString text = vb::CStrOrEmpty(strVstup);
    const QString& from = rows()[size_t(KodIn - 1)];
    const QString& to = rows()[size_t(KodOut - 1)];
    for (QChar& c : text) {
        // ASCII is the same in every row.
        if (c.unicode() < 0x80)
            continue;
        const qsizetype n = from.indexOf(c);
        if (n >= 0)
            c = to[n];
    }
    // Row 5 raises only the letters it replaces; this raises the rest, so "ča" becomes "CA".
    if (KodOut == 5)
        text = QLocale(QLocale::Czech, QLocale::CzechRepublic).toUpper(text);
    return text;
}

} // namespace codepage
