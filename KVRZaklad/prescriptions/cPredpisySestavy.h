#pragma once
// What the archive's reports need of the prescriptions: the periods and years offered, the
// service columns of the period listings, the houses and kinds of the rent listing of a house,
// the parameters each report takes, and the texts of the period tools. Periods reach SQL only
// as literals.
#include "platform/core/reports/ReportParameters.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>
#include <memory>
#include <utility>

class cConnection;

class cPredpisySestavy {
public:
    // An entry of a list: its text and its number (a period, a year, an ID).
    using Polozka = std::pair<QString, qint32>;

    // "2024 / 03" of "202403".
    static QString ObdobiText(const QString& Obdobi);
    // The periods of the prescriptions, newest first ("2024 / 03", 202403).
    static QList<Polozka> Obdobi(const std::shared_ptr<cConnection>& Connection);
    // The years of those periods, newest first, each once ("2024", 2024).
    static QList<Polozka> Roky(const QList<Polozka>& Obdobi);

    // The column of an item in the rent tables: on a rent prescription (a row without a type is
    // one) its kind of service, 0 without one (base rent); on any other prescription its type as a
    // negative number (-2 opening balance .. -6 fine, -7 the rest), so a closing's result is no rent.
    static qint32 Sloupec(const QVariant& TypPredpisu, const QVariant& DruhSluzby);
    // The name of a column of another type of prescription ("Vyúčtování").
    static QString NazevTypu(qint32 Sloupec);

    // The columns of the items of the period (or of its calendar year): the kinds of service by
    // their order in the rent prescriptions, each once at its first place (0 for items without a
    // kind), then the other types of prescription.
    static QList<qint32> SluzbyVypisu(const std::shared_ptr<cConnection>& Connection, const QString& Obdobi, bool Rok);
    // The payers still asked to pay on the prescriptions of the period (or of its calendar year).
    static QSet<qint32> PlatciKUhrade(const std::shared_ptr<cConnection>& Connection, const QString& Obdobi, bool Rok);
    // "Obdobi=..;Sluzby=n;SL1=..;": the listing of a period (or of a year: its four digits).
    static reports::ReportParameters ParametryVypisu(const QString& Obdobi, const QList<qint32>& Sluzby);
    // The rent table of one house: "Obdobi=..;DumID=..;Sluzby=n;SL1=..;".
    static reports::ReportParameters ParametryTabulky(const QString& Obdobi, qint32 DumID, const QList<qint32>& Sluzby);
    // The reports of the selection: the period (when given) and the list's filter (when on), with
    // the filter in the clerk's words for the subtitle.
    static reports::ReportParameters ParametryVyberu(const QString& Obdobi, const QString& Filter,
                                                     const QString& FilterPopis = QString());

    // The houses with prescriptions of the period, by full name: (full name, house ID).
    static QList<Polozka> DomyObdobi(const std::shared_ptr<cConnection>& Connection, const QString& Obdobi);
    // The service kinds of a house's rent prescriptions of the period, by code: (text, kind ID),
    // base rent as "Základní (regulované) nájemné" with 0; then its other types of prescription
    // by their names and columns.
    static QList<Polozka> SluzbyDomu(const std::shared_ptr<cConnection>& Connection, const QString& Obdobi, qint32 DumID);

    // The message after deleting the prescriptions of a period.
    static QString ZpravaOdstraneni(int Pocet);

    // A typed period as the period list writes it: "2024/3 " stays, "2024 / 03", "2024/03" and
    // "202403" become "2024 / 03".
    static QString NormalizujObdobi(const QString& Text);
    // The summaries' filter: "Obdobi='202403'" for a period, "ObdobiRok='2024'" for a year.
    static QString FiltrSouhrnu(bool Rok, qint32 Hodnota);
    // A summary's items: its filter and the notice printed under its table (of the payments
    // that it cannot count, see cNeprirazenePlatby::VPrehledu).
    static reports::ReportParameters ParametrySouhrnu(bool Rok, qint32 Hodnota, const QString& Neprirazene);
};
