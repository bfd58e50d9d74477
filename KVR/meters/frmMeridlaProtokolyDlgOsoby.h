#pragma once
// "Změna počtu osob": records on one reading protocol a change of the unit's persons (and of
// the persons counted for the lift) from a period on, or clears a recorded change. Only the
// protocol in memory changes; the editor stores it when the batch is saved.
#include "KVR/windowparts/cOkStornoDialog.h"

#include <memory>

class cMeridlaProtokolyItem;
class ucObdobi;
class ucTextBox;

class frmMeridlaProtokolyDlgOsoby : public cOkStornoDialog {
    Q_OBJECT
public:
    explicit frmMeridlaProtokolyDlgOsoby(QWidget* parent = nullptr);

    void setProtokol(std::shared_ptr<cMeridlaProtokolyItem> value);

    ucTextBox* txtOsoby_pocatek() const { return m_Pocatek; }
    ucTextBox* txtOsoby_vytah() const { return m_Vytah; }
    ucTextBox* txtOsoby_zmena_stav() const { return m_ZmenaStav; }
    ucTextBox* txtOsoby_zmena_vytah() const { return m_ZmenaVytah; }
    ucObdobi* utxObdobi() const { return m_Obdobi; }

    void accept() override;

private:
    ucTextBox* NumberBox(const QString& Name, bool Locked);
    void ZmenaStavAfterUpdate();
    void Zapis(const QString& Obdobi, float Stav, float Vytah);

    std::shared_ptr<cMeridlaProtokolyItem> m_Protokol;
    ucTextBox* m_Pocatek;
    ucTextBox* m_Vytah;
    ucTextBox* m_ZmenaStav;
    ucTextBox* m_ZmenaVytah;
    ucObdobi* m_Obdobi;
    bool m_PrvniPokus = true;
};
