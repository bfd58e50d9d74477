#pragma once
// "Technická zařízení": every inspected device of the open agenda in one grid over
// sqlRevizePrehled. Finds, sorts, filters (by the dialog's conditions or the current cell),
// opens the device cards on its own collection, deletes a device and prints the card and the
// overviews of devices and deadlines. One instance.
#include "KVR/windowparts/cListFrame.h"

#include "KVRVystupy/inspections/cRevize.h"

#include <memory>

class cRevizeZdroj;

class frmRevize : public cListFrame {
    Q_OBJECT
public:
    frmRevize(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmRevize() override;

    // FIND, and (as the window's own buttons) PRINT and PREVIEW; nothing else.
    std::optional<int> MainFormAction(const QString& Action) override;
    bool HotKeyF3() override { return false; }
    bool HotKeyF5() override { return false; }
    bool HotKeyF7() override { return false; }
    bool HotkeyF8() override { return false; }

    // A date text finds the first row on or after that date; any other text begins the field.
    bool FindFirst(const QString& FindString, const QString& FindField) override;
    bool FindNext() override;

    // Re-reads the list and stands on the device of RowGUID (the current one for "").
    Q_INVOKABLE void RequeryData(const QString& RowGUID);
    // Opens the card of the device of that ID when the list shows it.
    Q_INVOKABLE void EditRecord(int ID);

    QString FilterString() const { return m_FilterString; }
    void setFilterString(const QString& value) { m_FilterString = value; }
    void ActivateFilter() override;
    void FilterEditButton() override;
    void FilterSelectButton() override;
    std::shared_ptr<cRevize> Revize() const;
    std::shared_ptr<cADODBRecordset> GetDodavatele();

protected:
    void ButtonClick(const QString& Key) override;
    bool HasFilterConditions() const override { return !m_FilterString.isEmpty(); }
    void FilterReset() override;
    void NewRecord() override;
    void OpenCurrent() override;
    void DeleteCurrent() override;
    void ShowReport(bool Preview) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The device of the ID from the collection, loaded by itself (events off) when missing.
    cRevize::TypedPtr Device(int ID);

    std::shared_ptr<cRevizeZdroj> m_Zdroj;
    std::shared_ptr<cADODBRecordset> m_Dodavatele;
    QString m_FilterString;
    QString m_Hledani;
};
