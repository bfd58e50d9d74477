/*
 * Edits one cost item on a form beside the passport tree. The constructor loads the kinds of
 * service and the tree, setPolozka copies an item into the controls, and cmdOK_Click checks the
 * controls and copies them back only when each check has passed. setSoucty has to come before OK,
 * since the overflow check works from the two sums it stores, which otherwise keep their initial
 * values. The search button works on m_Hledany: while it is empty a click asks for a name, while
 * it is filled a click looks for the next hit.
 */
#include "KVR/costs/frmNakladyDlgItem.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/windowparts/MeridlaStrom.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/costs/cNakladyPolozkyItem.h"
#include "KVRZaklad/passports/cPasport.h"
#include "platform/core/vberror/VbError.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "KVRZaklad/rent/cDruhySluzeb.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/twips/Twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kNakladyItemTitle = QStringLiteral("Náklady");
const QString kNakladyItemHledej = QStringLiteral("&Hledej");
const QString kNakladyItemDalsi = QStringLiteral("Najdi &další");

// Reports a refused input and then moves the focus, so that the clerk lands in the control to be
// mended once the box is gone.
void NakladyItemWarn(const QString& Text, QWidget* Focus)
{
    prompt::msgBox(Text, prompt::Buttons::Ok, prompt::Icon::Exclamation, kNakladyItemTitle);
    Focus->setFocus();
}

} // namespace

frmNakladyDlgItem::frmNakladyDlgItem(cAgenda& Agenda, QWidget* parent)
    : cStavDialog(parent), m_Tree(std::make_unique<cPasportTree>()), m_Domy(new QTreeWidget(this)),
      m_Find(new QPushButton(kNakladyItemHledej, this)), m_DruhSluzby(new QComboBox(this)), m_Popis(new ucTextBox(this)),
      m_Castka(new ucTextBox(this)), m_Poznamka(new QLineEdit(this)), m_OK(new QPushButton(QStringLiteral("OK"), this)),
      m_Storno(new QPushButton(QStringLiteral("Storno"), this))
{
    setObjectName(QStringLiteral("frmNakladyDlgItem"));
    setWindowTitle(QStringLiteral("Položka nákladů"));
    m_Domy->setObjectName(QStringLiteral("tvwDomy"));
    m_Domy->setHeaderHidden(true);
    m_Find->setObjectName(QStringLiteral("cmdFind"));
    m_DruhSluzby->setObjectName(QStringLiteral("cboDruhSluzby"));
    m_Popis->setObjectName(QStringLiteral("txtPopis"));
    m_Popis->setMaxLength(50);
    m_Castka->setObjectName(QStringLiteral("txtCastka"));
    m_Castka->setNumericOnly(true);
    m_Castka->setAmountOnly(true);
    m_Castka->setAlignment(1);
    m_Poznamka->setObjectName(QStringLiteral("txtPoznamka"));
    m_OK->setObjectName(QStringLiteral("cmdOK"));
    m_Storno->setObjectName(QStringLiteral("cmdStorno"));
    m_Storno->setProperty(ucEditControl::CausesValidationProperty, false);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a line edit would
    // then press one of them.
    for (QPushButton* button : {m_Find, m_OK, m_Storno})
        button->setAutoDefault(false);

    auto* strom = new QVBoxLayout;
    auto* stromHlava = new QHBoxLayout;
    stromHlava->addWidget(new QLabel(QStringLiteral("Pasport:"), this), 1);
    stromHlava->addWidget(m_Find);
    strom->addLayout(stromHlava);
    strom->addWidget(m_Domy, 1);
    auto* hodnoty = new QGroupBox(QStringLiteral("Hodnoty položky"), this);
    auto* grid = new QGridLayout(hodnoty);
    int row = 0;
    // The fields were created as children of the dialog; adding them to this grid reparents them
    // to the group box. row advances only with the field, so the label and its field share a row.
    for (const auto& [label, field] : {std::pair<const char*, QWidget*>{"Druh služby:", m_DruhSluzby}, {"Popis:", m_Popis},
                                       {"Částka:", m_Castka}, {"Poznámka:", m_Poznamka}}) {
        grid->addWidget(new QLabel(QString::fromUtf8(label), hodnoty), row, 0);
        grid->addWidget(field, row++, 1);
    }
    // After four fields row is 4, the empty row below them, which takes the spare height.
    grid->setRowStretch(row, 1);
    m_Castka->setFixedWidth(twips::toPixels(1500));
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(m_OK);
    tlacitka->addWidget(m_Storno);
    auto* prava = new QVBoxLayout;
    prava->addWidget(hodnoty, 1);
    prava->addLayout(tlacitka);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(strom, 3);
    layout->addLayout(prava, 2);
    resize(twips::toPixels(9000), twips::toPixels(5400));

    connect(m_OK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // reject is virtual and also what QDialog calls on Escape, so both ways out pass through the
    // override below.
    connect(m_Storno, &QPushButton::clicked, this, &frmNakladyDlgItem::reject);
    connect(m_Find, &QPushButton::clicked, this, [this] { cmdFind_Click(); });
    setPotvrzeni(m_OK);

    // Must be set before FillKinds, which reads it; with a null list the combo box stays empty and
    // OK can't succeed.
    m_DruhySluzeb = Agenda.Data().DruhySluzeb();
    FillKinds();
    MeridlaStrom::Nastav(*m_Tree, Agenda, m_Domy, this);
}

frmNakladyDlgItem::~frmNakladyDlgItem()
{
    // The body runs before the members and the child widgets are destroyed, so m_Domy still exists
    // while the tree is released.
    MeridlaStrom::Uvolni(m_Tree);
}

// Offers only the kinds in use, each with its ID as item data; setPolozka finds a kind by that ID
// and cmdOK_Click stores it.
void frmNakladyDlgItem::FillKinds()
{
    m_DruhSluzby->clear();
    if (m_DruhySluzeb) {
        for (const auto& item : m_DruhySluzeb->Items()) {
            const auto kind = std::static_pointer_cast<cDruhySluzebItem>(item);
            if (kind->Use())
                m_DruhSluzby->addItem(kind->KodNazev(), kind->ID());
        }
    }
    // A QComboBox makes the first item added current. Without this reset the first kind would pass
    // for a choice and the check in cmdOK_Click would never ask.
    m_DruhSluzby->setCurrentIndex(-1);
}

void frmNakladyDlgItem::setPolozka(std::shared_ptr<cNakladyPolozkyItem> value)
{
    m_Polozka = std::move(value);
    // With no item the controls stay as they were; OK then still checks them and closes, but
    // writes nothing.
    if (!m_Polozka)
        return;
    // 0 stands for no node yet, so the tree keeps the selection it has.
    if (m_Polozka->Pasport() != 0)
        m_Tree->FoundSelectByID(m_Polozka->Pasport());
    // findData gives -1 for a kind missing from the list, such as one no longer in use. The box is
    // then empty and OK demands a new choice.
    m_DruhSluzby->setCurrentIndex(m_DruhSluzby->findData(m_Polozka->DruhSluzby()));
    m_Popis->setText(m_Polozka->Popis());
    m_Castka->setText(m_Polozka->Castka().toLocalString(2, true));
    m_Poznamka->setText(m_Polozka->Poznamka());
}

// Goes from the selected node through its key to the passport's ID. Returns 0 when nothing is
// selected, when the tree has no passports or when the key finds none; cmdOK_Click takes 0 as no
// choice.
int frmNakladyDlgItem::SelectedPasport() const
{
    QTreeWidgetItem* node = m_Domy->currentItem();
    const auto passport = node && m_Tree->Pasporty() ? m_Tree->Pasporty()->Item(cPasportTree::NodeKey(node)) : nullptr;
    return passport ? passport->ID() : 0;
}

// Checks run one at a time, and the first refusal returns with the dialog open and the item
// untouched. The setters come after the last check, so an item is never half written.
void frmNakladyDlgItem::cmdOK_Click()
{
    if (m_DruhSluzby->currentIndex() < 0) {
        NakladyItemWarn(QStringLiteral("Musí být zvolen druh služby !"), m_DruhSluzby);
        return;
    }
    // To haléře, as the document's total is written.
    const auto castka = ucTextBox::Castka(m_Castka->Text(), vb::MoneyText::Places::ToHaler);
    // No amount from a box that isn't empty means unreadable text, such as 12O00 with a letter O.
    // An empty box falls through to the next check, which says an amount is missing.
    if (!castka && !m_Castka->Text().trimmed().isEmpty()) {
        NakladyItemWarn(QStringLiteral("Výše nákladů musí být zadána platnou částkou v Kč, například 1 000,50 !"), m_Castka);
        return;
    }
    // The test sees the rounded value: 0,001 has become 0,00 and is refused as no amount.
    if (!castka || castka->sign() == 0) {
        NakladyItemWarn(QStringLiteral("Musí být zadána výše nákladů !"), m_Castka);
        return;
    }
    if (!SouctyUnesou(*castka)) {
        NakladyItemWarn(QStringLiteral("Výše nákladů %1 Kč je příliš velká: součet položek dokladu by ji nepojal !")
                            .arg(castka->toLocalString(2, true)),
                        m_Castka);
        return;
    }
    // setMaxLength doesn't stop a longer text set by code, so the length is checked again before
    // it reaches the item.
    if (!m_Popis->TextFits()) {
        NakladyItemWarn(QStringLiteral("Popis položky smí mít nejvýše %1 znaků !").arg(m_Popis->MaxLength()), m_Popis);
        return;
    }
    const int pasport = SelectedPasport();
    if (pasport == 0) {
        NakladyItemWarn(QStringLiteral("Musí být zvolena položka pasportizačního stromu !"), m_Domy);
        return;
    }
    if (m_Polozka) {
        m_Polozka->setPasport(pasport);
        m_Polozka->setDruhSluzby(m_DruhSluzby->currentData().toInt());
        m_Polozka->setPopis(m_Popis->Text());
        m_Polozka->setCastka(*castka);
        m_Polozka->setPoznamka(m_Poznamka->text());
    }
    // Set before accept ends the dialog, so a caller reading CloseStyle afterwards finds 1;
    // leaving any other way gives 2.
    m_CloseStyle = 1;
    accept();
}

// Tries the sums the card will need and takes the overflow error as the answer. Beside other items
// of 6 000, an amount of 922 337 203 680 000 passes the Currency limit of about 922 337 203 685
// 477 and is refused.
bool frmNakladyDlgItem::SouctyUnesou(vb::Currency Castka) const
{
    try {
        // The sum may fit while the difference doesn't: a total of -900 000 000 000 000 less items
        // of 900 000 000 000 000 is below the lowest Currency. The difference is computed only for
        // the error it may raise.
        const vb::Currency soucet = m_Ostatni + Castka;
        (void)(m_Celkem - soucet);
        return true;
    } catch (const vb::VbError&) {
        return false;
    }
}

void frmNakladyDlgItem::cmdFind_Click()
{
    modUtils::Log().Frame(QStringLiteral("frmNakladyDlgItem.cmdFind_Click"), [&] {
        // A remembered name means the last search had a hit, so this click continues it without
        // asking.
        if (!m_Hledany.isEmpty()) {
            Hledej(true);
            return;
        }
        const auto text = prompt::service().inputBox(
            QStringLiteral("Zadejte jméno hledaného uživatele bytu nebo nebytového prostoru\r\n\r\n"
                           "Vyhledá se pouze aktuální uživatel bytu nebo nebytového prostoru"),
            QStringLiteral("Hledej"), QString());
        // A prompt without a value and an empty text count alike: nothing is searched and the next
        // click asks again.
        m_Hledany = text.value_or(QString());
        if (!m_Hledany.isEmpty())
            Hledej(false);
    });
}

// Selects the hit and keeps the name, so the next click goes on from there. On a miss it forgets
// the name and restores the caption, so the caption and what a click does stay in step.
void frmNakladyDlgItem::Hledej(bool Dalsi)
{
    // The name goes to the search as typed; the tree quotes it.
    const int pasport = m_Tree->VysledkyHledani(m_Hledany, Dalsi);
    if (pasport > 0) {
        m_Tree->FoundSelectByID(pasport);
        m_Domy->setFocus();
        m_Find->setText(kNakladyItemDalsi);
        return;
    }
    m_Hledany.clear();
    m_Find->setText(kNakladyItemHledej);
    prompt::msgBox(Dalsi ? QStringLiteral("Nenalezen žádný další odpovídající záznam !")
                         : QStringLiteral("Nenalezen žádný odpovídající záznam !"),
                   prompt::Buttons::Ok, prompt::Icon::Information, QStringLiteral("Vyhledávání"));
}

// Nothing changes while MuzeOdmitnout answers false: the dialog stays open with its contents.
void frmNakladyDlgItem::reject()
{
    if (!MuzeOdmitnout())
        return;
    m_CloseStyle = 2;
    QDialog::reject();
}

// QDialog's handler calls the virtual reject for a visible dialog, so the close box gets the same
// question as Storno, and the event is ignored if the dialog stays visible.
void frmNakladyDlgItem::closeEvent(QCloseEvent* event)
{
    m_CloseStyle = 2;
    QDialog::closeEvent(event);
}
