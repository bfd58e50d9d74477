#include "KVR/passports/cPasportCaption.h"

#include "KVR/helpers/modUtils.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/prompt/Prompt.h"

QString cPasportCaption::Chyba(const QString& Caption)
{
    if (Caption.trimmed().isEmpty())
        return QStringLiteral("Název pasportu musí být uveden !");
    if (Caption.size() > kDelka)
        return QStringLiteral("Název pasportu může mít nejvýše %1 znaků !").arg(kDelka);
    return {};
}

bool cPasportCaption::Odmitni(const QString& Caption)
{
    const QString chyba = Chyba(Caption);
    if (!chyba.isEmpty())
        prompt::msgBox(chyba, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Název pasportu"));
    return !chyba.isEmpty();
}

std::optional<QString> cPasportCaption::Store(cDAODBServices* DAODB, int ID, const QString& Typed)
{
    const QString caption = modUtils::XTrim(Typed, QStringLiteral("'")).toString();
    if (Odmitni(caption))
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
