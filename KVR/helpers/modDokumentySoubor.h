#pragma once
// The one way a document's file is handed to the desktop: the document register, its cards and
// the list windows' spreadsheet export open files so.
#include <QString>
#include <functional>

class QUrl;

namespace modDokumenty {

enum class Otevreni { Otevreno, ZadnaAplikace, Odmitnuto };
// Opens the file with the desktop's program for it; a missing file or a program file is never
// handed over (ZadnaAplikace). The messages are the caller's.
Otevreni OtevriSoubor(const QString& Path);
// What hands a file to the desktop; tests put a stand-in here. Empty: QDesktopServices.
using Opener = std::function<bool(const QUrl&)>;
void setOpener(Opener opener);
// Shows the messages of a failed opening; true when the file was opened.
bool OtevriSeZpravou(const QString& Path, const QString& ChybaAplikace);

} // namespace modDokumenty
