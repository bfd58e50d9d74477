#pragma once
// The ten main property groups: their fixed codes and the descriptions the clerk gives them,
// each saved as the clerk leaves its box. Works on the agenda's shared collection.
#include "KVRZaklad/core/entity/EntityConnections.h"

#include <QWidget>
#include <array>
#include <memory>

class QPushButton;
class cAgenda;
class cMajetkoveSkupiny;
class IMainWindow;
class ucTextBox;

class frmMajetkoveSkupiny : public QWidget {
    Q_OBJECT
public:
    frmMajetkoveSkupiny(IMainWindow& main, cAgenda& agenda);
    ~frmMajetkoveSkupiny() override;

    ucTextBox* txtKod(int Index) const { return m_txtKod.at(Index); }
    ucTextBox* txtPopis(int Index) const { return m_txtPopis.at(Index); }

private:
    void DataLoad();
    void Validate(int Index);

    std::shared_ptr<cMajetkoveSkupiny> m_oSkupiny;
    EntityConnections m_Connections;
    std::array<ucTextBox*, 10> m_txtKod{};
    std::array<ucTextBox*, 10> m_txtPopis{};
    QPushButton* m_cmdClose;
    bool m_Changed = false;

protected:
    void showEvent(QShowEvent* event) override;
};
