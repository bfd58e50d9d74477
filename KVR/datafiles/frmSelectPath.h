#pragma once
// "Výběr adresáře": a tree of the file system's folders; the caller proposes a folder, shows
// the dialog and reads the chosen one. A new subfolder can be made on the way. The process's
// working folder is never changed.
#include <QDialog>

class QFileSystemModel;
class QTreeView;

class frmSelectPath : public QDialog {
    Q_OBJECT
public:
    enum { Confirmed = 1, Cancelled = 2 };

    explicit frmSelectPath(QWidget* parent = nullptr);

    // The folder shown as current, a full path with "/".
    QString SelectPath() const;
    // Moves the tree to the folder; one that cannot be shown leaves the tree as it was.
    void setSelectPath(const QString& value);
    int CloseStyle() const { return m_CloseStyle; }

    // A name of a new folder inside the shown one: no separator, no "." or "..".
    static bool IsValidFolderName(const QString& name);

protected:
    void reject() override;

private:
    void cmdOK_Click();
    void cmdCreate_Click();
    void ShowFolder(const QString& path);

    QFileSystemModel* m_Model;
    QTreeView* m_dirPath;
    int m_CloseStyle = Cancelled;
};
