#pragma once
// Maintenance of the open agenda's data file as a whole: the facts of the information window,
// repair and compaction in place, backup into an archive and restore from one.
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class cAgenda;
class cConnection;
class cDAODBServices;
class cUser;
class QWidget;

namespace datafiles {
class cDataFileArchive;
}

class cAgendaTools {
public:
    // `agenda` may be null: the tools then work on files no agenda holds.
    explicit cAgendaTools(cAgenda* agenda) : m_Agenda(agenda) { }

    std::shared_ptr<cDAODBServices> DAODataDB() const { return m_DAODataDB; }
    void setDAODataDB(std::shared_ptr<cDAODBServices> value) { m_DAODataDB = std::move(value); }

    // Rows of the information window: description and value, in their order.
    QList<QPair<QString, QString>> DatabaseInfo();
    // Shows the rows in the information window (modeless; an open one is filled again).
    void ShowDatabaseInfo(QWidget* parent);
    // "nezjištěna" for Null, else hundreds "." and the rest in three digits.
    static QString RevisionText(const QVariant& revision);

    // True when the file was repaired, compacted and put back. Quiet asks and tells nothing;
    // without `ask` only the question is left out (the caller asked its own).
    bool RepairCompactDatabase(const QString& path, bool quiet, bool ask = true);
    // Backup of `path` into an archive the user chooses. With chooseAgain the answer No to the
    // overwrite question offers the file dialog again; otherwise it ends the backup.
    bool ZalohaDatabaze(const QString& path, bool chooseAgain = false);
    // Restore from `archive` (asked for when empty) over `target` when the archived file bears
    // its name, else into the program folder; the agenda's own file is reopened after. Before the
    // agenda's own file is replaced, `uvolni` lets the program's windows go of it; false from it
    // ends the restore with nothing replaced.
    bool ObnovaDatabaze(QString archive = QString(), QString target = QString(),
                        const std::function<bool()>& uvolni = {});

    // The bulk corrections of the data file. Each asks first, needs the DataTools right of
    // `user`, runs in one transaction and reports what it changed; -1 when refused or failed.
    int PriraditNajemceKPasportu(cUser* user);
    int PriraditDruhySluzeb(cUser* user);
    int PoradovaCislaDefinicAPredpisu(cUser* user);
    int DoplnitDatumSplatnostiKPredpisum(cUser* user, int Splatnost);
    int DoplnitBankovniUcetKPredpisum(cUser* user, int UcetID);
    int UhradyPredpisuPodlePlateb(cUser* user);

    // Whether `user` may do the work `right` guards ("Backup", "DataTools", "System", …), on the
    // right as stored now; tells why not, naming the right. A user removed meanwhile at another
    // station is told so and the session ends (the program's windows close).
    static bool MayUse(cUser* user, const QString& right);
    // The refusal of a right: "Nemáte oprávnění „Zálohování“ !".
    static QString Odmitnuti(const QString& right);
    // How the session ends for a removed user; the program closes its windows unless a test
    // says otherwise. The previous way is returned.
    static std::function<void()> setKonecRelace(std::function<void()> konec);
    // The overwrite question of a restore: true on Yes.
    static bool PotvrdPrepsani(const QString& existing, const QString& extracted);

private:
    // Closes the agenda's DAO database and connection; both open again at their next use.
    void closeAgendaFile();
    bool replaceAgendaFile(datafiles::cDataFileArchive& archive, const QString& extracted, const QString& destination);
    static QString NeuspesnaObnova(const datafiles::cDataFileArchive& archive);
    QString agendaFile() const;
    // The agenda's connection, or one of its own on the tools' file.
    std::shared_ptr<cConnection> connection();
    // A prescriptions' update through the corrections; -1 without a data file.
    template <class Call>
    int predpisyUpdate(cUser* user, Call&& call);
    QString chooseArchive(const QString& path);
    QString rowCount(const QString& table);

    cAgenda* m_Agenda;
    std::shared_ptr<cDAODBServices> m_DAODataDB;
    std::shared_ptr<cConnection> m_Connection;
};
