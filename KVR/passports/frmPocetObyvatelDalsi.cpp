/*
 * Edits one further-persons row: the constructor fills the list of kinds, the setter copies the
 * row into the boxes, and accept() writes the boxes back once Checks() passes. The kind box is
 * editable, so its index and its text can disagree; Chosen() detects that, while Select() and the
 * search on leaving bring the two together again. The list has to be filled before the row is set,
 * because the setter looks the row's kind up in it.
 */
#include "KVR/passports/frmPocetObyvatelDalsi.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/session/cFieldKeys.h"
#include "KVRControls/controls/LeaveCheck.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/persons/cPocetObyvatelSluzbyItem.h"
#include "KVRZaklad/rent/cDruhySluzeb.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbFormat.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kDalsiSingle = 4;

} // namespace

frmPocetObyvatelDalsi::frmPocetObyvatelDalsi(cAgenda& Agenda, QWidget* parent)
    : cEvidenceDialog(QStringLiteral("frmPocetObyvatelDalsi"), QStringLiteral("Další osoby pro vyúčtování"), parent)
{
    m_Urceni = new QComboBox(this);
    m_Urceni->setObjectName(QStringLiteral("cboUrceni"));
    m_Urceni->setEditable(true);
    // Without this, Enter would add the typed text as a new entry with no kind number behind it,
    // and accept() reads that number from the entry.
    m_Urceni->setInsertPolicy(QComboBox::NoInsert);
    // The search on leaving picks the kind; no completion gets in its way.
    m_Urceni->setCompleter(nullptr);
    cFieldKeys::Install(m_Urceni, cFieldKeys::Mode::Text);
    LeaveCheck::Attach(m_Urceni, [this] { return cboUrceni_Validate(); }, [] {
        prompt::msgBox(QStringLiteral("Musí být zadán platný kód druhu položky !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Položky"));
    });
    m_PocetOsob = new ucTextBox(this);
    m_PocetOsob->setObjectName(QStringLiteral("txtPocetOsob"));
    m_PocetOsob->setNumericOnly(true);
    m_PocetOsob->setAlignment(2);
    m_Poznamky = new QLineEdit(this);
    m_Poznamky->setObjectName(QStringLiteral("txtPoznamky"));
    cFieldKeys::Install(m_Poznamky, cFieldKeys::Mode::Text);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("ucLine1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* layout = new QGridLayout(this);
    const QList<std::pair<QString, QWidget*>> rows{{QStringLiteral("Druh položky:"), m_Urceni},
                                                   {QStringLiteral("Počet osob:"), m_PocetOsob},
                                                   {QStringLiteral("Poznámky:"), m_Poznamky}};
    // The three fields take grid rows 0 to 2; the line and the buttons below are fixed at rows 3
    // and 4 and must move down if a field is added.
    for (int i = 0; i < rows.size(); ++i) {
        auto* label = new QLabel(rows[i].first, this);
        label->setBuddy(rows[i].second);
        layout->addWidget(label, i, 0);
        layout->addWidget(rows[i].second, i, 1, 1, 3);
    }
    m_PocetOsob->setMaximumWidth(90);
    m_PocetOsob->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(line, 3, 0, 1, 4);
    layout->addWidget(cmdOK, 4, 2);
    layout->addWidget(cmdStorno, 4, 3);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(3, 1);
    setTabOrder(m_Urceni, m_PocetOsob);
    setTabOrder(m_PocetOsob, m_Poznamky);
    setTabOrder(m_Poznamky, cmdOK);
    setTabOrder(cmdOK, cmdStorno);

    // A code book that cannot be read leaves the list empty: OK then asks for a kind.
    try {
        m_DruhySluzeb = Agenda.Data().DruhySluzeb();
    } catch (...) {
    }
    if (m_DruhySluzeb) {
        m_Connections.DisconnectAll();
        // Connected before LoadData(), because the list is filled by the DataLoad event; connected
        // later, it would miss the event raised by this load.
        m_Connections.Add(m_DruhySluzeb->DataLoad.Connect([this] { DataLoad(); }));
        m_DruhySluzeb->LoadData();
    }
    m_Urceni->setFocus();
    resize(420, 150);
}

frmPocetObyvatelDalsi::~frmPocetObyvatelDalsi()
{
    // The code book stays in the agenda's cache; only its events go quiet.
    m_Connections.DisconnectAll();
}

// Fills the list with the kinds in use, each carrying its ID as item data, by which the setter and
// the search find it again.
void frmPocetObyvatelDalsi::DataLoad()
{
    m_Urceni->clear();
    for (const auto& held : m_DruhySluzeb->Items()) {
        const auto druh = std::static_pointer_cast<cDruhySluzebItem>(held);
        if (druh->Use())
            m_Urceni->addItem(druh->KodNazev(), druh->ID());
    }
    // Qt makes the first entry added to an empty box current. Resetting to -1 keeps that kind from
    // being stored without the clerk having picked it.
    m_Urceni->setCurrentIndex(-1);
    m_Urceni->setEditText(QString());
}

// Null lets go of the row and leaves the boxes as they are; accept() then writes nothing.
void frmPocetObyvatelDalsi::setPocetObyvatelSluzbyItem(std::shared_ptr<cPocetObyvatelSluzbyItem> value)
{
    m_Item = std::move(value);
    if (!m_Item)
        return;
    // A kind no longer in use is not in the list, so findData gives -1, the box stays empty and
    // Checks() asks for a kind before OK goes through.
    Select(m_Urceni->findData(m_Item->DruhSluzby()));
    m_PocetOsob->setText(vb::Format(QVariant(double(m_Item->Osoby())), QStringLiteral("#0.0")));
    m_Poznamky->setText(m_Item->Poznamka());
}

// Typing into an editable box leaves its current index alone, so the index by itself could name a
// kind that is no longer shown. With "10 Voda" picked and the text cut to "10 V", the index is
// still valid but the texts differ, and the answer is false.
bool frmPocetObyvatelDalsi::Chosen() const
{
    const int index = m_Urceni->currentIndex();
    return index >= 0 && m_Urceni->itemText(index) == m_Urceni->currentText();
}

// Sets index and text together, so that Chosen() holds afterwards for a valid index; -1 empties
// both.
void frmPocetObyvatelDalsi::Select(int Index)
{
    m_Urceni->setCurrentIndex(Index);
    m_Urceni->setEditText(Index >= 0 ? m_Urceni->itemText(Index) : QString());
}

bool frmPocetObyvatelDalsi::cboUrceni_Validate()
{
    const QString typed = m_Urceni->currentText();
    // An empty box may be left, so that the clerk can move about the dialog; the missing kind is
    // caught by Checks() on OK.
    if (typed.isEmpty() || Chosen())
        return true;
    // An error of the search is reported and lets the focus go.
    return modUtils::Log().Frame(QStringLiteral("KVR.frmPocetObyvatelDalsi.cboUrceni_Validate"), true, [&] {
        const auto druh = m_DruhySluzeb ? m_DruhySluzeb->ZacinajiciNa(typed) : nullptr;
        // A kind found by the search must also stand in the list. One that was left out as not in
        // use gives -1 and is refused just like text that matches nothing.
        const int index = druh ? m_Urceni->findData(druh->ID()) : -1;
        if (index < 0)
            return false;
        Select(index);
        return true;
    });
}

bool frmPocetObyvatelDalsi::Checks()
{
    if (!Chosen())
        return Refuse(m_Urceni, QStringLiteral("Musí být zvolen druh položky !"), windowTitle());
    // Zero persons is allowed; only values below 0 are refused.
    if (m_PocetOsob->NumericValue(kDalsiSingle).toDouble() < 0)
        return Refuse(m_PocetOsob, QStringLiteral("Počet osob nesmí být záporný !"), windowTitle());
    return true;
}

// The row is touched only after all checks have passed, so a refused or cancelled dialog leaves it
// as it was. The kind's name is written along with its number because the caller's table shows the
// name straight from the row.
void frmPocetObyvatelDalsi::accept()
{
    if (!Checks())
        return;
    if (m_Item) {
        const int druh = m_Urceni->currentData().toInt();
        m_Item->setDruhSluzby(druh);
        m_Item->setNazev(m_DruhySluzeb ? m_DruhySluzeb->FindItem(druh)->Nazev() : QString());
        m_Item->setOsoby(m_PocetOsob->NumericValue(kDalsiSingle).toFloat());
        m_Item->setPoznamka(m_Poznamky->text());
    }
    cOkStornoDialog::accept();
}
