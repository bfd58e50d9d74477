/*
 * Edits one rent record: the base rent with its codes, the dates of validity, the components and
 * the total for the first month. The constructor builds the controls and opens the account data
 * that the agenda's link settings ask for; the caller then supplies the base rent, the residents
 * and the tenancy form before a record is filled in. Fill copies the record to the fields, Checks
 * refuses bad input and Write copies the fields back. ZobrazHodnoty works out the base rent and
 * the number of persons and ends in VypoctiSoucet, which shows the total; a mere change of rows
 * goes straight to the latter.
 */
#include "KVR/rent/frmNajemneDlg.h"

#include "KVR/helpers/DoCmd.h"
#include "KVR/helpers/modAPI.h"
#include "KVR/helpers/modUtils.h"
#include "KVR/rent/SipoKodyCombo.h"
#include "KVR/rent/cDataPicker.h"
#include "KVR/rent/cDoubleOsnova.h"
#include "KVR/rent/cNajemnePolozkyList.h"
#include "KVR/rent/cUctovePickery.h"
#include "KVR/rent/frmNajemneDlgVzor.h"
#include "KVR/rent/frmNajemnePolozkaItem.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/session/cFieldKeys.h"
#include "KVRControls/controls/MaskEdBox.h"
#include "KVRZaklad/accounting/cPohodaData.h"
#include "KVRZaklad/accounting/cZelorData.h"
#include "KVRZaklad/persons/cFormaNajemneho.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"
#include "KVRZaklad/rent/cNajemZakladni.h"
#include "KVRZaklad/rent/cNajemne.h"
#include "KVRZaklad/rent/cNajemneItem.h"
#include "KVRZaklad/rent/cNajemneSlozky.h"
#include "KVRZaklad/rent/cSipoKody.h"
#include "KVRZaklad/units/modTechnickeUdaje.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbLike.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/twips/Twips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The registry key that holds the window's place: Umisti reads it and UlozUmisteni writes it, both
// in twips.
const QString kNajemneDlgForms = QStringLiteral("Software\\Tomvik\\KVR\\Forms");

QString NajemneDlgCastka(vb::Currency Castka)
{
    // "Standard" is the Visual Basic named format with grouped thousands and two decimals.
    return vb::Format(QVariant::fromValue(Castka), QStringLiteral("Standard"));
}

} // namespace

frmNajemneDlg::frmNajemneDlg(cAgenda& Agenda, std::shared_ptr<cSipoKody> SIPOKody, QWidget* parent)
    : cUnitRecordDialog(QStringLiteral("frmNajemneDlg"), QStringLiteral("Předpis platby"), parent)
    , m_Agenda(Agenda)
    , m_SIPOKody(std::move(SIPOKody))
{
    auto* layout = new QGridLayout(this);
    layout->addWidget(BuildHlavicka(), 0, 0);
    layout->addWidget(BuildDatum(), 0, 1);
    auto* poznamka = new QVBoxLayout;
    poznamka->addWidget(BuildPoznamkaLabel());
    poznamka->addWidget(BuildPoznamka(), 1);
    layout->addLayout(poznamka, 0, 2);
    layout->addWidget(BuildPolozky(), 1, 0, 1, 3);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    cmdOK->setText(QStringLiteral("O&K"));
    cmdStorno->setText(QStringLiteral("S&torno"));
    tlacitka->addWidget(cmdOK);
    tlacitka->addWidget(cmdStorno);
    layout->addLayout(tlacitka, 2, 0, 1, 3);
    // The spare room goes to the row of the components and the column of the note, so these two
    // grow with the window.
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(2, 1);
    // m_dcboZelor and m_cboUcet both stand in the chain although they share one place on the form;
    // Tab passes over the hidden one.
    const QList<QWidget*> chain{m_chkZakladni, m_cboSIPO,   m_dcboZelor,  m_cboUcet,   m_dcboOsvobozeni, txtDatum(0),
                                m_cmdPlati[0], txtDatum(1), m_cmdPlati[1], txtPoznamka(), m_lvwPolozky,   m_cmdMoveUp,
                                m_cmdMoveDown, m_chkJednNajemne, m_cmdAdd, m_cmdEdit,  m_cmdRemove,      m_cmdSablona,
                                cmdOK,         cmdStorno};
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    resize(twips::toPixels(10215), twips::toPixels(5430));
    Umisti();

    m_MonthView = new QCalendarWidget(this);
    m_MonthView->setObjectName(QStringLiteral("MonthView1"));
    m_MonthView->hide();
    // The keyboard focus sits on the calendar's inner widgets, such as its day grid, so key
    // presses go there and not to the calendar itself. The search is recursive; without these
    // filters eventFilter would not see Esc pressed in the grid.
    for (QWidget* w : m_MonthView->findChildren<QWidget*>())
        w->installEventFilter(this);
    // A click writes the date and leaves the calendar open for another choice; Enter or a double
    // click also closes it.
    connect(m_MonthView, &QCalendarWidget::clicked, this, [this](const QDate& d) { ZapisKalendar(d, false); });
    connect(m_MonthView, &QCalendarWidget::activated, this, [this](const QDate& d) { ZapisKalendar(d, true); });
    // Closes the calendar once the focus goes to a widget outside it. A null target means that the
    // application itself lost the focus, and then the calendar stays.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && m_MonthView->isVisible() && now != m_MonthView && !m_MonthView->isAncestorOf(now))
            m_MonthView->hide();
    });
    txtDatum(0)->installEventFilter(this);
    connect(txtDatum(0), &QLineEdit::textChanged, this, [this] { UkazZakladni(); });
    // The total is the first month's: another start may be another month.
    connect(txtDatum(0), &QLineEdit::editingFinished, this, [this] { ZobrazHodnoty(); });

    modUtils::Log().Frame(QStringLiteral("KVR.frmNajemneDlg.Form_Load"), [&] {
        m_ZelorJoin = m_Agenda.NastaveniZapnuto(QStringLiteral("ZELORJOIN"));
        m_PohodaJoin = m_Agenda.NastaveniZapnuto(QStringLiteral("POHODAJOIN"));
        m_DoubleJoin = m_Agenda.NastaveniZapnuto(QStringLiteral("DOUBLEJOIN"));
        m_Pickery = std::make_unique<cUctovePickery>(QStringLiteral("frmNajemneDlg"), QStringLiteral("KVR.frmNajemneDlg.Form_Unload"),
                                                     m_dcboZelor, m_dcboOsvobozeni);
        // The three links are not treated as exclusive. The blocks run in order and a later one
        // overwrites the account caption of an earlier one, so DOUBLE has the last word and also
        // swaps the picker for its own combo.
        if (m_ZelorJoin) {
            m_Pickery->Open(m_Agenda.ZelorData(), false);
            // Bound text 0 corresponds to the 0 that Write stores for an empty exemption.
            m_dcboOsvobozeni->setBoundText(QStringLiteral("0"));
        }
        if (m_PohodaJoin) {
            m_Pickery->Open(m_Agenda.PohodaData(), true);
            m_lblZelor->setText(QStringLiteral("Účet Pohoda"));
            m_lblOsvobozeni->setText(QStringLiteral("Členění DPH"));
        }
        if (m_DoubleJoin) {
            m_lblZelor->setText(QStringLiteral("Účet DOUBLE:"));
            m_dcboZelor->hide();
            m_cboUcet->show();
        }
        SipoKodyCombo::Nacti(*m_cboSIPO, m_SIPOKody.get());
        // The templates stay loaded while the dialog is open.
        m_Sablony = m_Agenda.Data().NajemneDefinice();
        if (m_Sablony)
            m_Sablony->LoadData();
    });
    // An untouched check box sends no toggled signal, so the fields are brought in line with its
    // unticked state here.
    NastavZakladni();
}

frmNajemneDlg::~frmNajemneDlg()
{
    // Children closing below would move the focus and call the focus watcher on a half-gone window.
    disconnect(qApp, nullptr, this, nullptr);
    // The list is a child object and outlives this class's members, so it gives up the components
    // here. The pickers are released while the two combo boxes they were built on still exist.
    m_List->Hold(nullptr);
    m_Pickery.reset();
    m_Sablony.reset();
    // The names typed meanwhile are read again at their next use.
    m_Agenda.Data().CloseObject(cAgendaData::idxNajemneNazvy);
}

QWidget* frmNajemneDlg::BuildHlavicka()
{
    auto* frame = new QGroupBox(QStringLiteral(" "), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    m_chkZakladni = new QCheckBox(QStringLiteral("&Základní nájemné (regulované)"), frame);
    m_chkZakladni->setObjectName(QStringLiteral("chkZakladni"));
    // Stays disabled until setNajemZakladni brings a base rent.
    m_chkZakladni->setEnabled(false);
    m_lblZakladni = new QLabel(frame);
    m_lblZakladni->setObjectName(QStringLiteral("lblZakladni"));
    const auto combo = [frame](QComboBox* c, const char* name) {
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setMinimumWidth(twips::toPixels(2895));
        c->setEnabled(false);
        return c;
    };
    m_cboSIPO = combo(new QComboBox(frame), "cboSIPO");
    m_cboSIPO->setToolTip(QStringLiteral("Druh služby"));
    // The helper returns a plain QComboBox pointer; the cast restores the type of the object
    // created in the same expression.
    m_dcboZelor = static_cast<cDataPicker*>(combo(new cDataPicker(frame), "dcboZelor"));
    m_cboUcet = combo(new QComboBox(frame), "cboUcet");
    m_cboUcet->hide();
    m_dcboOsvobozeni = static_cast<cDataPicker*>(combo(new cDataPicker(frame), "dcboOsvobozeni"));
    cFieldKeys::Install(m_cboSIPO, cFieldKeys::Mode::Combo);
    cFieldKeys::Install(m_cboUcet, cFieldKeys::Mode::Combo);
    for (QWidget* w : {static_cast<QWidget*>(m_dcboZelor), static_cast<QWidget*>(m_dcboOsvobozeni),
                       static_cast<QWidget*>(m_chkZakladni)})
        cFieldKeys::Install(w, cFieldKeys::Mode::Text);
    // These three are checked in eventFilter when they lose the focus. m_cboUcet has no such check
    // and gets no filter.
    for (QComboBox* c : {m_cboSIPO, static_cast<QComboBox*>(m_dcboZelor), static_cast<QComboBox*>(m_dcboOsvobozeni)})
        c->installEventFilter(this);
    const auto label = [frame](QLabel*& target, const char* name, const char* text, QWidget* buddy) {
        target = new QLabel(QString::fromUtf8(text), frame);
        target->setObjectName(QString::fromLatin1(name));
        target->setBuddy(buddy);
        target->setEnabled(false);
    };
    label(m_lblSIPO, "lblSIPO", "Kód SIPO:", m_cboSIPO);
    label(m_lblZelor, "lblZelor", "Účet Zelor:", m_dcboZelor);
    label(m_lblOsvobozeni, "lblOsvobozeni", "Osvobození:", m_dcboOsvobozeni);
    grid->addWidget(m_chkZakladni, 0, 0, 1, 2);
    grid->addWidget(m_lblZakladni, 0, 2, Qt::AlignRight);
    grid->addWidget(m_lblSIPO, 1, 0);
    grid->addWidget(m_cboSIPO, 1, 1, 1, 2);
    grid->addWidget(m_lblZelor, 2, 0);
    grid->addWidget(m_dcboZelor, 2, 1, 1, 2);
    // Placed in the same cell as m_dcboZelor; the DOUBLE setting decides in the constructor which
    // of the two is shown.
    grid->addWidget(m_cboUcet, 2, 1, 1, 2);
    grid->addWidget(m_lblOsvobozeni, 3, 0);
    grid->addWidget(m_dcboOsvobozeni, 3, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    connect(m_chkZakladni, &QCheckBox::toggled, this, [this] {
        NastavZakladni();
        ZobrazHodnoty();
    });
    return frame;
}

QWidget* frmNajemneDlg::BuildDatum()
{
    QGroupBox* frame = BuildPlati();
    frame->setObjectName(QStringLiteral("fraDatum"));
    frame->setTitle(QStringLiteral("P&latí"));
    // BuildPlati must have given the frame a grid layout, since the cast is unchecked. The
    // calendar buttons go into its third column, one to each date row.
    auto* grid = static_cast<QGridLayout*>(frame->layout());
    for (int i = 0; i < 2; ++i) {
        m_cmdPlati[i] = new QPushButton(frame);
        m_cmdPlati[i]->setObjectName(i == 0 ? QStringLiteral("cmdPlatiOd") : QStringLiteral("cmdPlatiDo"));
        m_cmdPlati[i]->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
        m_cmdPlati[i]->setFixedSize(twips::toPixels(285), twips::toPixels(285));
        m_cmdPlati[i]->setAutoDefault(false);
        // i is captured by value, so each button keeps its own index: 0 opens the calendar for the
        // start date, 1 for the end date.
        connect(m_cmdPlati[i], &QPushButton::clicked, this, [this, i] { OtevriKalendar(i); });
        grid->addWidget(m_cmdPlati[i], i, 2);
    }
    return frame;
}

QWidget* frmNajemneDlg::BuildPolozky()
{
    auto* frame = new QGroupBox(QStringLiteral("Složky nájemného"), this);
    frame->setObjectName(QStringLiteral("Frame3"));
    auto* grid = new QGridLayout(frame);
    const auto button = [&](QPushButton*& target, const char* name, const QString& text) {
        target = new QPushButton(text, frame);
        target->setObjectName(QString::fromLatin1(name));
        target->setAutoDefault(false);
        return target;
    };
    button(m_cmdMoveUp, "cmdMoveUp", QString())->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    m_cmdMoveUp->setToolTip(QStringLiteral("Zvýšit prioritu"));
    button(m_cmdMoveDown, "cmdMoveDown", QString())->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    m_cmdMoveDown->setToolTip(QStringLiteral("Snížit prioritu"));
    m_lblSoucet = new QLabel(frame);
    m_lblSoucet->setObjectName(QStringLiteral("lblSoucet"));
    QFont bold = m_lblSoucet->font();
    bold.setBold(true);
    m_lblSoucet->setFont(bold);
    m_lblOsoby = new QLabel(frame);
    m_lblOsoby->setObjectName(QStringLiteral("lblOsoby"));
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(m_cmdMoveUp);
    top->addWidget(m_cmdMoveDown);
    grid->addLayout(top, 0, 0);
    grid->addWidget(m_lblSoucet, 0, 1, Qt::AlignRight);
    grid->addWidget(m_lblOsoby, 1, 1, Qt::AlignRight);
    m_lvwPolozky = new QTreeWidget(frame);
    m_lvwPolozky->setObjectName(QStringLiteral("lvwPolozky"));
    grid->addWidget(m_lvwPolozky, 1, 0, 7, 1);
    m_chkJednNajemne = new QCheckBox(QStringLiteral("&Jednotkový předpis"), frame);
    m_chkJednNajemne->setObjectName(QStringLiteral("chkJednNajemne"));
    cFieldKeys::Install(m_chkJednNajemne, cFieldKeys::Mode::Text);
    connect(m_chkJednNajemne, &QCheckBox::toggled, this, [this] { ZobrazHodnoty(); });
    grid->addWidget(m_chkJednNajemne, 2, 1);
    grid->addWidget(button(m_cmdAdd, "cmdAdd", QStringLiteral("&Přidat")), 3, 1);
    grid->addWidget(button(m_cmdEdit, "cmdEdit", QStringLiteral("&Upravit")), 4, 1);
    grid->addWidget(button(m_cmdRemove, "cmdRemove", QStringLiteral("&Odstranit")), 5, 1);
    grid->addWidget(button(m_cmdSablona, "cmdSablona", QStringLiteral("Dle š&ablony")), 7, 1, Qt::AlignBottom);
    // The tree spans rows 1 to 7. Row 6 holds nothing in the right-hand column and takes the spare
    // height, which pushes the template button down to the lower edge of the tree.
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(0, 1);
    connect(m_cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(m_cmdSablona, &QPushButton::clicked, this, [this] { cmdSablona_Click(); });
    m_List = new cNajemnePolozkyList(
        m_lvwPolozky, {m_cmdEdit, m_cmdRemove, m_cmdMoveUp, m_cmdMoveDown},
        [this](const cNajemnePolozkyList::RowPtr& item) { return EditPolozka(item); }, QStringLiteral("KVR.frmNajemneDlg"),
        QStringLiteral("Předpis"), 1200, this);
    // A load refreshes the base rent, the persons and the total. A change of rows affects neither
    // the rent nor the persons, so the total alone is worked out again.
    connect(m_List, &cNajemnePolozkyList::Loaded, this, [this] { ZobrazHodnoty(); });
    connect(m_List, &cNajemnePolozkyList::Changed, this, [this] { VypoctiSoucet(); });
    return frame;
}

void frmNajemneDlg::Umisti()
{
    const QRect screen = QApplication::primaryScreen() ? QApplication::primaryScreen()->geometry() : QRect(0, 0, 1024, 768);
    // The centred place serves as the default when nothing is saved. A dialog 681 pixels wide on a
    // 1920 pixel screen gets (1920 - 681) / 2 = 619 pixels, which at 96 dpi is 9285 twips.
    const int centredLeft = twips::fromPixels((screen.width() - width()) / 2);
    const int centredTop = twips::fromPixels((screen.height() - height()) / 2);
    int left = modAPI::GetRegSetting(kNajemneDlgForms, QStringLiteral("NajemneDlgLeft"), centredLeft).toInt();
    int top = modAPI::GetRegSetting(kNajemneDlgForms, QStringLiteral("NajemneDlgTop"), centredTop).toInt();
    // A place left of or above the main window is centred on that axis.
    if (const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr) {
        if (left < twips::fromPixels(main->x()))
            left = centredLeft;
        if (top < twips::fromPixels(main->y()))
            top = centredTop;
    }
    move(twips::toPixels(left), twips::toPixels(top));
}

void frmNajemneDlg::UlozUmisteni() const
{
    // A minimized window has no useful place, so the one saved earlier is kept.
    if (isMinimized())
        return;
    modAPI::SaveRegValue(kNajemneDlgForms, QStringLiteral("NajemneDlgTop"), twips::fromPixels(y()), modAPI::REG_DWORD);
    modAPI::SaveRegValue(kNajemneDlgForms, QStringLiteral("NajemneDlgLeft"), twips::fromPixels(x()), modAPI::REG_DWORD);
}

void frmNajemneDlg::done(int r)
{
    // accept() and reject() both end in done(), so the place is saved either way, and before the
    // base class hides the window.
    UlozUmisteni();
    m_MonthView->hide();
    cUnitRecordDialog::done(r);
}

void frmNajemneDlg::setNajemZakladni(std::shared_ptr<cNajemZakladni> value)
{
    m_NajemZakladni = std::move(value);
    // Without a base rent the box cannot be ticked by hand, though Fill may still tick it from the
    // record.
    m_chkZakladni->setEnabled(m_NajemZakladni != nullptr);
}

void frmNajemneDlg::setPocetObyvatel(std::shared_ptr<cPocetObyvatel> value)
{
    m_PocetObyvatel = std::move(value);
}

void frmNajemneDlg::setFormaNajemneho(std::shared_ptr<cFormaNajemneho> value)
{
    m_FormaNajemneho = std::move(value);
    UkazZakladni();
}

// Runs when one of its inputs changes: the tenancy form, the text of the start date or the record
// shown. It hides the whole frame, codes and account fields included. Unticking the box does not
// call it, so the frame does not vanish at the click itself. Without a tenancy form the frame
// stays visible.
void frmNajemneDlg::UkazZakladni()
{
    // The base-rent line goes with its box; a ticked record keeps them, so that it can be cleared.
    m_chkZakladni->parentWidget()->setVisible(m_chkZakladni->isChecked() || !m_FormaNajemneho
                              || m_FormaNajemneho->RegulovaneMozne(DatumOd()));
}

// Must run before Fill, because it rebuilds the combo and clears the selection. The count and the
// rows are kept as well, so that EditPolozka can pass them on to the dialog of a single row.
void frmNajemneDlg::OsnovaDouble(int Count, const DoubleRows& Pole)
{
    m_OsnovaCount = Count;
    m_OsnovaPole = Pole;
    m_cboUcet->clear();
    // Rows count from 1; column 1 gives the code and column 2 the text after it. The code is
    // padded or cut to exactly six characters: "221" becomes "221" and three spaces, then one more
    // space and the second column.
    for (int row = 1; row <= Count; ++row)
        m_cboUcet->addItem(Pole.at(1, row).toString().leftJustified(6, u' ', true) + u' ' + Pole.at(2, row).toString());
    // Adding the first item to an empty combo box selects it; -1 takes that back, so that no
    // account appears to be chosen.
    m_cboUcet->setCurrentIndex(-1);
}

void frmNajemneDlg::NastavZakladni()
{
    const bool on = m_chkZakladni->isChecked();
    m_cboSIPO->setEnabled(on);
    m_lblSIPO->setEnabled(on);
    // The account fields need both the ticked box and at least one link. With DOUBLE the exemption
    // picker is not touched and keeps the disabled state it was created with.
    const bool pickers = on && (m_ZelorJoin || m_PohodaJoin || m_DoubleJoin);
    if (m_DoubleJoin) {
        m_cboUcet->setEnabled(pickers);
    } else {
        m_dcboZelor->setEnabled(pickers);
        m_dcboOsvobozeni->setEnabled(pickers);
        m_lblOsvobozeni->setEnabled(pickers);
    }
    m_lblZelor->setEnabled(pickers);
    m_cmdAdd->setEnabled(true);
    m_cmdSablona->setEnabled(true);
}

void frmNajemneDlg::Fill(cEntityItem& Item)
{
    auto& zaznam = static_cast<cNajemneItem&>(Item);
    // If this changes the box, its toggled signal already refreshes the values, still with the old
    // dates. The last call of this method replaces that result.
    m_chkZakladni->setChecked(zaznam.Zakladni());
    UkazZakladni();
    SipoKodyCombo::Ukaz(*m_cboSIPO, m_SIPOKody.get(), zaznam.ZakladniSIPO());
    const QString ucet = zaznam.ZakladniUcet();
    if (m_DoubleJoin) {
        // A code that the chart does not contain is put in as plain text, so it stays visible and
        // Write finds it in the field.
        if (ucet.isEmpty())
            m_cboUcet->setCurrentIndex(-1);
        else if (!DoCmd::ComboFindString(m_cboUcet, ucet, false))
            m_cboUcet->setEditText(ucet);
    } else {
        m_dcboZelor->setBoundText(ucet);
        m_dcboOsvobozeni->setBoundText(QString::number(zaznam.Osvobozeni()));
    }
    m_chkJednNajemne->setChecked(zaznam.Jednotkove());
    FillPlati(Item);
    NastavZakladni();
    // The list receives the component object that the record itself hands out, which is why Write
    // has nothing to copy for the rows.
    m_List->Hold(zaznam.Slozky());
    zaznam.Slozky()->LoadData(zaznam.ID());
    // Components already held load nothing: the values of the start date are shown here too.
    ZobrazHodnoty();
}

void frmNajemneDlg::Write(cEntityItem& Item)
{
    auto& zaznam = static_cast<cNajemneItem&>(Item);
    zaznam.setZakladni(m_chkZakladni->isChecked());
    zaznam.setZakladniSIPO(ZvolenyKodSIPO());
    if (m_DoubleJoin) {
        const QString text = m_cboUcet->currentText();
        // The field usually shows the code together with its name, so the code is extracted from
        // the text before it is stored.
        zaznam.setZakladniUcet(text.isEmpty() ? QString() : cDoubleOsnova::KodDouble(text));
    } else {
        zaznam.setZakladniUcet(m_dcboZelor->BoundText());
    }
    const QString osvobozeni = m_dcboOsvobozeni->BoundText();
    // toInt gives 0 for a text that is no whole number, the same as for an empty one. Checks must
    // therefore have passed first, or a mistyped code would be stored as 0.
    zaznam.setOsvobozeni(osvobozeni.isEmpty() ? 0 : osvobozeni.toInt());
    WritePlati(Item);
    zaznam.setJednotkove(m_chkJednNajemne->isChecked());
}

bool frmNajemneDlg::Checks()
{
    if (PlatiOd().isNull())
        return Refuse(txtDatum(0), QStringLiteral("Musí být uvedeno počáteční datum platnosti předpisu !"),
                      QStringLiteral("Předpis"));
    if (!CheckPlatiDo(QStringLiteral("Předpis")))
        return false;
    // The record keeps its exemption as a whole number: a code that is none cannot be stored.
    bool whole = true;
    const QString osvobozeni = m_dcboOsvobozeni->BoundText();
    // whole starts as true and an empty code skips the conversion, so leaving the field blank is
    // allowed. "12" passes and "12a" is refused.
    if (!osvobozeni.isEmpty())
        osvobozeni.toInt(&whole);
    if (!whole)
        return Refuse(m_dcboOsvobozeni, QStringLiteral("Musí být zvolen existující kód osvobození !"), QStringLiteral("Zelor"));
    return true;
}

QString frmNajemneDlg::ZvolenyKodSIPO() const
{
    return SipoKodyCombo::Kod(*m_cboSIPO);
}

QDate frmNajemneDlg::DatumOd() const
{
    const QVariant od = PlatiOd();
    // A missing start gives an invalid QDate; the callers test isValid() and choose their own
    // substitute.
    return od.isNull() ? QDate() : od.toDate();
}

void frmNajemneDlg::ZobrazHodnoty()
{
    modUtils::Log().Frame(QStringLiteral("KVR.frmNajemneDlg.ZobrazHodnoty"), [&] {
        const QDate od = DatumOd();
        // Cleared before the test, so an unticked box leaves neither an amount nor the key of an
        // earlier base rent behind.
        m_ZakladniKey.clear();
        m_lblZakladni->clear();
        if (m_chkZakladni->isChecked() && m_NajemZakladni) {
            // With a start date the base rent valid on that day is taken, without one the active
            // item. If neither finds any, the label says so and the key stays empty.
            const auto zakladni = od.isValid() ? m_NajemZakladni->GetValid(od) : m_NajemZakladni->ActiveItem();
            if (zakladni) {
                m_lblZakladni->setText(NajemneDlgCastka(zakladni->Najem()) + QStringLiteral(" Kč"));
                m_ZakladniKey = zakladni->Key();
            } else {
                m_lblZakladni->setText(QStringLiteral("není zadáno"));
            }
        }
        // The persons the first month's per-person lines count, as the run counts them.
        m_Osoby = 1;
        m_lblOsoby->clear();
        if (m_chkJednNajemne->isChecked() && m_PocetObyvatel) {
            m_Osoby = cNajemne::OsobyMesice(true, *m_PocetObyvatel, cNajemneItem::ObdobiDatum(PrvniObdobi()));
            m_lblOsoby->setText(QStringLiteral("osoby: ") + vb::Format(m_Osoby, QStringLiteral("#0.0")));
        }
    });
    // Comes last, because the total uses the m_Osoby just set.
    VypoctiSoucet();
}

QString frmNajemneDlg::PrvniObdobi() const
{
    const QDate od = DatumOd();
    // Six digits, year and month. VypoctiSoucet takes them apart again for its tooltip: a start in
    // March ends in "03", and toInt turns that into 3.
    return (od.isValid() ? od : QDate::currentDate()).toString(QStringLiteral("yyyyMM"));
}

void frmNajemneDlg::VypoctiSoucet()
{
    modUtils::Log().Frame(QStringLiteral("KVR.frmNajemneDlg.VypoctiSoucet"), [&] {
        // What the run prescribes for the record's first month (this month without a start).
        const QString obdobi = PrvniObdobi();
        const auto& polozky = m_List->Polozky();
        // Stands in when the list holds no components, so the calculation gets a valid reference
        // and the total covers the base rent alone. The cast gives both branches of the
        // conditional the same type.
        const cNajemneSlozky zadne;
        const cNajemnePolozky& slozky = polozky ? *polozky : static_cast<const cNajemnePolozky&>(zadne);
        const vb::Currency soucet = cNajemne::Radky(m_chkZakladni->isChecked(), slozky, m_NajemZakladni.get(),
                                                    obdobi, m_Osoby)
                                        .Celkem();
        m_lblSoucet->setText(NajemneDlgCastka(soucet) + QStringLiteral(" Kč"));
        m_lblSoucet->setToolTip(QStringLiteral("Předpis měsíce %1/%2").arg(obdobi.mid(4).toInt()).arg(obdobi.left(4)));
    });
}

bool frmNajemneDlg::EditPolozka(const cNajemnePolozkyList::RowPtr& Item)
{
    return frmNajemnePolozkaItem::Uprav(m_Agenda, m_SIPOKody, this, Item, m_chkJednNajemne->isChecked(),
                                        [this](frmNajemnePolozkaItem& dialog) {
                                            // The chart is handed on from the copy kept by
                                            // OsnovaDouble, so editing a row does not ask for it
                                            // again.
                                            if (m_DoubleJoin)
                                                dialog.OsnovaDouble(m_OsnovaCount, m_OsnovaPole);
                                        });
}

void frmNajemneDlg::cmdAdd_Click()
{
    m_List->Add(m_chkJednNajemne->isChecked());
}

void frmNajemneDlg::cmdSablona_Click()
{
    modUtils::Log().Frame(QStringLiteral("KVR.frmNajemneDlg.cmdSablona_Click"), [&] {
        // The busy cursor covers just the building of the template dialog. It sits in an optional
        // so that it can be ended before exec(); otherwise it would remain while the user is
        // choosing.
        std::optional<cBusyCursor> busy(std::in_place);
        frmNajemneDlgVzor vzor(m_Agenda, this);
        busy.reset();
        vzor.exec();
        // Rows are added only after a confirmed choice, and only when both the chosen template and
        // this record have a row collection.
        if (vzor.CloseStyle() == 1 && vzor.Polozky() && m_List->Polozky())
            m_List->Polozky()->PridejKopie(*vzor.Polozky());
    });
}

bool frmNajemneDlg::cboSIPO_Validate()
{
    const QString text = m_cboSIPO->currentText();
    const int index = m_cboSIPO->currentIndex();
    // An empty field is allowed, and so is a text equal to the selected item. Any other text
    // counts as a search typed by hand.
    if (text.isEmpty() || (index >= 0 && m_cboSIPO->itemText(index) == text))
        return true;
    int at = -1;
    if (m_SIPOKody) {
        // The first code of the whole list that matches decides, in use or not.
        const QString pattern = u'*' + text + u'*';
        for (const auto& held : *m_SIPOKody) {
            const auto kod = cSipoKody::Typed(held);
            if (vb::Like(kod->KodNazev(), pattern, true)) {
                // findData gives -1 when the combo does not list the matched code. The search ends
                // there all the same, and the text is refused instead of trying a later match.
                at = m_cboSIPO->findData(kod->ID());
                break;
            }
        }
    }
    if (at >= 0) {
        m_cboSIPO->setCurrentIndex(at);
        // Replaces the typed fragment with the full text of the item, so the next check passes at
        // its first test.
        m_cboSIPO->setEditText(m_cboSIPO->itemText(at));
        return true;
    }
    prompt::msgBox(QStringLiteral("Musí být zadán platný kód SIPO !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                   QStringLiteral("SIPO"));
    return false;
}

bool frmNajemneDlg::dcboZelor_Validate()
{
    return m_Pickery->UcetPlatny();
}

bool frmNajemneDlg::dcboOsvobozeni_Validate()
{
    return m_Pickery->OsvobozeniPlatne();
}

void frmNajemneDlg::OtevriKalendar(int Index)
{
    MaskEdBox* box = txtDatum(Index);
    // Remembered so that ZapisKalendar and ZavriKalendar know which of the two date boxes to write
    // to and return to.
    m_KalendarBox = box;
    const QDate datum = modTechnickeUdaje::DatumHodnota(box->Text()).toDate();
    // An empty or unreadable date leaves the calendar on the day it selected last.
    if (datum.isValid())
        m_MonthView->setSelectedDate(datum);
    // The calendar is a child of the dialog and no popup window, so its place is worked out in the
    // dialog's coordinates, just under the box. Being a child, it must also be raised above its
    // siblings.
    const QPoint at = box->mapTo(this, QPoint(0, box->height())) + QPoint(twips::toPixels(15), twips::toPixels(15));
    m_MonthView->setGeometry(QRect(at, m_MonthView->sizeHint()));
    m_MonthView->raise();
    m_MonthView->show();
    m_MonthView->setFocus();
}

void frmNajemneDlg::ZapisKalendar(const QDate& Date, bool Back)
{
    if (m_KalendarBox)
        m_KalendarBox->setText(modTechnickeUdaje::DatumText(Date));
    if (Back)
        ZavriKalendar();
}

void frmNajemneDlg::ZavriKalendar()
{
    // The focus moves before the calendar is hidden. Hiding a focused widget makes Qt pass the
    // focus on by itself, and it could land on some other field.
    if (m_KalendarBox)
        m_KalendarBox->setFocus();
    m_MonthView->hide();
}

bool frmNajemneDlg::eventFilter(QObject* watched, QEvent* event)
{
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Esc pressed in the calendar closes the calendar alone; returning true keeps the key from
        // the dialog.
        if (widget && (widget == m_MonthView || m_MonthView->isAncestorOf(widget)) && key->key() == Qt::Key_Escape) {
            ZavriKalendar();
            return true;
        }
        // Down with Shift, Ctrl or Alt opens the calendar from the start date. A plain Down passes
        // on to the box.
        if (watched == txtDatum(0) && key->key() == Qt::Key_Down
            && (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
            OtevriKalendar(0);
            return true;
        }
    }
    // Fields are checked as they lose the focus. Moving to cmdStorno is exempt, so the user can
    // give up with a wrong value still in the field, and so is a dialog no longer visible.
    if (event->type() == QEvent::FocusOut && isVisible() && QApplication::focusWidget() != cmdStorno) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Opening a drop-down list or switching to another window also sends FocusOut, though the
        // user has not finished with the field, so nothing is checked then.
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            return cUnitRecordDialog::eventFilter(watched, event);
        bool ok = true;
        if (watched == m_cboSIPO)
            ok = cboSIPO_Validate();
        else if (watched == m_dcboZelor)
            ok = dcboZelor_Validate();
        else if (watched == m_dcboOsvobozeni)
            ok = dcboOsvobozeni_Validate();
        // The focus change is still under way here, and a direct setFocus() would interfere with
        // it. The queued call runs once control is back in the event loop and returns the user to
        // the refused field.
        if (!ok)
            QMetaObject::invokeMethod(const_cast<QWidget*>(widget), qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    }
    return cUnitRecordDialog::eventFilter(watched, event);
}
