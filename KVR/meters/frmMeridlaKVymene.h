#pragma once
// The meters due for replacement: passports ticked in a tree, a meter type and a check date;
// "&Vytvořit" lists every meter of the ticked passports whose verification runs out by the
// year of the date. For reading only.
#include <QWidget>
#include <memory>

class QComboBox;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class cAgenda;
class cMeridlaKVymene;
class cMeridlaKVymeneItem;
class IMainWindow;
class ucDateBox;

class frmMeridlaKVymene : public QWidget {
    Q_OBJECT
public:
    frmMeridlaKVymene(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmMeridlaKVymene() override;

    QTreeWidget* tvwDomy() const { return m_Tree; }
    QComboBox* cboTypMeridla() const { return m_Typ; }
    ucDateBox* txtDatum() const { return m_Datum; }
    QPushButton* cmdCreate() const { return m_Create; }
    QTableWidget* fgMeridla() const { return m_Grid; }
    cMeridlaKVymene* Seznam() const { return m_Seznam.get(); }

    void cmdCreate_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void GridLayout();
    void NewItem(cMeridlaKVymeneItem& Row);
    void ChangeCaption(const QString& Text);
    void DatumChange();

    IMainWindow& m_Main;
    cAgenda& m_Agenda;
    std::unique_ptr<cMeridlaKVymene> m_Seznam;
    QTreeWidget* m_Tree;
    QComboBox* m_Typ;
    ucDateBox* m_Datum;
    QPushButton* m_Create;
    QTableWidget* m_Grid;
    bool m_Placed = false;
};
