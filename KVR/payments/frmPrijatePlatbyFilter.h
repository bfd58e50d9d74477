#pragma once
// "Přijaté platby - podmínky výběru": a house and one of its units, a payer, a document, ranges
// of periods, amounts and payment dates, and whether all must hold together. Holds the
// conditions only; the payments list puts its own in and reads them back after "Výběr". Bad
// input (a period not in the form "rrrr / mm", an unknown house, unit or payer) keeps the focus
// and the typed text.
#include <QDialog>
#include <QVariant>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class cADODBRecordset;
class cAgenda;
class cPasporty;
class cPredpisPickers;
class frmMain;
class ucDateBox;

class frmPrijatePlatbyFilter : public QDialog {
    Q_OBJECT
public:
    frmPrijatePlatbyFilter(frmMain& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPrijatePlatbyFilter() override;

    // 1 after "Výběr"; 2 after "Storno", the close box, or before any.
    int CloseStyle() const { return m_CloseStyle; }
    void setPasportyDomy(cPasporty* value);
    qint32 DumID() const;
    void setDumID(qint32 value);
    qint32 ObjektID() const;
    void setObjektID(qint32 value);
    QVariant NajemceID() const;
    void setNajemceID(const QVariant& value);
    QString ObdobiDolni() const;
    void setObdobiDolni(const QString& value);
    QString ObdobiHorni() const;
    void setObdobiHorni(const QString& value);

    QComboBox* cboDum() const { return m_Dum; }
    QComboBox* cboObjekt() const { return m_Objekt; }
    QComboBox* cboNajemnik() const { return m_Najemnik; }
    QComboBox* cboObdobi(int Index) const { return m_Obdobi[Index]; }
    QLineEdit* txtDoklad() const { return m_Doklad; }
    QLineEdit* txtCastka(int Index) const { return m_Castka[Index]; }
    ucDateBox* txtDatum(int Index) const { return m_Datum[Index]; }
    QCheckBox* chkPodminka() const { return m_Podminka; }
    QPushButton* cmdVyber() const { return m_Vyber; }
    QPushButton* cmdClear() const { return m_Clear; }
    QPushButton* cmdStorno() const { return m_Storno; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildLayout();
    void Form_Load(cAgenda& Agenda);
    void Close(int Style);
    void cmdClear_Click();

    QComboBox* m_Dum;
    QComboBox* m_Objekt;
    QComboBox* m_Najemnik;
    QLineEdit* m_Doklad;
    QComboBox* m_Obdobi[2];
    QLineEdit* m_Castka[2];
    ucDateBox* m_Datum[2];
    QCheckBox* m_Podminka;
    QPushButton* m_Vyber;
    QPushButton* m_Clear;
    QPushButton* m_Storno;
    cPredpisPickers* m_Pickers;
    std::shared_ptr<cADODBRecordset> m_Najemnici;
    int m_CloseStyle = 2;
};
