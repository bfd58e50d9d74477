#include "KVR/storage/cPrevodDat.h"

#include "KVR/helpers/cLongWork.h"
#include "KVR/helpers/modAPI.h"
#include "KVR/storage/DataFilesLog.h"
#include "KVR/storage/modSecurity.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/conversion/cDataFileConversion.h"
#include "KVRdata/conversion/cSystemDatabaseConversion.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/mdb/MdbFile.h"
#include "platform/core/prompt/Prompt.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kTitle = QStringLiteral("Převod dat z předchozí verze");

cPrevodDat::Source& source()
{
    static cPrevodDat::Source given;
    return given;
}

std::unique_ptr<jet::TableSource> OpenSource(const QString& path, jet::Error* error)
{
    if (source())
        return source()(path, error);
    return jet::MdbFile::open(path, error);
}

void Chyba(const QString& path, const jet::Error& error)
{
    datafiles::LogError(QStringLiteral("KVR.cPrevodDat"), error.number,
                        QStringLiteral("Soubor \"%1\" nelze převést: %2").arg(QDir::toNativeSeparators(path), error.description));
    datafiles::Warn(QStringLiteral("Soubor \"%1\" nelze převést.\n\n%2\n\nNebyl vytvořen žádný nový soubor.")
                        .arg(QDir::toNativeSeparators(path), error.description),
                    QStringLiteral("Chyba"));
}

bool Souhlas(const QString& path, const QString& target)
{
    return prompt::msgBox(QStringLiteral("Soubor \"%1\" je datovým souborem předchozí verze programu (pro Windows).\n\n"
                                         "Bude převeden do nového souboru \"%2\" ve stejné složce; původní soubor "
                                         "zůstane beze změny.\n\nPřevést soubor ?")
                              .arg(QDir::toNativeSeparators(path), QFileInfo(target).fileName()),
                          prompt::Buttons::YesNo, prompt::Icon::Question, kTitle, 1)
        == prompt::Answer::Yes;
}

void ZapisDoSeznamu(cDAODBServices* systemDb, const QString& path, const QString& target)
{
    if (systemDb)
        systemDb->Execute(QStringLiteral("UPDATE SeznamKVR SET Location = ? WHERE Location = ?"), {target, path});
    if (modAPI::GetRegSetting(modAPI::ConfigKey, QStringLiteral("LastKVRData")).toString() == path)
        modAPI::SaveRegValue(modAPI::ConfigKey, QStringLiteral("LastKVRData"), target, modAPI::REG_SZ);
}

} // namespace

bool cPrevodDat::JeStaraVerze(const QString& path)
{
    // No file named yet (the first start): nothing to open and nothing to warn about.
    return !path.isEmpty() && jet::MdbFile::isJetFile(path);
}

QString cPrevodDat::Preved(const QString& path, cDAODBServices* systemDb)
{
    const QString target = cDataFileConversion::TargetFor(path);
    // Asked only about a file that can be converted: its tables and revision are read first.
    jet::Error error;
    const auto old = OpenSource(path, &error);
    cDataFileConversion conversion;
    if (!old || !conversion.Check(*old, &error)) {
        Chyba(path, error);
        return {};
    }
    if (!Souhlas(path, target))
        return {};
    bool converted = false;
    {
        const QList<jet::SourceTable> tables = old->tables();
        cLongWork work(int(tables.size()));
        int shown = -1;
        conversion.setProgress([&](const QString& table, int index, int, qint64 rows) {
            for (; shown < index; ++shown)
                work.Step();
            work.Status(QStringLiteral("Převod dat: %1 (%2 záznamů)").arg(table).arg(rows));
        });
        converted = conversion.Convert(*old, target, &error);
    }
    if (!converted) {
        Chyba(path, error);
        return {};
    }
    ZapisDoSeznamu(systemDb, path, target);
    prompt::msgBox(QStringLiteral("Soubor byl převeden do \"%1\".\n\n%2")
                       .arg(QDir::toNativeSeparators(target), conversion.LastReport().Text()),
                   prompt::Buttons::Ok, prompt::Icon::Information, kTitle);
    return target;
}

QString cPrevodDat::ProOtevreni(const QString& path, cDAODBServices* systemDb)
{
    return JeStaraVerze(path) ? Preved(path, systemDb) : path;
}

QString cPrevodDat::PrevzitSystemovouDatabazi(const QString& path)
{
    const QString local = home::programFile(QStringLiteral("KVR.MDB"));
    const QString target = QFileInfo::exists(local) ? cDataFileConversion::TargetFor(path) : local;
    if (prompt::msgBox(QStringLiteral("Soubor \"%1\" je systémovou databází předchozí verze programu (pro Windows).\n\n"
                                      "Uživatelé s jejich právy, seznam datových souborů a číselníky budou převzaty do nové "
                                      "systémové databáze \"%2\"; původní soubor zůstane beze změny. Hesla uživatelů se "
                                      "uloží jen v zašifrované podobě.\n\nPřevzít systémovou databázi ?")
                           .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(target)),
                       prompt::Buttons::YesNo, prompt::Icon::Question, kTitle, 1)
        != prompt::Answer::Yes)
        return {};
    jet::Error error;
    const auto old = OpenSource(path, &error);
    cSystemDatabaseConversion conversion(modSecurity::PasswordEncode, modSecurity::IsPlainPassword);
    if (!old || !conversion.Convert(*old, target, &error)) {
        Chyba(path, error);
        return {};
    }
    prompt::msgBox(QStringLiteral("Systémová databáze byla převzata do \"%1\".\n\nUživatelů: %2\nDatových souborů v seznamu: %3\n\n"
                                  "Datové soubory předchozí verze se převedou při svém prvním otevření.")
                       .arg(QDir::toNativeSeparators(target))
                       .arg(conversion.Users())
                       .arg(conversion.DataFiles()),
                   prompt::Buttons::Ok, prompt::Icon::Information, kTitle);
    return target;
}

void cPrevodDat::setSource(Source given)
{
    source() = std::move(given);
}
