#pragma once
// "Odečtové protokoly": the buildings that have batches of reading protocols and, for the
// building chosen, its batches (reading date, period from and to, number of protocols). From
// its toolbar the clerk makes new batches in the wizard, opens a batch in the editor, deletes a
// batch (with or without the readings typed through it) and prints the reading sheets of the
// chosen batch or of every batch (reports `MeridlaProtokolAktualni` and `MeridlaProtokolyPosledni`).
#include <QWidget>
#include <memory>

class QAction;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class cAgenda;
class cMeridlaProtokolyPrehled;
class cMeridlaProtokolyPrehledItem;
class IMainWindow;

class frmMeridlaProtokoly : public QWidget {
    Q_OBJECT
public:
    frmMeridlaProtokoly(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmMeridlaProtokoly() override;

    cMeridlaProtokolyPrehled& Prehled() const { return *m_Prehled; }
    QTreeWidget* lvDomy() const { return m_Domy; }
    QTreeWidget* lvObdobi() const { return m_Obdobi; }
    QToolBar* tbProtokoly() const { return m_Toolbar; }
    // The toolbar's button of a key (WIZARD, EDIT, PREVIEW, PRINT, DELETE).
    QAction* Button(const QString& Key) const;

    void VytvorNovyProtokol();
    void OtevritProtokol();
    void OdstranitProtokol();
    void TisknoutProtokoly(bool Preview);
    // Fills the report table with the sheets of the batch of the key ("" every batch).
    bool VytvorDataSestavy(const QString& Key);
    // The building's batches into the batch list.
    void VyberDum(QTreeWidgetItem* Item);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildToolbar();
    void EnableBatch(bool Enabled);
    // The batch row of the selected batch item; null when none is chosen.
    std::shared_ptr<cMeridlaProtokolyPrehledItem> VybranaDavka() const;
    static void PopisDavky(QTreeWidgetItem* Item, const cMeridlaProtokolyPrehledItem& Row);

    IMainWindow& m_Main;
    cAgenda& m_Agenda;
    std::unique_ptr<cMeridlaProtokolyPrehled> m_Prehled;
    QToolBar* m_Toolbar;
    QTreeWidget* m_Domy;
    QTreeWidget* m_Obdobi;
    bool m_RadekKliknut = false;
    bool m_Placed = false;
};
