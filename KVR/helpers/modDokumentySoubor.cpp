/*
 * Opens a document file in the desktop's application and tells the user when that fails.
 * OtevriSoubor only returns the outcome; OtevriSeZpravou turns it into a message and a bool.
 */
#include "KVR/helpers/modDokumentySoubor.h"

#include "KVRZaklad/persons/cDokumentySoubory.h"
#include "platform/core/prompt/Prompt.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace modDokumenty {

namespace {

// Empty until setOpener() fills it; while it is empty, files go to QDesktopServices. Setting an
// empty opener brings that back.
Opener& CurrentOpener()
{
    static Opener opener;
    return opener;
}

} // namespace

Otevreni OtevriSoubor(const QString& Path)
{
    // A missing file, a folder and a file that JeProgram() reports all end here, before any opener
    // is called, and share one outcome.
    if (!QFileInfo(Path).isFile() || cDokumentySoubory::JeProgram(Path))
        return Otevreni::ZadnaAplikace;
    // A path is not a URL: fromLocalFile keeps characters such as # as part of the file name.
    const QUrl url = QUrl::fromLocalFile(Path);
    const bool opened = CurrentOpener() ? CurrentOpener()(url) : QDesktopServices::openUrl(url);
    return opened ? Otevreni::Otevreno : Otevreni::Odmitnuto;
}

void setOpener(Opener opener)
{
    CurrentOpener() = std::move(opener);
}

bool OtevriSeZpravou(const QString& Path, const QString& ChybaAplikace)
{
    switch (OtevriSoubor(Path)) {
    case Otevreni::Otevreno: return true;
    case Otevreni::ZadnaAplikace:
        prompt::msgBox(ChybaAplikace, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Dokumenty"));
        return false;
    case Otevreni::Odmitnuto:
        prompt::msgBox(QStringLiteral("Soubor nelze otevřít !"), prompt::Buttons::Ok, prompt::Icon::Information,
                       QStringLiteral("Dokumenty"));
        return false;
    }
    return false;
}

} // namespace modDokumenty
