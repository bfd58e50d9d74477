#pragma once
// "Připojení dat": the register of data files. Opens a registered file as the agenda, creates,
// attaches (also the sample data), removes and edits entries, and backs up, restores and
// repairs the files.
#include <QDialog>
#include <QVariant>
#include <optional>

class IDataFileHost;
class QAction;
class QLabel;
class QPushButton;
class QTimer;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

class frmPripojeniDat : public QDialog {
    Q_OBJECT
public:
    enum OpenResult { Opened = 6, Declined = 7, Failed = 2 };

    explicit frmPripojeniDat(IDataFileHost& host, QWidget* parent = nullptr);
    ~frmPripojeniDat() override;

    void LoadData(const QString& location);
    void PripojExistujici(bool ukazka);
    int OtevriDatabazi();
    void CreateNewKVRData();
    // Takes over the system database of the Windows version for the next start.
    void PrevzitSystemovouDatabazi();
    void Odstranit();
    void Vlastnosti();
    void ZalohaDatabaze();
    void ObnovaDatabaze();
    void UdrzbaDatabase();

    QTreeWidget* lvwData() const { return m_lvwData; }
    // The line that tells what the window is busy with; hidden while it waits for the clerk.
    QLabel* lblPrubeh() const { return m_lblPrubeh; }
    QAction* ToolbarAction(const QString& key) const;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    void setEntryCommands(bool enabled);
    void firstActivation();
    void autoOpen();
    void cmdOpen_Click();
    void showPopup(const QPoint& at);
    void savePosition();
    QTreeWidgetItem* current() const;
    QString currentLocation() const;
    // The open agenda's own file is worked on only once the windows and the data file let it
    // go, as the tools menu has them; true for any other file.
    bool UvolniAgendu(const QString& Location, const QString& Titulek);
    int currentID() const;
    bool addEntry(const QString& name, const QString& location, const QVariant& note);
    std::optional<QString> RegisteredName(const QString& path);
    void NameTwinsByTheirFile();
    QString NajdiPresunutySoubor(const QString& location);
    void ZobrazPrubeh(const QString& text);

    IDataFileHost& m_Host;
    QTreeWidget* m_lvwData;
    QToolBar* m_tlbData;
    QPushButton* m_cmdOpen;
    QTimer* m_tmrAutoOpen;
    QLabel* m_lblPrubeh;
    bool m_ItemClicked = false;
    bool m_FirstActivation = true;
    bool m_PlaceStored = false;
};
