#pragma once
// The address of one address-book row that another window holds in a recordset of its own
// (the supplier dialog): a modal dialog with the fields of the address card, no new rows and no
// link to the address list. A failed save keeps the dialog open with what was typed.
#include "KVR/windowparts/cStavDialog.h"

#include <memory>

class QPushButton;
class cADODBRecordset;

class frmAdresyDetail : public cStavDialog {
    Q_OBJECT
public:
    explicit frmAdresyDetail(QWidget* parent = nullptr);
    ~frmAdresyDetail() override;

    int RecordID() const { return m_RecordID; }
    void setRecordID(int value) { m_RecordID = value; }
    // Finds the row of RecordID and fills the fields; false when it is not there.
    bool setDataSource(std::shared_ptr<cADODBRecordset> value);
    bool cmdOK_Click();
    QWidget* txtNazev() const { return m_Nazev; }
    QPushButton* cmdOK() const { return m_OK; }
    QPushButton* cmdStorno() const { return m_Storno; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void RefreshCaption();
    void Release();

    QWidget* m_Nazev = nullptr;
    QPushButton* m_OK = nullptr;
    QPushButton* m_Storno = nullptr;
    int m_RecordID = 0;
    std::shared_ptr<cADODBRecordset> m_Source;
    std::shared_ptr<cADODBRecordset> m_Card;
};
