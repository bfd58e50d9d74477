/*
 * Turns an exception caught around an event's delivery into one Czech message and a log entry.
 * Abandoned() first works out from the receiver which command was running, then rethrows the
 * stored exception to sort it by type into a number and a reason. Both Abandon() and Message()
 * build on that pair.
 */
#include "KVR/shell/cCommandGuard.h"

#include "KVR/helpers/modUtils.h"
#include "platform/core/jet/EngineMessages.h"
#include "platform/core/vberror/VbError.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QWidget>
#include <exception>
#include <new>

namespace {

// VB's "Internal error": an exception that is no run-time error of the program's code.
constexpr int kInternalError = 51;

// Drops the mnemonic marks: "&Platby" becomes "Platby".
QString Plain(QString caption)
{
    return caption.remove(u'&').trimmed();
}

cCommandGuard::Command OfAction(const QAction* action)
{
    return {Plain(action->text()), action->objectName()};
}

// The Czech text of a VB error the code raised with its English text; its own sentence otherwise.
QString ReasonOf(const vb::VbError& error)
{
    // The Czech text replaces the description only if that is still the standard English one for
    // its number; a sentence written by the raising code is kept.
    const QString czech = jet::messages::vbErrorText(error.number());
    return !czech.isEmpty() && error.description() == vb::ErrorText(error.number()) ? czech : error.description();
}

} // namespace

cCommandGuard::Command cCommandGuard::CommandOf(QObject* receiver)
{
    // Menus and buttons are widgets too, so they must be tested before the general QWidget case,
    // which would name just their window. A menu with no active item falls through to it.
    if (const auto* menu = qobject_cast<QMenu*>(receiver); menu && menu->activeAction())
        return OfAction(menu->activeAction());
    if (const auto* action = qobject_cast<QAction*>(receiver))
        return OfAction(action);
    if (const auto* button = qobject_cast<QAbstractButton*>(receiver)) {
        const QString caption = Plain(button->text());
        // A button without text, such as one with only an icon, is named by its tooltip.
        return {caption.isEmpty() ? Plain(button->toolTip()) : caption, button->objectName()};
    }
    if (const auto* widget = qobject_cast<QWidget*>(receiver)) {
        const QWidget* window = widget->window();
        return {{}, window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className()) : window->objectName()};
    }
    return {{}, receiver ? QString::fromLatin1(receiver->metaObject()->className()) : QString()};
}

QString cCommandGuard::Message(const Command& command, const QString& reason)
{
    const QString which = command.Caption.isEmpty() ? QStringLiteral("Příkaz") : QStringLiteral("Příkaz „%1“").arg(command.Caption);
    QString sentence = reason.trimmed();
    // The template adds its own full stop, so "Disk je plný!" goes in as "Disk je plný".
    while (sentence.endsWith(u'.') || sentence.endsWith(u'!'))
        sentence.chop(1);
    // Both values go in through one arg() call, so a "%1" or "%2" inside the caption or the reason
    // is not substituted again.
    return QStringLiteral("%1 se nepodařilo dokončit: %2. Příkaz byl přerušen, program pracuje dál; co bylo uloženo, "
                          "zůstalo uloženo.")
        .arg(which, sentence);
}

void cCommandGuard::Abandon(const Command& command, int number, const QString& reason)
{
    const QString source = QStringLiteral("KVR.") + (command.Name.isEmpty() ? QStringLiteral("cCommandGuard") : command.Name);
    modUtils::WriteError(source, number, Message(command, reason), true);
}

void cCommandGuard::Abandoned(QObject* receiver, const std::exception_ptr& error)
{
    const Command command = CommandOf(receiver);
    try {
        // Rethrowing is the way to reach the type of an exception held in an exception_ptr.
        std::rethrow_exception(error);
    } catch (const vb::VbError& e) {
        Abandon(command, e.number(), ReasonOf(e));
    } catch (const std::bad_alloc&) {
        // Has to precede the std::exception handler, its base class, which would otherwise take it
        // and report number 51.
        Abandon(command, vb::err::OutOfMemory, jet::messages::vbErrorText(vb::err::OutOfMemory));
    } catch (const std::exception& e) {
        Abandon(command, kInternalError, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        Abandon(command, kInternalError, QStringLiteral("neznámá chyba programu"));
    }
}
