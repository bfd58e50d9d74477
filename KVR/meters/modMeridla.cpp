#include "KVR/meters/modMeridla.h"

#include "KVR/meters/frmMeridla.h"
#include "KVR/meters/frmMeridlaDlg.h"
#include "KVR/meters/frmMeridlaKVymene.h"
#include "KVR/meters/frmMeridlaOdecty.h"
#include "KVR/meters/frmMeridlaProtokoly.h"
#include "KVR/meters/frmMeridlaVDome.h"
#include "KVR/meters/frmOdectyMeridel.h"
#include "KVR/shell/AgendaWindow.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRZaklad/costs/cMeridla.h"
#include "platform/core/prompt/Prompt.h"

namespace modMeridla {

void RegisterWindows()
{
    RegisterOverAgenda<frmMeridla>(cmd::frmMeridla);
    RegisterOverAgenda<frmMeridlaVDome>(cmd::frmMeridlaVDome);
    RegisterOverAgenda<frmMeridlaKVymene>(cmd::frmMeridlaKVymene);
    RegisterOverAgenda<frmOdectyMeridel>(cmd::frmOdectyMeridel);
    RegisterOverAgenda<frmMeridlaProtokoly>(cmd::frmMeridlaProtokoly);
}

bool UpravMeridlo(QWidget* Parent, cAgenda* Agenda, cMeridla& Meridla, const std::shared_ptr<cMeridlaItem>& Meridlo,
                  const std::shared_ptr<cMistnosti>& Mistnosti)
{
    frmMeridlaDlg card(Parent);
    card.setMistnosti(Mistnosti);
    card.setMeridlo(Meridlo);
    card.setStore([&] { return Meridla.UlozMeridlo(Meridlo->Key()); });
    cReadOnlyCard::ApplyDialog(Agenda, card);
    card.exec();
    return card.CloseStyle() == 1;
}

std::shared_ptr<cMeridlaItem> NoveMeridlo(QWidget* Parent, int Urceni, const std::shared_ptr<cMistnosti>& Mistnosti,
                                          const UlozNove& Store)
{
    auto meter = std::make_shared<cMeridlaItem>();
    meter->setUrceni(Urceni);
    frmMeridlaDlg card(Parent);
    card.setMistnosti(Mistnosti);
    card.setMeridlo(meter);
    card.setStore([&] { return Store(meter); });
    card.exec();
    return card.CloseStyle() == 1 ? meter : nullptr;
}

void OdectyMeridla(QWidget* Parent, cAgenda* Agenda, const std::shared_ptr<cMeridlaItem>& Meridlo)
{
    frmMeridlaOdecty window(Parent);
    window.setAgenda(Agenda);
    window.setMeridlo(Meridlo);
    if (window.LoadData())
        window.exec();
    else
        prompt::msgBox(QStringLiteral("Nelze načíst uložené stavy měřidel !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Chyba"));
}

bool OdstranitZaznam(const QString& Title)
{
    const prompt::HelpTopic topic(911);
    return prompt::msgBox(QStringLiteral("Odstranit zvolený záznam z evidence ?"), prompt::Buttons::YesNo,
                          prompt::Icon::Question, Title)
        == prompt::Answer::Yes;
}

} // namespace modMeridla
