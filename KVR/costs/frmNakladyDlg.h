#pragma once
// "Náklady": the editor of one cost document, a supplier invoice with its dates, accounting
// period, supplier, variable symbol, description, total and note, and the items that divide the
// total among passport nodes and kinds of services. Opened by the cost list, one per document,
// on the list's collection; saves the header and the items in one transaction and keeps its
// own hold on the collection and its connection, so that it saves also after the list closed.
#include "KVR/shell/MainFormChild.h"
#include "KVR/windowparts/cStavKarty.h"
#include "platform/core/currency/Currency.h"

#include <QHash>
#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class cADODBRecordset;
class cAgenda;
class cConnection;
class cDruhySluzeb;
class cNaklady;
class cNakladyItem;
class cNakladyPolozky;
class cNakladyPolozkyItem;
class IMainWindow;
class ucDateBox;
class ucTextBox;

class frmNakladyDlg : public QWidget, public MainFormChild {
    Q_OBJECT
public:
    frmNakladyDlg(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmNakladyDlg() override;

    // The opener's order: Naklady, CreateConnection, RecordRowGUID, MultiFormID.
    void setNaklady(std::shared_ptr<cNaklady> value) { m_Naklady = std::move(value); }
    void CreateConnection();
    // Empty: a new document; else the stored document of the RowGUID (loaded when not held).
    void setRecordRowGUID(const QString& value);
    QString MultiFormID() const { return m_MultiFormID; }
    void setMultiFormID(const QString& value) { m_MultiFormID = value; }
    // A document its opener showed for reading: its items are shown, none added, changed or
    // removed, and nothing is stored.
    void OpenForReading();

    // Checks and stores the document with its items; false leaves the window as it was.
    bool SaveData();
    bool DefaultSize() override;
    bool HotKeyF5() override;
    bool HotKeyF3() override;
    bool HotkeyF8() override;
    bool HasUnsavedChanges() const override { return !m_ForReading && m_Stav.Zmeneno(this); }
    void DiscardChanges() override { m_Stav.Zapamatuj(this); }

    // The item sum and the difference to the total; the total box turns light red and bold
    // while the items exceed it.
    void VypoctiRozdily();
    vb::Currency Rozdil() const { return m_Rozdil; }

    std::shared_ptr<cNakladyItem> Doklad() const { return m_Doklad; }
    ucDateBox* txtDatum(int Index) const { return m_Datum[Index]; }
    ucTextBox* txtObdobiOd(int Index) const { return m_ObdobiOd[Index]; }
    ucTextBox* txtObdobiDo(int Index) const { return m_ObdobiDo[Index]; }
    QComboBox* dcboDodavatel() const { return m_Dodavatel; }
    ucTextBox* txtVS() const { return m_VS; }
    ucTextBox* txtPopis() const { return m_Popis; }
    ucTextBox* txtNaklady() const { return m_Naklady_; }
    QLineEdit* txtPoznamka() const { return m_Poznamka; }
    QLineEdit* txtRozdily() const { return m_Rozdily; }
    QTreeWidget* lvwPolozky() const { return m_Polozky_; }
    QPushButton* cmdItemNew() const { return m_ItemNew; }
    QPushButton* cmdItemEdit() const { return m_ItemEdit; }
    QPushButton* cmdItemDelete() const { return m_ItemDelete; }
    QPushButton* cmdOK() const { return m_OK; }
    QPushButton* cmdStorno() const { return m_Storno; }

    void cmdItemNew_Click();
    void cmdItemEdit_Click();
    void cmdItemDelete_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The first showing takes the place the last editor was closed at.
    void showEvent(QShowEvent* event) override;

private:
    void BuildForm();
    QWidget* BuildItemsArea();
    void ConnectItems();
    void FillHeader();
    void DatumRule();
    // The first failing check's message and box; false then.
    bool CheckFields();
    bool CheckObdobi(ucTextBox* Rok, ucTextBox* Mesic);
    // The period of a year box and a month box as stored: "202612".
    static QString Obdobi(ucTextBox* const* Boxes);
    // A year of the dates the program keeps.
    static bool ObdobiLet(int Rok);
    // False, with the refusal, when the total's difference to the items could not be held.
    bool RozdilUnese(vb::Currency Celkem, QWidget* Focus) const;
    void WriteFields();
    void FillRow(QTreeWidgetItem* Row, const cNakladyPolozkyItem& Item);
    QTreeWidgetItem* Row(const QString& Key) const;
    void AddRow(const std::shared_ptr<cNakladyPolozkyItem>& Item);
    void SetItemButtons(bool Enabled);
    // The passport's captions from the root down, joined by " / "; read once per passport.
    QString Cesta(int Pasport);
    QString KodNazev(int DruhSluzby) const;
    // Runs the item dialog on the item; true when confirmed.
    bool EditItem(const std::shared_ptr<cNakladyPolozkyItem>& Item);

    IMainWindow& m_Main;
    cAgenda& m_Agenda;
    std::shared_ptr<cNaklady> m_Naklady;
    std::shared_ptr<cConnection> m_Connection;
    std::shared_ptr<cNakladyItem> m_Doklad;
    std::shared_ptr<cNakladyPolozky> m_Polozky;
    std::shared_ptr<cDruhySluzeb> m_DruhySluzeb;
    std::shared_ptr<cADODBRecordset> m_Adresar;
    QString m_MultiFormID;
    vb::Currency m_Rozdil;
    bool m_DblClickGuard = true;
    bool m_ForReading = false;
    bool m_Placed = false;
    cStavKarty m_Stav;
    QHash<int, QString> m_Cesty;

    ucDateBox* m_Datum[4];
    ucTextBox* m_ObdobiOd[2];
    ucTextBox* m_ObdobiDo[2];
    QComboBox* m_Dodavatel;
    ucTextBox* m_VS;
    ucTextBox* m_Popis;
    ucTextBox* m_Naklady_;
    QLineEdit* m_Poznamka;
    QLineEdit* m_Rozdily;
    QTreeWidget* m_Polozky_;
    QPushButton* m_ItemNew;
    QPushButton* m_ItemEdit;
    QPushButton* m_ItemDelete;
    QPushButton* m_OK;
    QPushButton* m_Storno;
};
