#pragma once
// What the archive's reports need of the prescriptions: the periods and years offered, the
// service columns of the period listings, the houses and kinds of the rent listing of a house,
// the parameters each report takes, and the texts of the period tools. Periods reach SQL only
// as literals.
#include "platform/core/reports/ReportParameters.h"

#include <QList>
#include <QString>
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

    // The service kinds of the items of the period (or of its calendar year) by their order in
    // the prescriptions, each once at its first place; 0 for items without a kind.
    static QList<qint32> SluzbyVypisu(const std::shared_ptr<cConnection>& Connection, const QString& Obdobi, bool Rok);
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
    // The service kinds of a house's prescriptions of the period, by code: (text, kind ID), base
    // rent as "Základní (regulované) nájemné" with 0.
    static QList<Polozka> SluzbyDomu(const std::shared_ptr<cConnection>& Connection, const QString& Obdobi, qint32 DumID);

    // The message after deleting the prescriptions of a period.
    static QString ZpravaOdstraneni(int Pocet);

    // A typed period as the period list writes it: "2024/3 " stays, "2024 / 03", "2024/03" and
    // "202403" become "2024 / 03".
    static QString NormalizujObdobi(const QString& Text);
    // The summaries' filter: "Obdobi='202403'" for a period, "ObdobiRok='2024'" for a year.
    static QString FiltrSouhrnu(bool Rok, qint32 Hodnota);
};
