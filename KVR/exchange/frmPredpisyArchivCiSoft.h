#pragma once
// "Export dat pro Složenky": the prescriptions of the archive's selection, in its order, written
// into the postal-order file of the program Složenky ČiSoft. The archive hands over its filter
// and sort order before it shows the window modally. The account holder's address and the
// purpose typed here serve this opening only.
#include "KVR/prescriptions/IPredpisyExport.h"
#include "KVRVystupy/outputs/cSlozenkyCiSoft.h"
#include "KVRZaklad/core/cNeobsazeneMesice.h"

#include <QDialog>
#include <QVariant>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class cAgenda;
class cSideLogo;
class ucTextBox;

class frmPredpisyArchivCiSoft : public QDialog, public IPredpisyArchivCiSoft {
    Q_OBJECT
public:
    explicit frmPredpisyArchivCiSoft(cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPredpisyArchivCiSoft() override;

    // IPredpisyArchivCiSoft: the archive list's filter (its engine criteria) and sort.
    void setFilter(const QVariant& value) override { m_Filter = value; }
    void setOrder(const QString& value) override { m_Order = value; }

    QLineEdit* txtAdresa(int Index) const { return m_Adresa[Index]; }
    ucTextBox* txtUcel() const { return m_Ucel; }
    QLineEdit* txtFile() const { return m_File; }
    QPushButton* cmdFile() const { return m_FileButton; }
    QPushButton* cmdExport() const { return m_Export; }
    QPushButton* cmdClose() const { return m_Close; }
    QLabel* lblUpozorneni() const { return m_Upozorneni; }

    // The save dialog; a cancel empties the file box.
    void cmdFile_Click();
    void cmdExport_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* Nastaveni();
    QWidget* VystupniSoubor();
    QVariant Setting(const QString& Name) const;
    // Writes the file: the error line's number and text when it fails, empty on success, none
    // when the data layer has told the user itself.
    std::optional<QString> Zapis(const QString& Path);
    void Form_Load();

    cAgenda& m_Agenda;
    QVariant m_Filter;
    QString m_Order;
    // The empty units' months the last file left out.
    // What the last run left out or could not write as it stands, and with which settings.
    cSlozenkyCiSoft::Vynechane m_Vynechane;
    cSlozenkyCiSoft::Nastaveni m_Nastaveni;
    std::unique_ptr<cSideLogo> m_Logo;
    QLabel* m_Pic;
    QLineEdit* m_Adresa[4];
    ucTextBox* m_Ucel;
    QLineEdit* m_File;
    QPushButton* m_FileButton;
    QPushButton* m_Export;
    QPushButton* m_Close;
    QLabel* m_Upozorneni;
};
