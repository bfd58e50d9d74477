#include "KVR/helpers/modInternet.h"

#include "platform/core/prompt/Prompt.h"

#include <QDesktopServices>
#include <QUrl>

namespace modInternet {

namespace {

const QString kTitle = QStringLiteral("WWW");

// Only web addresses reach the desktop: a file or program path typed as an address must
// never be opened or started from here.
QUrl webAddress(const QString& address)
{
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        return {};
    return url;
}

} // namespace

bool ShowWebPage(const QString& Address, QWidget* /*Owner*/)
{
    const QUrl url = webAddress(Address);
    if (url.isEmpty()) {
        prompt::msgBox(QStringLiteral("Webová stránka nebyla otevřena") + QStringLiteral("\r\n\r\n")
                           + QStringLiteral("Adresa není adresou WWW stránky: ") + Address,
                       prompt::Buttons::Ok, prompt::Icon::Information, kTitle);
        return false;
    }
    if (!QDesktopServices::openUrl(url)) {
        prompt::msgBox(QStringLiteral("Nebyl nalezen prohlížeč pro přístup na WWW stránku !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, kTitle);
        return false;
    }
    return true;
}

} // namespace modInternet
