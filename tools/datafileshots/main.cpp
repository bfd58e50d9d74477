// datafileshots OUTDIR: saves a picture of the data-file register, the new data-file, the
// properties and the information windows, on fresh files in a temporary program folder.
#include "KVR/datafiles/IDataFileHost.h"
#include "KVR/datafiles/frmPripojeniDat.h"
#include "KVR/datafiles/frmPripojeniDatNew.h"
#include "KVR/datafiles/frmPripojeniDatProperty.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaTools.h"
#include "KVR/session/cUser.h"
#include "KVR/session/frmDatabaseInfo.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/schema/CreateDataFile.h"
#include "KVRdata/schema/SystemDatabase.h"

#include "tools/shots/WidgetShot.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QThread>

namespace {

// Hiding comes after the save, so a window already pictured is off the screen before the next one
// is shown. The caller keeps ownership of the widget.
void shootAndHide(QWidget& w, const QString& file)
{
    shots::save(w, file);
    w.hide();
}

// The least a data-file window needs from its host: main fills the two public members, and the
// remaining calls are answered with fixed values or do nothing.
class Host : public IDataFileHost {
public:
    std::shared_ptr<cDAODBServices> DAOSystemDB() override { return system; }
    // Null until setAgenda is called, and main never calls it, so the register window is pictured
    // with no agenda open. The pointer stays owned by the host.
    cAgenda* Agenda() override { return agenda.get(); }
    void setAgenda(std::shared_ptr<cAgenda> value) override { agenda = std::move(value); }
    cUser* CurrentUser() override { return nullptr; }
    void UnloadAllForms() override { }
    bool UvolniDataFile(const QString&) override { return true; }
    void NastavProstredi() override { }
    std::shared_ptr<cDAODBServices> system;
    std::shared_ptr<cAgenda> agenda;
};

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    shots::SampleHome(home);
    QApplication app(argc, argv);
    const QString out = shots::OutFolder(argc, argv);
    QFile::copy(QStringLiteral(KVR_RESOURCES_DIR "/Konstrukce.txt"), home.filePath(QStringLiteral("Konstrukce.txt")));
    const QString systemPath = home.filePath(QStringLiteral("KVR.MDB"));
    const QString dataPath = home.filePath(QStringLiteral("vzor.mdb"));
    // The data file is tried only once the system database exists; if either fails, the run ends
    // with exit code 1 before any window is built.
    if (!kvrdata::CreateSystemDatabase(systemPath) || !kvrdata::CreateDataFile(dataPath))
        return 1;
    // The new data file is copied before anything here opens it, which gives the register two real
    // files with the same content.
    QFile::copy(dataPath, home.filePath(QStringLiteral("Lipa.mdb")));
    Host host;
    host.system = std::make_shared<cDAODBServices>();
    host.system->Init(systemPath);
    // A fixed moment instead of the current time keeps the LastUse values the same on every run.
    // The other rows count back from it: 40 days earlier is 4 November 2026, 2 days earlier is 12
    // December, both at 9:30.
    const QDateTime used(QDate(2026, 12, 14), QTime(9, 30));
    host.system->Execute(QStringLiteral("INSERT INTO SeznamKVR (Nazev, Location, LastUse, Note) VALUES (?, ?, ?, ?)"),
                         {QStringLiteral("Bytové družstvo Lípa"), home.filePath(QStringLiteral("Lipa.mdb")), used,
                          QStringLiteral("hlavní agenda")});
    // The empty QVariant binds as NULL, so this row shows a register entry without a note.
    host.system->Execute(QStringLiteral("INSERT INTO SeznamKVR (Nazev, Location, LastUse, Note) VALUES (?, ?, ?, ?)"),
                         {QStringLiteral("SVJ Na Výsluní 12"), dataPath, used.addDays(-40), QVariant()});
    // A copy of an agenda beside it: the two of one name show their files.
    host.system->Execute(QStringLiteral("INSERT INTO SeznamKVR (Nazev, Location, LastUse, Note) VALUES (?, ?, ?, ?)"),
                         {QStringLiteral("Bytové družstvo Lípa"), home.filePath(QStringLiteral("kopie/Lipa.mdb")), used.addDays(-2),
                          QStringLiteral("kopie")});

    frmPripojeniDat window(host);
    // This path equals the Location of the first row, not that of the copy, which has the same
    // Nazev.
    window.LoadData(home.filePath(QStringLiteral("Lipa.mdb")));
    shootAndHide(window, out + QStringLiteral("/frmPripojeniDat.png"));

    frmPripojeniDatNew created;
    // The field is looked up by object name, and findChild returns null for an unknown one, so the
    // form has to keep the name txtNazev.
    created.findChild<QLineEdit*>(QStringLiteral("txtNazev"))->setText(QStringLiteral("Bytové družstvo Lípa"));
    shootAndHide(created, out + QStringLiteral("/frmPripojeniDatNew.png"));
    // A second instance, because the first already holds the typed name.
    frmPripojeniDatNew fresh;
    shootAndHide(fresh, out + QStringLiteral("/frmPripojeniDatNew-fresh.png"));

    frmPripojeniDatProperty property;
    property.setNazev(QStringLiteral("Bytové družstvo Lípa"));
    property.setLocation(home.filePath(QStringLiteral("Lipa.mdb")));
    property.setPoznamka(QStringLiteral("hlavní agenda"));
    shootAndHide(property, out + QStringLiteral("/frmPripojeniDatProperty.png"));

    // This agenda is separate from the host's; it gets its database before its tools are asked for
    // the rows.
    auto agenda = std::make_shared<cAgenda>();
    auto db = std::make_shared<cDAODBServices>();
    db->Init(home.filePath(QStringLiteral("Lipa.mdb")));
    agenda->setDAODataDB(db);
    auto* info = new frmDatabaseInfo;
    info->setRows(agenda->Tools().DatabaseInfo());
    info->setFileName(agenda->DataDBName());
    shootAndHide(*info, out + QStringLiteral("/frmDatabaseInfo.png"));
    delete info;
    return 0;
}
