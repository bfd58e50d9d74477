#pragma once
// "Vyúčtování služeb": the settlements of the open agenda, one row per settlement of one kind of
// service of one building over a range of periods. Creates a settlement through the new-
// settlement dialog and the engine, opens one in the window of its method, deletes an unlocked
// one with its records, and prints the check of person items with zero costs. One instance.
#include "KVR/shell/CommandNames.h"
#include "KVR/windowparts/cListFrame.h"

#include <memory>

class cVyuctovaniItem;
class cVyuctovaniOkno;
class frmVyuctovaniNew;

class frmVyuctovani : public cListFrame {
    Q_OBJECT
public:
    frmVyuctovani(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmVyuctovani() override;

    // The list has no part in the main window's record commands.
    std::optional<int> MainFormAction(const QString& Action) override;
    bool HotKeyF3() override;
    bool HotKeyF5() override;
    // The settlement window of a method by its name ("frmVyuctovaniDetail", …).
    static cCommandName OknoMetody(int Metoda);
    // The steps of the two paths without showing the window: the current settlement loaded into
    // the window of its method, or the settlement the dialog asked for built there (null when
    // there is no window for the method or the engine could not build it). Uvolni lets go of
    // the window and of the header.
    cVyuctovaniOkno* OtevriAktualni();
    cVyuctovaniOkno* VytvorNove(frmVyuctovaniNew& Dialog);
    void Uvolni(cVyuctovaniOkno* Okno);

protected:
    void ButtonClick(const QString& Key) override;
    void NewRecord() override;
    void OpenCurrent() override;
    void DeleteCurrent() override;
    void ShowReport(bool Preview) override;
    QStringList RowButtons() const override;

private:
    // Makes the window of the method bound to the header; null (said) when there is none yet.
    cVyuctovaniOkno* VytvorOkno(int Metoda);
    // Shows the window modally, then lets go of it and of the header.
    void Zobraz(cVyuctovaniOkno* Okno);
    void Ulozeno();

    std::shared_ptr<cVyuctovaniItem> m_VyuctovaniItem;
};
