#pragma once
// "Podmínky výběru" of the prescription archive: a house and one of its units, a tenant, a
// range of periods and of prescribed amounts, and whether all must hold together. Holds the
// conditions only; the archive puts its own in, reads them back after "Výběr" and builds its
// filter. Bad input (a period not in the form "rrrr / mm", an unknown house, unit or tenant)
// keeps the focus and the typed text.
#include <QDialog>
#include <QVariant>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class cAgenda;
class cADODBRecordset;
class cPasporty;
class cPredpisPickers;
class frmMain;

class frmPredpisyArchivFilter : public QDialog {
    Q_OBJECT
public:
    frmPredpisyArchivFilter(frmMain& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPredpisyArchivFilter() override;

    // 1 after "Výběr" or "Zrušit výběr"; 2 after "Storno", the close box, or before any.
    int CloseStyle() const { return m_CloseStyle; }
    void setPasportyDomy(cPasporty* value);
    qint32 DumID() const;
    void setDumID(qint32 value);
    qint32 ObjektID() const;
    void setObjektID(qint32 value);
    QVariant NajemceID() const;
    void setNajemceID(const QVariant& value);
    // "YYYYMM" of the shown (or typed) bound; empty for none. Setting one not listed keeps the box.
    QString ObdobiDolni() const;
    void setObdobiDolni(const QString& value);
    QString ObdobiHorni() const;
    void setObdobiHorni(const QString& value);

    QComboBox* cboDum() const { return m_Dum; }
    QComboBox* cboObjekt() const { return m_Objekt; }
    QComboBox* cboNajemnik() const { return m_Najemnik; }
    QComboBox* cboObdobi(int Index) const { return m_Obdobi[Index]; }
    QLineEdit* txtCastka(int Index) const { return m_Castka[Index]; }
    QCheckBox* chkPodminka() const { return m_Podminka; }
    QPushButton* cmdVyber() const { return m_Vyber; }
    QPushButton* cmdClear() const { return m_Clear; }
    QPushButton* cmdStorno() const { return m_Storno; }
    cPredpisPickers& Pickers() const { return *m_Pickers; }

    // The period combos of the filter dialogs: typed text taken as "rrrr / mm" when the focus
    // leaves (refused with a warning titled "Období" otherwise), the bound as "YYYYMM".
    static void PrepareObdobi(QComboBox* Combo);
    static void AddObdobi(QComboBox* Combo, const QString& Obdobi);
    static QString ObdobiOf(const QComboBox* Combo);
    static void SelectObdobi(QComboBox* Combo, const QString& Value);
    static bool ValidateObdobi(QComboBox* Combo, QString& Message);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load(cAgenda& Agenda);
    void Close(int Style);

    QComboBox* m_Dum;
    QComboBox* m_Objekt;
    QComboBox* m_Najemnik;
    QComboBox* m_Obdobi[2];
    QLineEdit* m_Castka[2];
    QCheckBox* m_Podminka;
    QPushButton* m_Vyber;
    QPushButton* m_Clear;
    QPushButton* m_Storno;
    cPredpisPickers* m_Pickers;
    std::shared_ptr<cADODBRecordset> m_Najemnici;
    int m_CloseStyle = 2;
};
