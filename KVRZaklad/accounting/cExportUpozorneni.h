#pragma once
// What the clerk is told before an accounting export runs: without "Pouze nové" how much of the
// period was exported already and would be posted a second time, and the prescription items
// that would go without an account, with what to fill in.
#include <QString>
#include <QStringList>

namespace jet {
class Database;
}

class cExportUpozorneni {
public:
    enum class Ucetnictvi { Zelor, Pohoda, Double };

    // The period's rent prescriptions marked as exported; empty when there are none. Raises a
    // failed read.
    static QString ZnovuPredpisy(jet::Database& Data, const QString& Obdobi);
    // The period's SIPO payments marked as exported; empty when there are none.
    static QString ZnovuPlatby(jet::Database& Data, const QString& Obdobi);
    // The items without an account of the prescriptions the run takes, by their text; empty when
    // every item has one.
    static QString BezUctu(jet::Database& Data, const QString& Obdobi, bool OnlyNew, Ucetnictvi Kam);
    // The question, led by the notices that are not empty.
    static QString Otazka(const QString& Otazka, const QStringList& Upozorneni);
};
