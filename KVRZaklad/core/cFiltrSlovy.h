#pragma once
// The conditions of a list window's filter in the clerk's words, for the subtitle of a print
// ("Dům: Květinová 1032/3, Horní Lhota; Období: 01/2026 – 06/2026"): read from the same item
// string the filter text is built from, the IDs named by the window that knows them.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

class cFiltrSlovy {
public:
    // The name of an ID; empty when not found, and the number stands.
    using Jmeno = std::function<QString(qint32)>;

    explicit cFiltrSlovy(const QString& FilterItems) : m_Items(FilterItems) { }

    QString Item(const char* Name) const;
    void Add(const QString& Words);
    // "Label: name" for an ID item that is set and not NoneValue (none: every value counts).
    void Id(const char* Item, const QString& Label, const Jmeno& Name, const char* NoneValue = "-1");
    // An amount, a period or a date kept as one item or as the bounds "<Item>Dolni" / "<Item>Horni":
    // "Label: 100,00 Kč", "Label: 01/2026 – 06/2026", "Label: od …", "Label: do …".
    // ZeroIsNone: a bound (not the one item) of 0 is no bound.
    void Castka(const char* Item, const QString& Label, bool ZeroIsNone = false);
    void Obdobi(const char* Item, const QString& Label);
    void Datum(const char* Item, const QString& Label);
    // A text item as typed.
    void Text(const char* Item, const QString& Label);
    // "Label: od – do" of two values as shown, either may be empty.
    void Rozsah(const QString& Label, const QString& Od, const QString& Do);
    // The conditions held apart from an item string: any one of them is enough.
    void setNebo(bool Nebo) { m_Nebo = Nebo; }
    // The words joined by "; ", or by " nebo " when the item Operator is "OR".
    QString Result() const;

    // An amount as a number (a text as typed, "1 234,50"), and as printed ("1 234,50 Kč"; a
    // text that is no number as it stands).
    static std::optional<double> CastkaCislo(const QVariant& Value);
    static QString CastkaText(const QVariant& Value);
    // "202601" as "01/2026".
    static QString ObdobiText(const QString& Obdobi);

private:
    void Bounds(const char* Item, const QString& Label, const std::function<QString(const QString&)>& Shown,
                const std::function<bool(const QString&)>& None = nullptr);

    QString m_Items;
    QStringList m_Parts;
    bool m_Nebo = false;
};
