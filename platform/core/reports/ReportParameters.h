#pragma once
// The parameters a report reads: names found without regard to case, values typed. Built by
// the launchers item by item, so a value holding ";" or "=" stays one value.
#include <QList>
#include <QString>
#include <QVariant>

namespace reports {

class ReportParameters {
public:
    // Sets (or replaces) the item; a Null or empty value removes it, as the item strings do.
    void set(const QString& name, const QVariant& value);
    void remove(const QString& name);
    bool contains(const QString& name) const;
    QVariant value(const QString& name, const QVariant& defaultValue = QVariant()) const;
    QString text(const QString& name) const { return value(name).toString(); }
    // Items of `other` are added after ours (replacing ours of the same name).
    void append(const ReportParameters& other);
    bool isEmpty() const { return Items_.isEmpty(); }
    qsizetype size() const { return Items_.size(); }
    QStringList names() const;

    // Reads an item string "Name=Value;...": each item ends at ";", its name at the first "=".
    // Text without "=" before the next ";" is no item.
    static ReportParameters fromItemString(const QString& items);
    // The item string, with ";" inside a value doubled out of the way (written only for logs
    // and for callers that need a text; it is never parsed back for a report).
    QString toItemString() const;

private:
    struct Item {
        QString name;
        QVariant value;
    };
    qsizetype indexOf(const QString& name) const;
    QList<Item> Items_;
};

} // namespace reports
