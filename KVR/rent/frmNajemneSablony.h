#pragma once
// "Šablony předpisů": the prescription templates of the open agenda by name. New, edit, rename,
// copy and remove; the rows of a template are edited in the template editor and stored here
// with the template. The list follows the agenda's shared template collection.
#include "KVRZaklad/core/entity/EntityConnections.h"

#include <QDialog>
#include <memory>

class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class cAgenda;
class cEntityItem;
class cNajemneDefinice;
class cNajemneDefiniceItem;
class IMainWindow;

class frmNajemneSablony : public QDialog {
    Q_OBJECT
public:
    frmNajemneSablony(IMainWindow& Main, cAgenda& Agenda);
    ~frmNajemneSablony() override;

    QListWidget* lstSkupiny() const { return m_lstSkupiny; }
    QPushButton* cmdAdd() const { return m_cmdAdd; }
    QPushButton* cmdEdit() const { return m_cmdEdit; }
    QPushButton* cmdRemove() const { return m_cmdRemove; }
    QMenu* mnuLocal() const { return m_mnuLocal; }

    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdRemove_Click();
    void RenameItem();
    void CopyItem();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using ItemPtr = std::shared_ptr<cEntityItem>;
    using SablonaPtr = std::shared_ptr<cNajemneDefiniceItem>;

    void SetControls();
    void PridejPolozku(const ItemPtr& Item);
    QListWidgetItem* PolozkaOf(int ID) const;
    SablonaPtr Zvolena() const;
    // Runs the editor on the template; true when it was confirmed.
    bool Uprav(const SablonaPtr& Sablona);

    IMainWindow& m_Main;
    cAgenda& m_Agenda;
    std::shared_ptr<cNajemneDefinice> m_Sablony;
    EntityConnections m_Connections;

    QListWidget* m_lstSkupiny;
    QPushButton* m_cmdAdd;
    QPushButton* m_cmdEdit;
    QPushButton* m_cmdRemove;
    QMenu* m_mnuLocal;
};
