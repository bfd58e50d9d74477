#pragma once
// The questions that the Zelor payment export asks the clerk: which of the payer's prescriptions
// a payment pays, and the variable symbol and receivable account that the export cannot settle
// itself. The program answers with its dialogs; tests answer from a script.
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class cADODBRecordset;
class cDAODBServices;

// The payment as both questions show it.
struct cPlatbaExportInfo {
    QString Najemce;
    QVariant Datum;
    QString Obdobi;
    QVariant Castka;
};

// One prescription of the payer in the period.
struct cPlatbaExportPredpis {
    int Pasport = 0;
    QVariant Celkem;
    int ID = 0;
    QString VS;
};

struct cPlatbaExportSymbol {
    QString VariabilniSymbol;
    QString UcetPohledavky;
};

class IPrijatePlatbyExportDotazy {
public:
    virtual ~IPrijatePlatbyExportDotazy() = default;
    // The chosen prescription's ID; nullopt when the clerk skips the payment.
    virtual std::optional<int> VyberPredpis(const cPlatbaExportInfo& Platba, const QList<cPlatbaExportPredpis>& Predpisy,
                                            const std::shared_ptr<cADODBRecordset>& Pasporty) = 0;
    // The symbol and account; nullopt when the clerk skips. With ZnamySymbol the symbol is shown
    // locked and only the account is asked for.
    virtual std::optional<cPlatbaExportSymbol> ZadejSymbol(const cPlatbaExportInfo& Platba, cDAODBServices& DAODB,
                                                           const std::optional<QString>& ZnamySymbol) = 0;
};
