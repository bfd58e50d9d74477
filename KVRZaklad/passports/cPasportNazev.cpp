#include "KVRZaklad/passports/cPasportNazev.h"

#include "platform/core/prompt/Prompt.h"

QString cPasportNazev::Chyba(const QString& Nazev)
{
    if (Nazev.trimmed().isEmpty())
        return QStringLiteral("Název pasportu musí být uveden !");
    if (Nazev.size() > kDelka)
        return QStringLiteral("Název pasportu může mít nejvýše %1 znaků !").arg(kDelka);
    return {};
}

bool cPasportNazev::Odmitni(const QString& Nazev)
{
    const QString chyba = Chyba(Nazev);
    if (!chyba.isEmpty())
        prompt::msgBox(chyba, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Název pasportu"));
    return !chyba.isEmpty();
}
