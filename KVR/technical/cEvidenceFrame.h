#pragma once
// The frame of a record list window of one passport: a list beside "&Přidej", "&Uprav",
// "&Odstranit" and "Zavří&t". The list and the buttons follow the window's size above its
// thresholds; a click on a row enables editing and removing and arms the double-click, which
// edits once. Closing removes the window's key from the main window's register. What the
// commands do with the records is the member's.
#include <QWidget>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class IMainWindow;

class cEvidenceFrame : public QWidget {
    Q_OBJECT
public:
    struct Column {
        QString Header;
        QString Key;
        int WidthTwips;
        bool Right;
        bool Centre = false;
    };
    // What tells one window of a family from another in its frame.
    struct Layout {
        QString Name;            // the window's name, also the source of its error lines
        QString ListName;        // "lvwKategorie"
        QList<Column> Columns;
        int HeightTwips;
        int WidthTwips;
        bool EscCloses;
        int HeightThreshold = 2055;   // the list and "Zavří&t" follow the height above it
    };
    // The help topic of the remove questions.
    static constexpr int RemoveHelpTopic = 911;

    QString MultiFormID() const { return m_MultiFormID; }
    QTreeWidget* List() const { return m_List; }
    QPushButton* cmdAdd() const { return m_Add; }
    QPushButton* cmdEdit() const { return m_Edit; }
    QPushButton* cmdRemove() const { return m_Remove; }
    QPushButton* cmdClose() const { return m_Close; }

    virtual void cmdAdd_Click() = 0;
    virtual void cmdEdit_Click() = 0;
    virtual void cmdRemove_Click() = 0;
    void cmdClose_Click();

protected:
    cEvidenceFrame(IMainWindow& Main, const Layout& Definition, QWidget* parent);

    void storeMultiFormID(const QString& value) { m_MultiFormID = value; }
    QString Source(const char* procedure) const;
    // Writes a row's cells, aligned as their columns.
    void SetTexts(QTreeWidgetItem* Row, const QStringList& Texts) const;
    void EnableRowButtons(bool Enabled);
    // The remove question with Yes and No, its Help button opening the removal topic.
    static bool AskRemove(const QString& Question, const QString& Title);
    // What the window lets go of when it closes, after its key left the register.
    virtual void Release() { }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    IMainWindow& m_Main;

private:
    QSize DesignSize() const;
    void ItemClick();
    void DblClick();

    const Layout m_Layout;
    QString m_MultiFormID;
    QTreeWidget* m_List = nullptr;
    QPushButton* m_Add = nullptr;
    QPushButton* m_Edit = nullptr;
    QPushButton* m_Remove = nullptr;
    QPushButton* m_Close = nullptr;
    bool m_Armed = false;
    bool m_Placed = false;
};
