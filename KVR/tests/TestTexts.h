#pragma once
// Texts the window tests read: QString values in failure messages, the program log and the
// message of a command not yet available.
#include "platform/testsupport/TestHome.h"

#include <QFile>
#include <QString>
#include <ostream>

// Lets failed comparisons print QString values as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace kvrtest {

// What the running test's program wrote to its log so far.
inline QString logText()
{
    QFile file(path(QStringLiteral("KVR.LOG")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

inline const QString kNotAvailable = QStringLiteral("Požadovaná funkce není z důvodu jejího vývoje k dispozici !");

} // namespace kvrtest
