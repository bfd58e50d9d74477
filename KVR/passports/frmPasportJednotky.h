#pragma once
// What the flat card and the space card share: the tabs of basic data and areas, the tree of
// the unit's value groups beside the list of the selected group's values (or of its devices),
// the editors a value row opens, the unit's attribute events turned into row texts, loading,
// saving in one go and the closing question. Each card adds its basic-data fields.
#include "KVR/shell/IPasportCard.h"
#include "KVR/shell/MainFormChild.h"
#include "KVRZaklad/passports/modPasportJednotky.h"

#include <QWidget>
#include <functional>
#include <memory>

class PasportUnitRecord;
class QFrame;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class cAgenda;
class cPasport;
class cPasportDomu;
class cPasportHistorie;
class cPasportRevize;
class IMainWindow;
class frmPasportsTree;
class ucTextBox;

class frmPasportJednotky : public QWidget, public MainFormChild, public IPasportCard {
    Q_OBJECT
public:
    ~frmPasportJednotky() override;

    QString MultiFormID() const { return m_MultiFormID; }
    void setMultiFormID(const QString& value) override { m_MultiFormID = value; }
    qint32 RecordID() const { return m_RecordID; }
    void setRecordID(qint32 value) override { m_RecordID = value; }
    qint32 PasportDomuID() const { return m_PasportDomuID; }
    void setPasportDomuID(qint32 value) override { m_PasportDomuID = value; }

    // True when both the passport node and the unit record were read.
    bool ReadData() override;
    // False when nothing had changed or a write failed (the card then stays changed).
    bool SaveData();
    std::optional<int> MainFormAction(const QString& Key) override;
    bool MainFormMenuAction(int Code) override;

    bool Changed() const { return m_Changed; }
    bool Byt() const { return m_Byt; }
    QSize sizeHint() const override;
    void tvwSkupiny_NodeClick(QTreeWidgetItem* Node);
    // Opens the editor of the selected value row.
    void ZadejHodnotu();
    // Opens (or brings forward) the history window of an attribute.
    void OtevriHistorii(modPasportJednotky::enmEditor Editor);
    // Writes the areas and room count from the unit's rooms.
    void VypocetPlochyBytu();

protected:
    frmPasportJednotky(IMainWindow& Main, cAgenda& Agenda, bool Byt, QWidget* parent);
    // Builds the common parts; the card's fields go into `Zakladni`, its area extras into `Plocha`.
    void BuildForm();

    // "Pasport bytu" or "Pasport nebytového prostoru": question and input box titles.
    virtual QString Titulek() const = 0;
    virtual void BuildZakladni(QWidget* Zakladni) = 0;
    virtual void BuildPlocha(QWidget* /*Plocha*/) { }
    // The unit record of the passport, not yet read.
    virtual std::shared_ptr<PasportUnitRecord> Jednotka(cPasport& Pasport) = 0;
    virtual void ZobrazZakladni() = 0;
    virtual void UlozZakladni() = 0;
    // The name field and the unit-number field as typed.
    virtual QString Nazev() const = 0;
    virtual QString CisloJednotky() const = 0;
    // The flat's tenant box.
    virtual void ZobrazNajemce() { }
    // The unit record's own events.
    virtual void ConnectJednotka() { }

    // "KVR.frmPasportBytu." followed by the procedure.
    QString Zdroj(const char* Procedure) const;
    void SetChanged();
    // Rewrites the row of a table value when the list shows it.
    void ObnovRadek(const QString& Key);
    // An event handler that stays quiet once the card is gone.
    std::function<void()> Guarded(std::function<void()> Action);
    std::shared_ptr<cPasportDomu> PasportDomu();
    frmPasportsTree* Strom() const;
    // The name of the tenant the unit is named by today; "" for nobody.
    QString JmenovanyDnes() const;
    // "byt č. 06 (Hájková Jana) (Nádražní 12)": the unit, the tenant named, its house.
    QString TitulekKarty(const QString& Najemce) const;

    IMainWindow& m_Main;
    cAgenda& m_Agenda;
    const bool m_Byt;
    QString m_MultiFormID;
    qint32 m_RecordID = 0;
    qint32 m_PasportDomuID = 0;
    std::shared_ptr<cPasport> m_Pasport;
    std::shared_ptr<PasportUnitRecord> m_Jednotka;
    std::shared_ptr<cPasportDomu> m_PasportDomu;
    QString m_Dum;   // the house's caption, as the card's title names it
    bool m_Changed = false;
    bool m_Loading = false;

    QTabWidget* tsPasport = nullptr;
    ucTextBox* txtPlocha[4] = {};
    ucTextBox* txtPocetMistnosti = nullptr;
    ucTextBox* txtVarSymbol = nullptr;

private:
    friend class cPasportHistorie;

    void Form_Load();
    // A changed symbol that another unit carries is kept only when the clerk says so.
    bool SymbolPonechat();
    void NactiStromSkupin();
    void ObecnaHodnota(QTreeWidgetItem* Row);
    void MeridlaHodnot(QTreeWidgetItem* Row);
    void NajemceChanged();
    void MajetkovaSkupinaChanged();
    void ConnectPasport();
    void UpdateCaption();
    QString NazevDomu() const;
    void SetToolbarSavePrintPreview(bool Enabled);
    void ActivationChanged();
    void Release();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_ItemClicked = false;
    bool m_Active = false;
    bool m_Closed = false;
    QString m_Tag;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);

    QTreeWidget* tvwSkupiny = nullptr;
    QFrame* pctMove = nullptr;
    QTreeWidget* lvwPolozky = nullptr;
    QTreeWidget* lvRevize = nullptr;
    std::unique_ptr<cPasportRevize> m_Revize;
    std::unique_ptr<cPasportHistorie> m_Historie;
};
