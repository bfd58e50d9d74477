#pragma once
// "Variabilní symbol": the clerk gives the variable symbol and the receivable account of a
// payment that the Zelor payment export cannot post by itself. The caller sets DAODB (which
// lists Zelor's accounts) and the payment's values, shows the dialog modally and reads
// CloseStyle, then VariabilniSymbol and UcetPohledavky.
#include <QDialog>
#include <QVariant>

class cDAODBServices;
class QComboBox;
class QLineEdit;
class QPushButton;

class frmPrijatePlatbyExportSymbol : public QDialog {
    Q_OBJECT
public:
    explicit frmPrijatePlatbyExportSymbol(QWidget* parent = nullptr);
    ~frmPrijatePlatbyExportSymbol() override;

    // Fills the account list from Zelor's chart of accounts, blocked accounts left out.
    void setDAODB(cDAODBServices& DAODB);
    // "Najemce", "Datum", "Obdobi" or "Castka", in any letter case; other names change nothing.
    void setValue(const QString& Name, const QVariant& Value);
    // 1 after "&Přiřadit", 2 otherwise.
    int CloseStyle() const { return m_CloseStyle; }
    QString VariabilniSymbol() const;
    // The chosen account's code: the first six characters of its entry, padded with blanks.
    QString UcetPohledavky() const;

    QLineEdit* txtVSymbol() const { return m_VSymbol; }
    QComboBox* cboUcet() const { return m_Ucet; }
    QLineEdit* txtPlatba(int Index) const { return m_Platba[Index]; }
    QPushButton* cmdOK() const { return m_OK; }
    QPushButton* cmdStorno() const { return m_Storno; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdOK_Click();
    void cmdStorno_Click();
    void cboUcet_Validate();

    int m_CloseStyle = 2;
    QLineEdit* m_Platba[4] = {};
    QLineEdit* m_VSymbol;
    QComboBox* m_Ucet;
    QPushButton* m_OK;
    QPushButton* m_Storno;
};
