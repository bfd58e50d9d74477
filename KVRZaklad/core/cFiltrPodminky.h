#pragma once
// The building blocks of a list window's filter text: the conditions kept as an item string are turned,
// one by one, into criteria of the recordset's filter language, where an ID or an amount is only
// a number, a text or a period only a quoted literal and a date only a date literal, so nothing
// typed can change what the filter does. Also one condition taken from a grid cell, and the
// sums of the rows that pass.
#include "platform/core/currency/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <optional>

namespace jet {
class Recordset;
}

class cFiltrPodminky {
public:
    // Trimmed: every item is read without its surrounding blanks.
    explicit cFiltrPodminky(const QString& FilterItems, bool Trimmed = false) : m_Items(FilterItems), m_Trimmed(Trimmed) { }

    // The item's text; empty when absent.
    QString Item(const char* Name) const;
    // An ID item as a dialog shows it: -1 when absent or no number.
    qint32 IdItem(const char* Name) const;
    // The bounds a dialog shows for a value kept as one item (taken when Valid says it is one)
    // or as the pair "<Name>Dolni" / "<Name>Horni", whose bounds win where set.
    void Bounds(const char* Name, QString& Lower, QString& Upper, bool (*Valid)(const QString&) = nullptr) const;
    void Add(const QString& Condition);
    // "(Field = n)" for an ID item that is set (and not -1 when MinusOneIsNone).
    void Id(const char* Item, const char* Field, bool MinusOneIsNone = true);
    // "(Field = n)" for an item that is a number; anything else gives no condition.
    void ExactNumber(const char* Item, const char* Field);
    // A pair of bounds on one field (literals); the pair stays joined by AND whatever the operator.
    void Range(const QString& Field, const QString& Lower, const QString& Upper);
    // A number literal of an amount item; empty for none (and for "0" when ZeroIsNone). A bound
    // that is no number fails the text.
    QString AmountBound(const char* Item, const QString& What, bool ZeroIsNone = false);
    // A quoted literal of a period item; empty for none.
    QString PeriodBound(const char* Item) const;
    // A date literal of a date item read the way the date box shows it; empty for none. A text
    // that is no date fails the text.
    QString DateBound(const char* Item);
    // A number literal of the text, or empty with the failure noted.
    QString Number(const QString& Value, const QString& What);
    void Fail(const QString& Reason);

    // The conditions joined by the item Operator (AND unless "OR"); nullopt after a failure,
    // with the reason in *Chyba.
    std::optional<QString> Result(QString* Chyba) const;

    // A date as the clerk types it (1.3.2003 is the first of March); invalid for none.
    static QDate ParseDate(const QString& Text);
    // The first "," of an amount turned into "." and every blank and no-break space removed.
    static QString Castka(QString Text);
    static vb::Currency Penize(const QVariant& Value);
    // A typed pattern in the recordset's wildcards: "*" any characters, the recordset's own "%",
    // "_" and "[" taken literally.
    static QString RecordsetPattern(const QString& Text);

    // The one item taken from the grid's current cell: for a column in Own its item with the
    // row's field, for any other the cell's text under the field's name.
    struct Vlastni {
        const char* Sloupec;
        const char* Polozka;
        const char* Pole;
    };
    static QString VyberDleSloupce(const QString& DataField, const std::function<QVariant(const QString&)>& Pole,
                                   const QString& TextBunky, std::initializer_list<Vlastni> Own);

    // Sums of the fields over the rows that pass the recordset's filter, over a clone: the rows'
    // position does not move. Null counts as 0; a field not in the rows sums to 0.
    static QList<vb::Currency> Secti(jet::Recordset& Rows, const QStringList& Fields);

private:
    QString m_Items;
    bool m_Trimmed = false;
    QStringList m_Parts;
    QString m_Failure;
};
