#pragma once
// What the prescription cards store: only the fields a card edits, a payment link removed
// together with what depends on it, and the amount due from the links in the file.
#include "platform/core/currency/Currency.h"

#include <memory>
#include <optional>

class cConnection;
class cPredpisyItem;

class cPredpisKarta {
public:
    explicit cPredpisKarta(std::shared_ptr<cConnection> Connection) : m_Connection(std::move(Connection)) { }

    // Of the variable symbol, note and confirmation, those Upraveny changes against Precteny
    // (the prescription as the card read it) are written; the rest of the row, KUhrade
    // included, stays as the file holds it. Refused with the conflict message when, under the
    // write lock, the row no longer holds those three as read or is gone. False (logged and
    // said) on a failure.
    bool UlozUpravy(const cPredpisyItem& Precteny, const cPredpisyItem& Upraveny) const;
    // Removes the lowest link of the prescription and the payment, clears the payment's
    // PredpisID when it names the prescription and stores the amount due recomputed from the
    // links that remain, in one transaction. The new amount due; nothing when no link was
    // found or the removal failed (said under Source, the caller's "class.procedure" in the log
    // the library reports through, when given).
    std::optional<vb::Currency> OdstranVazbu(int Predpis, int Platba, const QString& Source = QString()) const;
    // Celkem less the sum of the prescription's links in the file.
    std::optional<vb::Currency> KUhradeDleVazeb(int Predpis, vb::Currency Celkem) const;

private:
    std::shared_ptr<cConnection> m_Connection;
};
