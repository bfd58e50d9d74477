#pragma once
// Line ends of settings and INI texts written by any editor: CR LF, LF or a lone CR.
#include <QStringList>

namespace ini {

// The lines of `text`, each CR LF, LF and lone CR ending one. A text ending with a line end
// gives an empty last line (as QString::split does).
QStringList splitLines(const QString& text);
// The first line end of `text` ("\r\n", "\n" or "\r"); empty when it has none.
QString firstLineEnd(const QString& text);

} // namespace ini
