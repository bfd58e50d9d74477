#pragma once
// "Evidence uživatelů": the users of the system database with the rights of the chosen one;
// adds, removes and changes the password of users. User 1 is listed only to itself.
#include <QDialog>
#include <memory>

class QAction;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class cDAODBServices;
class cUser;
class frmDefineUsersNew;

class frmDefineUsers : public QDialog {
    Q_OBJECT
public:
    frmDefineUsers(std::shared_ptr<cDAODBServices> systemDb, std::shared_ptr<cUser> currentUser,
                   QWidget* parent = nullptr);
    ~frmDefineUsers() override;

    // The commands of the buttons and popup menus.
    void NewUser();
    void RemoveUser();
    void ChangePassword();
    // Asks, then stores the ticks of the loaded user in one transaction; true when stored. Refused
    // when it would leave nobody who can log in and define users.
    bool SaveRights();
    std::shared_ptr<cUser> LoadedUser() const { return m_LoadedUser; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void loadUsers();
    QTreeWidgetItem* addItem(int id, const QString& fullName, const QString& userName);
    void NactiUzivatele(const QString& key);
    void PridejUzivatele(const frmDefineUsersNew& dialog);
    enum class Stored { Done, Failed, NoAdministrator };
    Stored storeRights();
    // Why the logged-in user may not save his own ticks (he took a right the administration needs).
    QString selfRefusal() const;
    Stored removeFromDatabase(int id);
    int newUserId();
    void lvwUsers_ItemClick(QTreeWidgetItem* item);
    void lvwUsers_Menu(const QPoint& at);
    void lvwRights_Changed(QListWidgetItem* item);
    void cmdClose_Click();
    void setSaveEnabled(bool enabled);

    std::shared_ptr<cDAODBServices> m_SystemDb;
    std::shared_ptr<cUser> m_CurrentUser;
    std::shared_ptr<cUser> m_LoadedUser;
    QTreeWidget* lvwUsers;
    QListWidget* lvwRights;
    QPushButton* cmdNewUser;
    QPushButton* cmdSave;
    QPushButton* cmdClose;
    QMenu* mnuUsers;
    QAction* mnuUsersNew;
    QAction* mnuUsersRemove;
    QAction* mnuUsersPassword;
    QMenu* mnuRight;
    QAction* mnuRightSave;
    bool m_Filling = false;
};
