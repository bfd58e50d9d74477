#pragma once
// An editable QComboBox with a Rule run on focus-out, but only after textEdited: the default
// rule picks the first item containing the text. Helpers fill the type, person and firm boxes.
#include <QObject>
#include <functional>
#include <memory>

class QComboBox;
class QWidget;
class cADODBRecordset;
class cRevizeOsoby;
class cRevizeTypy;

class cRevizeCombo : public QObject {
    Q_OBJECT
public:
    // The rule run when a marked box is left; false keeps the focus in the box.
    using Rule = std::function<bool(QComboBox*)>;
    static cRevizeCombo* Attach(QComboBox* Box, Rule OnLeave);
    // An editable box that neither completes nor inserts by itself.
    static QComboBox* Create(QWidget* Parent, const char* Name);

    // Runs the rule when the box is marked (as leaving it does); false when it was refused.
    bool Leave();
    bool Marked() const { return m_Marked; }

    // The first entry whose text contains the text without regard to case; -1 when none.
    // The selected type's own name, without its interval.
    static QString TypNazev(const QComboBox* Box);
    static int IndexContaining(const QComboBox* Box, const QString& Text);
    // The rules: a type must be found (else the warning titled Title); a person not found
    // joins the list of persons.
    static bool VyberTyp(QComboBox* Box, const QString& Title);
    static bool VyberOsobu(QComboBox* Box, cRevizeOsoby& Osoby);
    // The firm box: its rows, and the search of a typed text (the text stays a value).
    static void NaplnFirmy(QComboBox* Box, cADODBRecordset& Dodavatele);
    static bool VyberFirmu(QComboBox* Box, cADODBRecordset& Dodavatele);
    // The ID of the chosen firm; 0 when the text names no row.
    static int FirmaID(const QComboBox* Box);
    static void NastavFirmu(QComboBox* Box, int ID);

    // The type entries ("Kotel (12)", the ID as data) and the person entries, kept in step
    // with their lists while Owner lives.
    static void SledujTypy(QComboBox* Box, const std::shared_ptr<cRevizeTypy>& Typy, QObject* Owner);
    static void SledujOsoby(QComboBox* Box, cRevizeOsoby& Osoby, QObject* Owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    cRevizeCombo(QComboBox* Box, Rule OnLeave);

    QComboBox* m_Box;
    Rule m_Rule;
    bool m_Marked = false;
    bool m_Checking = false;
};
