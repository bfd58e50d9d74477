#pragma once
// The editor of one prescription template: its ordered rows, each edited in the rent item
// dialog, and its per-unit switch. It changes the template in memory only; CloseStyle 1 asks
// the templates list to store it, 2 to drop a new one or read a stored one again.
#include "KVR/rent/cDoubleOsnova.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QPushButton;
class QTreeWidget;
class cAgenda;
class cNajemneDefiniceItem;
class cNajemnePolozkaItem;
class cNajemnePolozkyList;
class cSipoKody;

class frmNajemneDefinice : public QDialog {
    Q_OBJECT
public:
    // Placed against the templates list window (parent).
    frmNajemneDefinice(cAgenda& Agenda, std::shared_ptr<cSipoKody> SIPOKody, QWidget* parent);
    ~frmNajemneDefinice() override;

    int CloseStyle() const { return m_CloseStyle; }
    // Shows the template (none lets go of it).
    void setNajemneDefinice(std::shared_ptr<cNajemneDefiniceItem> Sablona);

    QTreeWidget* lvwPolozky() const { return m_lvwPolozky; }
    QCheckBox* chkJendNajemne() const { return m_chkJendNajemne; }
    QPushButton* cmdAdd() const { return m_cmdAdd; }
    QPushButton* cmdEdit() const { return m_cmdEdit; }
    QPushButton* cmdRemove() const { return m_cmdRemove; }
    QPushButton* cmdMoveUp() const { return m_cmdMoveUp; }
    QPushButton* cmdMoveDown() const { return m_cmdMoveDown; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdStorno() const { return m_cmdStorno; }
    cNajemnePolozkyList& Polozky() const { return *m_List; }

    void cmdOK_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool EditPolozka(const std::shared_ptr<cNajemnePolozkaItem>& Item);

    cAgenda& m_Agenda;
    std::shared_ptr<cSipoKody> m_SIPOKody;
    std::shared_ptr<cNajemneDefiniceItem> m_Sablona;
    cDoubleOsnova m_Double;
    int m_CloseStyle = 2;

    QTreeWidget* m_lvwPolozky;
    QCheckBox* m_chkJendNajemne;
    QPushButton* m_cmdAdd;
    QPushButton* m_cmdEdit;
    QPushButton* m_cmdRemove;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdStorno;
    QPushButton* m_cmdMoveUp;
    QPushButton* m_cmdMoveDown;
    cNajemnePolozkyList* m_List;
};
