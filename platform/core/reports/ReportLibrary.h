#pragma once
// Finds report designs by name: "<Name>.rpt" in the report folders, the first folder that
// holds the file wins. The program adds the data folder beside the binary and its compiled-in
// designs (":/reports").
#include "platform/core/reports/ReportDefinition.h"

#include <QStringList>

namespace reports {

class ReportLibrary {
public:
    static void setFolders(const QStringList& folders);
    static QStringList folders();
    // Whether a design of the name exists.
    static bool exists(const QString& name);
    // Reads the design; false with a message when it is missing or cannot be read.
    static bool load(const QString& name, ReportDefinition* definition, QString* error);
    static QString fileName(const QString& name);
};

} // namespace reports
