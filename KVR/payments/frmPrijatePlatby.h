#pragma once
// "Přijaté platby": every payment received of the open agenda in one grid over the view
// sqlPrijatePlatby, with the payer, the building and the unit. Finds (a date searches from that
// day on), sorts, narrows by the conditions of the filter dialog or by the current cell, sums
// what passes, deletes a payment with its links and the amounts due it covered, opens the
// payment card, and prints the payment reports. One instance; the main window routes its menus
// and keys to it.
#include "KVR/reports/Zobrazeni.h"
#include "KVR/windowparts/cListFrame.h"

#include <functional>
#include <memory>

class cPasporty;
class cPrijatePlatby;
class cPrijatePlatbyItem;

class frmPrijatePlatby : public cListFrame {
    Q_OBJECT
public:
    frmPrijatePlatby(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPrijatePlatby() override;

    // NEW and OPEN are the main window's here.
    std::optional<int> MainFormAction(const QString& Action) override;
    // Stands on the payment of the ID and opens its card; nothing when the list does not show it.
    void EditRecord(int RecordID);

    QString FilterItems() const { return m_FilterItems; }
    void setFilterItems(const QString& value) { m_FilterItems = value; }
    void ActivateFilter() override;
    void FilterEditButton() override;
    void FilterSelectButton() override;
    void SumaCalculate();
    QString SumaText() const;

    // Shared with every card opened from the list.
    std::shared_ptr<cPrijatePlatby> PrijatePlatby() const { return m_PrijatePlatby; }
    // The payer rows ("SELECT * FROM sqlNajemnici;"), read at the first request and kept.
    std::shared_ptr<cADODBRecordset> Najemnici();

    // The chooser's report: the key of an item of the report menu and a month YYYYMM (0: none).
    void VytvorSestavu(const QString& Key, int Mesic, bool Preview);
    // The months in which payments were received, newest first, as YYYYMM.
    QList<int> Mesice() const;

protected:
    void ButtonClick(const QString& Key) override;
    bool HasFilterConditions() const override { return !m_FilterItems.isEmpty(); }
    void FilterReset() override;
    void NewRecord() override;
    void OpenCurrent() override;
    void DeleteCurrent() override;
    void ShowReport(bool Preview) override;
    QStringList RowButtons() const override;
    QString FindCriterion(const QString& Field, const QString& Text) const override;

private:
    // Re-read after payments stored at once; on the payment ID when it is listed.
    void ZobrazUlozene(qint32 ID);
    void StandOn(qint32 ID);
    void BuildToolbar();
    void Form_Load();
    // Shows the open card of the key, or makes one for the item; the not-available message
    // while the card is not in the program.
    void OtevriKartu(const QString& Key, const std::function<std::shared_ptr<cPrijatePlatbyItem>()>& Item);
    // The payment of the ID held in the shared collection, loaded singly (quietly) when not.
    std::shared_ptr<cPrijatePlatbyItem> Platba(int ID);
    void ReportPrijataPlatbaDoklad(Zobrazeni ViewType);
    void ReportPrijatePlatbySoupis(Zobrazeni ViewType);

    QString m_FilterItems;
    // The filter lying on the rows, as the reports read it; empty while none lies there.
    QString m_SestavyFilter;
    QString m_SestavyFilterPopis;   // the same in the clerk's words
    std::shared_ptr<cPrijatePlatby> m_PrijatePlatby;
    std::shared_ptr<cADODBRecordset> m_Najemnici;
};
