#pragma once
// What the benchmarks on the large sample agenda share: the local zone named once, and the
// agenda itself, made in their temporary folder or taken from a file a former run left
// (`--agenda <file>`), so that repeated runs skip the minute of making it.
#include "tools/samplegen/lib/SampleContext.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class cConnection;
class cDAODBServices;

namespace samplegen {

// The file after "--agenda" in the arguments; empty when none is given.
QString ZadanaAgenda(const QStringList& arguments);

// The large agenda for a benchmark: `given` when it names a file, else one made in `folder`
// (its stages told on stderr). Empty with a message in *error when it cannot be had.
QString VelkaAgenda(const QString& given, const QString& folder, const SampleSize& size, QString* error);

// The large agenda opened through both data-access paths, with the run's temporary folder.
struct OtevrenaAgenda {
    QTemporaryDir Slozka;
    QString Path;
    std::shared_ptr<cDAODBServices> DAODB;
    std::shared_ptr<cConnection> Connection;
};

// Names the zone, makes the agenda's folder the program folder (KVR_HOME) and opens the large
// agenda of SampleSize::Large() named by "--agenda" in `arguments`, or made in the folder. With
// `kopie` a given file is copied into the folder first, so that a run that writes leaves it as
// it was. False with the reason told on stderr.
bool OtevriVelkouAgendu(const QStringList& arguments, bool kopie, OtevrenaAgenda& agenda);

} // namespace samplegen
