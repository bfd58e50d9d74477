/*
 * Lets the user edit the rows and the per-unit switch of one prescription template. The window
 * lays out the controls and leaves the row handling to a cNajemnePolozkyList, which gets the tree,
 * four buttons and a callback into EditPolozka. setNajemneDefinice makes that list hold the
 * template's own rows, whereas the switch goes back to the template in cmdOK_Click. m_CloseStyle
 * starts at 2 and becomes 1 on a successful OK, so the caller reads it once the dialog has ended.
 */
#include "KVR/rent/frmNajemneDefinice.h"

#include "KVR/rent/RentTabOrder.h"
#include "KVR/rent/cNajemnePolozkyList.h"
#include "KVR/rent/frmNajemnePolozkaItem.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/session/cFieldKeys.h"
#include "KVR/windowparts/HouseIcon.h"
#include "KVRZaklad/rent/cNajemneDefiniceItem.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/twips/Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

namespace {

// The help topic of the per-unit switch.
constexpr int kDefiniceHelp = 8201;

// Takes its measures in twips, 1440 to the inch. At 96 dpi a pixel is 15 twips, so a left edge of
// 120 lands at pixel 8.
void DefiniceAt(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(twips::toPixels(left), twips::toPixels(top), twips::toPixels(width), twips::toPixels(height));
}

} // namespace

frmNajemneDefinice::frmNajemneDefinice(cAgenda& Agenda, std::shared_ptr<cSipoKody> SIPOKody, QWidget* parent)
    : QDialog(parent), m_Agenda(Agenda), m_SIPOKody(std::move(SIPOKody)), m_Double(Agenda)
{
    setObjectName(QStringLiteral("frmNajemneDefinice"));
    setWindowTitle(QStringLiteral("Definice předpisu"));
    setWindowIcon(HouseIcon::Icon());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(twips::toPixels(7185), twips::toPixels(4050));
    m_lvwPolozky = new QTreeWidget(this);
    m_lvwPolozky->setObjectName(QStringLiteral("lvwPolozky"));
    DefiniceAt(m_lvwPolozky, 120, 120, 6495, 3015);
    const auto button = [this](const char* name, const QString& text, int left, int top, int width, int height) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
        // the focused one. With this off, Enter goes to the default button, which is cmdAdd.
        b->setAutoDefault(false);
        DefiniceAt(b, left, top, width, height);
        return b;
    };
    m_cmdAdd = button("cmdAdd", QStringLiteral("&Přidej"), 120, 3600, 1095, 375);
    m_cmdAdd->setDefault(true);
    m_cmdEdit = button("cmdEdit", QStringLiteral("&Uprav"), 1320, 3600, 1095, 375);
    m_cmdRemove = button("cmdRemove", QStringLiteral("Od&straň"), 2520, 3600, 1095, 375);
    m_cmdOK = button("cmdOK", QStringLiteral("&OK"), 4320, 3600, 1335, 375);
    m_cmdStorno = button("cmdStorno", QStringLiteral("Storno"), 5760, 3600, 1335, 375);
    m_cmdMoveUp = button("cmdMoveUp", QString(), 6720, 840, 315, 315);
    m_cmdMoveUp->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    m_cmdMoveUp->setToolTip(QStringLiteral("Zvýšit prioritu"));
    m_cmdMoveDown = button("cmdMoveDown", QString(), 6720, 2160, 315, 315);
    m_cmdMoveDown->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    m_cmdMoveDown->setToolTip(QStringLiteral("Snížit prioritu"));
    m_chkJendNajemne = new QCheckBox(QStringLiteral("&Jednotkový předpis"), this);
    m_chkJendNajemne->setObjectName(QStringLiteral("chkJendNajemne"));
    m_chkJendNajemne->setToolTip(QStringLiteral("Nastavení příznaku jednotkového předpisu"));
    DefiniceAt(m_chkJendNajemne, 240, 3240, 2175, 255);
    cFieldKeys::Install(m_chkJendNajemne, cFieldKeys::Mode::Text);
    // "Co je to ?" on the check box opens its help topic.
    m_chkJendNajemne->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* mnuHelp = new QMenu(QStringLiteral("Nápověda"), this);
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelp->addAction(QStringLiteral("Co je to ?"), this, [] { prompt::showHelpTopic(kDefiniceHelp); })
        ->setObjectName(QStringLiteral("mnuHelpWIT"));
    connect(m_chkJendNajemne, &QWidget::customContextMenuRequested, this,
            [this, mnuHelp](const QPoint& at) { mnuHelp->popup(m_chkJendNajemne->mapToGlobal(at)); });
    RentTabOrder({m_lvwPolozky, m_cmdAdd, m_cmdEdit, m_cmdRemove, m_cmdOK, m_cmdStorno, m_cmdMoveUp, m_cmdMoveDown, m_chkJendNajemne});

    m_List = new cNajemnePolozkyList(
        m_lvwPolozky, {m_cmdEdit, m_cmdRemove, m_cmdMoveUp, m_cmdMoveDown},
        [this](const cNajemnePolozkyList::RowPtr& item) { return EditPolozka(item); }, QStringLiteral("KVR.frmNajemneDefinice"),
        QStringLiteral("Předpisy"), 1440, this);
    connect(m_cmdAdd, &QPushButton::clicked, this, [this] { m_List->Add(false); });
    // Connected after the list was built with the same button. Qt runs slots in the order of
    // connection, so whatever the list connected in its constructor runs before the focus moves.
    connect(m_cmdRemove, &QPushButton::clicked, this, [this] { m_cmdOK->setFocus(); });
    connect(m_cmdOK, &QPushButton::clicked, this, &frmNajemneDefinice::cmdOK_Click);
    connect(m_cmdStorno, &QPushButton::clicked, this, [this] {
        m_CloseStyle = 2;
        reject();
    });

    // Half-way across the templates list, a little below its top.
    if (parent) {
        const QRect list = parent->window()->frameGeometry();
        // Adding 1 rounds half of an odd width up: a parent 801 pixels wide at left 100 puts the
        // dialog at 501, one 800 wide at 500.
        move(list.left() + (list.width() + 1) / 2, list.top() + twips::toPixels(240));
    }
}

frmNajemneDefinice::~frmNajemneDefinice()
{
    // The list is a child object, deleted in the base class destructor after this class's members
    // are gone. Letting go of the rows here ends its hold on the template while the members still
    // exist.
    m_List->Hold(nullptr);
    // The names typed meanwhile are read again at their next use.
    m_Agenda.Data().CloseObject(cAgendaData::idxNajemneNazvy);
}

void frmNajemneDefinice::setNajemneDefinice(std::shared_ptr<cNajemneDefiniceItem> Sablona)
{
    m_Sablona = std::move(Sablona);
    if (!m_Sablona) {
        m_List->Hold(nullptr);
        return;
    }
    m_chkJendNajemne->setChecked(m_Sablona->Jednotkove());
    setWindowTitle(QStringLiteral("Šablona předpisu - ") + m_Sablona->Nazev());
    // The stored rows are read once, quietly, and listed in one pass.
    cNajemnePolozky& polozky = m_Sablona->Polozky();
    // The aliasing constructor gives a pointer to the rows that shares ownership of the whole
    // template, so the template lives at least as long as the list holds its rows.
    m_List->Hold(std::shared_ptr<cNajemnePolozky>(m_Sablona, &polozky));
    m_List->Fill();
}

bool frmNajemneDefinice::EditPolozka(const std::shared_ptr<cNajemnePolozkaItem>& Item)
{
    // Passes the present state of the box and not the template's own flag, which does not follow
    // the box until OK.
    return frmNajemnePolozkaItem::Uprav(m_Agenda, m_SIPOKody, this, Item, m_chkJendNajemne->isChecked(),
                                        [this](frmNajemnePolozkaItem& dialog) { m_Double.HandTo(dialog); });
}

void frmNajemneDefinice::cmdOK_Click()
{
    // Refusing leaves the dialog open with m_CloseStyle unchanged, so a later Storno still counts
    // as giving up.
    if (m_lvwPolozky->topLevelItemCount() == 0) {
        prompt::msgBox(QStringLiteral("Předpis musí obsahovat alespoň jednu položku !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Chyba"));
        return;
    }
    if (m_Sablona)
        m_Sablona->setJednotkove(m_chkJendNajemne->isChecked());
    // Set before accept(), which emits its signals at once: a slot connected to them can already
    // read the style.
    m_CloseStyle = 1;
    accept();
}

void frmNajemneDefinice::keyPressEvent(QKeyEvent* event)
{
    // No button answers Esc.
    if (event->key() == Qt::Key_Escape) {
        // QDialog would turn Esc into reject(). Accepting the event here keeps it from the base
        // class and from the parent widget.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmNajemneDefinice::closeEvent(QCloseEvent* event)
{
    // Closing by the title bar counts as Storno. The style is set first, because the base class
    // goes on to reject the dialog.
    m_CloseStyle = 2;
    QDialog::closeEvent(event);
}
