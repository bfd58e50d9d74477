#pragma once
// "Typ zařízení": name, description, interval in months and note of one equipment type. OK
// writes the fields into the type and stores it by the types window's store; a failed store
// keeps the dialog open.
#include "KVR/windowparts/cDialogStore.h"
#include "KVR/windowparts/cStavDialog.h"

#include <memory>

class QPlainTextEdit;
class QPushButton;
class cRevizeTypyItem;
class ucTextBox;

class frmRevizeTypyDlg : public cStavDialog {
    Q_OBJECT
public:
    explicit frmRevizeTypyDlg(QWidget* parent = nullptr);

    int CloseStyle() const { return m_CloseStyle; }
    std::shared_ptr<cRevizeTypyItem> RevizeItem() const { return m_Item; }
    void setRevizeItem(std::shared_ptr<cRevizeTypyItem> value);
    void setStore(cDialogStore::Store value) { m_Store.setStore(std::move(value)); }

    ucTextBox* txtNazev() const { return m_Nazev; }
    QPlainTextEdit* txtPopis() const { return m_Popis; }
    ucTextBox* txtLhuta() const { return m_Lhuta; }
    QPlainTextEdit* txtPoznamka() const { return m_Poznamka; }
    QPushButton* cmdOK() const { return m_OK; }
    QPushButton* cmdStorno() const { return m_Storno; }

    void cmdOK_Click();

protected:
    void reject() override;

private:
    std::shared_ptr<cRevizeTypyItem> m_Item;
    cDialogStore m_Store;
    int m_CloseStyle = 2;
    ucTextBox* m_Nazev;
    QPlainTextEdit* m_Popis;
    ucTextBox* m_Lhuta;
    QPlainTextEdit* m_Poznamka;
    QPushButton* m_OK;
    QPushButton* m_Storno;
};
