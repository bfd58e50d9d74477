#pragma once
// Values as a report prints them, in the Czech regional settings: amounts "1 234,50", dates
// "17.12.2026", Yes/No as "Ano"/"Ne"; and texts with {Name} places filled.
#include <QString>
#include <QVariant>
#include <functional>

namespace reports {

class ReportFormat {
public:
    using Lookup = std::function<QVariant(const QString& name)>;
    // The format "obdobi" prints a period "202612" as "12/2026".
    static QString text(const QVariant& value, const QString& format = QString());
    static QString periodText(const QVariant& value);
    // A count (months, person-months, persons): "12", "444", a part as "5,5".
    static QString countText(const QVariant& value);
    // "{Name}" replaced by the formatted value the lookup gives (empty when it gives Null);
    // "{Name:format}" formatted so.
    static QString expand(const QString& pattern, const Lookup& lookup);
    // The same into `shown`; false when the pattern has places and every one of them is empty.
    static bool expandLine(const QString& pattern, const Lookup& lookup, QString* shown);
    // Each "{Name}" of the text replaced by what `place` gives for the name.
    static QString replacePlaces(const QString& text, const std::function<QString(const QString& name)>& place);
};

} // namespace reports
