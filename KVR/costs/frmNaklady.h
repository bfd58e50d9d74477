#pragma once
// "Nákladové faktury": the cost invoices of the open agenda with the supplier's name, in the
// columns the clerk chose (kept per user). Opens one editor per document (and one for a new
// document), deletes a document with its items in one transaction, finds, sorts, filters by the
// conditions dialog or by the current cell, copies the selection and prints report `Naklady` of what
// it shows. One instance; the main window routes its menus and keys to it.
#include "KVR/windowparts/cListFrame.h"
#include "KVRZaklad/costs/cNakladyFilter.h"

#include <memory>

class cDataGrid;
class cNaklady;

class frmNaklady : public cListFrame {
    Q_OBJECT
public:
    frmNaklady(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmNaklady() override;

    bool ReportPreview() override;
    bool ReportPrint() override;
    bool HotKeyF4();

    void ActivateFilter() override;
    void FilterEditButton() override;
    void FilterSelectButton() override;
    void ChooseColumns();
    void CopyToClipboard();
    void ShowHelp();

    cNakladyFilter& Filter() { return m_Filter; }
    QString FilterString() const { return m_FilterString; }
    cDataGrid& DataGrid() const { return *m_DataGrid; }
    // Shared with every editor opened from the list.
    std::shared_ptr<cNaklady> Naklady() const { return m_Naklady; }
    // The items report `Naklady` gets for what the list shows: Filter and OrderBy.
    QString SestavaFilter() const;
    QString SestavaOrderBy() const;

protected:
    void ButtonClick(const QString& Key) override;
    bool HasFilterConditions() const override { return !m_FilterString.isEmpty(); }
    void NewRecord() override;
    void OpenCurrent() override;
    void DeleteCurrent() override;
    void ShowReport(bool Preview) override;
    QStringList RowButtons() const override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildToolbar();
    void OpenEditor(const QString& Key, const QString& RowGUID);
    void StoredDocument(int ID);

    std::unique_ptr<cDataGrid> m_DataGrid;
    std::shared_ptr<cNaklady> m_Naklady;
    cNakladyFilter m_Filter;
    QString m_FilterString;
};
