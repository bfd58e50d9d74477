#pragma once
// "Dokumenty": the files registered with the open agenda, one kind per tab (texts, tables,
// pictures, templates) with the note of the chosen one. Inserts files through the file dialog
// or by a drop, copying them into the kind's storage folder when the data file asks for it;
// shows and edits a document's record, opens its file with the desktop's program, deletes the
// record (never the file), loads new templates and makes new documents from a template.
#include "KVRZaklad/persons/cDokumenty.h"

#include <QHash>
#include <QIcon>
#include <QWidget>
#include <memory>

class QAction;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QTabBar;
class QToolBar;
class cAgenda;
class cDokumentySoubory;
class IMainWindow;

class frmDokumenty : public QWidget {
    Q_OBJECT
public:
    frmDokumenty(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmDokumenty() override;

    // Inserts a file into the selected kind; an empty path asks for it in the file dialog.
    void VlozDokument(const QString& Path);
    // Dropped files, one after another, each with its own dialog.
    void VlozSoubory(const QStringList& Paths);
    // Where the document's file lies: its stored name, a relative one below the data file's folder.
    QString Umisteni(const cDokumentyItem& Item) const;
    void VlastnostiDokumentu();
    void OtevriDokument();
    void DeleteItem();
    void NactiNoveVzory();
    void NovyDleVzoru();
    // Shows the kind (1 to 4); reloads only when another kind is loaded.
    void tsDokumenty_Click(int Index);

    QTabBar* tsDokumenty() const { return m_Tabs; }
    QListWidget* lvDokumenty() const { return m_List; }
    QPlainTextEdit* txtPoznamka() const { return m_Poznamka; }
    QToolBar* tlbDokumenty() const { return m_Toolbar; }
    QAction* Button(const QString& Key) const;
    cDokumenty& Dokumenty() const { return *m_Dokumenty; }
    // The image key of an entry ("FILEDOCNOMASK", "FILEDOCBREAK", "FileExt_" and the extension).
    static QString IconKey(const QListWidgetItem* Entry);
    // How many images the window made, generic ones included.
    int ImageCount() const { return int(m_Images.size()); }
    int ReloadCount() const { return m_Reloads; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildToolbar();
    void ConnectDokumenty();
    void SetButtons();
    void OnNewRecord(const cDokumenty::TypedPtr& Item, const cDokumenty::TypedPtr& BeforeItem);
    QListWidgetItem* Entry(const QString& Key) const;
    cDokumenty::TypedPtr SelectedItem() const;
    void SetIcon(QListWidgetItem* Entry, const QString& FileName);
    QString NactiIkonuSouboru(const QString& FileName, const QString& Key);
    cDokumentySoubory Soubory() const;
    // The open data file's folder, below which relative stored paths lie.
    QString Zaklad() const;
    int Kind() const;
    // Refuses a program file with its message; true when the file may be registered.
    bool Povolen(const QString& Path) const;
    bool Uloz(const cDokumenty::TypedPtr& Item, const QString& Copy);
    void NahradVzor(const cDokumenty::TypedPtr& Vzor, const QString& Path);
    QString CilDleVzoru(const cDokumenty::TypedPtr& Vzor, bool Tabulka, bool& Ulozne);

    IMainWindow& m_Main;
    cAgenda& m_Agenda;
    std::unique_ptr<cDokumenty> m_Dokumenty;
    QToolBar* m_Toolbar = nullptr;
    QTabBar* m_Tabs = nullptr;
    QListWidget* m_List = nullptr;
    QPlainTextEdit* m_Poznamka = nullptr;
    QHash<QString, QIcon> m_Images;
    bool m_Click = false;
    bool m_Placed = false;
    int m_Reloads = 0;
};
