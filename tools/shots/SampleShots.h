#pragma once
// The start of the picture tools that show windows on the sample agenda: a temporary program
// folder, the Czech settings, the application with its prompt answering nothing, the sample
// agenda made there and loaded by the main window as the last data file.
#include "KVR/app/AppSetup.h"
#include "KVR/app/frmMain.h"
#include "platform/core/jet/Database.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "tools/samplegen/lib/SampleAgenda.h"
#include "tools/samplegen/lib/SampleBench.h"
#include "tools/shots/WidgetShot.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <memory>

namespace shots {

// The main window loaded with the agenda of the file as the last data file, and shown; false
// when it cannot be loaded.
inline bool LoadAgenda(const QString& path, frmMain& main)
{
    registry::Store::instance().setString(registry::configKey(), QStringLiteral("LastKVRData"), path);
    main.setGeometry(0, 0, 1100, 760);
    if (!main.Load() || !main.Agenda())
        return false;
    main.show();
    return true;
}

// After the application and the windows' registration: the sample agenda, the main window
// loaded with it and shown. False (told on stderr) when either fails.
inline bool OpenSample(const QTemporaryDir& home, frmMain& main)
{
    AppSetup::SetUp();
    prompt::setService(nullptr);
    const QString path = home.filePath(QStringLiteral("Ukazka.mdb"));
    QString error;
    if (!samplegen::VytvorUkazku(path, samplegen::SampleSize::Small(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    return LoadAgenda(path, main);
}

// As OpenSample, or with "--agenda FILE" among the arguments on a copy of that file (the large
// agenda of samplegen --large, to see windows on its amounts); with "--read-only" as well that
// copy opens as on a disk that can only be read.
inline bool OpenSampleOr(const QTemporaryDir& home, frmMain& main, const QStringList& arguments)
{
    const QString given = samplegen::ZadanaAgenda(arguments);
    if (given.isEmpty())
        return OpenSample(home, main);
    AppSetup::SetUp();
    prompt::setService(nullptr);
    const QString path = home.filePath(QStringLiteral("Agenda.mdb"));
    if (!QFile::copy(given, path)) {
        std::fprintf(stderr, "%s nelze zkopírovat.\n", qPrintable(given));
        return false;
    }
    if (arguments.contains(QStringLiteral("--read-only")))
        jet::Database::setWriteCheck([path](const QString& file) { return file == path ? EROFS : 0; });
    return LoadAgenda(path, main);
}

// The whole start of a picture tool on the sample agenda (or with "--agenda FILE" a copy of that
// file), first thing in main: the program folder, the application, the windows registered by
// Register, then the main window loaded with the agenda.
class SampleRun {
public:
    SampleRun(int& argc, char** argv, const std::function<void()>& Register)
        : m_App(argc, argv)
        , m_Out(OutFolder(argc, argv))
    {
        Register();
        m_Main = std::make_unique<frmMain>();
        m_Opened = OpenSampleOr(m_Home.Dir, *m_Main, QCoreApplication::arguments());
    }
    // False when the sample or the main window failed (told on stderr).
    bool Opened() const { return m_Opened; }
    frmMain& Main() { return *m_Main; }
    // The output folder.
    const QString& Out() const { return m_Out; }

private:
    struct Home {
        Home() { SampleHome(Dir); }
        QTemporaryDir Dir;
    } m_Home;
    QApplication m_App;
    const QString m_Out;
    std::unique_ptr<frmMain> m_Main;
    bool m_Opened = false;
};

} // namespace shots
