#pragma once
// The conditions of the person register: kept as an item string (Dum, Objekt, Nazev, Ulice,
// Mesto, RCICO, SIPO, ClenskeCislo, PlatiOd, PlatiDo, Operator) and turned into a criteria text
// of the recordset's filter language. A text condition compares with LIKE only when it ends in a
// wildcard ("*" typed, "%" meant); apostrophes are dropped and the value is a quoted literal, an
// ID only a number and a date a date literal, so nothing typed can change what the filter does.
#include "KVRZaklad/core/cFiltrSlovy.h"

#include <QString>
#include <QVariant>
#include <functional>

class cNajemniciFiltr {
public:
    // What the conditions dialog holds: -1 for no house or unit.
    struct Podminky {
        qint32 DumID = -1;
        qint32 ObjektID = -1;
        QString Nazev;
        QString Ulice;
        QString Mesto;
        bool Soucasne = true; // all conditions together (AND), else any (OR)
    };

    // The criteria of the items, joined by the operator; empty when none results. House, unit
    // and the dates of use count only in the objects view, whose rows carry them.
    static QString FilterText(const QString& FilterItems, bool InUseView);
    // The same conditions in the clerk's words: the house and unit named by the window, the
    // texts as typed.
    static QString Popis(const QString& FilterItems, bool InUseView, const cFiltrSlovy::Jmeno& Dum,
                         const cFiltrSlovy::Jmeno& Objekt);
    // ((Column) LIKE 'v%') or ((Column) = 'v'); empty for an empty value.
    static QString TextovaPodminka(const QString& Column, QString Value);

    // The items of a confirmed dialog (the operator only when anything was set).
    static QString PolozkyZPodminek(const Podminky& Dialog);
    // What the dialog is preset with; the operator is not, the box starts checked.
    static Podminky PodminkyZPolozek(const QString& FilterItems);

    // The one item taken from the grid's current cell: the row's street, town or house for
    // their columns, the cell's text for any other; empty when the value is.
    static QString VyberDleSloupce(const QString& DataField, const std::function<QVariant(const QString&)>& Pole,
                                   const QString& TextBunky);
};
