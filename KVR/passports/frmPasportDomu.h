#pragma once
// "Pasport domu": the card of one building. Its basic data (name, street, č.p., č.o., post
// code, passport number, house number, bank account), the tree of the building's attribute
// groups beside the list of the selected group's values, and the list of its inspected
// devices. Edits stay in memory until "Uložit"; closing a changed card asks first.
#include "KVR/shell/IPasportCard.h"
#include "KVR/shell/IPasportDomuEvidence.h"
#include "KVR/shell/MainFormChild.h"

#include <QWidget>
#include <memory>

class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class cAdresar;
class cAgenda;
class cBankovniUcetCombo;
class cPasport;
class cPasportDomu;
class cPasportDomuHodnoty;
class cPasportRevize;
class cPasportValues;
class IMainWindow;
class ucTextBox;

class frmPasportDomu : public QWidget, public MainFormChild, public IPasportCard, public IAktualizujAdresu {
    Q_OBJECT
public:
    frmPasportDomu(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPasportDomu() override;

    QString MultiFormID() const { return m_MultiFormID; }
    void setMultiFormID(const QString& value) override { m_MultiFormID = value; }
    qint32 RecordID() const { return m_RecordID; }
    void setRecordID(qint32 value) override { m_RecordID = value; }

    bool ReadData() override;
    // False when nothing had changed or a write failed (the card then stays changed).
    bool SaveData();
    std::optional<int> MainFormAction(const QString& Key) override;
    bool MainFormMenuAction(int Code) override;
    void AktualizujAdresu(const QVariant& Adresa, qint32 TypDodavatele) override;

    bool Changed() const { return m_Changed; }
    // The card opens at its designed size.
    QSize sizeHint() const override;
    // Refills the values list for the selected group.
    void ObnovSeznamHodnot();
    void tvwSkupiny_NodeClick(QTreeWidgetItem* Node);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class cPasportDomuHodnoty;
    friend class cPasportRevize;

    void Form_Load();
    void BuildForm();
    void NactiStromHodnot();
    void SetChanged();
    // Activation of the selected value once a row was clicked.
    void UpravVybranou();
    void ValidateCP();
    void ValidateCO();
    void AfterUpdatePSC();
    void SetAddressValue(const QString& Path, const QString& Text);
    void MoveSplitter(int NewLeft);
    void SetToolbarSavePrintPreview(bool Enabled);
    void ActivationChanged();
    void Release();

    IMainWindow& m_Main;
    cAgenda& m_Agenda;
    QString m_MultiFormID;
    qint32 m_RecordID = 0;
    std::shared_ptr<cPasport> m_Pasport;
    std::shared_ptr<cPasportDomu> m_PasportDomu;
    cAdresar* m_Adresar = nullptr;
    bool m_Changed = false;
    bool m_Loading = false;
    bool m_ItemClickedHodnoty = false;
    bool m_Active = false;
    bool m_Closed = false;

    QGroupBox* Frame1;
    QLineEdit* txtNazev;
    QLineEdit* txtUlice;
    QLineEdit* txtCP;
    QLineEdit* txtCO;
    ucTextBox* txtPSC;
    QLineEdit* txtCislo;
    ucTextBox* txtCisloDomu;
    QComboBox* cboBankovniUcet;
    QTreeWidget* tvwSkupiny;
    QFrame* pctMove;
    QTreeWidget* lvwPolozky;
    QTreeWidget* lvRevize;
    cBankovniUcetCombo* m_Ucty;
    std::unique_ptr<cPasportDomuHodnoty> m_Hodnoty;
    std::unique_ptr<cPasportRevize> m_Revize;
};
