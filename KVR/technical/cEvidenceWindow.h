#pragma once
// A list window of technical records of one passport (a building or a flat): the records of the
// member's table in a list beside "&Přidej", "&Uprav", "&Odstranit" and "Zavří&t", edited one at
// a time in the member's modal dialog. The window keeps one dynaset for its life, adds and edits
// through it, removes by a DELETE of the numeric ID, and patches the list row by row.
#include "KVR/shell/IPasportDomuEvidence.h"
#include "KVR/technical/cEvidenceFrame.h"

#include <functional>
#include <memory>

class cAgenda;
class cEvidenceDialog;
class IMainWindow;
namespace jet {
class Recordset;
}

class cEvidenceWindow : public cEvidenceFrame, public IPasportDomuEvidence {
    Q_OBJECT
public:
    // What tells one member of the family from another.
    struct Member {
        QString Name;            // the window's name, also the source of its error lines
        QString Table;
        QString PasportColumn;   // "Pasport", in Vytahy "PasportID"
        QString OrderBy;         // empty for none
        QList<Column> Columns;
        QString RemoveQuestion;
        QString RemoveTitle;
        QString RemovedText;     // confirmed after a delete when not empty
        int HeightTwips;
        int WidthTwips;
        bool EscCloses;
    };
    // The validity columns every dated member shows after its own.
    static QList<Column> PlatiColumns();
    ~cEvidenceWindow() override;

    // IPasportDomuEvidence
    void setMultiFormID(const QString& value) override { storeMultiFormID(value); }
    void setPasportID(qint32 value) override { m_PasportID = value; }
    bool LoadData() override;

    qint32 PasportID() const { return m_PasportID; }
    std::shared_ptr<jet::Recordset> Recordset() const { return m_Recordset; }
    // The statement that loads the list.
    virtual QString Statement() const;

    void cmdAdd_Click() override;
    void cmdEdit_Click() override;
    void cmdRemove_Click() override;

protected:
    cEvidenceWindow(IMainWindow& Main, cAgenda& Agenda, Member Definition, QWidget* parent);

    // The texts of the list row of the current record, column by column.
    virtual QStringList RowTexts(const jet::Recordset& Record) const = 0;
    // The member's dialog as loaded, before it is filled and shown.
    virtual std::unique_ptr<cEvidenceDialog> NewDialog() = 0;
    // Fills the dialog from the current record (editing).
    virtual void FillDialog(cEvidenceDialog& Dialog, const jet::Recordset& Record) = 0;
    // Writes the member's columns from a confirmed dialog; the passport column is the window's.
    virtual void WriteRecord(const cEvidenceDialog& Dialog, jet::Recordset& Record) = 0;
    // After a confirmed change was stored and after a delete.
    virtual void AfterChange() { }
    // After the recordset was opened, before the rows are listed; false stops the loading.
    virtual bool Opened() { return true; }
    // Writes a column of the record in edit, raising the engine's error.
    static void Write(jet::Recordset& Record, const QString& Column, const QVariant& Value);

    void Release() override;

    cAgenda& m_Agenda;
    const Member m_Definition;

private:
    static Layout FrameOf(const Member& Definition);
    void AppendRow();
    void FillRow(QTreeWidgetItem* Row);
    // The ID of the selected row as a number; 0 for none.
    qint32 SelectedID() const;
    // Loads the dialog, shows it and runs store on a confirmation; a pending change never stays.
    void RunDialog(const char* Procedure, const std::function<void(cEvidenceDialog&)>& fill,
                   const std::function<void(cEvidenceDialog&)>& store);

    qint32 m_PasportID = 0;
    std::shared_ptr<jet::Recordset> m_Recordset;
};
