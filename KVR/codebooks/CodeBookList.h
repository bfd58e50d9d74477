#pragma once
// The list windows of the address book ("Adresář"), the Czech municipalities ("Obce ČR") and
// the land-registry offices ("Katastrální úřady"): one design, told apart by a row of the
// members table. A grid over every row of the table, its own toolbar, record navigation and
// status line; cards for a new and for the current row, deletion, Find, sorting by a column.
// The address book lives in the open agenda, the other two in the system database.
#include "KVR/shell/IFindOwner.h"
#include "KVR/shell/MainFormChild.h"
#include "KVRZaklad/core/grid/DataGridColumnModel.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QTableView;
class QToolBar;
class QToolButton;
class RecordsetModel;
class cADODBRecordset;
class cConnection;
class cAgenda;
class cFindDialog;
class CodeBookCard;
class frmMain;

class CodeBookList : public QWidget, public MainFormChild, public IFindOwner {
    Q_OBJECT
public:
    struct Column {
        const char* Caption;
        const char* Field;
        int WidthTwips;
    };
    struct Member {
        QString Name;            // "frmAdresy"
        QString Caption;
        int HelpContext;
        QString Query;           // empty: the string-table query
        QString DataMember;      // also the card key word and the table
        QString DeleteQuestion;
        QString FindDialog;
        QList<Column> Columns;
    };
    static const QList<Member>& Members();
    static const Member* FindMember(const QString& Name);
    // The window of a member over its database; the agenda only for the address book.
    using CardFactory = std::function<CodeBookCard*()>;
    CodeBookList(const Member& member, frmMain& Main, std::shared_ptr<cConnection> Connection,
                 const QString& DatabaseName, cAgenda* Agenda, QWidget* parent = nullptr);
    ~CodeBookList() override;

    const Member& member() const { return m_Member; }

    // MainFormChild
    std::optional<int> MainFormAction(const QString& ActionName) override;
    bool HotKeyF3() override;
    bool HotKeyF5() override;
    bool HotKeyF7() override;
    bool HotkeyF8() override;

    // IFindOwner: a begins-with search in one column, or column by column for an empty field.
    bool FindFirst(const QString& FindText, const QString& FieldName) override;
    bool FindNext() override;
    int FindColumnCount() const override;
    QString FindColumnCaption(int Index) const override;
    QString FindColumnDataField(int Index) const override;
    void FindActivate() override;

    // Re-reads the rows and returns to the same ordinal place.
    void RequeryData();
    void Sorting(bool Descending);
    void RemoveSorting();
    // The card of a new row, or of the current one (an open card is brought forward).
    CodeBookCard* OpenNewCard();
    CodeBookCard* OpenCurrentCard();
    // The card of the row with that ID; null when the list has no such row.
    CodeBookCard* OpenCardOf(int ID);
    void DeleteCurrentRecord();
    void ShowFindDialog();
    void ShowHelp();

    std::shared_ptr<cADODBRecordset> rsADO() const { return m_rsADO; }
    QTableView* dgdAdresy() const { return m_Grid; }
    QToolBar* tlbAdresy() const { return m_Toolbar; }
    QAction* Button(const QString& Key) const;
    QToolButton* NavigationButton(const QString& Name) const;
    QLabel* lblStatus() const { return m_Status; }
    QString FindCriteria() const { return m_FindCriteria; }
    cFindDialog* FindDialog() const;
    // The current grid column (-1 without one).
    int CurrentColumn() const { return m_CurrentColumn; }
    void setCurrentColumn(int Column) { m_CurrentColumn = Column; }
    // The begins-with criterion of the Find dialog on a column: the typed text taken literally,
    // a "*" at its end dropped.
    static QString Criterion(const QString& Field, const QString& FindText);
    // The column begins with the text, taken literally.
    static QString PrefixCriterion(const QString& Field, const QString& Text);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildToolbar();
    void BuildStatusStrip();
    void Form_Load();
    void Bind();
    void ButtonClick(const QString& Key);
    void rsADO_MoveComplete();
    void rsADO_RecordChangeComplete(int Reason);
    void GridRowChanged(int Row);
    void SetTableMenus(bool Visible);
    void ActivationChanged();
    QVariant CurrentID() const;
    QString CardKey(const QString& Ident) const;
    bool FocusCard(const QString& Key) const;
    CodeBookCard* NewCard() const;
    void ShowCard(CodeBookCard* Card, const QString& Key);
    void LogError(const QString& Procedure, int Number, const QString& Description) const;

    const Member& m_Member;
    frmMain& m_Main;
    cAgenda* m_Agenda;
    std::shared_ptr<cConnection> m_Connection;
    QString m_DatabaseName;
    std::shared_ptr<cADODBRecordset> m_rsADO;
    RecordsetModel* m_Rows = nullptr;
    DataGridColumnModel* m_Columns = nullptr;
    QTableView* m_Grid = nullptr;
    QToolBar* m_Toolbar = nullptr;
    QLabel* m_Status = nullptr;
    QList<QToolButton*> m_Navigation;
    QString m_FindCriteria;
    bool m_Active = false;
    bool m_Placed = false;
    bool m_Syncing = false;
    int m_CurrentColumn = -1;
    QPointer<cFindDialog> m_Find;
};
