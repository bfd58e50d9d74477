/*
 * Edits the table of groups through m_Skupiny, storing each addition and removal as it happens, so
 * OK and Storno differ only in the dialog result and neither takes anything back.
 * setDAODBServices() has to come first, as it connects the collection and fills the list. Adding
 * and removing go to the table before the list is touched, and a failure leaves the list as it
 * was. Each list item carries the group's ID in its user role, which is what removal works by.
 */
#include "KVR/codebooks/frmSkupinySeznam.h"

#include "KVR/codebooks/SortedList.h"
#include "KVR/helpers/modAPI.h"
#include "KVR/helpers/modUtils.h"
#include "KVR/shell/CommandNames.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRZaklad/units/cSkupiny.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/widgets/twips/Twips.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Used by both the constructor and done(); the position is kept in twips, so both sides must
// convert.
const QString kTop = QStringLiteral("SkupinySeznamTop");
const QString kLeft = QStringLiteral("SkupinySeznamLeft");

} // namespace

frmSkupinySeznam::frmSkupinySeznam(QWidget* parent) : QDialog(parent), m_Skupiny(std::make_unique<cSkupiny>())
{
    setObjectName(cmd::frmSkupinySeznam);
    setWindowTitle(QStringLiteral("Seznam skupin"));
    m_txtNew = new QLineEdit(this);
    m_txtNew->setObjectName(QStringLiteral("txtNew"));
    auto* lblNew = new QLabel(QStringLiteral("Nová skupina:"), this);
    lblNew->setObjectName(QStringLiteral("lblNew"));
    m_lstSkupiny = new QListWidget(this);
    m_lstSkupiny->setObjectName(QStringLiteral("lstSkupiny"));
    const auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    m_cmdAdd = button("cmdAdd", "Při&dat");
    m_cmdRemove = button("cmdRemove", "Od&stranit");
    m_cmdOK = button("cmdOK", "OK");
    m_cmdStorno = button("cmdStorno", "Storno");
    m_cmdAdd->setEnabled(false);
    m_cmdOK->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblNew, 0, 0);
    grid->addWidget(m_txtNew, 1, 0);
    grid->addWidget(m_lstSkupiny, 2, 0);
    auto* side = new QVBoxLayout;
    side->addWidget(m_cmdAdd);
    side->addWidget(m_cmdRemove);
    side->addStretch();
    side->addWidget(m_cmdOK);
    side->addWidget(m_cmdStorno);
    grid->addLayout(side, 1, 1, 2, 1);
    resize(380, 320);
    setTabOrder(m_txtNew, m_lstSkupiny);
    setTabOrder(m_lstSkupiny, m_cmdAdd);
    setTabOrder(m_cmdAdd, m_cmdRemove);
    setTabOrder(m_cmdRemove, m_cmdOK);
    setTabOrder(m_cmdOK, m_cmdStorno);
    m_txtNew->setFocus();
    m_txtNew->installEventFilter(this);

    // At 96 dots per inch a pixel is 15 twips, so the defaults 3030 and 375 come to 202 pixels
    // from the left and 25 from the top.
    move(twips::toPixels(modAPI::GetRegSetting(registry::formsKey(), kLeft, 3030).toInt()),
         twips::toPixels(modAPI::GetRegSetting(registry::formsKey(), kTop, 375).toInt()));

    connect(m_txtNew, &QLineEdit::textChanged, this, &frmSkupinySeznam::txtNew_Change);
    connect(m_lstSkupiny, &QListWidget::itemClicked, this, [this] { m_cmdRemove->setEnabled(!m_ForReading); });
    connect(m_cmdAdd, &QPushButton::clicked, this, &frmSkupinySeznam::cmdAdd_Click);
    connect(m_cmdRemove, &QPushButton::clicked, this, &frmSkupinySeznam::cmdRemove_Click);
    connect(m_cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cmdStorno, &QPushButton::clicked, this, &QDialog::reject);
}

frmSkupinySeznam::~frmSkupinySeznam() = default;

// The collection needs its data access before it can load. LoadData() adds rows without clearing
// the list, so a second call would list the groups twice.
void frmSkupinySeznam::setDAODBServices(std::shared_ptr<cDAODBServices> value)
{
    m_Skupiny->setDAODB(std::move(value));
    LoadData();
}

bool frmSkupinySeznam::OpenForReading(cAgenda* Agenda)
{
    // Kept in a member because a later click on a row would otherwise enable cmdRemove again.
    m_ForReading = cReadOnlyCard::ApplyDialog(Agenda, *this, {m_cmdStorno});
    return m_ForReading;
}

void frmSkupinySeznam::LoadData()
{
    modUtils::Log().Frame(QStringLiteral("frmSkupinySeznam.LoadData"), [&] {
        if (!m_Skupiny->LoadData())
            return;
        for (const auto& skupina : *m_Skupiny)
            SortedList::Insert(m_lstSkupiny, skupina->Nazev().toString(), skupina->ID());
    });
}

// Makes Enter follow the field: with a name typed it adds, with the field empty it presses OK.
// Clearing the field after a successful add also comes through here and so resets both buttons.
void frmSkupinySeznam::txtNew_Change()
{
    const bool empty = m_txtNew->text().isEmpty();
    m_cmdAdd->setEnabled(!empty);
    (empty ? m_cmdOK : m_cmdAdd)->setDefault(true);
    (empty ? m_cmdAdd : m_cmdOK)->setDefault(false);
}

bool frmSkupinySeznam::eventFilter(QObject* watched, QEvent* event)
{
    // Selecting the whole text lets the next typing replace it. Removal is switched off until a
    // row is clicked again.
    if (watched == m_txtNew && event->type() == QEvent::FocusIn) {
        m_txtNew->selectAll();
        m_cmdRemove->setEnabled(false);
    }
    return QDialog::eventFilter(watched, event);
}

void frmSkupinySeznam::cmdAdd_Click()
{
    // Stored as typed: no trimming, and a second group of the same name is allowed.
    const QString nazev = m_txtNew->text();
    const int id = m_Skupiny->Pridej(nazev);
    if (id == 0)
        return;   // reported; the typed name stays for another try
    // The ID goes into the new item, so the group can be removed again without reloading the list.
    QListWidgetItem* item = SortedList::Insert(m_lstSkupiny, nazev, id);
    m_lstSkupiny->setCurrentItem(item);
    m_lstSkupiny->setFocus();
    m_txtNew->clear();
    // Making an item current by code does not emit itemClicked, so the button has to be enabled
    // here.
    m_cmdRemove->setEnabled(true);
}

void frmSkupinySeznam::cmdRemove_Click()
{
    QListWidgetItem* item = m_lstSkupiny->currentItem();
    // An item can be current without being selected; only a selected one is removed.
    if (item && item->isSelected()) {
        if (!m_Skupiny->Odstran(item->data(Qt::UserRole).toInt())) {
            prompt::msgBox(QStringLiteral("Skupinu nelze odstranit !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                           QStringLiteral("Chyba"));
            return;
        }
        // Deleting the item also takes it out of the list widget. This runs only after the table
        // gave the group up.
        delete item;
    }
    m_lstSkupiny->setFocus();
    // Another removal needs a new click on a row, even though the list may have moved on to a
    // neighbour.
    m_cmdRemove->setEnabled(false);
}

// Accepting, rejecting, Escape and the window's close button all end here in QDialog, so the
// position is saved whichever way the dialog is left.
void frmSkupinySeznam::done(int result)
{
    modAPI::SaveRegValue(registry::formsKey(), kTop, twips::fromPixels(y()), modAPI::REG_DWORD);
    modAPI::SaveRegValue(registry::formsKey(), kLeft, twips::fromPixels(x()), modAPI::REG_DWORD);
    QDialog::done(result);
}
