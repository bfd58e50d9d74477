/*
 * Lets the user pick a building and the settlements that a new closing should cover. The choice
 * goes in steps: LoadData lists the buildings, a click on one enables the button that loads its
 * direct and shared settlements, and found settlements enable creating. Nothing is created here;
 * the caller reads the building and the two lists of ticked IDs after the dialog is accepted.
 */
#include "KVR/settlement/frmVyuctovaniZaverkaNew.h"
#include "KVR/shell/frmNapoveda.h"

#include "KVR/session/cAgenda.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVRVystupy/settlement/ZaverkaNova.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <exception>

namespace {

// Refills a list and keeps the ID of every entry in its user data, where DumID and
// ZaverkaNewZaskrtnute read it. With Zaskrtnout the entries get check boxes, ticked from the
// start, so the user removes what should stay out.
void ZaverkaNewNapln(QListWidget* List, const QList<ZaverkaNova::Polozka>& Polozky, bool Zaskrtnout)
{
    List->clear();
    for (const ZaverkaNova::Polozka& polozka : Polozky) {
        auto* item = new QListWidgetItem(polozka.Text, List);
        item->setData(Qt::UserRole, polozka.ID);
        if (Zaskrtnout) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
        }
    }
    // The first row becomes current just in the lists with check boxes. In the list of buildings
    // none is preselected, so the user has to choose one.
    if (Zaskrtnout && List->count() > 0)
        List->setCurrentRow(0);
}

// IDs of the ticked entries in list order; an empty list gives an empty result.
QList<int> ZaverkaNewZaskrtnute(const QListWidget* List)
{
    QList<int> ids;
    for (int i = 0; i < List->count(); ++i)
        if (List->item(i)->checkState() == Qt::Checked)
            ids << List->item(i)->data(Qt::UserRole).toInt();
    return ids;
}

QListWidget* ZaverkaNewSeznam(const QString& Name, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(Name);
    return list;
}

} // namespace

frmVyuctovaniZaverkaNew::frmVyuctovaniZaverkaNew(cAgenda& Agenda, QWidget* parent)
    : QDialog(parent)
    , m_Agenda(Agenda)
{
    setObjectName(QStringLiteral("frmVyuctovaniZaverkaNew"));
    setWindowTitle(QStringLiteral("Nová závěrka vyúčtování"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* grid = new QGridLayout(this);
    m_Domy = ZaverkaNewSeznam(QStringLiteral("lstDomy"), this);
    m_Polozky = ZaverkaNewSeznam(QStringLiteral("lstPolozky"), this);
    m_Spolecne = ZaverkaNewSeznam(QStringLiteral("lstSpolecne"), this);
    m_NactiPolozky = new QPushButton(QStringLiteral("&Položky ->"), this);
    m_NactiPolozky->setObjectName(QStringLiteral("cmdPolozky"));
    m_NactiPolozky->setToolTip(QStringLiteral("Načte seznamy neuzamčených položek pro zvolený dům"));
    m_NactiPolozky->setEnabled(false);
    grid->addWidget(new QLabel(QStringLiteral("Domy s neuzavřeným vyúčtováním:"), this), 0, 0);
    grid->addWidget(m_Domy, 1, 0, 3, 1);
    grid->addWidget(m_NactiPolozky, 1, 1, Qt::AlignTop);
    grid->addWidget(new QLabel(QStringLiteral("Neuzavřené zálohové položky předpisů:"), this), 0, 2);
    grid->addWidget(m_Polozky, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Společné položky pro více domů:"), this), 2, 2);
    grid->addWidget(m_Spolecne, 3, 2);
    // A service stands with its period: the lists hold a long name with it whole.
    const int sluzba = fontMetrics().horizontalAdvance(QStringLiteral("Osvětlení společných prostor (2025 / 01 – 2025 / 12)"))
        + style()->pixelMetric(QStyle::PM_IndicatorWidth) + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 24;
    for (QListWidget* list : {m_Polozky, m_Spolecne})
        list->setMinimumWidth(sluzba);
    grid->setColumnStretch(2, 1);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 4, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    auto* help = new QPushButton(QStringLiteral("&Nápověda"), this);
    help->setObjectName(QStringLiteral("cmdHelp"));
    connect(help, &QPushButton::clicked, this, [this] { frmNapoveda::ZobrazOkno(this); });
    m_Create = new QPushButton(QStringLiteral("&Vytvořit závěrku"), this);
    m_Create->setObjectName(QStringLiteral("cmdCreate"));
    m_Create->setEnabled(false);
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    storno->setObjectName(QStringLiteral("cmdStorno"));
    for (QPushButton* button : {help, m_Create, storno, m_NactiPolozky})
        button->setAutoDefault(false);
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(m_Create);
    buttons->addWidget(storno);
    grid->addLayout(buttons, 5, 0, 1, 3);
    // The settlements listed belong to the building chosen before. They are cleared and creating
    // is disabled, so a building cannot be accepted together with the settlements of another.
    connect(m_Domy, &QListWidget::itemClicked, this, [this] {
        m_NactiPolozky->setEnabled(true);
        m_Polozky->clear();
        m_Spolecne->clear();
        m_Create->setEnabled(false);
    });
    connect(m_NactiPolozky, &QPushButton::clicked, this, &frmVyuctovaniZaverkaNew::cmdPolozky_Click);
    connect(m_Create, &QPushButton::clicked, this, [this] {
        m_CloseStyle = 1;
        done(QDialog::Accepted);
    });
    connect(storno, &QPushButton::clicked, this, &frmVyuctovaniZaverkaNew::reject);
    resize(640, 420);
    // Comes last, as it fills m_Domy and may open an error message over the finished window.
    LoadData();
}

void frmVyuctovaniZaverkaNew::LoadData()
{
    const cBusyCursor busy;
    // Reading the database may throw. The error is shown here, because an exception must not pass
    // through Qt's event handling; the window then opens with no buildings.
    try {
        ZaverkaNewNapln(m_Domy, ZaverkaNova::Domy(m_Agenda.DataDBConnection()), false);
    } catch (const std::exception& error) {
        prompt::error(QString::fromUtf8(error.what()));
    }
}

void frmVyuctovaniZaverkaNew::cmdPolozky_Click()
{
    const cBusyCursor busy;
    // Disabled before loading, so after an error in either query creating stays off, even if the
    // first list was already filled.
    m_Create->setEnabled(false);
    const int dum = DumID();
    try {
        ZaverkaNewNapln(m_Polozky, ZaverkaNova::Prime(m_Agenda.DataDBConnection(), dum), true);
        ZaverkaNewNapln(m_Spolecne, ZaverkaNova::Spolecne(m_Agenda.DataDBConnection(), dum), true);
    } catch (const std::exception& error) {
        prompt::error(QString::fromUtf8(error.what()));
        return;
    }
    // One entry in either list is enough: no direct and two shared settlements enable the button,
    // two empty lists do not.
    m_Create->setEnabled(m_Polozky->count() + m_Spolecne->count() > 0);
}

// Gives 0 while no building is current, so callers need no null check of their own.
int frmVyuctovaniZaverkaNew::DumID() const
{
    const QListWidgetItem* item = m_Domy->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

// Read from the list itself, so the result holds the ticks as they are at the call; it can still
// be asked after the dialog has closed, as long as the object exists.
QList<int> frmVyuctovaniZaverkaNew::VyuctovaniPrime() const
{
    return ZaverkaNewZaskrtnute(m_Polozky);
}

QList<int> frmVyuctovaniZaverkaNew::VyuctovaniSpolecne() const
{
    return ZaverkaNewZaskrtnute(m_Spolecne);
}

// Storno, Escape and the window's close button end here, and the close style tells the caller to
// leave the choice unused.
void frmVyuctovaniZaverkaNew::reject()
{
    m_CloseStyle = 2;
    QDialog::reject();
}
