/*
 * Carries out the maintenance items of the menu: each command checks the user's right or the open
 * agenda where it needs them, prepares the ground and hands the work to the host's tools. Backup
 * and repair share one path, which closes the windows and releases the data file before the tools
 * touch it. A refusal is shown to the clerk where it is found, so the callers just return.
 */
#include "KVR/app/cMaintenanceCommands.h"

#include "KVR/app/IMaintenanceHost.h"
#include "KVR/helpers/cLongWork.h"
#include "KVR/helpers/modAPI.h"
#include "KVR/session/IAgendaMaintenance.h"
#include "KVR/session/cAgendaTools.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbVariant.h"

namespace {

const QString Zabezpeceni = QStringLiteral("Zabezpečení");
const QString UdrzbaTitle = QStringLiteral("Údržba databáze");

void warn(const QString& text, const QString& title)
{
    prompt::msgBox(text, prompt::Buttons::Ok, prompt::Icon::Exclamation, title);
}

} // namespace

bool cMaintenanceCommands::Run(const QString& MenuName)
{
    // The updates ask, check the DataTools right and report on their own.
    const auto update = [&](auto call) {
        // NeedsAgenda has checked that the tools exist, so they can be dereferenced here.
        if (NeedsAgenda())
            call(*m_Host.Tools());
    };
    if (MenuName == QLatin1String("mnuToolsDataBackup"))
        Backup();
    else if (MenuName == QLatin1String("mnuToolsDataRepair"))
        Repair();
    else if (MenuName == QLatin1String("mnuToolsDataInfo"))
        DatabaseInfo();
    else if (MenuName == QLatin1String("mnuToolsSestavy"))
        ToggleSestavy();
    else if (MenuName == QLatin1String("mnuToolsUpdateNajemcePasport"))
        update([](IAgendaMaintenance& t) { t.PriraditNajemceKPasportu(); });
    else if (MenuName == QLatin1String("mnuToolsUpdateDruhySluzeb"))
        update([](IAgendaMaintenance& t) { t.PriraditDruhySluzeb(); });
    else if (MenuName == QLatin1String("mnuToolsUpdatePoradovaCisla"))
        update([](IAgendaMaintenance& t) { t.PoradovaCislaDefinicAPredpisu(); });
    else if (MenuName == QLatin1String("mnuToolsUpdateDoplnitSplatnost"))
        DoplnitSplatnost();
    else if (MenuName == QLatin1String("mnuToolsUpdateDoplnitUcet"))
        DoplnitUcet();
    else if (MenuName == QLatin1String("mnuToolsUpdateVypocetUhrad"))
        update([](IAgendaMaintenance& t) { t.UhradyPredpisuPodlePlateb(); });
    else if (MenuName == QLatin1String("mnuToolsZmenyPolozkyNajemneho")) {
        // This dialog works on the open agenda, unlike the options and data connection dialogs
        // below, which open without one.
        if (NeedsAgenda())
            m_Host.ShowDialog(cmd::frmZmenyHodnot);
    } else if (MenuName == QLatin1String("mnuToolsUsers"))
        Users();
    else if (MenuName == QLatin1String("mnuToolsOptions"))
        m_Host.ShowDialog(cmd::frmMoznosti);
    else if (MenuName == QLatin1String("mnuToolsSelectData"))
        m_Host.ShowDialog(cmd::frmPripojeniDat);
    else
        return false;
    // True means the name was one of these, not that the work was done: a refused right or a
    // missing agenda ends here too.
    return true;
}

bool cMaintenanceCommands::MayUse(const QString& Area) const
{
    // The logged-in user's right as stored now, with the session's rule for a removed user.
    if (cUser* user = m_Host.User())
        return cAgendaTools::MayUse(user, Area);
    // Reached when the host has no user object. A missing right is null and counts as 0, so the
    // answer is no unless the ID is 1; the main window's host gives ID 0 here and is refused.
    if (m_Host.UserID() == 1 || vb::Nz(m_Host.UserRight(Area), 0).toInt() != 0)
        return true;
    warn(cAgendaTools::Odmitnuti(Area), Zabezpeceni);
    return false;
}

bool cMaintenanceCommands::NeedsAgenda() const
{
    if (m_Host.HasAgenda() && m_Host.Tools())
        return true;
    warn(QStringLiteral("Není otevřena žádná databáze !"), UdrzbaTitle);
    return false;
}

bool cMaintenanceCommands::ReleaseDataFile()
{
    // The windows go first because they may hold the data open and may refuse; nothing else has
    // been touched when one does. The code books follow, and the file is closed last.
    if (!m_Host.UnloadAllForms()) {
        warn(QStringLiteral("Některé okno nelze zavřít, údržba databáze nebyla provedena !"), UdrzbaTitle);
        return false;
    }
    m_Host.ClearCodeBooks();
    m_Host.CloseDataFile();
    return true;
}

bool cMaintenanceCommands::UvolniDataFile(const QString& Titulek)
{
    // The open windows close, and the clerk says whether now.
    if (m_Host.HasOpenWindows()
        && prompt::msgBox(QStringLiteral("Všechna otevřená okna budou zavřena. Pokračovat?"), prompt::Buttons::YesNo,
                          prompt::Icon::Question, Titulek)
            != prompt::Answer::Yes)
        return false;
    // The busy sign starts after the question, so it covers the closing only, not the time the
    // clerk takes to answer.
    cLongWork busy;
    return ReleaseDataFile();
}

void cMaintenanceCommands::WholeFile(bool Backup)
{
    // The right is checked before the agenda, so a user without it hears of the right even when no
    // agenda is open.
    if (!MayUse(Backup ? QStringLiteral("Backup") : QStringLiteral("DataTools")) || !NeedsAgenda())
        return;
    // The path is taken while the file is still open, and the tools work with this copy after the
    // release.
    const QString path = m_Host.DataDBName();
    // The data file is released first.
    if (!UvolniDataFile(Backup ? QStringLiteral("Záloha") : UdrzbaTitle))
        return;
    // The tools are asked for after the release, so they belong to the agenda the host has at that
    // moment.
    IAgendaMaintenance* tools = m_Host.Tools();
    if (Backup)
        tools->ZalohaDatabaze(path);
    else
        tools->RepairCompactDatabase(path, false);
}

void cMaintenanceCommands::Backup() { WholeFile(true); }
void cMaintenanceCommands::Repair() { WholeFile(false); }

void cMaintenanceCommands::DatabaseInfo()
{
    if (MayUse(QStringLiteral("DataTools")) && NeedsAgenda())
        m_Host.Tools()->DatabaseInfo();
}

void cMaintenanceCommands::ToggleSestavy()
{
    // The switch starts as off in each run whatever is stored, so the first use writes 1 and the
    // second 0.
    m_SestavyChecked = !m_SestavyChecked;
    modAPI::SaveRegValue(modAPI::ConfigKey, QStringLiteral("AutoRepair"), m_SestavyChecked ? 1 : 0, modAPI::REG_DWORD);
    if (m_SestavyChecked)
        prompt::msgBox(QStringLiteral("Údržba systému sestav se provede při dalším spuštění programu."),
                       prompt::Buttons::Ok, prompt::Icon::Information);
    else
        prompt::msgBox(QStringLiteral("Automatická údržba systému sestav při spuštění programu byla vypnuta !"),
                       prompt::Buttons::Ok, prompt::Icon::Exclamation);
}

void cMaintenanceCommands::DoplnitSplatnost()
{
    if (!NeedsAgenda())
        return;
    // A property that is missing or null counts as 0 and is passed on as 0.
    const int splatnost = vb::Nz(m_Host.DataProperty(QStringLiteral("PredpisySplatnost")), 0).toInt();
    m_Host.Tools()->DoplnitDatumSplatnostiKPredpisum(splatnost);
}

void cMaintenanceCommands::DoplnitUcet()
{
    if (!NeedsAgenda())
        return;
    const int ucet = m_Host.FirstBankAccountID();
    // 0 stands for no agenda, no accounts or no first account. The clerk is then taken to the
    // options dialog, and the command has to be started again afterwards.
    if (ucet <= 0) {
        warn(QStringLiteral("Nejsou definovány žádné bankovní účty !"), QStringLiteral("Aktualizace předpisů"));
        m_Host.ShowDialog(cmd::frmMoznosti);
        return;
    }
    m_Host.Tools()->DoplnitBankovniUcetKPredpisum(ucet);
}

void cMaintenanceCommands::Users()
{
    // Only the right is needed here; the dialog opens without an agenda too.
    if (MayUse(QStringLiteral("DefineUser")))
        m_Host.ShowDialog(cmd::frmDefineUsers);
}
