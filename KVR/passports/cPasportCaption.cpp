/*
 * Cleans a typed caption, has it checked and stores it, returning a value only when the store
 * succeeded.
 */
#include "KVR/passports/cPasportCaption.h"

#include "KVR/helpers/modUtils.h"
#include "KVRZaklad/passports/cPasportNazev.h"
#include "platform/core/prompt/Prompt.h"

std::optional<QString> cPasportCaption::Store(const std::shared_ptr<cConnection>& Connection, int ID, const QString& Typed)
{
    const QString caption = modUtils::XTrim(Typed, QStringLiteral("'")).toString();
    // Checked after the apostrophes are gone, so that the text judged is the text stored.
    if (cPasportNazev::Odmitni(caption))
        return std::nullopt;
    if (cPasportNazev::Uloz(Connection, ID, caption))
        return caption;
    prompt::msgBox(QStringLiteral("Změna názvu nebyla zaznamenána !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                   QStringLiteral("Chyba"));
    return std::nullopt;
}
