#pragma once
// One room of a unit ("Místnost"): description, use, the four areas and a note on the first
// page; on the second the whole room-position code book, of which the selected row applies to
// the room. A stored room's row comes selected and locked until "&Změnit". The list's popup
// menu reaches the code book's own row dialog and reloads the code book.
#include "KVR/passports/cUnitRecordDialog.h"
#include "KVRZaklad/core/entity/EntityConnections.h"

class QComboBox;
class QLineEdit;
class QMenu;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class cAgenda;
class cVlivPolohyMistnosti;
class cVlivPolohyMistnostiItem;

class frmMistnostiDlg : public cUnitRecordDialog {
    Q_OBJECT
public:
    frmMistnostiDlg(cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmMistnostiDlg() override;

    QLineEdit* txtPopis() const { return m_Popis; }
    QComboBox* cboUrceni() const { return m_Urceni; }
    QLineEdit* txtPlocha(int Index) const { return m_Plocha[Index]; }
    QTabWidget* tsPage() const { return m_Page; }
    QTreeWidget* lvwPolozky() const { return m_Polozky; }
    QPushButton* cmdModify() const { return m_Modify; }
    QMenu* mnuLocal() const { return m_Local; }
    // "Přidej další" and "Uprav záznam": a code-book row through its own dialog.
    void VlivPolohyAddNew();
    void VlivPolohyEdit();

    // "Aktualizuj seznam": the code book read again, no row chosen.
    void mnuLocalUpdate_Click();
    // The popup menu as a right click opens it; "Uprav záznam" only after a row was clicked.
    void PrepareLocalMenu();

protected:
    bool Checks() override;
    void Fill(cEntityItem& Item) override;
    void Write(cEntityItem& Item) override;

private:
    void BuildPage1(QWidget* Page);
    void BuildPage2(QWidget* Page);
    void FillRow(QTreeWidgetItem* Row, const cVlivPolohyMistnostiItem& Item) const;
    QTreeWidgetItem* AppendRow(const cVlivPolohyMistnostiItem& Item);
    QTreeWidgetItem* RowOf(const QString& Key) const;
    void Follow();
    void LoadVlivPolohy();
    void DataLoad();
    void PageChanged(int Index);
    // The total area fills the other area boxes left empty.
    void CelkovaPlocha_Validate();
    // The code book's own row dialog: not in this build until it is registered.

    std::shared_ptr<cVlivPolohyMistnosti> m_VlivPolohy;
    EntityConnections m_Connections;
    bool m_NactiVlivPolohy = false;
    bool m_ItemClicked = false;
    QLineEdit* m_Popis = nullptr;
    QComboBox* m_Urceni = nullptr;
    QLineEdit* m_Plocha[4] = {nullptr, nullptr, nullptr, nullptr};
    QTabWidget* m_Page = nullptr;
    QTreeWidget* m_Polozky = nullptr;
    QPushButton* m_Modify = nullptr;
    QMenu* m_Local = nullptr;
    QAction* m_LocalEdit = nullptr;
};
