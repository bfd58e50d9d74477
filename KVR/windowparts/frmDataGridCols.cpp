/*
 * Shows the columns of a grid's set as a checkable list and writes each tick back into that set at
 * once. The set's order and the list's rows run in parallel, so row 0 stands for position 1. User
 * ticks, the show-all and show-minimum commands and the restoring of defaults change check states,
 * and itemChanged carries them to ItemCheck, the one place here that updates visibility. m_Filling
 * silences that path while the list is being built.
 */
#include "KVR/windowparts/frmDataGridCols.h"

#include "KVR/helpers/modUtils.h"
#include "KVRZaklad/core/grid/cDataGridCols.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/twips/Twips.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QResizeEvent>
#include <QScreen>

frmDataGridCols::frmDataGridCols(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmDataGridCols"));
    setWindowTitle(QStringLiteral("Zobrazované sloupce"));
    setModal(true);
    m_Defaults = &frmDataGridCols::LoadDefaults;
    resize(twips::toPixels(3390), twips::toPixels(3795) - 30);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    m_List = new QListWidget(this);
    m_List->setObjectName(QStringLiteral("lstSloupce"));
    m_List->setGeometry(rect());
    m_List->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_List, &QListWidget::itemChanged, this, &frmDataGridCols::ItemCheck);
    // m_Menu is created further down; the lambda reads it when a request arrives, by which time it
    // is set.
    connect(m_List, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_Menu->popup(m_List->viewport()->mapToGlobal(at)); });

    m_Menu = new QMenu(QStringLiteral("Local"), this);
    connect(m_Menu->addAction(QStringLiteral("Plné zobrazení")), &QAction::triggered, this,
            &frmDataGridCols::mnuLocalFullShow_Click);
    connect(m_Menu->addAction(QStringLiteral("Minimální zobrazení")), &QAction::triggered, this,
            &frmDataGridCols::mnuLocalMinShow_Click);
    m_Menu->addSeparator();
    connect(m_Menu->addAction(QStringLiteral("Obnovit výchozí")), &QAction::triggered, this,
            &frmDataGridCols::mnuLocalLoadDefault_Click);
}

void frmDataGridCols::setDataGridCols(cDataGridCols* value)
{
    // The set is borrowed, not owned: it must outlive its use here or be released with null.
    m_ColSet = value;
    m_List->clear();
    if (!m_ColSet)
        return;
    if (m_ColSet->Count() == 0)
        m_ColSet->LoadData(QString(), 0);
    Fill();
}

void frmDataGridCols::Fill()
{
    // setCheckState emits itemChanged, so without this flag filling the list would write the
    // columns' visibility back into the set.
    m_Filling = true;
    for (const auto& item : *m_ColSet) {
        const auto col = std::static_pointer_cast<cDataGridCol>(item);
        auto* row = new QListWidgetItem(col->ColCaption(), m_List);
        row->setData(Qt::UserRole, col->ItemID());
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(col->ColVisible() ? Qt::Checked : Qt::Unchecked);
    }
    if (m_List->count() > 0)
        m_List->setCurrentRow(0);
    m_Filling = false;
}

void frmDataGridCols::ItemCheck(QListWidgetItem* item)
{
    if (m_Filling || !m_ColSet)
        return;
    const int position = m_List->row(item) + 1;
    const bool checked = item->checkState() == Qt::Checked;
    const auto col = m_ColSet->Item(position);
    // A must-show column cannot be unticked: ticking it again re-enters this method with checked
    // true, and that inner call records it as visible.
    if (col && col->MustShow() && !checked) {
        item->setCheckState(Qt::Checked);   // comes back here checked
        return;
    }
    m_ColSet->setSetVisible(position, checked);
}

void frmDataGridCols::CheckAll(bool checked)
{
    const int current = m_List->currentRow();
    // Each change passes through ItemCheck, so with checked false the must-show columns end up
    // ticked again.
    for (int i = 0; i < m_List->count(); ++i)
        m_List->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    m_List->setCurrentRow(current);
}

void frmDataGridCols::mnuLocalFullShow_Click() { CheckAll(true); }
void frmDataGridCols::mnuLocalMinShow_Click() { CheckAll(false); }

std::unique_ptr<cDataGridCols> frmDataGridCols::LoadDefaults(const cDataGridCols& edited)
{
    // A separate set is loaded, so the edited one stays untouched until the caller copies from it.
    auto defaults = std::make_unique<cDataGridCols>();
    defaults->setConnection(edited.Connection());
    if (!defaults->LoadData(edited.GridName(), 0))
        return nullptr;
    return defaults;
}

void frmDataGridCols::mnuLocalLoadDefault_Click()
{
    if (!m_ColSet)
        return;
    const cBusyCursor busy;
    const std::unique_ptr<cDataGridCols> defaults = m_Defaults(*m_ColSet);
    if (defaults) {
        for (int i = 1; i <= m_ColSet->Count(); ++i) {
            QListWidgetItem* row = m_List->item(i - 1);
            // Matched by item ID, so the defaults may list their columns in another order.
            const auto source = defaults->FindByItemID(row->data(Qt::UserRole).toInt());
            if (!source) {
                // A default definition without this column: the rows done so far keep their state.
                modUtils::WriteLog(QStringLiteral("KVR.frmDataGridCols.mnuLocalLoadDefault_Click: 91 - "
                                                  "Výchozí definice tabulky nemá sloupec \"%1\".")
                                       .arg(row->text()),
                                   true, 48);
                return;
            }
            // Visibility goes through the list and ItemCheck; the width has no list entry and is
            // written to the column directly.
            row->setCheckState(source->ColVisible() ? Qt::Checked : Qt::Unchecked);
            m_ColSet->Item(i)->setColWidth(source->ColWidth());
        }
    }
    m_ColSet->SetModify();
}

void frmDataGridCols::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const QSize size = event->size();
    // A zero or negative extent keeps the list's present one.
    m_List->resize(size.width() > 0 ? size.width() : m_List->width(),
                   size.height() > 0 ? size.height() : m_List->height());
}
