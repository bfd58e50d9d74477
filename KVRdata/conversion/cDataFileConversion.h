#pragma once
// Converts a data file of the Windows version (read through a TableSource) into a new data file
// of this program: the schema of the file's revision from this program's schema code, then every
// row of every table, then the upgrade steps from that revision to the current one. Built under
// a scratch name beside the target and given the target's name only when complete; an existing
// file is never replaced and the source is only read.
#include "platform/core/jet/JetTypes.h"
#include "platform/core/mdb/TableSource.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class cDataFileConversion {
public:
    struct TableCount {
        QString table;
        qint64 read = 0;
        qint64 written = 0;
    };
    struct Report {
        int revisionBefore = 0;
        int revisionAfter = 0;
        QList<TableCount> tables;
        QStringList added;   // tables and columns the schema lacked, made from the old file
        // The few lines the clerk sees at the end.
        QString Text() const;
    };
    // The table being copied, its place among `count` tables and its rows copied so far.
    using Progress = std::function<void(const QString& table, int index, int count, qint64 rows)>;

    void setProgress(Progress progress) { m_Progress = std::move(progress); }

    // A free name beside the old file for its converted copy ("Agenda (převedeno).mdb").
    static QString TargetFor(const QString& oldFile);

    // False with the reason in *error (in the clerk's words) when the source is not a data file
    // of this system, is of an unknown or newer revision or cannot be read: what Convert
    // refuses before it makes anything.
    bool Check(jet::TableSource& source, jet::Error* error);
    // False with the reason in *error (in the clerk's words) when the source is not a data file
    // of this system, is of an unknown or newer revision, cannot be read, or the new file cannot
    // be made; nothing is then left at `target`. Right after a Check that passed on the same
    // source it takes that check's tables and revision instead of reading them again.
    bool Convert(jet::TableSource& source, const QString& target, jet::Error* error);
    const Report& LastReport() const { return m_Report; }

private:
    bool refuse(int number, const QString& text, jet::Error* error);
    bool readRevision(jet::TableSource& source, const QList<jet::SourceTable>& tables, jet::Error* error);
    bool build(jet::TableSource& source, const QList<jet::SourceTable>& tables, const QString& file, jet::Error* error);

    Progress m_Progress;
    Report m_Report;
    // The source of the last Check that passed and its tables, until Convert takes them.
    const jet::TableSource* m_Checked = nullptr;
    QList<jet::SourceTable> m_CheckedTables;
};
