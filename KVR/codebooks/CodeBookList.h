#pragma once
// The list windows of the address book ("Adresář"), the Czech municipalities ("Obce ČR") and
// the land-registry offices ("Katastrální úřady"): one design, told apart by a row of the
// members table. The list frame over every row of the table; cards for a new and for the
// current row, deletion, Find, sorting by a column. The address book lives in the open agenda,
// the other two in the system database.
#include "KVR/shell/CommandNames.h"
#include "KVR/windowparts/cListWindow.h"

#include <memory>

class QTableView;
class QToolBar;
class cConnection;
class cAgenda;
class CodeBookCard;
class IMainWindow;

class CodeBookList : public cListWindow {
    Q_OBJECT
public:
    struct Column {
        const char* Caption;
        const char* Field;
        int WidthTwips;
    };
    struct Member {
        cCommandName Name;            // cmd::frmAdresy
        QString Caption;
        QString Query;           // empty: the string-table query
        QString DataMember;      // also the card key word and the table
        QString DeleteQuestion;
        QString FindDialog;
        QList<Column> Columns;
    };
    static const QList<Member>& Members();
    static const Member* FindMember(cCommandName Name);
    // The window of a member over its database; the agenda only for the address book.
    CodeBookList(const Member& member, IMainWindow& Main, std::shared_ptr<cConnection> Connection,
                 const QString& DatabaseName, cAgenda* Agenda, QWidget* parent = nullptr);

    const Member& member() const { return m_Member; }

    // The frame's commands, and a card key: the key word with "NEW" or with a row's ID.
    std::optional<int> MainFormAction(const QString& ActionName) override;

    // Re-reads the rows and returns to the same ordinal place.
    void RequeryData();
    // The card of a new row, or of the current one (an open card is brought forward).
    CodeBookCard* OpenNewCard();
    CodeBookCard* OpenCurrentCard();
    // The card of the row with that ID; null when the list has no such row.
    CodeBookCard* OpenCardOf(int ID);
    void DeleteCurrentRecord();
    void ShowFindDialog() { ShowFind(); }

    QTableView* dgdAdresy() const { return Grid(); }
    QToolBar* tlbAdresy() const { return Toolbar(); }
    QAction* Button(const QString& Key) const { return ToolButton(Key); }
    // The begins-with criterion of the Find dialog on a column: the typed text taken literally,
    // a "*" at its end dropped.
    static QString Criterion(const QString& Field, const QString& FindText);
    // The column begins with the text, taken literally.
    static QString PrefixCriterion(const QString& Field, const QString& Text);

protected:
    void ButtonClick(const QString& Key) override { Q_UNUSED(Key); }
    void NewRecord() override { OpenNewCard(); }
    void OpenCurrent() override { OpenCurrentCard(); }
    void DeleteCurrent() override { DeleteCurrentRecord(); }
    void ShowReport(bool Preview) override;
    QString FindCriterion(const QString& Field, const QString& Text) const override { return Criterion(Field, Text); }
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void rsADO_RecordChangeComplete(int Reason);
    QVariant CurrentID() const;
    QString CardKey(const QString& Ident) const;
    CodeBookCard* NewCard() const;
    void ShowCard(CodeBookCard* Card, const QString& Key);

    const Member& m_Member;
    cAgenda* m_Agenda;
    std::shared_ptr<cConnection> m_Connection;
    QString m_DatabaseName;
    bool m_Placed = false;
};
