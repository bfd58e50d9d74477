#pragma once
// "Nové vyúčtování služeb": what a new settlement covers (the building, the kind of service paid
// in advance, the method with its meter or area type, the lift option, the first and last
// period). Stores nothing: "&Vytvořit" makes an empty header with the method; the opener then
// has it filled by FillObjectData while the dialog stays loaded, hidden.
#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
class cAgenda;
class cPasportTree;
class cVyuctovaniItem;

class frmVyuctovaniNew : public QDialog {
    Q_OBJECT
public:
    explicit frmVyuctovaniNew(cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmVyuctovaniNew() override;

    int CloseStyle() const { return m_CloseStyle; }
    std::shared_ptr<cVyuctovaniItem> VyuctovaniItem() const { return m_VyuctovaniItem; }
    // The choices into the header made by "&Vytvořit".
    void FillObjectData();

    QTreeWidget* tvwDomy() const { return m_Tree; }
    QListWidget* lstSluzby() const { return m_Sluzby; }
    QComboBox* cboMetoda() const { return m_Metoda; }
    QComboBox* cboTypMeridla() const { return m_TypMeridla; }
    QComboBox* cboTypPlochy() const { return m_TypPlochy; }
    QCheckBox* chkVytah() const { return m_Vytah; }
    QComboBox* cboObdobiOd() const { return m_ObdobiOd; }
    QComboBox* cboObdobiDo() const { return m_ObdobiDo; }
    QPushButton* cmdCreate() const { return m_Create; }
    QPushButton* cmdStorno() const { return m_Storno; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void Form_Load();
    void NactiObdobi();
    void MetodaKliknuta();
    void SluzbaKliknuta();
    void PravidloVytvoreni();
    void Vytvorit();
    int Metoda() const;

    cAgenda& m_Agenda;
    int m_CloseStyle = 2;
    std::shared_ptr<cVyuctovaniItem> m_VyuctovaniItem;
    std::unique_ptr<cPasportTree> m_TreeControl;
    QTreeWidget* m_Tree;
    QListWidget* m_Sluzby;
    QComboBox* m_Metoda;
    QLabel* m_lblTypMeridla;
    QComboBox* m_TypMeridla;
    QComboBox* m_TypPlochy;
    QCheckBox* m_Vytah;
    QComboBox* m_ObdobiOd;
    QComboBox* m_ObdobiDo;
    QPushButton* m_Create;
    QPushButton* m_Storno;
};
