#pragma once
// One line of a reminder (a row of UpominkyPredpisy): a reminded prescription with its amounts
// as they stood, the penalty charged and the ordinal of this reminder for the prescription.
#include "KVRZaklad/core/entity/cEntityItem.h"
#include "platform/core/currency/Currency.h"

#include <QVariantList>
#include <memory>
#include <optional>

class cPredpisyItem;

class cUpominkyPredpisyItem : public cEntityItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Upominka = QStringLiteral("Upominka");
        static inline const QString Predpis = QStringLiteral("Predpis");
        static inline const QString Celkem = QStringLiteral("Celkem");
        static inline const QString KUhrade = QStringLiteral("KUhrade");
        static inline const QString Uhrazeno = QStringLiteral("Uhrazeno");
        static inline const QString Penale = QStringLiteral("Penale");
        static inline const QString Poradi = QStringLiteral("Poradi");
        static inline const QString Polozka = QStringLiteral("Polozka");
    };
    cUpominkyPredpisyItem() : cEntityItem(Shape()) { }
    static const EntityShape& Shape();

    int Upominka() const { return Long(Col::Upominka); }
    void setUpominka(int value) { SetValue(Col::Upominka, value); }
    int Predpis() const { return Long(Col::Predpis); }
    void setPredpis(int value) { SetValue(Col::Predpis, value); }
    vb::Currency Celkem() const { return Amount(Col::Celkem); }
    void setCelkem(vb::Currency value) { SetValue(Col::Celkem, QVariant::fromValue(value)); }
    vb::Currency KUhrade() const { return Amount(Col::KUhrade); }
    void setKUhrade(vb::Currency value) { SetValue(Col::KUhrade, QVariant::fromValue(value)); }
    vb::Currency Uhrazeno() const { return Amount(Col::Uhrazeno); }
    void setUhrazeno(vb::Currency value) { SetValue(Col::Uhrazeno, QVariant::fromValue(value)); }
    vb::Currency Penale() const { return Amount(Col::Penale); }
    void setPenale(vb::Currency value) { SetValue(Col::Penale, QVariant::fromValue(value)); }
    int Poradi() const { return Long(Col::Poradi); }
    void setPoradi(int value) { SetValue(Col::Poradi, value); }
    int Polozka() const { return Long(Col::Polozka); }
    void setPolozka(int value) { SetValue(Col::Polozka, value); }

    // Takes the prescription as it stands: its ID, total and amount still due, the part paid,
    // and the next ordinal after its latest reminder. False when that ordinal overflows.
    bool NastavPredpis(int ID, vb::Currency Celkem, vb::Currency KUhrade, int Upominka);
    // The prescription a line was built from (none after a load); setting it takes its values
    // as NastavPredpis does. False for no prescription or an overflowing ordinal.
    const std::shared_ptr<cPredpisyItem>& PredpisItem() const { return m_PredpisItem; }
    bool setPredpisItem(const std::shared_ptr<cPredpisyItem>& value);

    static QString InsertSQL();
    QVariantList InsertValues() const;

    // What the prescription had due when the run read it, before credits were set against it
    // (not stored): the store compares it with what is due then.
    const std::optional<vb::Currency>& KUhradePriCteni() const { return m_KUhradePriCteni; }
    void setKUhradePriCteni(vb::Currency value) { m_KUhradePriCteni = value; }

private:
    std::shared_ptr<cPredpisyItem> m_PredpisItem;
    std::optional<vb::Currency> m_KUhradePriCteni;
};
