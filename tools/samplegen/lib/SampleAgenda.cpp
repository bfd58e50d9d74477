#include "tools/samplegen/lib/SampleAgenda.h"

#include "KVR/session/cPropertyFields.h"
#include "KVRZaklad/core/cBankovniUcty.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRdata/access/AdoConnection.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/home/ShippedFiles.h"
#include "platform/core/jet/Database.h"
#include "tools/samplegen/lib/SampleAddressBook.h"
#include "tools/samplegen/lib/SampleBaseRent.h"
#include "tools/samplegen/lib/SampleCodeBooks.h"
#include "tools/samplegen/lib/SampleCosts.h"
#include "tools/samplegen/lib/SampleDokumenty.h"
#include "tools/samplegen/lib/SampleLedger.h"
#include "tools/samplegen/lib/SampleNakladyRozdelene.h"
#include "tools/samplegen/lib/SampleNesparovane.h"
#include "tools/samplegen/lib/SampleObyvatele.h"
#include "tools/samplegen/lib/SamplePassports.h"
#include "tools/samplegen/lib/SamplePersons.h"
#include "tools/samplegen/lib/SamplePredpisyRucni.h"
#include "tools/samplegen/lib/SampleProtokoly.h"
#include "tools/samplegen/lib/SampleRent.h"
#include "tools/samplegen/lib/SampleRevize.h"
#include "tools/samplegen/lib/SampleSablony.h"
#include "tools/samplegen/lib/SampleSipoPlatby.h"
#include "tools/samplegen/lib/SampleSpolecneVyuctovani.h"
#include "tools/samplegen/lib/SampleTechnicke.h"
#include "tools/samplegen/lib/SampleTenancy.h"
#include "tools/samplegen/lib/SampleUpominky.h"
#include "tools/samplegen/lib/SampleVyuctovani.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace samplegen {

namespace {

struct Stage {
    const char* Nazev;
    bool (*Krok)(SampleContext&);
    bool JenPodrobne;
};

const Stage kStages[] = {
    {"domy, podlaží a jednotky", VytvorDomy, false},
    {"správa domů", NastavSpravuDomu, false},
    {"místnosti a vybavení", VytvorMistnosti, true},
    {"druhy služeb", VytvorDruhySluzeb, false},
    {"nájemníci a obyvatelé", VytvorNajemniky, false},
    {"nájemné", VytvorNajemne, false},
    {"historie základního nájemného", DoplnZakladniNajemne, false},
    // The readings and the reading protocols before the prescriptions: a protocol records a
    // household grown by one, which every later paper counts.
    {"měřidla a odečty", VytvorMeridla, false},
    {"odečtové protokoly", VytvorOdectoveProtokoly, true},
    {"předpisy", VytvorPredpisy, false},
    {"platby a jejich párování", VytvorPlatby, false},
    {"adresář", VytvorAdresar, false},
    {"náklady", VytvorNaklady, false},
    {"faktura rozdělená mezi domy", VytvorRozdelenouFakturu, true},
    {"revize technických zařízení", VytvorRevize, false},
    {"regiony a typy bytů", VytvorRegionyATypy, false},
    {"registr osob", DoplnRegistrOsob, false},
    {"technické údaje", VytvorTechnickeUdaje, false},
    {"dokumenty a úkoly", VytvorDokumenty, false},
    {"předchozí rok, vyúčtování a závěrky", VytvorVyuctovani, true},
    {"místnosti, vybavení a další osoby bytů", DoplnMistnostiAObyvatele, false},
    {"nespárované platby", VytvorNesparovanePlatby, true},
    {"šablony předpisů", VytvorSablonyPredpisu, false},
    {"soubor zaplacených plateb SIPO", VytvorSouborZaplacenychSIPO, true},
    {"společné vyúčtování skupiny domů", VytvorSpolecneVyuctovani, true},
    {"ručně zadané předpisy", VytvorRucniPredpisy, false},
    // Last, so that the reminders see every prescription, the closings' credits included.
    {"upomínka", VytvorUpominku, false},
    {"druhá upomínka", VytvorDruhouUpominku, false},
};

void Remove(const QString& file)
{
    for (const QString& suffix : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(file + suffix);
}

// A copy of the template under a free name beside the target; "" with the message on failure.
QString Scratch(const QString& path, QString* error)
{
    const QString vzor = home::shippedFile(QStringLiteral("vzor.mdb"));
    if (!QFileInfo(vzor).isFile()) {
        *error = QStringLiteral("Šablona datového souboru nebyla nalezena: %1").arg(vzor);
        return {};
    }
    const QFileInfo target(path);
    QTemporaryFile scratch(target.absoluteDir().filePath(QStringLiteral(".%1.novy-XXXXXX").arg(target.fileName())));
    scratch.setAutoRemove(false);
    if (!target.absoluteDir().exists() || !scratch.open()) {
        *error = QStringLiteral("Soubor %1 nelze vytvořit.").arg(path);
        return {};
    }
    const QString name = scratch.fileName();
    scratch.close();
    QFile::remove(name);
    if (!QFile::copy(vzor, name)) {
        *error = QStringLiteral("Šablonu %1 nelze zkopírovat do %2.").arg(vzor, name);
        return {};
    }
    QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return name;
}

// Writes what the system still holds of the finished file to the disk.
bool NaDisk(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool Pojmenuj(const QString& file, const QString& slozkaDokumentu)
{
    auto dao = std::make_shared<cDAODBServices>();
    if (!dao->Init(file))
        return false;
    cPropertyFields vlastnosti;
    bool named = vlastnosti.Init(QStringLiteral("ParametryKVR"), 0, dao, cPropertyFields::TableShared, true);
    if (named) {
        // The administrator's own details, as a clerk fills them in the options.
        const std::pair<const char*, QVariant> udaje[] = {
            {"NazevKVR", kNazevUkazky},
            {"ICO", QStringLiteral("27145204")},
            {"DIC", QStringLiteral("CZ27145204")},
            {"Druzstvo", 1},
            {"Ulice", QStringLiteral("Družstevní 12")},
            {"Mesto", QStringLiteral("Stará Huť")},
            {"PSC", QStringLiteral("262 02")},
            {"Telefon", QStringLiteral("318 123 456")},
            // The passport tree shows each unit's tenant.
            {"PasShowNajemce", -1},
            // Prescriptions fall due on the 15th of their month.
            {"PredpisySplatnost", 15},
            // Inserted documents are copied into the storage folders beside the file, named
            // relative to it.
            {"DokumentyAdresare", 1},
            {"DokumentyTexty", SlozkaDruhu(slozkaDokumentu, 1)},
            {"DokumentyTabulky", SlozkaDruhu(slozkaDokumentu, 2)},
            {"DokumentyObrazky", SlozkaDruhu(slozkaDokumentu, 3)},
            {"DokumentyVzory", SlozkaDruhu(slozkaDokumentu, 4)},
            // The postal-order program is joined; with no folder of its own its files go to the
            // program folder.
            {"CiSoftJoin", 1},
            // The Czech Post collects the rent through SIPO; its files go to the SIPO folder of the program.
            {"SIPO", QStringLiteral("274512")},
            {"SIPOKODOZ", QStringLiteral("07")},
            {"SIPOText", QStringLiteral("Nájemné a služby")},
            {"SIPOPATH", QStringLiteral("SIPO")},
            // The reminders wizard's heading and letter.
            {"UpominkaNadpis", QStringLiteral("Upomínka nezaplaceného nájemného")},
            {"UpominkaText", QStringLiteral("Vážená paní, vážený pane,\n\nevidujeme neuhrazené předpisy nájemného "
                                            "a záloh na služby uvedené níže. Žádáme vás o jejich úhradu do 15 dnů.")},
        };
        for (const auto& [nazev, hodnota] : udaje)
            vlastnosti.setValue(QString::fromLatin1(nazev), hodnota);
        named = vlastnosti.UpdateInTable();
    }
    dao->CloseDatabase();
    return named;
}

// The administrator's accounts: the rent account first, into which the letters of a building
// without an account of its own ask rent and services to be paid, the operating account, and
// the own account of the first building, named after it once it is built.
bool UcetSpravce(const std::shared_ptr<cConnection>& connection)
{
    cBankovniUcty ucty;
    ucty.setConnection(connection);
    if (!ucty.LoadData())
        return false;
    const struct {
        const char* Ucet;
        const char* Nazev;
        const char* Banka;
    } kUcty[] = {
        {"2900456782", "Účet nájemného", "Fio banka, a.s."},
        {"2400123455", "Provozní účet", "Fio banka, a.s."},
        {"2700889903", "Účet domu", "Fio banka, a.s."},
    };
    for (const auto& u : kUcty) {
        const auto ucet = ucty.CreateItem();
        ucet->setUcet(QString::fromLatin1(u.Ucet));
        ucet->setSmerovyKod(QStringLiteral("2010"));
        ucet->setNazevUctu(QString::fromUtf8(u.Nazev));
        ucet->setNazevBanky(QString::fromUtf8(u.Banka));
        ucet->setSidloBanky(QStringLiteral("Praha"));
        if (!ucty.SaveData(QString(), ucet))
            return false;
    }
    return true;
}

// The file is thrown away when anything fails, so it is written without syncing; it is synced
// once complete.
bool Rychle(cConnection& connection, bool rychle)
{
    const auto ado = connection.Connection();
    const auto database = ado ? ado->database() : nullptr;
    if (!database)
        return false;
    if (!rychle)
        return database->executeNative(QStringLiteral("PRAGMA journal_mode = DELETE"))
            && database->executeNative(QStringLiteral("PRAGMA synchronous = FULL"));
    return database->executeNative(QStringLiteral("PRAGMA journal_mode = WAL"))
        && database->executeNative(QStringLiteral("PRAGMA synchronous = OFF"))
        && database->executeNative(QStringLiteral("PRAGMA cache_size = -1048576"));
}

bool Napln(const QString& file, const QString& path, const SampleSize& size, QString* error, const StageReport& report)
{
    SampleContext context;
    context.Size = size;
    context.SlozkaDokumentu = SlozkaDokumentu(path);
    context.Connection = std::make_shared<cConnection>();
    if (!context.Connection->setFileName(file) || !context.Connection->Connection()
        || !Rychle(*context.Connection, true)) {
        *error = QStringLiteral("Datový soubor %1 nelze otevřít.").arg(file);
        return false;
    }
    if (!UcetSpravce(context.Connection)) {
        *error = QStringLiteral("Ukázková data nelze vytvořit: bankovní účet správce nelze zapsat (podrobnosti v KVR.LOG).");
        return false;
    }
    for (const Stage& stage : kStages) {
        if (stage.JenPodrobne && !size.Podrobnosti)
            continue;
        QElapsedTimer timer;
        timer.start();
        // Each stage is one transaction: its bulk writes go to the file once.
        EntityTransaction transaction(context.Connection);
        if (!stage.Krok(context) || !transaction.Commit()) {
            *error = QStringLiteral("Ukázková data nelze vytvořit: krok \"%1\" se nezdařil (podrobnosti v KVR.LOG).")
                         .arg(QString::fromUtf8(stage.Nazev));
            return false;
        }
        if (report)
            report(QString::fromUtf8(stage.Nazev), timer.elapsed());
    }
    Rychle(*context.Connection, false);
    context.Connection->CloseConnection();
    return true;
}

} // namespace

bool VytvorUkazku(const QString& path, const SampleSize& size, QString* error, const StageReport& report)
{
    QString message;
    QString* chyba = error ? error : &message;
    const QString scratch = Scratch(path, chyba);
    if (scratch.isEmpty())
        return false;
    if (!Pojmenuj(scratch, UlozenaSlozkaDokumentu(path))) {
        *chyba = QStringLiteral("Ukázková data nelze vytvořit: název datového souboru nelze zapsat.");
        Remove(scratch);
        return false;
    }
    if (!Napln(scratch, path, size, chyba, report)) {
        Remove(scratch);
        return false;
    }
    if (!VytvorSkupiny(scratch)) {
        *chyba = QStringLiteral("Ukázková data nelze vytvořit: skupiny nelze zapsat (podrobnosti v KVR.LOG).");
        Remove(scratch);
        return false;
    }
    if (!NaDisk(scratch)) {
        *chyba = QStringLiteral("Soubor %1 nelze zapsat na disk.").arg(path);
        Remove(scratch);
        return false;
    }
    for (const QString& suffix : {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(path + suffix);
    if (std::rename(QFile::encodeName(scratch).constData(), QFile::encodeName(path).constData()) != 0) {
        *chyba = QStringLiteral("Soubor %1 nelze uložit: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        Remove(scratch);
        return false;
    }
    return true;
}

} // namespace samplegen
