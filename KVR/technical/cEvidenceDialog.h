#pragma once
// The record dialog of a technical-records list: modal, no default button (Enter moves on, never
// confirms), Esc and the close box cancel. "OK" runs the member's checks and confirms only when
// they pass; the list window fills the controls before and reads them after. The validity dates
// and the note are built here for the members that have them.
#include "KVR/windowparts/cOkStornoDialog.h"

#include <QVariant>

class MaskEdBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;

class cEvidenceDialog : public cOkStornoDialog {
    Q_OBJECT
public:
    // A warning of a check (exclamation icon) and the focus back to its control; false.
    static bool Refuse(QWidget* Control, const QString& Text, const QString& Title);

    // The validity dates: 0 from, 1 to; null in a dialog without them.
    MaskEdBox* txtDatum(int Index) const { return m_Datum[Index]; }
    QPlainTextEdit* txtPoznamka() const { return m_Poznamka; }
    QString Poznamka() const;
    // The note as stored: Null for an empty text.
    QVariant PoznamkaHodnota() const;
    void setPoznamka(const QVariant& value);
    // The dates of the boxes (Null for an empty box or no date) and the boxes from stored values.
    QVariant PlatiOd() const;
    QVariant PlatiDo() const;
    void setPlati(const QVariant& Od, const QVariant& Do);

    void accept() override;

protected:
    cEvidenceDialog(const QString& Name, const QString& Caption, QWidget* parent);

    // The member's checks of "OK", in order; each refuses with its own warning.
    virtual bool Checks() = 0;
    // The start date is a date and the end, when given, not before it; else the warning titled
    // as the member's warnings.
    bool CheckPlatiOd(const QString& Title);

    // Frame "Platí" with the two date boxes.
    QGroupBox* BuildPlati();
    // The note's label and box.
    QLabel* BuildPoznamkaLabel();
    QPlainTextEdit* BuildPoznamka();
    // A note box of the member's own, without the Enter rule.
    void setPoznamkaBox(QPlainTextEdit* Box) { m_Poznamka = Box; }
    // A date box: date keys, select-all on entry, a check on leaving.
    static MaskEdBox* NewDateBox(QWidget* parent, const QString& Name);
    // An area box: any key, a number rewritten as "#0.00" on leaving, other text refused.
    static void AreaBox(class QLineEdit* Box);

private:
    MaskEdBox* m_Datum[2] = {nullptr, nullptr};
    QPlainTextEdit* m_Poznamka = nullptr;
};
