#pragma once
// "Zpracované závěrky vyúčtování": the closings of the open agenda, one row per closing of a
// building for a period. Starts a new closing through the new-closing dialog, opens the current
// one in the closing window and prints the consumers' statement or the check report. One
// instance; it stores nothing itself.
#include "KVR/windowparts/cListFrame.h"

class frmVyuctovaniZaverka;

class frmVyuctovaniZaverky : public cListFrame {
    Q_OBJECT
public:
    frmVyuctovaniZaverky(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);

    std::optional<int> MainFormAction(const QString& Action) override;
    bool HotKeyF3() override;
    bool HotKeyF5() override;
    bool HotkeyF8() override;

protected:
    void ButtonClick(const QString& Key) override;
    void NewRecord() override;
    void OpenCurrent() override;
    void DeleteCurrent() override;
    void ShowReport(bool Preview) override;
    QStringList RowButtons() const override;

private:
    bool Enabled(const char* Key) const;
};
