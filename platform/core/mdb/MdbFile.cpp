/*
 * Recognises a Jet file by its header and reads it through a helper program in a process of its
 * own. open() checks the format, then finds the helper, then starts it; the object exists only
 * when all three succeeded. After that the methods pass their calls to the SourceProcess, so
 * d->reader is never null in them.
 */
#include "platform/core/mdb/MdbFile.h"
#include "platform/core/home/ShippedFiles.h"

#include "platform/core/home/ProgramFolder.h"
#include "platform/core/log/ComponentLog.h"
#include "platform/core/log/LogWriter.h"
#include "platform/core/mdb/SourceProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>

namespace jet {

namespace {

// The version byte of the header (libmdb's MDB_VER_JET3 and MDB_VER_JET4).
constexpr uchar VersionJet3 = 0;
constexpr uchar VersionJet4 = 1;

const char* const HelperName = "kvr-jetread";

// Shared by all readers; open() copies it into the options, so a change affects only files opened
// later.
std::atomic<int> silenceLimit{SourceProcess::Options{}.silenceMs};

// The installation's private folder, from its bin/.
const char* const PrivateFolder = "../lib/kaveron";

void logReport(const QString& path, const QString& text)
{
    // Goes to the program's log alone, without a box.
    kvrlog::LogWriter::Append(home::programFile(QString::fromLatin1(kvrlog::ProgramLogFile)),
                              QStringLiteral("Soubor %1: %2").arg(QDir::toNativeSeparators(path), text), false, 0);
}

} // namespace

struct MdbFile::Private {
    Format format = Format::None;
    std::unique_ptr<SourceProcess> reader;
};

MdbFile::Format MdbFile::formatOf(const QString& path)
{
    // A pipe or a device is never opened: reading a pipe waits for a writer for good.
    if (!QFileInfo(path).isFile())
        return Format::None;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Format::None;
    // 0x15 is 21 bytes: 4 of signature, 16 of name and the version byte at offset 0x14. A shorter
    // file is no Jet database.
    const QByteArray head = file.read(0x15);
    if (head.size() < 0x15 || !head.startsWith(QByteArrayView("\x00\x01\x00\x00", 4)))
        return Format::None;
    const QByteArray magic = head.mid(4, 16);
    // The lengths are given because the zero bytes belong to the comparison: 15 characters and the
    // closing zero make 16.
    if (magic != QByteArrayView("Standard Jet DB\0", 16) && magic != QByteArrayView("Standard ACE DB\0", 16))
        return Format::None;
    switch (uchar(head.at(0x14))) {
    case VersionJet3: return Format::Jet3;
    case VersionJet4: return Format::Jet4;
    // A version byte other than 0 and 1 counts as Ace, whichever of the two names the header
    // carries.
    default: return Format::Ace;
    }
}

Error MdbFile::damaged(const QString& path)
{
    return Error{err::Corrupt, QStringLiteral("Soubor %1 je poškozen, jeho obsah nelze přečíst.").arg(path)};
}

QString MdbFile::helperFor(const QString& binaryFolder)
{
    const QDir folder(binaryFolder);
    // For a program in /opt/x/bin this gives /opt/x/lib/kaveron/kvr-jetread, with the ".."
    // resolved.
    const QString installed = QDir::cleanPath(folder.filePath(QLatin1String(PrivateFolder) + QLatin1Char('/') + QLatin1String(HelperName)));
    if (QFileInfo(installed).isExecutable())
        return installed;
    // Returned without a check; open() tests whether it can be executed and names this path in its
    // message.
    return folder.filePath(QLatin1String(HelperName));
}

void MdbFile::setSilenceLimit(int ms)
{
    silenceLimit = ms;
}

std::unique_ptr<MdbFile> MdbFile::open(const QString& path, Error* error)
{
    auto d = std::make_unique<Private>();
    d->format = formatOf(path);
    if (d->format == Format::None) {
        if (error)
            *error = Error{err::NotADatabase, QStringLiteral("Soubor %1 není databází Jet.").arg(path)};
        return nullptr;
    }
    const QString helper = helperFor(home::binaryFolder());
    if (!QFileInfo(helper).isExecutable()) {
        if (error)
            *error = Error{err::FileNotFound,
                           QStringLiteral("Soubor %1 nelze přečíst: chybí program %2, který čte soubory předchozí verze.")
                               .arg(path, QDir::toNativeSeparators(helper))};
        return nullptr;
    }
    SourceProcess::Options options;
    options.silenceMs = silenceLimit;
    options.failure = damaged(path);
    // The path is captured by value, so the callback does not depend on the caller's string.
    options.report = [path](const QString& text) { logReport(path, text); };
    d->reader = SourceProcess::start(helper, {path}, std::move(options), error);
    if (!d->reader)
        return nullptr;
    // The constructor is private, so make_unique cannot be used here.
    return std::unique_ptr<MdbFile>(new MdbFile(std::move(d)));
}

MdbFile::MdbFile(std::unique_ptr<Private> p) : d(std::move(p)) {}

// Defined here, where Private is complete, as unique_ptr needs to delete it.
MdbFile::~MdbFile() = default;

MdbFile::Format MdbFile::format() const
{
    return d->format;
}

QList<SourceTable> MdbFile::tables()
{
    return d->reader->tables();
}

bool MdbFile::readRows(const QString& table, const std::function<bool(const QVariantList&)>& row)
{
    return d->reader->readRows(table, row);
}

Error MdbFile::lastError() const
{
    return d->reader->lastError();
}

} // namespace jet
