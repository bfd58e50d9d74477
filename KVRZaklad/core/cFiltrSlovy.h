#pragma once
// The conditions of a list window's filter in the clerk's words, for the subtitle of a print
// ("Dům: Květinová 1032/3, Horní Lhota; Období: 01/2026 – 06/2026"): read from the same item
// string the filter text is built from, the IDs named by the window that knows them.
#include <QString>
#include <QStringList>
#include <functional>

class cFiltrSlovy {
public:
    // The name of an ID; empty when not found, and the number stands.
    using Jmeno = std::function<QString(qint32)>;

    explicit cFiltrSlovy(const QString& FilterItems) : m_Items(FilterItems) { }

    QString Item(const char* Name) const;
    void Add(const QString& Words);
    // "Label: name" for an ID item that is set (and not -1 when MinusOneIsNone).
    void Id(const char* Item, const QString& Label, const Jmeno& Name, bool MinusOneIsNone = true);
    // An amount, a period or a date kept as one item or as the bounds "<Item>Dolni" / "<Item>Horni":
    // "Label: 100,00 Kč", "Label: 01/2026 – 06/2026", "Label: od …", "Label: do …".
    // ZeroIsNone: a bound (not the one item) of 0 is no bound.
    void Castka(const char* Item, const QString& Label, bool ZeroIsNone = false);
    void Obdobi(const char* Item, const QString& Label);
    void Datum(const char* Item, const QString& Label);
    // A text item as typed.
    void Text(const char* Item, const QString& Label);
    // The words joined by "; ", or by " nebo " when the item Operator is "OR".
    QString Result() const;

    // "202601" as "01/2026".
    static QString ObdobiText(const QString& Obdobi);

private:
    void Bounds(const char* Item, const QString& Label, const std::function<QString(const QString&)>& Shown,
                const std::function<bool(const QString&)>& None = nullptr);

    QString m_Items;
    QStringList m_Parts;
};
