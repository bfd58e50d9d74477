#pragma once
// "Podmínky výběru" of the person register: a name, street and town (a trailing "*" matches any
// ending), a house and one of its units (the objects view only), and whether all must hold
// together. Holds the conditions only; the register presets them and reads them back after
// "Výběr". A typed house or unit that matches no entry keeps the focus and the typed text.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class cPasporty;
class cPredpisPickers;
class IMainWindow;
class ucTextBox;

class frmNajemniciFilter : public QDialog {
    Q_OBJECT
public:
    frmNajemniciFilter(IMainWindow& Main, QWidget* parent = nullptr);
    ~frmNajemniciFilter() override;

    // 1 after "Výběr" or "Zrušit výběr"; 2 after "Storno", Esc, the close box, or before any.
    int CloseStyle() const { return m_CloseStyle; }
    void setPasportyDomy(cPasporty* value);
    // -1 for none; setting one not listed chooses none. A house chosen loads its units.
    qint32 DumID() const;
    void setDumID(qint32 value);
    qint32 ObjektID() const;
    void setObjektID(qint32 value);

    ucTextBox* txtNazev() const { return m_Nazev; }
    ucTextBox* txtUlice() const { return m_Ulice; }
    ucTextBox* txtMesto() const { return m_Mesto; }
    QGroupBox* fraObjekt() const { return m_Objekt; }
    QComboBox* cboDum() const { return m_Dum; }
    QComboBox* cboObjekt() const { return m_Jednotka; }
    QCheckBox* chkPodminka() const { return m_Podminka; }
    QPushButton* cmdVyber() const { return m_Vyber; }
    QPushButton* cmdStorno() const { return m_Storno; }
    QPushButton* cmdClear() const { return m_Clear; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Close(int Style);

    ucTextBox* m_Nazev;
    ucTextBox* m_Ulice;
    ucTextBox* m_Mesto;
    QGroupBox* m_Objekt;
    QComboBox* m_Dum;
    QComboBox* m_Jednotka;
    QCheckBox* m_Podminka;
    QPushButton* m_Vyber;
    QPushButton* m_Storno;
    QPushButton* m_Clear;
    cPredpisPickers* m_Pickers;
    int m_CloseStyle = 2;
};
