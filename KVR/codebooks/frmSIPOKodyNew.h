#pragma once
// "Kód SIPO 2000": a new SIPO code or an edited one. OK fills the item it is given (or makes
// one) and stores it by the code book window's store; a failed store keeps the dialog open.
#include "KVR/codebooks/CodeBookDialog.h"
#include "KVR/windowparts/cDialogStore.h"

#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class cSipoKodyItem;

class frmSIPOKodyNew : public CodeBookDialog {
    Q_OBJECT
public:
    explicit frmSIPOKodyNew(QWidget* parent = nullptr);

    std::shared_ptr<cSipoKodyItem> SIPOKodyItem() const { return m_Item; }
    // Shows the item's values; an empty reference changes no field.
    void setSIPOKodyItem(std::shared_ptr<cSipoKodyItem> item);
    void setStore(cDialogStore::Store value) { m_Store.setStore(std::move(value)); }

    QLineEdit* txtKod() const { return m_txtKod; }
    QCheckBox* chkUse() const { return m_chkUse; }
    QLineEdit* txtNazev() const { return m_txtNazev; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdStorno() const { return m_cmdStorno; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdOK_Click();

    std::shared_ptr<cSipoKodyItem> m_Item;
    cDialogStore m_Store;
    QLineEdit* m_txtKod;
    QCheckBox* m_chkUse;
    QLineEdit* m_txtNazev;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdStorno;
};
