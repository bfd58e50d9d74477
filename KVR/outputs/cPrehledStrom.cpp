/*
 * Builds, releases and searches the passport tree for the overview windows, leaving set-up and
 * release to MeridlaStrom. Najdi keeps its state in the caller's Hledany: empty means ask for a
 * name, filled means go on to the next match.
 */
#include "KVR/outputs/cPrehledStrom.h"

#include "KVR/windowparts/MeridlaStrom.h"

#include "KVR/windowparts/cPasportTree.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "platform/core/prompt/Prompt.h"

#include <QTreeWidget>

std::unique_ptr<cPasportTree> cPrehledStrom::Vytvor(cAgenda& Agenda, QTreeWidget* Tree, const QString& FormName,
                                                    QWidget* Window, int Uroven, bool Zaskrtavani, bool& Nacteno)
{
    Tree->setProperty("Checkboxes", Zaskrtavani);
    Window->setObjectName(FormName);
    auto strom = std::make_unique<cPasportTree>();
    strom->setDisableAutoCheck(false);
    strom->setLevelRestriction(Uroven);
    // The control is returned even when this gives false, so the caller has to look at Nacteno.
    Nacteno = MeridlaStrom::Nastav(*strom, Agenda, Tree, Window);
    return strom;
}

void cPrehledStrom::Uvolni(std::unique_ptr<cPasportTree>& Strom)
{
    MeridlaStrom::Uvolni(Strom);
}

void cPrehledStrom::Najdi(cPasportTree& Strom, QString& Hledany, const QString& Otazka)
{
    const bool dalsi = !Hledany.isEmpty();
    if (!dalsi) {
        Hledany = prompt::service().inputBox(Otazka, QStringLiteral("Hledej"), QString()).value_or(QString());
        if (Hledany.isEmpty())
            return;
    }
    const int pasport = Strom.VysledkyHledani(Hledany, dalsi);
    if (pasport > 0) {
        Strom.FoundSelectByID(pasport);
        if (Strom.TreeControl())
            Strom.TreeControl()->setFocus();
        return;
    }
    // Emptied after a search without a match, so the next call asks for a name again. A cancelled
    // prompt has already returned above, without a message.
    Hledany.clear();
    prompt::msgBox(dalsi ? QStringLiteral("Nenalezen žádný další odpovídající záznam !")
                         : QStringLiteral("Nenalezen žádný odpovídající záznam !"),
                   prompt::Buttons::Ok, prompt::Icon::Information, QStringLiteral("Vyhledávání"));
}
