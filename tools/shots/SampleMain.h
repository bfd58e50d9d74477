#pragma once
// The main window of the picture tools on the sample agenda: the agenda made in the program
// folder, opened as the last data file. For the tools that link the sample generator.
#include "KVR/shell/frmMain.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "tools/samplegen/lib/SampleAgenda.h"

#include <QDir>
#include <cstdio>

namespace shots {

// False (with the reason on stderr) when the agenda cannot be made or opened.
inline bool OpenSampleAgenda(frmMain& main, const QString& folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("Ukazka.mdb"));
    QString error;
    if (!samplegen::VytvorUkazku(path, samplegen::SampleSize::Small(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    registry::Store::instance().setString(registry::configKey(), QStringLiteral("LastKVRData"), path);
    main.setGeometry(0, 0, 1100, 760);
    if (!main.Load() || !main.Agenda())
        return false;
    main.show();
    return true;
}

} // namespace shots
