#pragma once
// "Import úhrad nájemného z účetnictví POHODA": the payments of issued invoices recorded in
// Pohoda and not yet in the agenda, each with the state of its match to the prescriptions.
// The clerk ticks those to take over, picks the prescription of a payment with several
// candidates ("Vyber předpis") and writes them as payments received. The window closes with
// CloseStyle 1 only after a successful write; while a reading runs nothing else starts.
#include <QDialog>
#include <QHash>

#include <memory>

class QMenu;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class cAgenda;
class cPohodaUhrady;
class cPohodaUhradyItem;

class frmPrijatePlatbyImportPohoda : public QDialog {
    Q_OBJECT
public:
    explicit frmPrijatePlatbyImportPohoda(cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPrijatePlatbyImportPohoda() override;

    // The accounting file was refused as the window loaded (told already): it is not to be shown.
    bool Odmitnut() const { return m_Odmitnut; }
    // 1 after a successful write; 2 otherwise.
    int CloseStyle() const { return m_CloseStyle; }
    // RowGUID of the last payment received written here; "" until then.
    QString LastRecord() const { return m_LastRecord; }

    // "&Načíst platby".
    void NactiPlatby();
    // "&Zapsat do evidence": asks, writes the ticked payments and closes on success.
    void ZapisPlatby();
    // The prescription of the payment of the row, when it has several candidates.
    void VyberPredpis(QTreeWidgetItem* Row);

    cPohodaUhrady& Uhrady() const { return *m_Uhrady; }
    QTreeWidget* lvwPlatby() const { return m_lvwPlatby; }
    QPushButton* cmdImport() const { return m_cmdImport; }
    QPushButton* cmdSave() const { return m_cmdSave; }
    QPushButton* cmdClose() const { return m_cmdClose; }
    QProgressBar* pbStatus() const { return m_pbStatus; }
    QMenu* mnuPredpis() const { return m_mnuPredpis; }
    QTreeWidgetItem* Row(const QString& Key) const;
    bool Reading() const { return m_Reading; }

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ConnectUhrady();
    void ShowRow(QTreeWidgetItem* Row, const cPohodaUhradyItem& Item) const;
    void Zavri(int Style);
    void Uvolni();
    void PopupMenu(const QPoint& Position);

    cAgenda& m_Agenda;
    std::unique_ptr<cPohodaUhrady> m_Uhrady;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    bool m_Registered = false;
    bool m_Odmitnut = false;
    bool m_Reading = false;
    int m_CloseStyle = 2;
    int m_Added = 0;
    QString m_LastRecord;
    QHash<QString, QTreeWidgetItem*> m_Rows;
    QTreeWidget* m_lvwPlatby = nullptr;
    QProgressBar* m_pbStatus = nullptr;
    QPushButton* m_cmdImport = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QPushButton* m_cmdClose = nullptr;
    QMenu* m_mnuPredpis = nullptr;
};
