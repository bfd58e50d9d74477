/*
 * Builds log entries, appends them to a file and shows their text in a message box. Append writes
 * first and shows afterwards, so a box for the entry appears only once the entry is in the file; a
 * failed write brings up its own box instead. A message with just an OK button goes to the
 * thread's innermost HeldMessages if there is one, otherwise straight to Show.
 */
#include "platform/core/log/LogWriter.h"

#include "platform/core/jet/EngineMessages.h"
#include "platform/core/log/HeldMessages.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace kvrlog {

namespace {

const QString kTitle = QStringLiteral("Chyba");
const QString kCrLf = QStringLiteral("\r\n");

// MsgBox style: buttons in the low bits, icon in 16..64, default button in 256..768.
prompt::Buttons buttonsOf(int style)
{
    // Style 52 is 48 + 4, which gives YesNo here and Exclamation in iconOf.
    switch (style & 7) {
    case 1: return prompt::Buttons::OkCancel;
    case 2: return prompt::Buttons::AbortRetryIgnore;
    case 3: return prompt::Buttons::YesNoCancel;
    case 4: return prompt::Buttons::YesNo;
    case 5: return prompt::Buttons::RetryCancel;
    default: return prompt::Buttons::Ok;
    }
}

prompt::Icon iconOf(int style)
{
    // The mask keeps the three icon bits together, since 48 is 16 and 32 combined and must not be
    // read as either.
    switch (style & 0x70) {
    case 16: return prompt::Icon::Critical;
    case 32: return prompt::Icon::Question;
    case 48: return prompt::Icon::Exclamation;
    case 64: return prompt::Icon::Information;
    default: return prompt::Icon::None;
    }
}

bool appendBytes(const QString& filePath, const QByteArray& bytes)
{
    // A link planted in the log's place would lead the lines into its target: never followed.
    const int fd = ::open(QFile::encodeName(filePath).constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC,
                          0600);
    if (fd < 0)
        return false;
    // Unbuffered append: the entry goes out in one write, so other writers never split it.
    QFile file;
    // QFile closes the descriptor only after a successful open; until then it has to be closed by
    // hand.
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    // A short write counts as a failure too.
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

QString failureReason(int number)
{
    switch (number) {
    // What open reports under O_NOFOLLOW when the last part of the path is a symbolic link.
    case ELOOP: return QStringLiteral("na jeho místě je symbolický odkaz");
    case EISDIR: return QStringLiteral("na jeho místě je složka");
    case ENOSPC: return QStringLiteral("disk je plný");
    default: return jet::messages::readOnlyReason(number);
    }
}

} // namespace

QString LogWriter::ErrorLine(const QString& source, int number, const QString& description, int line)
{
    const QString linePart = line != 0 ? QStringLiteral("(%1)").arg(line) : QString();
    return source + linePart + QStringLiteral(": ") + QString::number(number) + QStringLiteral(" - ") + description;
}

QString LogWriter::ShownError(const QString& source, int number, const QString& description, int line)
{
    const QString linePart = line != 0 ? QStringLiteral("(%1)").arg(line) : QString();
    return description + QStringLiteral("\n\n(") + source + linePart + QStringLiteral(", chyba ") + QString::number(number)
        + QLatin1Char(')');
}

QString LogWriter::Entry(const QDateTime& at, const QString& message)
{
    QString entry = vb::CStr(at) + QLatin1Char('\t') + message;   // the regional general date
    // A message that already ends its line is not given an empty one after it.
    if (!message.endsWith(kCrLf))
        entry += kCrLf;
    return entry;
}

bool LogWriter::Append(const QString& filePath, const QString& message, bool showMessage, int buttons,
                       const QString& shown)
{
    if (!appendBytes(filePath, Entry(QDateTime::currentDateTime(), message).toUtf8())) {
        // Where and why: the clerk can mend the folder or the link in the log's place.
        const QString reason = failureReason(errno);
        prompt::msgBox(QStringLiteral("Zápis do LOG souboru %1 nebyl proveden: %2 !").arg(QDir::toNativeSeparators(filePath), reason),
                       prompt::Buttons::Ok, prompt::Icon::Critical, kTitle);
        return false;
    }
    if (!showMessage)
        return true;
    const QString text = shown.isEmpty() ? message : shown;
    // Boxes with a choice of buttons are shown at once even while a holder lives.
    if (HeldMessages* held = HeldMessages::Current(); held && buttonsOf(buttons) == prompt::Buttons::Ok)
        held->Hold(text, buttons);
    else
        Show(text, buttons);
    return true;
}

void LogWriter::Show(const QString& text, int buttons)
{
    // The default button is counted from 1: style 256 gives 2, 512 gives 3, and none of these bits
    // gives 1.
    prompt::msgBox(text, buttonsOf(buttons), iconOf(buttons), kTitle, ((buttons >> 8) & 3) + 1);
}

} // namespace kvrlog
