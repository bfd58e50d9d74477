#pragma once
// One construction element: name, unit, order number and note. OK writes the fields into the
// element it was given; it never saves.
#include "KVR/codebooks/CodeBookDialog.h"

#include <memory>

class QPlainTextEdit;
class QPushButton;
class cKonstrukceTypyItem;
class ucTextBox;

class frmCiselnikKonstrukceDlg : public CodeBookDialog {
    Q_OBJECT
public:
    explicit frmCiselnikKonstrukceDlg(QWidget* parent = nullptr);
    ~frmCiselnikKonstrukceDlg() override;

    std::shared_ptr<cKonstrukceTypyItem> PrvekItem() const { return m_Item; }
    // Fills the fields from the element; null only drops the reference.
    void setPrvekItem(std::shared_ptr<cKonstrukceTypyItem> value);

    ucTextBox* txtNazev() const { return m_txtNazev; }
    ucTextBox* txtJednotka() const { return m_txtJednotka; }
    ucTextBox* txtPoradi() const { return m_txtPoradi; }
    QPlainTextEdit* txtPoznamka() const { return m_txtPoznamka; }
    QPushButton* cmdOK() const { return m_cmdOK; }

    void cmdOK_Click();

private:
    std::shared_ptr<cKonstrukceTypyItem> m_Item;
    ucTextBox* m_txtNazev;
    ucTextBox* m_txtJednotka;
    ucTextBox* m_txtPoradi;
    QPlainTextEdit* m_txtPoznamka;
    QPushButton* m_cmdOK;
};
