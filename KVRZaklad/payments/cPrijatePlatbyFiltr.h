#pragma once
// The conditions of the list of payments received: kept as an item string (Dum, Objekt, Datum,
// DatumDolni/Horni, Doklad, NajemnikID, Castka, CastkaDolni/Horni, Obdobi, ObdobiDolni/Horni,
// Operator) and turned into a criteria text of the recordset's filter language: dates as date
// literals read from the date box's text, the document a quoted literal (a trailing "*" makes it
// a pattern), IDs and amounts only numbers; one condition taken from a grid cell; the sum of the
// amounts that pass.
#include "KVRZaklad/core/cFiltrSlovy.h"
#include "platform/core/currency/Currency.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace jet {
class Recordset;
}

class cPrijatePlatbyFiltr {
public:
    // What the filter dialog holds: -1 for no house or unit, Null for no payer, empty texts for
    // no bound.
    struct Podminky {
        qint32 DumID = -1;
        qint32 ObjektID = -1;
        QString DatumOd;
        QString DatumDo;
        QString Doklad;
        QVariant NajemceID;
        QString CastkaOd;
        QString CastkaDo;
        QString ObdobiOd;
        QString ObdobiDo;
        bool Soucasne = true;   // all conditions together (AND), else any (OR)
    };

    // The criteria text of the items; empty when they yield no condition. nullopt when an ID,
    // an amount bound or a date is not one, with the reason in *Chyba. ForReports: the same
    // conditions with the document pattern in the wildcards of the reports' filter.
    static std::optional<QString> FilterText(const QString& FilterItems, QString* Chyba = nullptr,
                                             bool ForReports = false);
    // The same conditions in the clerk's words, the IDs named by the window; the document as typed.
    struct Jmena {
        cFiltrSlovy::Jmeno Dum, Objekt, Najemce;
    };
    static QString Popis(const QString& FilterItems, const Jmena& Nazvy);
    // The items of a confirmed dialog: the house, the unit, both amount bounds ("0" for none)
    // and the operator always, the rest when set.
    static QString PolozkyZPodminek(const Podminky& Dialog);
    // What the dialog is preset with from the items (an exact date, amount or period in both
    // bounds; an amount bound "0" shows as 0).
    static Podminky PodminkyZPolozek(const QString& FilterItems);
    // The one item taken from the grid's current cell.
    static QString VyberDleSloupce(const QString& DataField, const std::function<QVariant(const QString&)>& Pole,
                                   const QString& TextBunky);
    // The amounts of the rows that pass, of every currency together.
    static vb::Currency Secti(jet::Recordset& Rows);
    static QString SumaText(const vb::Currency& Suma, bool FilterActive);
    // A document pattern: every "*" turned into "%", apostrophes dropped.
    static QString DokladVzor(const QString& Doklad);
    // A pattern of the list's filter (% and _) in the wildcards of the reports' filter (* and ?),
    // the characters special there taken literally.
    static QString VzorProSestavy(const QString& Vzor);
};
