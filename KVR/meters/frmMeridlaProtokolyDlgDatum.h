#pragma once
// "Datum odečtu": a new reading date for one protocol of the batch (and so for its readings);
// the other protocols keep theirs. Only the protocol in memory changes.
#include "KVR/windowparts/cOkStornoDialog.h"

#include <memory>

class cMeridlaProtokolyItem;
class ucDateBox;

class frmMeridlaProtokolyDlgDatum : public cOkStornoDialog {
    Q_OBJECT
public:
    explicit frmMeridlaProtokolyDlgDatum(QWidget* parent = nullptr);

    void setProtokol(std::shared_ptr<cMeridlaProtokolyItem> value);
    ucDateBox* txtDatum() const { return m_Datum; }

    void accept() override;

private:
    std::shared_ptr<cMeridlaProtokolyItem> m_Protokol;
    ucDateBox* m_Datum;
};
