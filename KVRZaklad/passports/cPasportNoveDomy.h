#pragma once
// The end of a run of the new-building wizard: every planned building written, for a group of
// houses the group row above them, and the top of the passport tree renumbered by caption,
// all in one transaction: a failure anywhere leaves the data file as it was.
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class cDAODBServices;
class cPasportDomuWiz;

class cPasportNoveDomy {
public:
    // Called after each building and after the group row, with the number done.
    using Progress = std::function<void(int)>;

    // Writes the buildings in their order; with Skupina, puts them under a new group row of
    // that caption. False, with the error logged, when anything failed.
    static bool Zapis(const std::shared_ptr<cDAODBServices>& DAODB, const QList<std::shared_ptr<cPasportDomuWiz>>& Domy,
                      const std::optional<QString>& Skupina, const Progress& Prubeh = {});
    // Poradi 1, 2 ... of every top-level passport in caption order.
    static void PrecislujNejvyssiUroven(cDAODBServices& DAODB);
};
