#pragma once
// "Osoby": the register of every person of the open agenda (tenants, owners, members; natural
// and legal persons) in one grid, with its own toolbar, record navigation and status line. Adds
// and edits persons in their cards, finds, sorts, re-reads and deletes, and switches to one row
// per person and unit used. One instance; the main window routes its menus and keys to it.
#include "KVR/prescriptions/cListFrame.h"

#include <memory>

class QTableView;
class QToolBar;
class cNajemnik;
class cPasporty;
class frmNajemniciDlg;

class frmNajemnici : public cListFrame {
    Q_OBJECT
public:
    static constexpr int HelpContextID = 3100;

    frmNajemnici(frmMain& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmNajemnici() override;

    // One row per person and unit used, for the rest of the window's life.
    void ShowInUse();
    void ShowHelp();
    void DeleteCurrent() override;
    // The card of a new person (the open one brought forward); null when it cannot be made.
    frmNajemniciDlg* OpenNewCard();
    void OpenCurrentCard();

    QTableView* dgdNajemnici() const { return Grid(); }
    QToolBar* tlbNajemnici() const { return Toolbar(); }
    QAction* Button(const QString& Key) const { return ToolButton(Key); }
    bool InUseView() const { return m_InUseView; }
    bool FilterActive() const { return m_FilterActive; }
    QString FilterItems() const { return m_FilterItems; }
    bool DoubleJoined() const { return m_DoubleJoined; }
    cNajemnik& AddressTemplate() const { return *m_AddressTemplate; }
    // Every building of the agenda, read at the first request and kept (the filter's choice).
    cPasporty* PasportyDomy();

protected:
    void ButtonClick(const QString& Key) override;
    void NewRecord() override;
    void OpenCurrent() override;
    void ShowReport(bool Preview) override;

private:
    void Form_Load();
    void BuildToolbar();
    void FilterButton();
    // The key of the current person's card; empty without a current row.
    QString CurrentCardKey() const;
    // Restores and focuses a registered card; false when none is under the key.
    bool FocusCard(const QString& Key) const;
    // The references that keep a person; the message of the first found, empty for none.
    QString Blokace(int ID) const;
    void ShowCard(frmNajemniciDlg* Card, const QString& Key);

    std::unique_ptr<cNajemnik> m_AddressTemplate;
    std::unique_ptr<cPasporty> m_PasportyDomy;
    bool m_InUseView = false;
    bool m_FilterActive = false;
    QString m_FilterItems;
    bool m_DoubleJoined = false;
};
