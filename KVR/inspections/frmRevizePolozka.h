#pragma once
// "Záznam o provedené revizi": one inspection record of a device: when it was made, the next
// inspection (proposed from the interval when the inspection date is typed), the protocol with
// its document and a note. OK writes the values into the record; storing is the card's. Storno,
// Escape and the close box ask "Uložit změny?" once something was typed.
#include "KVR/windowparts/cStavDialog.h"

#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class cRevizeKalendar;
class cRevizePolozkyItem;
class ucDateBox;
class ucTextBox;

class frmRevizePolozka : public cStavDialog {
    Q_OBJECT
public:
    explicit frmRevizePolozka(QWidget* parent = nullptr);
    ~frmRevizePolozka() override;

    // 1 confirmed, 2 cancelled.
    int CloseStyle() const { return m_CloseStyle; }
    // Months added to the inspection date for the proposal; 1 unless set.
    void setLhutaRevize(int value) { m_LhutaRevize = value; }
    std::shared_ptr<cRevizePolozkyItem> PolozkaRevize() const { return m_Polozka; }
    void setPolozkaRevize(std::shared_ptr<cRevizePolozkyItem> value);

    ucDateBox* txtDatumRevize() const { return m_DatumRevize; }
    ucDateBox* txtDatumPristi() const { return m_DatumPristi; }
    QLineEdit* txtProtokol() const { return m_Protokol; }
    ucTextBox* txtProtokolFile() const { return m_ProtokolFile; }
    QPlainTextEdit* txtPoznamka() const { return m_Poznamka; }
    QPushButton* cmdOK() const { return m_OK; }
    QPushButton* cmdStorno() const { return m_Storno; }
    QPushButton* cmdOpen() const { return m_Open; }
    cRevizeKalendar* Kalendar() const { return m_Kalendar; }

    void cmdOK_Click();
    void cmdOpen_Click();

protected:
    void reject() override;

private:
    void Navrhni();
    void KontrolaSouboru();

    std::shared_ptr<cRevizePolozkyItem> m_Polozka;
    int m_LhutaRevize = 1;
    int m_CloseStyle = 2;
    ucDateBox* m_DatumRevize;
    ucDateBox* m_DatumPristi;
    QLineEdit* m_Protokol;
    ucTextBox* m_ProtokolFile;
    QPushButton* m_Open;
    QPlainTextEdit* m_Poznamka;
    QPushButton* m_OK;
    QPushButton* m_Storno;
    cRevizeKalendar* m_Kalendar;
};
