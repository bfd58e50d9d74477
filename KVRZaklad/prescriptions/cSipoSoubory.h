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
    };

    explicit cSipoSoubory(std::shared_ptr<cConnection> connection);

    // Both return the period written (YYYYMM, empty without monthly prescriptions), or nullopt
    // after a failure that has been logged and shown.
    std::optional<QString> VytvoritCelyKmen(const Vstup& vstup) const;
    std::optional<QString> VytvoritZmenovySoubor(const Vstup& vstup) const;

    // The periods (YYYYMM) of monthly prescriptions, newest first; empty after a failure.
    QStringList ObdobiPredpisu() const;
    // What the change file for the input would report as ended: the rows of the last report that
    // the period no longer prescribes, each as "payer (spojovací číslo, kód, částka)". nullopt
    // after a failure that has been logged and shown.
    std::optional<QStringList> Konci(const Vstup& vstup) const;
    // What the clerk should see before sending the file: amounts below or at zero, numbers
    // that more persons carry.
    QStringList Upozorneni(const Vstup& vstup) const;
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
    std::shared_ptr<cConnection> m_Connection;
};
