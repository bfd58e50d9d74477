#pragma once
// What the archive hands to a prescription card it opens: the houses, the person rows, the
// prescription, the key.
#include <QtGlobal>
#include <QString>
#include <memory>

class cADODBRecordset;
class cPasporty;
class cPredpisyItem;

class IPredpisKarta {
public:
    virtual ~IPredpisKarta() = default;
    virtual void setPredpisItem(std::shared_ptr<cPredpisyItem> value) = 0;
    virtual void setMultiFormID(const QString& value) = 0;
    // The houses of the pickers; a card without pickers ignores them.
    virtual void setPasportyDomy(cPasporty* value) { Q_UNUSED(value); }
    // The person rows ("SELECT * FROM sqlNajemnici;") the archive reads once for all its cards.
    virtual void setNajemnici(std::shared_ptr<cADODBRecordset> value) { Q_UNUSED(value); }
    // A prescription its opener showed for reading: only the closing button works.
    virtual void OpenForReading() = 0;
};
