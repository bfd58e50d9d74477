#include "KVR/passports/cPasportCaption.h"

#include "KVR/helpers/modUtils.h"
#include "KVRZaklad/passports/cPasportNazev.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/prompt/Prompt.h"

std::optional<QString> cPasportCaption::Store(cDAODBServices* DAODB, int ID, const QString& Typed)
{
    const QString caption = modUtils::XTrim(Typed, QStringLiteral("'")).toString();
    if (cPasportNazev::Odmitni(caption))
        return std::nullopt;
    const bool stored = DAODB && DAODB->Execute(QStringLiteral("UPDATE Pasporty SET Pasporty.Caption = %1 WHERE ((ID)=%2)")
                                                    .arg(jet::textLiteral(caption))
                                                    .arg(ID));
    if (stored)
        return caption;
    prompt::msgBox(QStringLiteral("Změna názvu nebyla zaznamenána !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                   QStringLiteral("Chyba"));
    return std::nullopt;
}
