#pragma once
// One residents record ("Počet obyvatel"): the number of residents, the persons for the lift,
// the period and a note on the first page; on the second the further persons counted per kind
// of service instead of the residents. Those rows change in the record's own collection at
// once (new ones added, changed ones told, removed ones only marked); the opener stores them
// after OK or reads them back after Storno.
#include "KVR/passports/cUnitRecordDialog.h"
#include "KVRZaklad/core/entity/EntityConnections.h"

class QAction;
class QMenu;
class QTabWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class cAgenda;
class cPocetObyvatelSluzby;
class cPocetObyvatelSluzbyItem;
class ucTextBox;

class frmPocetObyvatelDlg : public cUnitRecordDialog {
    Q_OBJECT
public:
    explicit frmPocetObyvatelDlg(cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPocetObyvatelDlg() override;

    ucTextBox* txtPocet() const { return m_Pocet; }
    ucTextBox* txtVytah() const { return m_Vytah; }
    QTabWidget* tsOsoby() const { return m_Tabs; }
    QToolBar* tbOsoby() const { return m_Toolbar; }
    QTreeWidget* lvOsoby() const { return m_Osoby; }
    QMenu* mnuOsoby() const { return m_Menu; }
    // The toolbar's "NEW", "EDIT" and "DELETE".
    QAction* Button(const QString& Key) const;

    // The further persons: "NEW", "EDIT" or "DELETE" (any letter case); anything else does nothing.
    void OsobyAction(const QString& Action);
    // The popup menu as the right button over the list opens it: its edit and remove only after
    // a click on a row (the flag is cleared once the menu closes).
    void PrepareMenu();

protected:
    bool Checks() override;
    bool FillsNew() const override { return true; }
    void Fill(cEntityItem& Item) override;
    void Write(cEntityItem& Item) override;
    void ItemReleased() override;

private:
    void BuildPage1(QWidget* Page);
    void BuildPage2(QWidget* Page);
    void Follow(const std::shared_ptr<cPocetObyvatelSluzby>& Rows);
    void AppendRow(const cPocetObyvatelSluzbyItem& Row);
    QTreeWidgetItem* RowOf(const QString& Key) const;
    void EnableRowActions(bool Enabled);
    void PageChanged(int Index);
    // The persons for the lift follow the residents while their box is empty.
    void txtPocet_AfterUpdate();
    // The further-persons dialog over a row; true when it was confirmed.
    bool EditRow(const std::shared_ptr<cPocetObyvatelSluzbyItem>& Row);

    cAgenda& m_Agenda;
    std::shared_ptr<cPocetObyvatelSluzby> m_OsobySluzby;
    EntityConnections m_Connections;
    bool m_RowSelected = false;
    ucTextBox* m_Pocet = nullptr;
    ucTextBox* m_Vytah = nullptr;
    QTabWidget* m_Tabs = nullptr;
    QToolBar* m_Toolbar = nullptr;
    QTreeWidget* m_Osoby = nullptr;
    QMenu* m_Menu = nullptr;
    QAction* m_MenuEdit = nullptr;
    QAction* m_MenuDelete = nullptr;
};
