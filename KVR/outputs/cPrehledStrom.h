#pragma once
// The passport tree of a report window over it: a tree view (with check boxes or without) down
// to a level, the tenants shown by the data file's setting, the hourglass mirrored on the
// window, and let go of on closing step by step, each step going on past a failure.
#include <QString>
#include <memory>

class QTreeWidget;
class QWidget;
class cAgenda;
class cPasportTree;

class cPrehledStrom {
public:
    // The meter windows' tree set-up (MeridlaStrom) with ticks or not, down to a level; false,
    // said in its message, when the first level cannot be read.
    static std::unique_ptr<cPasportTree> Vytvor(cAgenda& Agenda, QTreeWidget* Tree, const QString& FormName,
                                                QWidget* Window, int Uroven, bool Zaskrtavani, bool& Nacteno);
    static void Uvolni(std::unique_ptr<cPasportTree>& Strom);
    // Asks "Hledej" for a name and steps through the units of its tenancies; `Hledany` keeps the
    // name between calls and is emptied when no further unit is found.
    static void Najdi(cPasportTree& Strom, QString& Hledany, const QString& Otazka);
};
