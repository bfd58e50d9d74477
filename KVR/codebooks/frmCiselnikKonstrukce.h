#pragma once
// The construction elements code book: the groups of one object kind on the left, the
// elements of the chosen group on the right, added, edited and deleted through the dialog.
// Works on the agenda's shared collection of the kind and follows its events.
#include "KVRZaklad/core/entity/EntityConnections.h"

#include <QWidget>
#include <memory>

class QAction;
class QComboBox;
class QListWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class cAgenda;
class cEntityItem;
class cKonstrukceTypy;
class IMainWindow;

class frmCiselnikKonstrukce : public QWidget {
    Q_OBJECT
public:
    frmCiselnikKonstrukce(IMainWindow& main, cAgenda& agenda);
    ~frmCiselnikKonstrukce() override;

    QToolBar* tbKonstr() const { return m_tbKonstr; }
    QAction* Button(const QString& Key) const;
    QComboBox* cboObjekt() const { return m_cboObjekt; }
    QListWidget* lstSkupina() const { return m_lstSkupina; }
    QTreeWidget* lvKonstrukce() const { return m_lvKonstrukce; }

    void NovyZaznam();
    void UpravZaznam();
    void cmdRemove_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ChooseObjekt();
    void ChooseSkupina();
    void ConnectEvents();
    void DataLoad();
    QTreeWidgetItem* MakeRow(const cEntityItem& item) const;
    static void ShowRow(QTreeWidgetItem* row, const cEntityItem& item);
    QTreeWidgetItem* Row(const QString& key) const;
    int RowIndex(const QString& key) const;
    void EnableEdit(bool enabled);
    // The dialog over an element; true when confirmed (the element then written).
    bool Edit(const std::shared_ptr<cEntityItem>& item);

    cAgenda& m_Agenda;
    std::shared_ptr<cKonstrukceTypy> m_oKonstrukce;
    EntityConnections m_Connections;
    QToolBar* m_tbKonstr;
    QComboBox* m_cboObjekt;
    QListWidget* m_lstSkupina;
    QTreeWidget* m_lvKonstrukce;
    QString m_ShownGroup = QStringLiteral("0");
    bool m_ElementClicked = false;
    QSize m_DesignSize;
};
