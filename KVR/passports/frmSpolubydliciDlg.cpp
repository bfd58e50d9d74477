/*
 * Edits one co-resident in three text boxes, next to the period and note handled by
 * cUnitRecordDialog. Fill copies the record into the boxes and remembers its birth number, Checks
 * refuses bad input, and Write copies the boxes back. The remembered number links Fill to Checks:
 * without a prior Fill, an old unchanged number would be checked like a new one.
 */
#include "KVR/passports/frmSpolubydliciDlg.h"

#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/persons/cRodneCislo.h"
#include "KVRZaklad/persons/cSpolubydliciItem.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

const QString kSpolubydliciTitle = QStringLiteral("Spolubydlící");

// A date of birth typed as a date ("12.5.1990"), not after today.
bool DatumNarozeni(const QString& Text)
{
    // Text of another form gives an invalid QDate, and so does an impossible day such as
    // 31.2.1990; both count as no date of birth.
    const QDate datum = QDate::fromString(Text.trimmed(), QStringLiteral("d.M.yyyy"));
    return datum.isValid() && datum <= QDate::currentDate();
}

} // namespace

frmSpolubydliciDlg::frmSpolubydliciDlg(QWidget* parent)
    : cUnitRecordDialog(QStringLiteral("frmSpolubydliciDlg"), kSpolubydliciTitle, parent)
{
    m_Jmeno = TextBox(QStringLiteral("txtJmeno"), 50);
    m_RodneCislo = TextBox(QStringLiteral("txtRodneCislo"), 12);
    m_Vztah = TextBox(QStringLiteral("txtVztah"), 20);

    auto* osoba = new QGridLayout;
    const QList<std::pair<QString, ucTextBox*>> rows{{QStringLiteral("Příjmení a jméno:"), m_Jmeno},
                                                     {QStringLiteral("Rodné číslo:"), m_RodneCislo},
                                                     {QStringLiteral("&Vztah k osobě:"), m_Vztah}};
    for (int i = 0; i < rows.size(); ++i) {
        auto* label = new QLabel(rows[i].first, this);
        // The buddy lets Alt+V, from the ampersand in the third label, move the focus to the
        // relation box.
        label->setBuddy(rows[i].second);
        osoba->addWidget(label, i, 0);
        osoba->addWidget(rows[i].second, i, 1);
    }
    osoba->addWidget(new QLabel(QStringLiteral("(datum narození)"), this), 1, 2);
    osoba->setColumnStretch(1, 1);

    QGridLayout* layout = LayOut(2);
    layout->addLayout(osoba, 0, 0, 1, 4);
    setTabOrder(m_Jmeno, m_RodneCislo);
    setTabOrder(m_RodneCislo, m_Vztah);
    TabsFrom(m_Vztah);
    m_Jmeno->setFocus();
    resize(480, 230);
}

ucTextBox* frmSpolubydliciDlg::TextBox(const QString& Name, int MaxLength)
{
    auto* box = new ucTextBox(this);
    box->setObjectName(Name);
    box->setMaxLength(MaxLength);
    return box;
}

// Tests the name, the birth number and the start in that order and stops at the first refusal, so
// one message is shown at a time.
bool frmSpolubydliciDlg::Checks()
{
    if (m_Jmeno->Text().isEmpty())
        return Refuse(m_Jmeno, QStringLiteral("Musí být uvedeno jméno spolubydlícího !"), kSpolubydliciTitle);
    // A birth number is checked as a person's, a date of birth stands in its place; a number
    // stored so before stays while it is not changed.
    const QString rc = m_RodneCislo->Text();
    // Blank text passes, since the number is optional. A changed "12.5.1990" passes as a date of
    // birth; any other changed text must get an empty answer from cRodneCislo::Chyba.
    if (!rc.trimmed().isEmpty() && rc != m_NactenoRC && !DatumNarozeni(rc))
        if (const QString chyba = cRodneCislo::Chyba(rc, QDate::currentDate()); !chyba.isEmpty())
            return Refuse(m_RodneCislo, chyba, kSpolubydliciTitle);
    return CheckPlatiOd(kSpolubydliciTitle);
}

void frmSpolubydliciDlg::Fill(cEntityItem& Item)
{
    const auto& osoba = static_cast<const cSpolubydliciItem&>(Item);
    m_Jmeno->setText(osoba.Jmeno());
    m_RodneCislo->setText(osoba.RC());
    // A new record remembers nothing, so a number it already carries is still checked.
    m_NactenoRC = osoba.NewRecord() ? QString() : osoba.RC();
    m_Vztah->setText(osoba.Vztah());
    FillPlati(Item);
}

void frmSpolubydliciDlg::Write(cEntityItem& Item)
{
    auto& osoba = static_cast<cSpolubydliciItem&>(Item);
    osoba.setJmeno(m_Jmeno->Text());
    osoba.setRC(m_RodneCislo->Text());
    osoba.setVztah(m_Vztah->Text());
    WritePlati(Item);
}
