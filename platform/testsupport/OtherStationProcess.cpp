/*
 * Starts kvr-otherstation with the file, mode and statements as arguments, then steers it by one
 * line on its input. Hold waits for its first output line, and Release judges the end by the exit
 * code. m_Told lets only the first order through, so Release after ReleaseAfter just waits for the
 * process to end.
 */
#include "platform/testsupport/OtherStationProcess.h"

#include <QCoreApplication>

namespace kvrtest {

OtherStationProcess::~OtherStationProcess()
{
    Release();
}

QString OtherStationProcess::Hold(const QString& file, const QStringList& statements, bool exclusive)
{
    m_Told = false;
    QStringList arguments{file, exclusive ? QStringLiteral("exclusive") : QStringLiteral("immediate")};
    arguments += statements;
    m_Process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/kvr-otherstation"), arguments);
    if (!m_Process.waitForStarted(10000))
        return m_Process.errorString();
    // The 20 s outlast the 10 s the program itself waits for a lock; if it ends without a line,
    // its error output tells why.
    while (!m_Process.canReadLine())
        if (!m_Process.waitForReadyRead(20000))
            return QStringLiteral("kvr-otherstation: ") + QString::fromUtf8(m_Process.readAllStandardError());
    const QString line = QString::fromUtf8(m_Process.readLine()).trimmed();
    return line == u"held" ? QString() : line;
}

QString OtherStationProcess::Release(bool commit)
{
    if (m_Process.state() == QProcess::NotRunning)
        return {};
    Tell(commit ? "commit\n" : "rollback\n");
    // After ReleaseAfter this limit has to cover the rest of the delay too.
    if (!m_Process.waitForFinished(20000)) {
        m_Process.kill();
        m_Process.waitForFinished();
        return QStringLiteral("kvr-otherstation did not end");
    }
    return m_Process.exitCode() == 0 ? QString() : QString::fromUtf8(m_Process.readAllStandardError());
}

void OtherStationProcess::ReleaseAfter(int milliseconds)
{
    Tell("after " + QByteArray::number(milliseconds) + '\n');
}

bool OtherStationProcess::Tell(const QByteArray& line)
{
    if (m_Told)
        return false;
    m_Told = true;
    m_Process.write(line);
    m_Process.closeWriteChannel();
    return m_Process.waitForBytesWritten(10000);
}

} // namespace kvrtest
