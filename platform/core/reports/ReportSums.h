#pragma once
// Running sums of a group or of the whole report: amounts as Currency (never double), whole
// numbers as integers, other numbers as double. A sum that meets values of several types takes
// the widest of them (an amount over a whole number, a whole number over a double) and adds each
// value exactly.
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
