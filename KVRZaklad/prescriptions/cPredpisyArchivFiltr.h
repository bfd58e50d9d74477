#pragma once
// The conditions of the prescription archive list: kept as an item string (Dum, Objekt,
// Najemnik, TypPredpisu, Celkem, CelkemDolni/Horni, Obdobi, ObdobiDolni/Horni, Vyber, Operator),
// turned into a criteria text of the recordset's filter language, where a period is always a
// quoted literal and an amount or an ID only a number, so nothing typed can change what the
// filter does; the start choice of a year or a period; one condition taken from a grid cell;
// and the sums of the rows that pass.
#include "KVRZaklad/core/cFiltrSlovy.h"
#include "platform/core/currency/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

namespace jet {
class Recordset;
}

class cPredpisyArchivFiltr {
public:
    // What the filter dialog holds: -1 for no house or unit, Null for no tenant, empty texts
    // for no bound.
    struct Podminky {
        qint32 DumID = -1;
        qint32 ObjektID = -1;
        QVariant NajemceID;
        QString CastkaOd;
        QString CastkaDo;
        QString ObdobiOd;
        QString ObdobiDo;
        bool Soucasne = true;   // all conditions together (AND), else any (OR)
    };

    struct Soucty {
        vb::Currency Predepsano;
        vb::Currency Uhrazeno;
        vb::Currency KUhrade;
    };

    // The criteria text of the items; empty when they yield no condition. nullopt when an ID
    // or an amount bound is not a number, with the reason in *Chyba.
    static std::optional<QString> FilterText(const QString& FilterItems, QString* Chyba = nullptr);
    // The same conditions in the clerk's words, the IDs named by the window.
    struct Jmena {
        cFiltrSlovy::Jmeno Dum, Objekt, Najemce, TypPredpisu;
    };
    static QString Popis(const QString& FilterItems, const Jmena& Nazvy);

    // The start choice: a year (four digits) or a period (six digits); 0 or less is none.
    static QString StartItems(qint32 Volba);
    static QString StartFilter(qint32 Volba);
    // The rows of the start choice from the periods of the file, newest first: " < zobrazit vše >"
    // (0), then "< 2026 >" per year, then "2026 / 12" per period, each with its number.
    static QList<std::pair<QString, qint32>> StartVolby(const QStringList& ObdobiSestupne);

    // The one item taken from the grid's current cell: the row's tenant, period, house or unit
    // for their columns, the cell's text under the field's name for any other.
    static QString VyberDleSloupce(const QString& DataField, const std::function<QVariant(const QString&)>& Pole,
                                   const QString& TextBunky);

    // The items of a confirmed dialog; TypPredpisu is kept when it is not -1 and anything was set.
    static QString PolozkyZPodminek(const Podminky& Dialog, int TypPredpisu);
    // What the dialog is preset with from the items (an exact amount or period in both bounds).
    static Podminky PodminkyZPolozek(const QString& FilterItems);

    // Prescribed, paid and outstanding sums of the rows that pass the recordset's filter, over a
    // clone: the rows' position does not move.
    static Soucty Secti(jet::Recordset& Rows);
    static QString SouctyText(const Soucty& Sumy, bool FilterActive);
};
