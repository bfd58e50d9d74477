/*
 * Opens the passport cards through one routine, Otevri, which is told the card's register kind,
 * window, failure text, busy cursor and log source. Kind and record ID together identify a card:
 * an open one is brought forward, otherwise the registry creates it, Fill hands over what that
 * sort of card needs besides, and ReadData decides whether it is shown at all. RegisterCommands
 * puts the same openers behind commands and drops their result.
 */
#include "KVR/passports/modPasportKarty.h"

#include "KVR/helpers/modStartup.h"
#include "KVR/helpers/modUtils.h"
#include "KVR/passports/modPasportKarta.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/IPasportCard.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cMultiForms.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>
#include <optional>

namespace modPasportKarty {

namespace {

// The openers fill this by position, so the order of the fields matters to them.
struct Karta {
    QString Kind;           // the card register's kind
    cCommandName Window;
    QString FailText;       // shown when the card cannot read its record; none for empty
    bool Busy = false;
    QString Source;         // the log's source
};

// True means the card is on screen, whether new or already open. Fill is called without a check
// and must not be empty.
bool Otevri(IMainWindow& Main, const Karta& Def, qint32 ID, const QString& Caption,
            const std::function<void(IPasportCard&)>& Fill)
{
    const QString ident = QString::number(ID);
    const QString key = cMultiForms::MakeKey(Def.Kind, ident);
    // Caption and Fill are not applied to an open card, and its record is not read again.
    if (QWidget* card = Main.MultiForms().Item(key)) {
        modPasportKarta::BringForward(card);
        return true;
    }
    cCommandRegistry& registry = cCommandRegistry::instance();
    if (!registry.Contains(Def.Window)) {
        modStartup::ShowNotAvailable();
        return false;
    }
    // Held in an optional so that it can end before the function does; the unavailable message
    // above comes before it starts.
    std::optional<cBusyCursor> busy;
    if (Def.Busy)
        busy.emplace();
    const auto done = [&](bool result) {
        busy.reset();
        return result;
    };
    QWidget* window = registry.Create(Def.Window, Main);
    auto* card = dynamic_cast<IPasportCard*>(window);
    // Catches a missing window as well as one that is no card; the log gets the source and the
    // window's name.
    if (!card) {
        delete window;
        modUtils::WriteLog(QStringLiteral("%1: okno %2 nelze vytvořit").arg(Def.Source, Def.Window.ToString()), true, 48);
        return done(false);
    }
    card->setMultiFormID(key);
    card->setRecordID(ID);
    // Fill runs after the key and the ID are set and before ReadData, so the card has its building
    // or node when it reads.
    Fill(*card);
    if (!Caption.isEmpty())
        window->setWindowTitle(Caption);
    if (!card->ReadData()) {
        delete window;
        // The cursor is put back before the message box, which waits for the user.
        done(false);
        if (!Def.FailText.isEmpty())
            prompt::msgBox(Def.FailText, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Chyba"));
        return false;
    }
    QMdiSubWindow* sub = Main.MdiArea()->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    Main.MdiArea()->setActiveSubWindow(sub);
    // Kind and ident must be those that made the key above, or the next call would not find this
    // card and would open a second one.
    Main.MultiForms().Add(Def.Kind, ident, window);
    return done(true);
}

// A unit's card knows its building.
std::function<void(IPasportCard&)> VDomu(qint32 PasportDomuID)
{
    // The ID is captured by value because the function runs after VDomu has returned.
    return [PasportDomuID](IPasportCard& card) { card.setPasportDomuID(PasportDomuID); };
}

} // namespace

bool OtevriPasportDomu(IMainWindow& Main, qint32 ID, const QString& Caption)
{
    // A building has no parent to pass, so Fill is an empty lambda.
    return Otevri(Main,
                  {QStringLiteral("PASDUM"), cmd::frmPasportDomu, QStringLiteral("Nelze načíst pasport domu !"), false,
                   QStringLiteral("KVR.modPasportKarty.OtevriPasportDomu")},
                  ID, Caption, [](IPasportCard&) {});
}

bool OtevriPasportBytu(IMainWindow& Main, qint32 ID, const QString& Caption, qint32 PasportDomuID)
{
    return Otevri(Main,
                  {QStringLiteral("PASBYT"), cmd::frmPasportBytu, QStringLiteral("Nelze načíst pasport bytu !"), true,
                   QStringLiteral("KVR.modPasportKarty.OtevriPasportBytu")},
                  ID, Caption, VDomu(PasportDomuID));
}

bool OtevriPasportProstoru(IMainWindow& Main, qint32 ID, const QString& Caption, qint32 PasportDomuID)
{
    return Otevri(Main,
                  {QStringLiteral("PASPROSTOR"), cmd::frmPasportProstor,
                   QStringLiteral("Nelze načíst pasport nebytového prostoru !"), true,
                   QStringLiteral("KVR.modPasportKarty.OtevriPasportProstoru")},
                  ID, Caption, VDomu(PasportDomuID));
}

bool OtevriPasportLevel(IMainWindow& Main, qint32 ID, const QVariant& NodeKey, const QString& Caption)
{
    // Capturing by reference works because Otevri calls Fill before it returns. Caption serves as
    // the window title and as the level's name; when empty, the title stays but the name is set
    // empty. The empty FailText means a failed read returns false without a message from here.
    return Otevri(Main,
                  {QStringLiteral("PASLEV"), cmd::frmLevelVlastnosti, QString(), false,
                   QStringLiteral("KVR.modPasportKarty.OtevriPasportLevel")},
                  ID, Caption, [&](IPasportCard& card) {
                      card.setNodeKey(NodeKey);
                      card.setNazev(Caption);
                  });
}

void RegisterCommands()
{
    using Args = cCommandRegistry::Args;
    cCommandRegistry& registry = cCommandRegistry::instance();
    registry.RegisterActionWithArgs(cmd::OtevriPasportDomu, [](IMainWindow& Main, const Args& args) {
        OtevriPasportDomu(Main, args.RecordID, args.Caption);
    });
    registry.RegisterActionWithArgs(cmd::OtevriPasportBytu, [](IMainWindow& Main, const Args& args) {
        // ParentID carries the building's ID, for the flat as for the space below.
        OtevriPasportBytu(Main, args.RecordID, args.Caption, args.ParentID);
    });
    registry.RegisterActionWithArgs(cmd::OtevriPasportProstoru, [](IMainWindow& Main, const Args& args) {
        OtevriPasportProstoru(Main, args.RecordID, args.Caption, args.ParentID);
    });
    registry.RegisterActionWithArgs(cmd::OtevriPasportLevel, [](IMainWindow& Main, const Args& args) {
        // Key carries the tree node here, in place of a parent ID.
        OtevriPasportLevel(Main, args.RecordID, args.Key, args.Caption);
    });
}

} // namespace modPasportKarty
