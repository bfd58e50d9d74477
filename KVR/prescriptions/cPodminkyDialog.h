#pragma once
// What the filter dialogs of the prescription archive and of the payments list share: the
// house, unit and tenant pickers, the period range, the amount range, "Platí současně" and the
// buttons "Výběr", "Zrušit výběr" and "Storno", with CloseStyle 1 after "Výběr" and 2 after
// "Storno" or the close box. A typed period is taken as "rrrr / mm" when the focus leaves
// (refused with a warning titled "Období" otherwise); a bound reads as "YYYYMM".
#include <QDialog>
#include <QVariant>
#include <initializer_list>
#include <memory>
#include <utility>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class cADODBRecordset;
class cAgenda;
class cPasporty;
class cPredpisPickers;
class IMainWindow;

class cPodminkyDialog : public QDialog {
    Q_OBJECT
public:
    ~cPodminkyDialog() override;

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

    static bool ValidateObdobi(QComboBox* Combo, QString& Message);

protected:
    // Source: the error source of the pickers ("KVR.frmPredpisyArchivFilter").
    cPodminkyDialog(IMainWindow& Main, const QString& Name, const QString& Source, QWidget* parent);
    // The tenants of the register, and the periods the statement gives (one column, YYYYMM).
    void Nacti(cAgenda& Agenda, const QString& ObdobiSql);
    // A frame of labelled rows; with Unit, the unit after each row's field ("Kč").
    QGroupBox* Ramecek(const QString& Title, std::initializer_list<std::pair<QString, QWidget*>> Rows,
                       const QString& Unit = QString());
    // The instruction over the frames, the frames' column and the buttons' column side by side.
    void Rozvrzeni(QLayout* Frames);
    // Empties the tenant, the amounts, the periods and the house (with its units).
    void VyprazdniPodminky();
    void Close(int Style);
    void closeEvent(QCloseEvent* event) override;

private:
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
