#pragma once
// The small modeless search dialog of a list window. It holds no search of its own: it hands
// the typed text and the chosen column's data field to its owner and decides what to enable,
// when to hide and where it stands. The ten list windows that have one differ only by a row
// of the members table.
#include <QDialog>
#include <QPointer>
#include <QString>
#include <functional>

class IFindOwner;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class cFindDialog : public QDialog {
    Q_OBJECT
public:
    struct Member {
        QString Name;        // e.g. "frmPredpisyArchivFind"
        QString Owner;       // the owner window's name
        QString Caption;
        bool TopLevel;       // a window of its own rather than a child of the main window
        int HeightTwips;
        int WidthTwips;
        bool OwnerMatchesDate;
        // The registry names of its position: the name without "frm" and "Top" / "Left".
        QString TopValue() const;
        QString LeftValue() const;
    };
    static const QList<Member>& Members();
    // Null for a name that is no member.
    static const Member* FindMember(const QString& Name);

    // The owner's Find command: loads the dialog into `slot` and shows it, or shows the hidden
    // one again with "Hledej další" enabled. In the main window's workspace for child members
    // when `host` is given (it places the widget); null for top-level.
    using Placer = std::function<void(QWidget* dialog)>;
    static cFindDialog* ShowFind(QPointer<cFindDialog>& slot, const QString& MemberName,
                                 IFindOwner& Owner, Placer host = nullptr);
    // The owner closes: the dialog, hidden or not, closes with it and stores its position.
    static void UnloadFind(QPointer<cFindDialog>& slot);

    // The pattern an owner matches with: the typed text taken literally, then any rest.
    static QString FindPattern(const QString& FindText);

    cFindDialog(const Member& member, IFindOwner& owner, QWidget* parent = nullptr);

    const Member& member() const { return m_Member; }
    QLineEdit* txtFindText() const { return m_Text; }
    QRadioButton* optWhere(int Index) const { return Index == 0 ? m_All : m_Only; }
    QComboBox* cboField() const { return m_Field; }
    QPushButton* cmdFind() const { return m_Find; }
    QPushButton* cmdFindNext() const { return m_FindNext; }
    QPushButton* cmdStorno() const { return m_Storno; }

    void cmdFind_Click();
    void cmdFindNext_Click();
    // Esc and Storno unload the dialog, as the close box does.
    void reject() override { close(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void BuildControls();
    void FillFieldList();
    void Reshow();
    // The window that moves: the workspace frame of a child member, else the dialog itself.
    QWidget* Frame() const;
    void SavePosition();

    Member m_Member;
    IFindOwner& m_Owner;
    QLineEdit* m_Text = nullptr;
    QRadioButton* m_All = nullptr;
    QRadioButton* m_Only = nullptr;
    QComboBox* m_Field = nullptr;
    QPushButton* m_Find = nullptr;
    QPushButton* m_FindNext = nullptr;
    QPushButton* m_Storno = nullptr;
};
