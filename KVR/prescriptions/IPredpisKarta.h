#pragma once
// What the archive hands to a prescription card it opens: the houses, the prescription, the key.
#include <QtGlobal>
#include <QString>
#include <memory>

class cPasporty;
class cPredpisyItem;

class IPredpisKarta {
public:
    virtual ~IPredpisKarta() = default;
    virtual void setPredpisItem(std::shared_ptr<cPredpisyItem> value) = 0;
    virtual void setMultiFormID(const QString& value) = 0;
    // The houses of the pickers; a card without pickers ignores them.
    virtual void setPasportyDomy(cPasporty* value) { Q_UNUSED(value); }
};
