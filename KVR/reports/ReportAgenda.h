#pragma once
// What the report service needs of the open agenda: its data file and its settings. The
// agenda implements it; tests hand a small stand-in.
#include <QString>
#include <QVariant>

class ReportAgenda {
public:
    virtual ~ReportAgenda() = default;
    // The full path of the data file; "" when none is open.
    virtual QString DataDBName() const = 0;
    // A setting of the data file (table ParametryKVR); false when the file has no such setting.
    virtual bool DataProperty(const QString& name, QVariant* value) const = 0;
};
