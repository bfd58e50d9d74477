/*
 * Builds the dialog's widgets in code and turns its fields into one ZaverkaPredpisy::Zadani, which
 * both the check and the creation take. setZaverkaItem has to come first: it keeps the closing and
 * fills in the proposals, and without a closing the create button does nothing. A click reads the
 * fields once, checks them against the number of results and then runs the creation with a
 * progress callback. A refused input or a failed run leaves the dialog open as typed. Success sets
 * CloseStyle to 1, while leaving in other ways sets it to 2.
 */
#include "KVR/settlement/frmVyuctovaniZaverkaPredpisy.h"

#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVR/windowparts/ucObdobi.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRVystupy/settlement/ZaverkaPredpisy.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverkaItem.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverkaPolozky.h"
#include "KVRZaklad/core/PoradiDat.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QString kPredpisyTitulek = QStringLiteral("Výsledky vyúčtování");

// The limit holds for text set from code as well as for typing: QLineEdit cuts a longer string in
// setText, so a proposed value over MaxLength would lose its end.
QLineEdit* PredpisyPole(const QString& Name, int MaxLength, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(Name);
    edit->setMaxLength(MaxLength);
    return edit;
}

} // namespace

frmVyuctovaniZaverkaPredpisy::frmVyuctovaniZaverkaPredpisy(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmVyuctovaniZaverkaPredpisy"));
    setWindowTitle(QStringLiteral("Předpisy - výsledky vyúčtování"));
    setWindowIcon(ToolButtonIcon(QStringLiteral("HOTOVOST"), style()));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* fraDatum = new QGroupBox(QStringLiteral("Datum"), this);
    fraDatum->setObjectName(QStringLiteral("fraDatum"));
    auto* datum = new QFormLayout(fraDatum);
    m_Vystaveni = new ucDateBox(fraDatum);
    m_Vystaveni->setObjectName(QStringLiteral("txtDatumVystaveni"));
    m_Splatnosti = new ucDateBox(fraDatum);
    m_Splatnosti->setObjectName(QStringLiteral("txtDatumSplatnosti"));
    m_Obdobi = new ucObdobi(fraDatum);
    m_Obdobi->setObjectName(QStringLiteral("utxObdobi"));
    datum->addRow(QStringLiteral("vystavení:"), m_Vystaveni);
    datum->addRow(QStringLiteral("splatnosti:"), m_Splatnosti);
    datum->addRow(QStringLiteral("období:"), m_Obdobi);
    auto* fraDoklad = new QGroupBox(QStringLiteral("Doklad"), this);
    fraDoklad->setObjectName(QStringLiteral("Frame2"));
    auto* doklad = new QFormLayout(fraDoklad);
    m_Doklad = PredpisyPole(QStringLiteral("txtDoklad"), ZaverkaPredpisy::kDokladDelka, fraDoklad);
    m_VS = PredpisyPole(QStringLiteral("txtVS"), ZaverkaPredpisy::kVSDelka, fraDoklad);
    m_VS->setToolTip(
        QStringLiteral("Nevyplněný: každý předpis dostane variabilní symbol předpisů nájemného své jednotky."));
    m_Popis = PredpisyPole(QStringLiteral("txtPopis"), 100, fraDoklad);
    doklad->addRow(QStringLiteral("Číslo:"), m_Doklad);
    doklad->addRow(QStringLiteral("V.S.:"), m_VS);
    doklad->addRow(QStringLiteral("Popis:"), m_Popis);
    top->addWidget(fraDatum);
    top->addWidget(fraDoklad, 1);
    layout->addLayout(top);
    layout->addWidget(new QLabel(QStringLiteral("Poznámka:"), this));
    m_Poznamka = new QPlainTextEdit(this);
    m_Poznamka->setObjectName(QStringLiteral("txtPoznamka"));
    m_Poznamka->setMaximumHeight(80);
    layout->addWidget(m_Poznamka);
    auto* bottom = new QHBoxLayout;
    m_Status = new QProgressBar(this);
    m_Status->setObjectName(QStringLiteral("pbStatus"));
    // Hidden until a run starts; cmdCreate_Click shows it for the length of the run and hides it
    // again.
    m_Status->setVisible(false);
    m_Create = new QPushButton(QStringLiteral("&Vytvořit"), this);
    m_Create->setObjectName(QStringLiteral("cmdCreate"));
    auto* close = new QPushButton(QStringLiteral("Zpět"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    // Push buttons in a QDialog are auto-default, so Enter in a text field would press one of
    // them. With that off, Enter cannot start the creation by accident.
    for (QPushButton* button : {m_Create, close})
        button->setAutoDefault(false);
    bottom->addWidget(m_Status, 1);
    bottom->addStretch();
    bottom->addWidget(m_Create);
    bottom->addWidget(close);
    layout->addLayout(bottom);
    connect(m_Create, &QPushButton::clicked, this, &frmVyuctovaniZaverkaPredpisy::cmdCreate_Click);
    connect(close, &QPushButton::clicked, this, &frmVyuctovaniZaverkaPredpisy::reject);
    connect(m_Vystaveni, &ucEditControl::AfterUpdate, this, &frmVyuctovaniZaverkaPredpisy::VystaveniUpdated);
}

// Keeps a plain pointer without taking ownership, so the closing must live as long as the dialog
// may use it. Null forgets the closing but leaves the fields as they are. For a closing processed
// on 15 January 2031 the proposals are issue 15.1.2031, due 15.2.2031 and period 203101.
void frmVyuctovaniZaverkaPredpisy::setZaverkaItem(cVyuctovaniZaverkaItem* Item)
{
    m_ZaverkaItem = Item;
    if (!Item)
        return;
    // A closing with no valid processing date falls back to today, so the three fields still get a
    // proposal.
    QDate datum = Item->DatumZpracovani().toDate();
    if (!datum.isValid())
        datum = QDate::currentDate();
    m_Vystaveni->setValue(datum);
    m_Splatnosti->setValue(datum.addMonths(1));
    m_Obdobi->setObdobi(datum.toString(QStringLiteral("yyyyMM")));
    m_Doklad->setText(ZaverkaPredpisy::NavrhDokladu(Item->Polozky().Connection()));
}

// Carries a changed issue date over to the period and the due date, replacing whatever stood
// there, even a value typed by hand. An issue date of 31.12.2026 gives 202612 and 31.1.2027;
// addMonths takes the last day of a shorter month, so 31 January gives the end of February. An
// invalid date changes nothing.
void frmVyuctovaniZaverkaPredpisy::VystaveniUpdated()
{
    const QDate datum = m_Vystaveni->Value().toDate();
    if (!datum.isValid())
        return;
    m_Obdobi->setObdobi(datum.toString(QStringLiteral("yyyyMM")));
    m_Splatnosti->setValue(datum.addMonths(1));
}

void frmVyuctovaniZaverkaPredpisy::cmdCreate_Click()
{
    if (!m_ZaverkaItem)
        return;
    // The values go in by position, so their order must follow the members of Zadani. Two
    // neighbouring texts swapped here would still compile.
    const ZaverkaPredpisy::Zadani vstup{m_Vystaveni->Value().toDate(), m_Splatnosti->Value().toDate(),
                                        m_Obdobi->Obdobi(),           m_Doklad->text(),
                                        m_VS->text(),                 m_Popis->text(),
                                        m_Poznamka->toPlainText()};
    // The number of results serves three times: in the check, as the end of the progress bar and
    // in the closing message.
    const int pocet = int(ZaverkaPredpisy::SNajemcem(*m_ZaverkaItem).size());
    const QString duvod = ZaverkaPredpisy::Kontrola(vstup, pocet);
    if (!duvod.isEmpty()) {
        prompt::msgBox(duvod, prompt::Buttons::Ok, prompt::Icon::Exclamation, kPredpisyTitulek);
        // Picks the field to mend in a fixed order: issue date, due date, period, then symbol or
        // number. The symbol is recognised by the word "Variabilní" in the reason, so rewording
        // that message would send the focus to the document number. Issue 31.12.2026 with due
        // 1.12.2026 stops at the due date.
        QWidget* pole = !vstup.Vystaveno.isValid()  ? static_cast<QWidget*>(m_Vystaveni)
                        : !vstup.Splatno.isValid() || !PoradiDat::VPoradi(vstup.Vystaveno, vstup.Splatno)
                            ? static_cast<QWidget*>(m_Splatnosti)
                        : vstup.Obdobi.isEmpty()    ? static_cast<QWidget*>(m_Obdobi)
                        : duvod.contains(QStringLiteral("Variabilní")) ? static_cast<QWidget*>(m_VS)
                                                                       : static_cast<QWidget*>(m_Doklad);
        pole->setFocus();
        return;
    }
    QString chyba;
    bool vytvoreno = false;
    {
        // Lives to the end of this block, so the busy cursor is gone before a message box waits
        // for the user.
        const cBusyCursor busy;
        m_Status->setRange(0, pocet);
        m_Status->setValue(0);
        m_Status->setVisible(true);
        vytvoreno = ZaverkaPredpisy::Vytvor(*m_ZaverkaItem, vstup, [this](int hotovo) { m_Status->setValue(hotovo); },
                                            &chyba);
        m_Status->setVisible(false);
    }
    // A failed run stored nothing: the dialog stays open with what was typed.
    if (!vytvoreno) {
        prompt::msgBox(chyba, prompt::Buttons::Ok, prompt::Icon::Exclamation, kPredpisyTitulek);
        return;
    }
    // done() hides the dialog and sets its result, but exec() returns only after this slot ends.
    // The count is therefore shown with the dialog already gone from the screen.
    m_CloseStyle = 1;
    done(QDialog::Accepted);
    prompt::msgBox(QStringLiteral("Počet vytvořených předpisů: %1.").arg(pocet), prompt::Buttons::Ok, prompt::Icon::Information,
                   kPredpisyTitulek);
}

// Reached from the "Zpět" button, from Escape and from the window's close button, since QDialog
// sends them here.
void frmVyuctovaniZaverkaPredpisy::reject()
{
    m_CloseStyle = 2;
    QDialog::reject();
}
