#include "KVR/codebooks/frmSIPOKody.h"

#include "KVR/codebooks/KeyedRows.h"
#include "KVR/codebooks/frmSIPOKodyNew.h"
#include "KVR/helpers/modUtils.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cLocalMenus.h"
#include "KVR/windowparts/ChildFrame.h"
#include "KVRZaklad/passports/LOCAL_MENU_ITEMS.h"
#include "KVRZaklad/rent/cSipoKody.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/twips/Twips.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTreeWidget>

namespace {

const QString kSipoKodyCaption = QStringLiteral("Kódy SIPO 2000");
constexpr int kSipoKodyWidth = 7080;   // twips

} // namespace

frmSIPOKody::frmSIPOKody(IMainWindow& main) : QWidget(nullptr), m_Main(main)
{
    setObjectName(cmd::frmSIPOKody);
    setWindowTitle(kSipoKodyCaption);
    m_lvwKody = new QTreeWidget(this);
    m_lvwKody->setObjectName(QStringLiteral("lvwKody"));
    m_lvwKody->setRootIsDecorated(false);
    m_lvwKody->setAllColumnsShowFocus(true);
    m_lvwKody->setHeaderLabels({QStringLiteral("P"), QStringLiteral("Kód"), QStringLiteral("Název")});
    const int widths[] = {360, 600, 3480};
    for (int c = 0; c < 3; ++c)
        m_lvwKody->setColumnWidth(c, twips::toPixels(widths[c]));
    m_lvwKody->setGeometry(twips::toPixels(120), twips::toPixels(120), twips::toPixels(kSipoKodyWidth - 360), twips::toPixels(3000));
    m_lvwKody->viewport()->installEventFilter(this);
    const auto button = [this](const char* name, const char* caption, int left) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(twips::toPixels(left), twips::toPixels(3240), twips::toPixels(1215), twips::toPixels(375));
        return b;
    };
    m_cmdAdd = button("cmdAdd", "&Přidej", 120);
    m_cmdEdit = button("cmdEdit", "&Upravit", 1440);
    m_cmdRemove = button("cmdRemove", "Odstraň", 2760);
    m_cmdClose = button("cmdClose", "Zavří&t", kSipoKodyWidth - 1455);
    m_cmdClose->setShortcut(QKeySequence(Qt::Key_Escape));
    EnableButtons(false);
    resize(twips::toPixels(kSipoKodyWidth - 120), twips::toPixels(3735));

    connect(m_cmdAdd, &QPushButton::clicked, this, &frmSIPOKody::cmdAdd_Click);
    connect(m_cmdEdit, &QPushButton::clicked, this, &frmSIPOKody::cmdEdit_Click);
    connect(m_cmdRemove, &QPushButton::clicked, this, &frmSIPOKody::cmdRemove_Click);
    connect(m_cmdClose, &QPushButton::clicked, this, [this] { (parentWidget() ? parentWidget() : this)->close(); });
    connect(m_lvwKody, &QTreeWidget::itemClicked, this, [this] {
        EnableButtons(true);
        m_ItemClicked = true;
    });
    connect(m_lvwKody, &QTreeWidget::itemDoubleClicked, this, [this] { cmdEdit_Click(); });
    connect(m_lvwKody, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* row, int column) {
        if (column == 0 && !m_Showing)
            UseChanged(row);
    });
}

frmSIPOKody::~frmSIPOKody() = default;

void frmSIPOKody::setSIPOKody(std::shared_ptr<cSipoKody> value)
{
    if (value == m_oSIPOKody) {
        if (m_oSIPOKody)
            m_oSIPOKody->LoadData();
        return;
    }
    m_Connections.DisconnectAll();   // quiets the handlers of a collection shown before
    m_oSIPOKody = std::move(value);
    if (!m_oSIPOKody)
        return;
    ConnectEvents();
    m_oSIPOKody->LoadData();
}

void frmSIPOKody::ConnectEvents()
{
    m_Connections.Add(m_oSIPOKody->DataLoad.Connect([this] {
        if (m_lvwKody->topLevelItemCount() > 0)
            return;
        int index = 0;
        for (const auto& item : *m_oSIPOKody)
            NewRow(*item, index++);
        if (m_lvwKody->topLevelItemCount() > 0) {
            m_lvwKody->setCurrentItem(m_lvwKody->topLevelItem(0));
            EnableButtons(true);
        }
    }));
    m_Connections.Add(m_oSIPOKody->NewRecord.Connect([this](const auto& item, const auto& before) {
        modUtils::Log().Frame(QStringLiteral("frmSIPOKody.oSIPOKody_NewRecord"), [&] {
            if (Row(item->Key()))
                return;
            QTreeWidgetItem* next = before ? Row(before->Key()) : nullptr;
            QTreeWidgetItem* row = NewRow(*item, next ? m_lvwKody->indexOfTopLevelItem(next) : m_lvwKody->topLevelItemCount());
            m_lvwKody->setCurrentItem(row);
            m_lvwKody->scrollToItem(row);
            EnableButtons(true);   // the new code stands selected
        });
    }));
    m_Connections.Add(m_oSIPOKody->ItemChanged.Connect([this](const auto& item) {
        if (QTreeWidgetItem* row = Row(item->Key()))
            ShowRow(row, *item);
    }));
    m_Connections.Add(m_oSIPOKody->ItemDeleted.Connect([this](const auto& item) {
        delete Row(item->Key());
        EnableButtons(false);
    }));
    // A new code whose store failed is taken out of the collection again.
    m_Connections.Add(m_oSIPOKody->ItemRemoved.Connect([this](const auto& item) { delete Row(item->Key()); }));
    m_Connections.Add(m_oSIPOKody->Cleared.Connect([this] { m_lvwKody->clear(); }));
}

QTreeWidgetItem* frmSIPOKody::NewRow(const cEntityItem& item, int index)
{
    auto* row = new QTreeWidgetItem;
    row->setData(0, Qt::UserRole, item.Key());
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    ShowRow(row, item);
    m_Showing = true;
    m_lvwKody->insertTopLevelItem(index, row);
    m_Showing = false;
    return row;
}

void frmSIPOKody::ShowRow(QTreeWidgetItem* row, const cEntityItem& entity)
{
    const auto& kod = static_cast<const cSipoKodyItem&>(entity);
    m_Showing = true;
    row->setCheckState(0, kod.Use() ? Qt::Checked : Qt::Unchecked);
    row->setText(1, kod.Kod());
    row->setText(2, kod.Nazev());
    row->setData(1, Qt::UserRole, QStringLiteral("ID=%1;").arg(kod.ID()));
    m_Showing = false;
}

QTreeWidgetItem* frmSIPOKody::Row(const QString& key) const
{
    return KeyedRow(m_lvwKody, key);
}

void frmSIPOKody::EnableButtons(bool enabled)
{
    m_cmdEdit->setEnabled(enabled);
    m_cmdRemove->setEnabled(enabled);
}

// A failed save keeps the tick the clerk set; the model reports the failure.
void frmSIPOKody::UseChanged(QTreeWidgetItem* row)
{
    if (!m_oSIPOKody)
        return;
    const QString key = row->data(0, Qt::UserRole).toString();
    const auto kod = cSipoKody::Typed(m_oSIPOKody->Item(key));
    if (!kod)
        return;
    kod->setUse(row->checkState(0) == Qt::Checked);
    m_oSIPOKody->SaveData(key);
}

void frmSIPOKody::cmdAdd_Click()
{
    if (!m_oSIPOKody)
        return;
    frmSIPOKodyNew dialog(this);
    modUtils::Log().Frame(QStringLiteral("frmSIPOKody.cmdAdd_Click"), [&] {
        const auto item = m_oSIPOKody->CreateItem();
        dialog.setSIPOKodyItem(item);
        dialog.setStore([&] {
            if (m_oSIPOKody->SaveData(QString(), item))
                return true;
            m_oSIPOKody->Remove(item->Key());
            return false;
        });
        dialog.exec();
    });
    dialog.setSIPOKodyItem(nullptr);
}

void frmSIPOKody::cmdEdit_Click()
{
    QTreeWidgetItem* row = m_lvwKody->currentItem();
    if (!row || !m_oSIPOKody)
        return;
    frmSIPOKodyNew dialog(this);
    modUtils::Log().Frame(QStringLiteral("frmSIPOKody.cmdEdit_Click"), [&] {
        const auto item = cSipoKody::Typed(m_oSIPOKody->Item(row->data(0, Qt::UserRole).toString()));
        if (!item)
            return;
        dialog.setSIPOKodyItem(item);
        dialog.setStore([&] { return m_oSIPOKody->SaveData(item->Key()); });
        dialog.exec();
    });
    dialog.setSIPOKodyItem(nullptr);
}

void frmSIPOKody::cmdRemove_Click()
{
    QTreeWidgetItem* row = m_lvwKody->currentItem();
    if (m_lvwKody->topLevelItemCount() == 0 || !row || !row->isSelected() || !m_oSIPOKody)
        return;
    if (const QString blokace = m_oSIPOKody->Blokace(row->data(0, Qt::UserRole).toString()); !blokace.isEmpty()) {
        prompt::msgBox(blokace, prompt::Buttons::Ok, prompt::Icon::Exclamation, windowTitle());
        return;
    }
    if (prompt::msgBox(QStringLiteral("Odstranit aktuální záznam ?"), prompt::Buttons::YesNo, prompt::Icon::Question,
                       windowTitle(), 2)
        != prompt::Answer::Yes)
        return;
    const cBusyCursor busy;
    modUtils::Log().Frame(QStringLiteral("frmSIPOKody.cmdRemove_Click"),
                          [&] { m_oSIPOKody->DeleteRecord(row->data(0, Qt::UserRole).toString()); });
}

bool frmSIPOKody::MainFormMenuAction(int Code)
{
    switch (Code) {
    case LMI_SIPOKODY_EDIT:
        cmdEdit_Click();
        break;
    case LMI_SIPOKODY_DELETE:
        cmdRemove_Click();
        break;
    case LMI_SIPOKODY_NEW:
        cmdAdd_Click();
        break;
    default:
        break;
    }
    return true;
}

std::optional<int> frmSIPOKody::MainFormAction(const QString&)
{
    return 7;
}

// The popup opens only on a right button released after a click on a code.
bool frmSIPOKody::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_lvwKody->viewport() && event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && m_ItemClicked)
            m_Main.LocalMenus().ShowPopup(QStringLiteral("mnuLocalSIPOKody"));
        m_ItemClicked = false;
    }
    return QWidget::eventFilter(watched, event);
}

void frmSIPOKody::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int width = event->size().width();
    const int height = event->size().height();
    if (width > twips::toPixels(240))
        m_lvwKody->resize(width - twips::toPixels(240), m_lvwKody->height());
    if (height > twips::toPixels(615)) {
        m_lvwKody->resize(m_lvwKody->width(), height - twips::toPixels(615));
        for (QPushButton* b : {m_cmdAdd, m_cmdEdit, m_cmdRemove, m_cmdClose})
            b->move(b->x(), height - twips::toPixels(495));
    }
    if (width >= twips::toPixels(5400))
        m_cmdClose->move(width - twips::toPixels(1455), m_cmdClose->y());
}

void frmSIPOKody::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    auto* frame = parentWidget();
    auto* area = frame ? frame->parentWidget() : nullptr;
    const int height = area ? area->height() - (frame->height() - this->height()) : this->height();
    PlaceFrame(this, QSize(twips::toPixels(kSipoKodyWidth), height), true);
}
