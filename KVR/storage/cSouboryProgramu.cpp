/*
 * Recognises the program's own databases, so that they are not taken for data files of the clerk.
 * Popis tells them by name, by the target of a link and by the paths in the settings, and
 * Odmitnuti turns its answer into a refusal. OdmitnutiKopieVzoru is a separate check that compares
 * contents and so finds a template under any name. In all of them an empty string means that
 * nothing was recognised.
 */
#include "KVR/storage/cSouboryProgramu.h"

#include "KVR/helpers/modAPI.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/home/ShippedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// These two must stand above kSoubory, whose entries copy them: objects of one source file are
// initialised in the order they are written.
const QString kSystemova = QStringLiteral("systémová databáze programu Kaveron (uživatelé, jejich práva a seznam souborů dat)");
const QString kVzorova = QStringLiteral("vzorová databáze programu Kaveron, ze které se vytvářejí nové soubory dat");

// The description is worded to follow "je" in the sentence built by Odmitnuti, so it starts in
// lower case and has no full stop.
struct Soubor {
    const char* nazev;
    QString popis;
};

const Soubor kSoubory[] = {
    {"KVR.MDB", kSystemova},
    {"vzor.mdb", kVzorova},
    {"vzor0.mdb", QStringLiteral("vzorová databáze programu Kaveron převedená z nejstarší revize, podle které program "
                                 "ověřuje soubory dat starších revizí")},
    {"Sestavy.mdb", QStringLiteral("soubor tiskových sestav programu Kaveron")},
    {"ConnectDouble.mdb", QStringLiteral("propojovací databáze programu Kaveron k účetnictví DOUBLE")},
};

// The same file, however the two paths reach it.
bool sameFile(const QString& path, const QString& other)
{
    if (other.isEmpty())
        return false;
    // The canonical path resolves links and is empty for a file that does not exist, so two
    // missing files never count as the same one.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(other).canonicalFilePath();
}

// The two files hold the same bytes.
bool sameContent(const QString& path, const QString& other)
{
    const QFileInfo a(path), b(other);
    // Different sizes settle the matter without reading. An unset path, a folder or a missing file
    // is no match either.
    if (other.isEmpty() || !a.isFile() || !b.isFile() || a.size() != b.size())
        return false;
    QFile first(path), second(other);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kBlock = 1 << 16;
    // The sizes are equal, so both files are read in step, 64 KiB at a time, and the first
    // differing block ends the comparison. Two empty files count as equal.
    while (!first.atEnd()) {
        if (first.read(kBlock) != second.read(kBlock))
            return false;
    }
    return true;
}

} // namespace

QString cSouboryProgramu::PopisNazvu(const QString& fileName)
{
    // The folder is cut off and case ignored, so "/data/VZOR.MDB" is found as vzor.mdb.
    const QString name = QFileInfo(fileName).fileName();
    for (const Soubor& soubor : kSoubory)
        if (name.compare(QLatin1String(soubor.nazev), Qt::CaseInsensitive) == 0)
            return soubor.popis;
    return QString();
}

// The names are tried before the settings, so a file with a known name is described by it even
// when a setting points to it as well.
QString cSouboryProgramu::Popis(const QString& path)
{
    // A link under another name leads to the file it names.
    for (const QString& name : {path, QFileInfo(path).canonicalFilePath()})
        if (const QString popis = PopisNazvu(name); !popis.isEmpty())
            return popis;
    // The system database of a network station and a template chosen elsewhere bear other names.
    const auto setting = [](const char* name) {
        return modAPI::GetRegSetting(modAPI::ConfigKey, QLatin1String(name), QString()).toString();
    };
    // An unset value reads as an empty string, which sameFile turns down.
    if (sameFile(path, setting("SystemDB")))
        return kSystemova;
    if (sameFile(path, setting("VzorovaData")))
        return kVzorova;
    return QString();
}

QString cSouboryProgramu::Odmitnuti(const QString& path)
{
    const QString popis = Popis(path);
    return popis.isEmpty() ? QString()
                           : QStringLiteral("Soubor \"%1\" je %2, ne soubor dat správy.").arg(QDir::toNativeSeparators(path), popis);
}

// Compares bytes, so a renamed copy is still found, while a copy changed by a single byte no
// longer matches.
QString cSouboryProgramu::OdmitnutiKopieVzoru(const QString& path)
{
    // Each place may hold a different template, so the file is held against all three; one that is
    // missing or not set is passed over by sameContent.
    const QString vzory[] = {home::shippedFile(QStringLiteral("vzor.mdb")), home::programFile(QStringLiteral("vzor.mdb")),
                             modAPI::GetRegSetting(modAPI::ConfigKey, QStringLiteral("VzorovaData"), QString()).toString()};
    for (const QString& vzor : vzory)
        if (sameContent(path, vzor))
            return QStringLiteral("Soubor \"%1\" je kopií vzorové databáze programu Kaveron, ze které se vytvářejí nové "
                                  "soubory dat, ne soubor dat správy.")
                .arg(QDir::toNativeSeparators(path));
    return QString();
}
