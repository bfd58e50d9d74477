#pragma once
// Texts the window tests read: QString values in failure messages, the program log and the
// message of a command not yet available.
#include "platform/testsupport/TestHome.h"

#include <QDate>
#include <QFile>
#include <QString>
#include <QStringList>
#include <ostream>

// Lets failed comparisons print QString values as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// And QDate values as dates.
inline void PrintTo(const QDate& date, std::ostream* os)
{
    *os << date.toString(Qt::ISODate).toStdString();
}

namespace kvrtest {

// What the running test's program wrote to its log so far.
inline QString logText()
{
    QFile file(path(QStringLiteral("KVR.LOG")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The texts of the boxes and questions shown so far.
inline QStringList shownTexts()
{
    QStringList texts;
    for (const auto& s : prompt().shown())
        texts << s.text;
    return texts;
}

inline const QString kNotAvailable = QStringLiteral("Požadovaná funkce není z důvodu jejího vývoje k dispozici !");

} // namespace kvrtest
