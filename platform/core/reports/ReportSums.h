#pragma once
// Running sums of a group or of the whole report: amounts as Currency (never double),
// other numbers as double.
#include <QHash>
#include <QString>
#include <QVariant>

namespace reports {

class ReportSums {
public:
    void add(const QString& field, const QVariant& value);
    // The sum in the type of the values summed; Null when nothing was added.
    QVariant value(const QString& field) const;
    void clear() { Sums_.clear(); }

private:
    QHash<QString, QVariant> Sums_;
};

} // namespace reports
