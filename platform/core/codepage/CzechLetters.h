#pragma once
// Conversion of the Czech and Slovak accented letters of a text between the three Czech
// code pages, or removal of their diacritics, as texts arrive from outside files.
// Codes: 1 Kamenický, 2 Latin 2 (code page 852), 3 Windows-1250 (source and target);
// 4 without diacritics, 5 without diacritics in capitals (target only).
#include "platform/core/codepage/CodePage.h"

#include <QString>
#include <QVariant>

namespace codepage {

class CzechLetters {
public:
    static constexpr int letterCount = 34;

    // KonvertCZ_CZ: every character at or above U+0080 that stands in the row of kodIn is
    // replaced by the character at the same position of the row of kodOut; code 5 then
    // capitalises the whole text. Null gives "". Invalid codes show "Chybně zadané kódy
    // češtiny." (OK, no icon, under messageTitle) and give "".
    static QString KonvertCZ_CZ(const QVariant& strVstup, int KodIn, int KodOut,
                                const QString& messageTitle = QString());

    // The code page whose characters a file of source code 1..3 arrives in, so that the rows
    // apply: a Kamenický file read as 852, an 852 file read as Windows-1250.
    static std::optional<CodePage> arrivalCodePage(int code);

    // The conversion row of a code 1..5 (34 characters); empty for any other code.
    static QString row(int code);
    static bool validSource(int code) { return code >= 1 && code <= 3; }
    static bool validTarget(int code) { return code >= 1 && code <= 5; }
};

} // namespace codepage
