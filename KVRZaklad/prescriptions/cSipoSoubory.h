#pragma once
// The SIPO files for the Czech Post: the master file (every payer's monthly amount per SIPO
// payment code) and the change file (new and previous amounts against the last report), each
// with its accompanying line. Records are fixed lines of 70 characters plus CR LF in windows-1250.
// The work table SIPOZmenovySoubor remembers what was last reported; it changes in one
// transaction that commits only once both files are complete, so a failed run leaves the
// previous baseline and the previous files.
#include "platform/core/currency/Currency.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class cConnection;

class cSipoSoubory {
public:
    struct Vstup {
        QString KodOZ;         // the Post's branch (data property SIPOKODOZ)
        QString CisOrg;        // the organisation number (data property SIPO)
        QString TextDokladu;   // the text printed on the payment document
        QString Soubor;        // path of the data file
        QString Pruvodka;      // path of the accompanying file
        QDate Dnes;            // the date of the accompanying line
        QString Obdobi;        // the period to report (YYYYMM); empty: the latest one prescribed
    };
    // One line of the data file, as kept in the work table.
    struct Radek {
        QString SpojCislo;
        QString CisOrg;
        QString KodPopl;
        std::optional<vb::Currency> Predpis;
        std::optional<vb::Currency> PredpisOld;
        QString Platce;   // the persons the line sums, as the report named them
    };

    explicit cSipoSoubory(std::shared_ptr<cConnection> connection);

    // Both return the period written (YYYYMM), or nullopt after a refusal or failure that has
    // been logged and shown, or when the clerk did not confirm. Before anything is written the
    // period is compared with the last report: every way the file would tell the Post more or
    // less than the prescriptions changed (collections ended, an older period, a change file of
    // its period made again, a file replaced) is named and asked about, default No. A file of
    // no line and a unit prescribed twice in the period are refused. A change file of the period
    // the last change file reported is made again against the report it was first made against.
    std::optional<QString> VytvoritCelyKmen(const Vstup& vstup) const;
    std::optional<QString> VytvoritZmenovySoubor(const Vstup& vstup) const;

    // The periods (YYYYMM) of monthly prescriptions, newest first; empty after a failure.
    QStringList ObdobiPredpisu() const;
    // What the change file for the input would report as ended: the collections that
    // the period no longer prescribes, each as "payer (spojovací číslo, kód, částka)". nullopt
    // after a failure that has been logged and shown.
    std::optional<QStringList> Konci(const Vstup& vstup) const;
    // What the clerk should see before sending the file: amounts below or at zero, numbers
    // that more persons prescribed in the period carry.
    QStringList Upozorneni(const Vstup& vstup) const;
    // The first lines of a long list, and how many more there are.
    static QString Vycet(const QStringList& lines);
    // Brings the rows of the last report from the old organisation number to the new one; the
    // count of rows, or nullopt after a refusal or failure that has been shown.
    std::optional<int> Precislovat(const QString& stareCislo, const QString& noveCislo) const;

    // Why the payment-document text cannot go into the file, naming the character; empty when
    // it can.
    static QString ChybaTextu(const QString& text);

    // The default path of a SIPO file: folder (the program folder when empty, a relative folder
    // within it) + "/" + prefix
    // ("ZM", "OP") + organisation number + ".TXT". Empty when the number could lead elsewhere
    // (a path separator or "..").
    static QString VychoziCesta(const QString& folder, const QString& programFolder, const QString& prefix,
                                const QString& cisOrg);

    // Layout helpers shared by both files.
    static QString Castka(const std::optional<vb::Currency>& amount);   // 9 characters
    static QString ObdobiSouboru(const QString& obdobi);                 // YYYYMM -> MMYYYY
    static QByteArray Zaznam(const Vstup& vstup, const QString& obdobi, int indZmeny, const Radek& radek);
    static QByteArray Pruvodka(const Vstup& vstup, const QString& obdobi, int pocet);

private:
    std::optional<QString> Vytvorit(const Vstup& vstup, bool kmen) const;

    std::shared_ptr<cConnection> m_Connection;
};
