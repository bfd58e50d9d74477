#pragma once
// "Výběr sestavy": the caller fills a tree of report groups and items (with an optional
// description line and period combo), shows it modally and reads which item was chosen.
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmReportSelect : public QDialog {
    Q_OBJECT
public:
    explicit frmReportSelect(QWidget* parent = nullptr);

    // 1 an item was chosen, 2 the dialog was closed.
    int CloseStyle() const { return m_CloseStyle; }
    bool ShowPictures() const { return m_ShowPictures; }
    void setShowPictures(bool value);
    void CreateGroup(const QString& GroupText, const QString& GroupKey);
    // DescriptionID: a text of the string table shown under the tree; 0 none.
    void CreateItem(const QString& ItemText, const QString& ItemKey, int DescriptionID);
    void setShowDescription(bool value);
    void setShowObdobi(bool value);
    // The key of the chosen node when CloseStyle is 1, else "".
    QString SelectedReportKey() const;

    QTreeWidget* tvwReport() const { return m_Tree; }
    QComboBox* cboObdobi() const { return m_Obdobi; }
    QLabel* lblPopis() const { return m_Popis; }
    QPushButton* cmdCreate() const { return m_Create; }
    QPushButton* cmdClose() const { return m_Close; }
    QGroupBox* fraObdobi() const { return m_ObdobiFrame; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nodeClicked(QTreeWidgetItem* node);
    void finish(int closeStyle);

    int m_CloseStyle = 2;
    bool m_ItemChosen = false;
    bool m_ShowDescription = false;
    bool m_ShowObdobi = false;
    bool m_ShowPictures = true;
    QTreeWidgetItem* m_Group = nullptr;
    QTreeWidget* m_Tree;
    QLabel* m_Popis;
    QGroupBox* m_ObdobiFrame;
    QComboBox* m_Obdobi;
    QPushButton* m_Create;
    QPushButton* m_Close;
};
