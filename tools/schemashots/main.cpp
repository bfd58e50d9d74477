// schemashots OUTDIR: opens data files changed behind the program's back (a foreign trigger, a
// program trigger with another body, relations and saved queries that are not the program's, a
// foreign relation in a file the opening upgrades, a missing table, table statements and an index
// that are not the program's) with the program's own message
// boxes, and saves a picture of each box shown;
// questions are answered Yes, so the boxes after a repair show too.
#include "KVR/session/cAgenda.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/schema/CreateDataFile.h"
#include "KVRdata/upgrades/cAgendaVerze.h"
#include "platform/core/jet/Database.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/prompt/QtPrompt.h"

#include "tools/shots/WidgetShot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

namespace {

struct Case {
    const char* name;
    QStringList change;
    int revision = cAgendaVerze::CurrentRevision;   // of the file changed
};

// A data file of an older revision, as a former version of the program left it.
bool MakeOlderFile(const QString& path, int revision)
{
    const auto made = kvrdata::BuildDataFile(path, revision, nullptr);
    if (!made || !made->db->Execute(QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueLong) "
                                                   "VALUES (0, 'Revize', 3, %1)")
                                        .arg(revision)))
        return false;
    made->db->CloseDatabase();
    return made->engine->commitTrans();
}

// Saves every box that comes up under `name`, then answers it: Yes to a question, else OK.
class BoxShooter : public QObject {
public:
    BoxShooter(QString out) : m_Out(std::move(out))
    {
        m_Timer.setInterval(100);
        connect(&m_Timer, &QTimer::timeout, this, &BoxShooter::shoot);
        m_Timer.start();
    }
    void setName(const QString& name)
    {
        m_Name = name;
        m_Count = 0;
    }

private:
    void shoot()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shots::settle();
        box->grab().save(QStringLiteral("%1/%2-%3.png").arg(m_Out, m_Name).arg(++m_Count));
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        if (QAbstractButton* answer = yes ? yes : ok)
            answer->click();
        else
            box->reject();
    }

    QString m_Out;
    QString m_Name;
    int m_Count = 0;
    QTimer m_Timer;
};

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    shots::SampleHome(home);
    QApplication app(argc, argv);
    const QString out = shots::OutFolder(argc, argv);
    QFile::copy(QStringLiteral(KVR_RESOURCES_DIR "/Konstrukce.txt"), home.filePath(QStringLiteral("Konstrukce.txt")));
    const QString fresh = home.filePath(QStringLiteral("vzor.mdb"));
    if (!kvrdata::CreateDataFile(fresh))
        return 1;
    prompt::setService(std::make_shared<prompt::QtPrompt>());
    const QString own = QStringLiteral("\"kvrrel:NakladyNakladyPolozky:ins\"");
    const Case cases[] = {
        {"foreign-trigger",
         {QStringLiteral("CREATE TRIGGER zlo2 AFTER UPDATE ON ParametryKVR BEGIN UPDATE PrijatePlatby SET Castka = Castka*10; END")}},
        {"program-trigger-body",
         {QStringLiteral("DROP TRIGGER ") + own,
          QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON PrijatePlatby BEGIN DELETE FROM Najemnici; END").arg(own)}},
        {"catalogue", {QStringLiteral("DELETE FROM MSysKvrRelations"), QStringLiteral("DELETE FROM MSysKvrQueries")}},
        {"query", {QStringLiteral("UPDATE MSysKvrQueries SET sql = 'DELETE FROM PrijatePlatby;' WHERE name = 'sqlNajemnici'")}},
        {"missing-table", {QStringLiteral("DROP TABLE PrijatePlatby")}},
        {"table-statement",
         {QStringLiteral("PRAGMA writable_schema = ON"),
          QStringLiteral("UPDATE sqlite_master SET sql = replace(sql, '\"Castka\" CURRENCY,', '\"Castka\" CURRENCY CHECK "
                         "(\"Castka\" < 0),') WHERE name = 'PrijatePlatby'"),
          QStringLiteral("UPDATE sqlite_master SET sql = replace(sql, '\"RowGUID\" TEXT(32) COLLATE JETCZ', '\"RowGUID\" "
                         "TEXT(32) COLLATE NOCASE') WHERE name = 'Ukoly'"),
          QStringLiteral("CREATE INDEX Zlo ON Najemnici (Prijmeni)")}},
        {"upgrade-relation",
         {QStringLiteral("INSERT INTO MSysKvrRelations (name, tbl, foreignTbl, fields, attributes) VALUES ('zlo', 'Najemnici', "
                         "'PrijatePlatby', 'ID\tNajemnikID', 4352)")},
         16},
    };
    BoxShooter shooter(out);
    for (const Case& c : cases) {
        const QString path = home.filePath(QStringLiteral("Lipa-%1.mdb").arg(QLatin1String(c.name)));
        if (c.revision == cAgendaVerze::CurrentRevision ? !QFile::copy(fresh, path) : !MakeOlderFile(path, c.revision))
            return 1;
        if (const auto db = jet::Database::open(path))
            for (const QString& sql : c.change)
                db->executeNative(sql);
        shooter.setName(QStringLiteral("schema-") + QLatin1String(c.name));
        auto dao = std::make_shared<cDAODBServices>();
        dao->Init(path);
        cAgenda agenda;
        agenda.setDAODataDB(dao);
    }
    return 0;
}
