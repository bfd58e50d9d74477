#pragma once
// What a report window asks of the main window that holds it: its toolbar's print button and
// its list of multi-instance windows. The main window implements it.
#include <QString>

class ReportWindowHost {
public:
    virtual ~ReportWindowHost() = default;
    virtual void SetToolBar(const QString& Key, bool Enabled) = 0;
    virtual void RemoveFormInstance(const QString& Key) = 0;
};
