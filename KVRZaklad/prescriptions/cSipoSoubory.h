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
