#pragma once
// The rent prescriptions of a period that the accounting exports hand over, in the order of
// their keys.
#include <QList>
#include <QString>
#include <QVariant>

namespace jet {
class Database;
}

class PredpisyKExportu {
public:
    struct Predpis {
        qint32 ID = 0;
        qint32 Najemnik = 0;
        QVariant VS;
        QVariant Splatno;
        QVariant Celkem;
        QVariant Pasport;
        QVariant Poznamka;
    };

    // OnlyNew leaves out those marked as exported (and those whose mark is empty, as the
    // statement "Export = False" would). A failed read is raised as the engine's error.
    static QList<Predpis> Nacti(jet::Database& Data, const QString& Obdobi, bool OnlyNew);
};
