/*
 * Fills a combo with the rent templates and, once one is chosen, clones its components into a
 * private list shown row by row in a tree. One value box edits the amount of the row held in
 * m_Radek, which trails the tree's own current item so that a typed amount can still be written to
 * the row being left. Moving to another row, Enter and OK all pass through PrevezmiRadek, and a
 * text that is no amount stops the move or the closing. The opener reads CloseStyle() after the
 * dialog closes, 1 for OK and 2 otherwise, and takes the edited copies from Polozky().
 */
#include "KVR/rent/frmNajemneDlgVzor.h"

#include "KVR/helpers/modAPI.h"
#include "KVR/helpers/modUtils.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/session/cFieldKeys.h"
#include "KVRZaklad/rent/cNajemneDefinice.h"
#include "KVRZaklad/rent/cNajemneSlozky.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/currency/MoneyText.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/twips/Twips.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kVzorForms = QStringLiteral("Software\\Tomvik\\KVR\\Forms");
// Each row keeps the key of its copy under this role; PrevezmiRadek finds the copy in m_Polozky by
// it.
constexpr int kVzorKeyRole = Qt::UserRole + 1;

// Rounds for display: with the two decimals of the Standard format, a stored 12.3456 shows as
// 12.35. The row text is therefore no source for the stored amount, and PrevezmiRadek reads the
// box back when its text differs from the row.
QString VzorCastka(vb::Currency Castka)
{
    return vb::Format(QVariant::fromValue(Castka), QStringLiteral("Standard"));
}

QFrame* VzorLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

// Builds the controls, restores the position and wires the signals before the templates are
// loaded. The list and the value box stay disabled until PridejSablonu adds a first template, OK
// until one is chosen.
frmNajemneDlgVzor::frmNajemneDlgVzor(cAgenda& Agenda, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmNajemneDlgVzor"));
    setWindowTitle(QStringLiteral("Šablona složek nájemného"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* label1 = new QLabel(QStringLiteral("Šablona &nájemného:"), this);
    m_cboSablona = new QComboBox(this);
    m_cboSablona->setObjectName(QStringLiteral("cboSablona"));
    m_cboSablona->setMinimumWidth(twips::toPixels(3600));
    label1->setBuddy(m_cboSablona);
    cFieldKeys::Install(m_cboSablona, cFieldKeys::Mode::Text);
    top->addWidget(label1);
    top->addWidget(m_cboSablona, 1);
    layout->addLayout(top);
    layout->addWidget(VzorLine(this));
    m_lvwSlozky = new QTreeWidget(this);
    m_lvwSlozky->setObjectName(QStringLiteral("lvwSlozky"));
    m_lvwSlozky->setRootIsDecorated(false);
    m_lvwSlozky->setUniformRowHeights(true);
    m_lvwSlozky->setHeaderLabels({QStringLiteral("Název"), QStringLiteral("Částka"), QStringLiteral("Účet"), QStringLiteral("SIPO")});
    const int widths[] = {3000, 1300, 900, 700};
    for (int i = 0; i < 4; ++i)
        m_lvwSlozky->setColumnWidth(i, twips::toPixels(widths[i]));
    m_lvwSlozky->headerItem()->setTextAlignment(1, Qt::AlignRight);
    m_lvwSlozky->headerItem()->setTextAlignment(2, Qt::AlignCenter);
    m_lvwSlozky->headerItem()->setTextAlignment(3, Qt::AlignCenter);
    m_lvwSlozky->setEnabled(false);
    layout->addWidget(m_lvwSlozky, 1);
    auto* hodnota = new QHBoxLayout;
    m_lblPopis = new QLabel(this);
    m_lblPopis->setObjectName(QStringLiteral("lblPopis"));
    QFont bold = m_lblPopis->font();
    bold.setBold(true);
    m_lblPopis->setFont(bold);
    m_txtHodnota = new QLineEdit(this);
    m_txtHodnota->setObjectName(QStringLiteral("txtHodnota"));
    m_txtHodnota->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_txtHodnota->setFixedWidth(twips::toPixels(1500));
    m_txtHodnota->setEnabled(false);
    m_txtHodnota->installEventFilter(this);
    hodnota->addWidget(m_lblPopis, 1);
    hodnota->addWidget(m_txtHodnota);
    layout->addLayout(hodnota);
    layout->addWidget(VzorLine(this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_cmdOK = new QPushButton(QStringLiteral("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // With auto default off on both buttons, Enter pressed elsewhere in the dialog does not
    // trigger one of them.
    m_cmdOK->setAutoDefault(false);
    m_cmdOK->setEnabled(false);
    auto* cmdStorno = new QPushButton(QStringLiteral("Storno"), this);
    cmdStorno->setObjectName(QStringLiteral("cmdStorno"));
    cmdStorno->setAutoDefault(false);
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(cmdStorno);
    layout->addLayout(buttons);
    setTabOrder(m_cboSablona, m_txtHodnota);
    setTabOrder(m_txtHodnota, m_lvwSlozky);
    setTabOrder(m_lvwSlozky, m_cmdOK);
    setTabOrder(m_cmdOK, cmdStorno);
    resize(twips::toPixels(6600), twips::toPixels(4800));
    // The position is kept in twips, as done() saves it; with nothing stored the dialog opens at
    // 0, 0.
    move(twips::toPixels(modAPI::GetRegSetting(kVzorForms, QStringLiteral("NajemneDlgVzorLeft"), 0).toInt()),
         twips::toPixels(modAPI::GetRegSetting(kVzorForms, QStringLiteral("NajemneDlgVzorTop"), 0).toInt()));

    connect(m_cmdOK, &QPushButton::clicked, this, [this] {
        // What stands typed in the value box is taken first.
        if (!PrevezmiRadek())
            return;
        // Set before accept(), which runs done(); done() leaves the style alone for an accepted
        // result.
        m_CloseStyle = 1;
        accept();
    });
    connect(cmdStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_cboSablona, &QComboBox::currentIndexChanged, this, [this] {
        VytvorSeznamPolozek();
        if (m_cboSablona->currentIndex() >= 0)
            m_cmdOK->setEnabled(true);
    });
    // When this runs the tree has already moved on, while m_Radek and the value box still belong
    // to the row being left. The first check also ends the call raised by clearing the tree, when
    // both pointers are null.
    connect(m_lvwSlozky, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (current == m_Radek)
            return;
        // Leaving a row takes its typed amount; one that is no amount keeps the clerk on it.
        if (!PrevezmiRadek()) {
            const QSignalBlocker quiet(m_lvwSlozky);
            m_lvwSlozky->setCurrentItem(m_Radek);
            return;
        }
        ZobrazRadek();
    });
    connect(m_lvwSlozky, &QTreeWidget::itemClicked, this, [this] { m_txtHodnota->setFocus(); });

    modUtils::Log().Frame(QStringLiteral("KVR.frmNajemneDlgVzor.Form_Load"), [&] {
        m_Connections.DisconnectAll();
        m_Sablony = Agenda.Data().NajemneDefinice();
        if (!m_Sablony)
            return;
        m_Connections.Add(m_Sablony->DataLoad.Connect([this] {
            for (const auto& held : *m_Sablony)
                PridejSablonu(held->ID(), cNajemneDefinice::Typed(held)->Nazev());
        }));
        // A template created while the dialog is open joins the combo too.
        m_Connections.Add(m_Sablony->NewRecord.Connect([this](const auto& item, const auto&) {
            PridejSablonu(item->ID(), cNajemneDefinice::Typed(item)->Nazev());
        }));
        // Comes after both connections, because the combo is filled by the DataLoad handler and
        // not from here.
        m_Sablony->LoadData();
    });
    m_cboSablona->setFocus();
}

frmNajemneDlgVzor::~frmNajemneDlgVzor() = default;

// An ID already in the combo is skipped, so a repeated load adds no second entry. Equal names go
// after those already there.
void frmNajemneDlgVzor::PridejSablonu(int ID, const QString& Nazev)
{
    // The names stand in alphabetical order; adding one selects nothing.
    if (m_cboSablona->findData(ID) >= 0)
        return;
    // Inserting into an empty combo makes Qt select the new entry, and restoring the selection
    // changes the index again. Unblocked, either would run VytvorSeznamPolozek and throw away
    // amounts already typed.
    const QSignalBlocker quiet(m_cboSablona);
    const int current = m_cboSablona->currentIndex();
    const QVariant held = current >= 0 ? m_cboSablona->itemData(current) : QVariant();
    int at = 0;
    while (at < m_cboSablona->count() && QString::localeAwareCompare(m_cboSablona->itemText(at), Nazev) <= 0)
        ++at;
    m_cboSablona->insertItem(at, Nazev, ID);
    // The selection is restored by ID because its index may have moved: with A and C listed and C
    // chosen at 1, B goes in at 1 and C is found again at 2.
    m_cboSablona->setCurrentIndex(held.isValid() ? m_cboSablona->findData(held) : -1);
    m_lvwSlozky->setEnabled(true);
    m_txtHodnota->setEnabled(true);
}

// Starts afresh for the chosen template: amounts changed under the previous choice, and a text
// still standing in the value box, are dropped. With nothing selected the present list stays.
void frmNajemneDlgVzor::VytvorSeznamPolozek()
{
    const cBusyCursor busy;
    modUtils::Log().Frame(QStringLiteral("KVR.frmNajemneDlgVzor.VytvorSeznamPolozek"), [&] {
        if (m_cboSablona->currentIndex() < 0)
            return;
        // Whoever still holds the old list from Polozky() sees it emptied; the new choice gets a
        // list of its own.
        if (m_Polozky)
            m_Polozky->Clear();
        // Must precede clear(), which deletes the rows and signals a change of current item. With
        // the old pointer still set, the handler would go on to PrevezmiRadek and work on a row
        // that is going away.
        m_Radek = nullptr;
        m_lvwSlozky->clear();
        m_Polozky = std::make_shared<cNajemneSlozky>();
        const auto sablona = m_Sablony ? m_Sablony->FindItem(m_cboSablona->currentData().toInt()) : nullptr;
        if (!sablona)
            return;
        for (const auto& held : sablona->Polozky()) {
            const auto radek = cNajemnePolozky::Typed(held);
            if (radek->Deleted())
                continue;
            // Amounts are edited on the clone, which shares its key with the tree row.
            const auto kopie = radek->Clone();
            m_Polozky->Add(kopie, kopie->Key(), false);
            auto* row = new QTreeWidgetItem(m_lvwSlozky);
            row->setData(0, kVzorKeyRole, kopie->Key());
            row->setText(0, kopie->Nazev());
            row->setText(1, VzorCastka(kopie->Castka()));
            row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
            row->setText(2, kopie->UcetZelor().isEmpty() ? QStringLiteral(" ") : kopie->UcetZelor());
            row->setTextAlignment(2, Qt::AlignCenter);
            row->setText(3, kopie->KodSIPO().isEmpty() ? QStringLiteral(" ") : kopie->KodSIPO());
            row->setTextAlignment(3, Qt::AlignCenter);
        }
        if (m_lvwSlozky->topLevelItemCount() > 0)
            m_lvwSlozky->setCurrentItem(m_lvwSlozky->topLevelItem(0));
        // Selecting the first row has already shown it through the signal; this call matters for a
        // template without components, where it empties the label and the value box.
        ZobrazRadek();
    });
}

// Makes the current row the edited one and overwrites the value box, so a typed amount has to be
// taken by PrevezmiRadek beforehand. Without a current row all three are cleared.
void frmNajemneDlgVzor::ZobrazRadek()
{
    QTreeWidgetItem* row = m_lvwSlozky->currentItem();
    m_Radek = row;
    m_lblPopis->setText(row ? row->text(0) : QString());
    m_txtHodnota->setText(row ? row->text(1) : QString());
    m_txtHodnota->selectAll();
}

void frmNajemneDlgVzor::PrevezmiHodnotu()
{
    QTreeWidgetItem* row = m_lvwSlozky->currentItem();
    if (!row || !m_Polozky) {
        m_cmdOK->setFocus();
        return;
    }
    if (!PrevezmiRadek())
        return;
    // Of three rows, Enter on index 1 gives 2 and moves to the last row; on index 2 it gives 3,
    // which is past the end, so OK gets the focus.
    const int next = m_lvwSlozky->indexOfTopLevelItem(row) + 1;
    if (next < m_lvwSlozky->topLevelItemCount()) {
        // This raises the change handler, which calls PrevezmiRadek again; the box now matches the
        // row text, so that second call changes nothing.
        m_lvwSlozky->setCurrentItem(m_lvwSlozky->topLevelItem(next));
        m_lvwSlozky->scrollToItem(m_lvwSlozky->currentItem());
        ZobrazRadek();
    } else {
        m_cmdOK->setFocus();
    }
}

// Works on m_Radek and not on the tree's current item, as the two differ while the selection is
// moving. True also covers the cases with nothing to take.
bool frmNajemneDlgVzor::PrevezmiRadek()
{
    QTreeWidgetItem* row = m_Radek;
    // An amount shown and not retyped stays as stored, to the last of its places.
    if (!row || !m_Polozky || m_txtHodnota->text() == row->text(1))
        return true;
    const auto castka = vb::MoneyText::read(m_txtHodnota->text());
    if (!castka) {
        prompt::msgBox(vb::MoneyText::refusal(m_txtHodnota->text(), row->text(0)), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                       QStringLiteral("Chybná hodnota"));
        m_txtHodnota->setFocus();
        m_txtHodnota->selectAll();
        return false;
    }
    if (const auto kopie = m_Polozky->Item(row->data(0, kVzorKeyRole).toString())) {
        kopie->setCastka(*castka);
        row->setText(1, VzorCastka(*castka));
        // While the selection is moving, the current item is already the next row and ZobrazRadek
        // fills the box afterwards. After Enter or OK the row is still current, and the box takes
        // on the formatted amount.
        if (row == m_lvwSlozky->currentItem())
            m_txtHodnota->setText(row->text(1));
    }
    return true;
}

bool frmNajemneDlgVzor::eventFilter(QObject* watched, QEvent* event)
{
    // Queued so that it runs after the mouse press that brought the focus; that press would
    // otherwise place the cursor and undo the selection.
    if (watched == m_txtHodnota && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(m_txtHodnota, &QLineEdit::selectAll, Qt::QueuedConnection);
    if (watched == m_txtHodnota && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter is consumed here, so it moves through the rows and does not reach the dialog.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            PrevezmiHodnotu();
            return true;
        }
        const QString text = key->text();
        // Backspace and shortcuts such as Ctrl+V carry no printable character and pass through.
        // Pasted text can thus hold anything, and PrevezmiRadek has to judge it.
        const bool character = !text.isEmpty() && text.at(0).isPrint();
        if (character && !text.at(0).isDigit() && !QStringLiteral(".,-").contains(text.at(0)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

// OK, Storno, Escape and the window's close button all end here. A minimised window leaves the
// stored position as it was.
void frmNajemneDlgVzor::done(int r)
{
    if (!isMinimized()) {
        modAPI::SaveRegValue(kVzorForms, QStringLiteral("NajemneDlgVzorTop"), twips::fromPixels(y()), modAPI::REG_DWORD);
        modAPI::SaveRegValue(kVzorForms, QStringLiteral("NajemneDlgVzorLeft"), twips::fromPixels(x()), modAPI::REG_DWORD);
    }
    if (r != QDialog::Accepted)
        m_CloseStyle = 2;
    QDialog::done(r);
}
