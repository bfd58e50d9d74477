/*
 * Shows the flat types held by m_Typy as rows and lets the user add, edit and remove them. A row
 * is tied to its item by the key in the user role of column 0, through which edit and remove find
 * the item again. Adding and editing share Edit(), which writes the confirmed fields into the item
 * before it is stored; when the store fails, the item is dropped or gets its old values back, so
 * that list and collection show no unsaved change. The window keeps a reference to the agenda,
 * which must outlive it.
 */
#include "KVR/codebooks/frmTypyBytuKody.h"

#include "KVR/shell/CommandNames.h"
#include "KVR/windowparts/ChildFrame.h"
#include "KVR/windowparts/cReadOnlyCard.h"

#include "KVR/codebooks/frmTypyBytuKodyDlg.h"
#include "KVR/helpers/modUtils.h"
#include "KVR/session/cAgenda.h"
#include "KVRZaklad/units/cTypyBytuKody.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/twips/Twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTreeWidget>

namespace {



} // namespace

frmTypyBytuKody::frmTypyBytuKody(IMainWindow& main, cAgenda& agenda)
    : QWidget(nullptr), m_Agenda(agenda), m_Typy(std::make_unique<cTypyBytuKody>())
{
    (void)main;
    setObjectName(cmd::frmTypyBytuKody);
    setWindowTitle(QStringLiteral("Typy bytů"));
    m_lvwTypyBytu = new QTreeWidget(this);
    m_lvwTypyBytu->setObjectName(QStringLiteral("lvwTypyBytu"));
    m_lvwTypyBytu->setRootIsDecorated(false);
    m_lvwTypyBytu->setHeaderLabels({QStringLiteral("Kód"), QStringLiteral("Popis")});
    m_lvwTypyBytu->setColumnWidth(0, twips::toPixels(1200));
    m_lvwTypyBytu->setColumnWidth(1, twips::toPixels(3000));
    m_lvwTypyBytu->setGeometry(twips::toPixels(120), twips::toPixels(120), twips::toPixels(4700), twips::toPixels(3660));
    const auto button = [this](const char* name, const char* caption, int top) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(twips::toPixels(4950), twips::toPixels(top), twips::toPixels(1215), twips::toPixels(375));
        return b;
    };
    m_cmdAdd = button("cmdAdd", "&Přidej", 120);
    m_cmdEdit = button("cmdEdit", "&Uprav", 600);
    m_cmdRemove = button("cmdRemove", "&Odstranit", 1080);
    m_cmdClose = button("cmdClose", "Zavří&t", 3405);
    // Edit and remove stay off until there is a row to work on; LoadData() or a click turns them
    // on.
    EnableButtons(false);
    resize(twips::toPixels(6405), twips::toPixels(4140));

    connect(m_cmdAdd, &QPushButton::clicked, this, &frmTypyBytuKody::cmdAdd_Click);
    connect(m_cmdEdit, &QPushButton::clicked, this, &frmTypyBytuKody::cmdEdit_Click);
    connect(m_cmdRemove, &QPushButton::clicked, this, &frmTypyBytuKody::cmdRemove_Click);
    // When the window sits inside a parent widget, that one is closed first, so no empty frame is
    // left behind.
    connect(m_cmdClose, &QPushButton::clicked, this, [this] {
        if (parentWidget())
            parentWidget()->close();
        close();
    });
    connect(m_lvwTypyBytu, &QTreeWidget::itemClicked, this, [this] {
        EnableButtons(true);
        m_ItemClicked = true;
    });
    // The flag is set by a click on a row and used up here, so one click opens the edit dialog at
    // most once.
    connect(m_lvwTypyBytu, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_cmdEdit->isEnabled() && m_ItemClicked) {
            m_ItemClicked = false;
            cmdEdit_Click();
        }
    });

    // The connection has to be set before LoadData() reads through it.
    m_Typy->setConnection(agenda.DataDBConnection());
    LoadData();
}

frmTypyBytuKody::~frmTypyBytuKody() = default;

void frmTypyBytuKody::LoadData()
{
    modUtils::Log().Frame(QStringLiteral("frmTypyBytuKody.LoadData"), [&] {
        m_Typy->LoadData();
        // The cast holds only as long as the collection contains nothing but cTypyBytuKodyItem
        // objects.
        for (const auto& item : *m_Typy)
            AddRow(static_cast<const cTypyBytuKodyItem&>(*item));
    });
    // Choosing the first row by code emits no itemClicked, so the buttons are enabled here. With
    // no rows they stay off from the constructor.
    if (m_lvwTypyBytu->topLevelItemCount() > 0) {
        m_lvwTypyBytu->setCurrentItem(m_lvwTypyBytu->topLevelItem(0));
        EnableButtons(true);
    }
}

QTreeWidgetItem* frmTypyBytuKody::AddRow(const cTypyBytuKodyItem& item)
{
    auto* row = new QTreeWidgetItem(m_lvwTypyBytu);
    row->setData(0, Qt::UserRole, item.Key());
    ShowRow(row, item);
    return row;
}

void frmTypyBytuKody::ShowRow(QTreeWidgetItem* row, const cTypyBytuKodyItem& item)
{
    row->setText(0, item.Kod());
    row->setText(1, item.Popis());
}

void frmTypyBytuKody::EnableButtons(bool enabled)
{
    m_cmdEdit->setEnabled(enabled);
    m_cmdRemove->setEnabled(enabled);
}

// The item is written only on CloseStyle 1; any other way out leaves it untouched. When editing,
// the item is the collection's own object, so the caller has to undo the change if the store then
// fails.
bool frmTypyBytuKody::Edit(cTypyBytuKodyItem& item)
{
    frmTypyBytuKodyDlg dialog(this);
    dialog.txtKod()->setText(item.Kod());
    dialog.txtNazev()->setText(item.Popis());
    dialog.txtPoznamka()->setPlainText(item.Poznamka());
    // Called once the fields are filled and before the dialog runs, so the values can be looked at
    // even where they cannot be changed.
    dialog.OpenForReading(&m_Agenda);
    dialog.exec();
    if (dialog.CloseStyle() != 1)
        return false;
    item.setKod(dialog.txtKod()->text());
    item.setPopis(dialog.txtNazev()->text());
    item.setPoznamka(dialog.txtPoznamka()->toPlainText());
    return true;
}

void frmTypyBytuKody::cmdAdd_Click()
{
    if (cReadOnlyCard::Refuses(&m_Agenda))
        return;
    modUtils::Log().Frame(QStringLiteral("frmTypyBytuKody.cmdAdd_Click"), [&] {
        auto item = std::make_shared<cTypyBytuKodyItem>();
        if (!Edit(*item))
            return;
        // The inner function limits the busy cursor to the store itself; it is gone before the row
        // is added or the item dropped.
        const bool saved = [&] {
            const cBusyCursor busy;
            return m_Typy->SaveData(QString(), item);
        }();
        if (!saved) {
            // The collection holds it whatever the outcome; a row that was not stored is not listed.
            m_Typy->Remove(item->Key());
            return;
        }
        // The row is made after the store and so takes the key the item has by then.
        QTreeWidgetItem* row = AddRow(*item);
        m_lvwTypyBytu->setCurrentItem(row);
        m_lvwTypyBytu->scrollToItem(row);
    });
}

void frmTypyBytuKody::cmdEdit_Click()
{
    QTreeWidgetItem* row = m_lvwTypyBytu->currentItem();
    if (!row)
        return;
    modUtils::Log().Frame(QStringLiteral("frmTypyBytuKody.cmdEdit_Click"), [&] {
        // The row knows only the key. If the collection has no item for it, nothing happens.
        const auto item = m_Typy->Item(row->data(0, Qt::UserRole).toString());
        if (!item)
            return;
        // Edit() overwrites the item before the store is tried, so the old values are copied
        // first. If code A is changed to B and the store fails, before[0] puts A back; the row
        // still shows A, as ShowRow() is reached only on success.
        const QStringList before{item->Kod(), item->Popis(), item->Poznamka()};
        if (!Edit(*item))
            return;
        const bool saved = [&] {
            const cBusyCursor busy;
            return m_Typy->SaveData(item->Key());
        }();
        if (!saved) {
            // The failure was reported; the list and the type stay as they were.
            item->setKod(before[0]);
            item->setPopis(before[1]);
            item->setPoznamka(before[2]);
            return;
        }
        ShowRow(row, *item);
    });
}

void frmTypyBytuKody::cmdRemove_Click()
{
    QTreeWidgetItem* row = m_lvwTypyBytu->currentItem();
    // The read-only check stands last, so it is made only when there is a selected row that could
    // be removed.
    if (m_lvwTypyBytu->topLevelItemCount() == 0 || !row || !row->isSelected() || cReadOnlyCard::Refuses(&m_Agenda))
        return;
    if (prompt::msgBox(QStringLiteral("Odstranit aktuální záznam ?"), prompt::Buttons::YesNo, prompt::Icon::Question,
                       QStringLiteral("Typy bytů"), 2)
        != prompt::Answer::Yes)
        return;
    // Started only after the question is answered, so the busy cursor does not show over the
    // message box.
    const cBusyCursor busy;
    modUtils::Log().Frame(QStringLiteral("frmTypyBytuKody.cmdRemove_Click"), [&] {
        // The row goes only when the record did. After that the buttons stay off until another row
        // is clicked.
        if (m_Typy->Odstran(row->data(0, Qt::UserRole).toString())) {
            delete row;
            EnableButtons(false);
        }
    });
}

// Keeps margins of 120 twips around list and buttons. At the starting size of 6405 by 4140, the
// list becomes 6405 - 1215 - 360 = 4830 wide, and the buttons stand at 4830 + 240 = 5070 and end
// at 6285. The list is 3900 high, and cmdClose stands at 3645 and ends at 4020. Below either
// threshold that direction keeps its last layout, so the list never gets a negative size.
void frmTypyBytuKody::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int width = event->size().width();
    const int height = event->size().height();
    if (width > twips::toPixels(3130)) {
        m_lvwTypyBytu->resize(width - m_cmdAdd->width() - twips::toPixels(360), m_lvwTypyBytu->height());
        for (QPushButton* b : {m_cmdAdd, m_cmdEdit, m_cmdRemove, m_cmdClose})
            b->move(m_lvwTypyBytu->width() + twips::toPixels(240), b->y());
    }
    if (height > twips::toPixels(2055)) {
        m_lvwTypyBytu->resize(m_lvwTypyBytu->width(), height - twips::toPixels(240));
        m_cmdClose->move(m_cmdClose->x(), height - twips::toPixels(495));
    }
}

void frmTypyBytuKody::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored; placing the frame then would undo the user's own size and position.
    if (!event->spontaneous())
        PlaceFrame(this, QSize(twips::toPixels(6405), twips::toPixels(4140)), false);
}
