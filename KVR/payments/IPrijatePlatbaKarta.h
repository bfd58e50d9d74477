#pragma once
// What the payments list hands the card of one payment ("frmPrijatePlatbyDlg", made through
// the command registry), in this order, before it registers and shows it: its key in
// MultiForms, the list's buildings and payer rows, the collection it saves through (whose
// NewRecord and ItemChanged re-read the list) and the payment.
#include <QString>
#include <memory>

class cADODBRecordset;
class cPasporty;
class cPrijatePlatby;
class cPrijatePlatbyItem;

class IPrijatePlatbaKarta {
public:
    virtual ~IPrijatePlatbaKarta() = default;
    virtual void setMultiFormID(const QString& value) = 0;
    virtual void setPasportyDomy(cPasporty* value) = 0;
    virtual void setNajemnici(std::shared_ptr<cADODBRecordset> value) = 0;
    virtual void setPrijatePlatby(std::shared_ptr<cPrijatePlatby> value) = 0;
    virtual void setPrijatePlatbyItem(std::shared_ptr<cPrijatePlatbyItem> value) = 0;
};
