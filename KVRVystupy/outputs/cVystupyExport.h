#pragma once
// The three tab-separated text exports of the open data file (kinds of services, the person
// register, every prescription item): windows-1250, CR LF after every line, a header line of the
// column names, values in the Czech regional forms, Null as nothing. A file is written beside
// its target under a temporary name and takes the target's place only when complete; one that
// cannot be written is told in Czech with its name.
#include "KVRZaklad/core/entity/EntityEvent.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class cDAODBServices;
namespace jet {
class Statement;
}

enum enmVystupyExport {
    kvrVystupExport_DruhySluzeb = 1,
    kvrVystupExport_Najemnici = 2,
    kvrVystupExport_PredpisyAll = 3,
};

class cVystupyExport {
public:
    // Shows the export window modally for the exporter (the program registers it).
    using WindowRunner = std::function<void(cVystupyExport&)>;
    static void setWindowRunner(WindowRunner runner);

    void setDAODB(std::shared_ptr<cDAODBServices> value) { m_DAODB = std::move(value); }
    void setFileName(const QString& value) { m_FileName = value; }
    QString FileName() const { return m_FileName; }
    int ExportType() const { return m_ExportType; }

    // Stores the kind and runs the export window.
    void Action(int ActionType);
    // Writes the file of the stored kind; nothing without an earlier Action. False when the
    // export failed (the error is reported, an old file stays as it was).
    bool ExportujData();
    // The clerk's note of the file's lines with a character code page 1250 lacks (written as
    // "?") of the last export; empty when every one was written as it stands.
    QString Poznamka() const;

    // The default file name of a kind ("Najemnici.txt") and its name in the window; "" for any
    // other value.
    static QString DefaultFile(int ExportType);
    static QString KindName(int ExportType);

    EntityEvent<int> ValueBar;      // rows to write, when there is at least one
    EntityEvent<int> UpdateBar;     // rows written so far
    EntityEvent<int> MousePointer;  // 11 busy, 0 default

private:
    // The query of one export: "SELECT ... FROM ", its source, its order; a fixed header or
    // none (the column names).
    struct Dotaz {
        QString Select;
        QString From;
        QString OrderBy;
        QString Header;
    };
    bool Export(const QString& procedure, const Dotaz& dotaz);
    std::unique_ptr<jet::Statement> OpenQuery(const QString& sql) const;
    int RowCount(const QString& from) const;

    std::shared_ptr<cDAODBServices> m_DAODB;
    QString m_FileName;
    int m_ExportType = 0;
    QList<int> m_Nezapsane;
};
