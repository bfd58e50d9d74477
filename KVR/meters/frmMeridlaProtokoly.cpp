/*
 * Shows the batches of reading protocols in two lists: houses on the left, the batches of the
 * chosen house on the right. Both are views of one overview collection, m_Prehled, whose events
 * fill and empty the house list, while VyberDum rebuilds the batch list from the same rows. Each
 * batch row carries its collection key, and VybranaDavka turns the selected row back into the
 * batch for editing, deleting and printing. After the wizard has made new protocols the whole
 * overview is loaded again. EDIT and DELETE are switched on by a click on a batch and off whenever
 * the list is rebuilt.
 */
#include "KVR/meters/frmMeridlaProtokoly.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/meters/MeridlaOdectySestava.h"
#include "KVR/meters/MeridlaProtokolyTexty.h"
#include "KVR/meters/frmMeridlaProtokolyDlg.h"
#include "KVR/meters/frmMeridlaProtokolyNew.h"
#include "KVR/reports/ReportService.h"
#include "KVR/reports/frmReportSelect.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/windowparts/ChildFrame.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRZaklad/costs/cMeridlaProtokoly.h"
#include "KVRZaklad/costs/cMeridlaProtokolyPrehled.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/twips/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QPointer>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using twips::toPixels;

namespace {

const QString kProtokolyTitulek = QStringLiteral("Odečtové protokoly");

// Makes a flat, single-selection list. Widths are given in twips, 1440 to the inch, so 3600 is two
// and a half inches; there must not be more widths than headers.
QTreeWidget* ProtokolySeznam(QWidget* parent, const QString& name, const QStringList& headers, const QList<int>& widths)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setHeaderLabels(headers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int c = 0; c < widths.size(); ++c)
        list->setColumnWidth(c, toPixels(widths[c]));
    return list;
}

} // namespace

frmMeridlaProtokoly::frmMeridlaProtokoly(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : QWidget(parent), m_Main(Main), m_Agenda(Agenda), m_Prehled(std::make_unique<cMeridlaProtokolyPrehled>()),
      m_Toolbar(new QToolBar(this))
{
    setObjectName(cmd::frmMeridlaProtokoly);
    setWindowTitle(kProtokolyTitulek);
    setWindowIcon(ListButtonIcon(QStringLiteral("MERIDLA"), style()));
    // Built before the overview events are connected, because their handlers reach the EDIT and
    // DELETE buttons through EnableBatch.
    BuildToolbar();
    m_Domy = ProtokolySeznam(this, QStringLiteral("lvDomy"), {QStringLiteral("Dům")}, {3600});
    m_Obdobi = ProtokolySeznam(this, QStringLiteral("lvObdobi"),
                               {QStringLiteral("Datum odečtu"), QStringLiteral("Období od"), QStringLiteral("Období do"),
                                QStringLiteral("Počet")},
                               {1600, 1400, 1400, 900});
    m_Obdobi->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    m_Obdobi->header()->setStretchLastSection(false);
    auto* split = new QSplitter(this);
    split->addWidget(m_Domy);
    split->addWidget(m_Obdobi);
    split->setStretchFactor(1, 1);
    split->setSizes({toPixels(3900), toPixels(8000)});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_Toolbar);
    layout->addWidget(split, 1);

    // The overview's events are not Qt connections tied to this widget, so each handler holds a
    // guarded pointer and does nothing once the window is gone.
    const QPointer<frmMeridlaProtokoly> self(this);
    m_Prehled->Cleared.Connect([self] {
        if (!self)
            return;
        self->m_Domy->clear();
        self->m_Obdobi->clear();
        self->EnableBatch(false);
    });
    // One row arrives per batch, but a house is listed once. Three batches of object 7 give a
    // single row with the key "ID7": the first adds it, the other two find it and return.
    m_Prehled->NewRecord.Connect([self](const auto& row) {
        if (!self)
            return;
        const QString key = QStringLiteral("ID%1").arg(row->Pasport_objekt());
        for (int i = 0; i < self->m_Domy->topLevelItemCount(); ++i) {
            if (self->m_Domy->topLevelItem(i)->data(0, Qt::UserRole).toString() == key)
                return;
        }
        auto* item = new QTreeWidgetItem(self->m_Domy, {row->Pasport_nazev()});
        item->setData(0, Qt::UserRole, key);
    });
    m_Prehled->DataLoad.Connect([self] {
        if (self)
            self->m_Domy->clearSelection();
    });
    // A click on the house that is already current does not change the current item, so this
    // connection is what refreshes its batches. A click on another house may run VyberDum twice,
    // which gives the same result because it rebuilds the list from scratch.
    connect(m_Domy, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { VyberDum(item); });
    // The highlighted house shows its batches at once, by the keys too.
    connect(m_Domy, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // The current item becomes null when the list runs empty, and there is then no house to
        // show.
        if (item)
            VyberDum(item);
    });
    // The flag records that a batch was really clicked since the list was last filled. The double
    // click below needs it and clears it after the editor closes.
    connect(m_Obdobi, &QTreeWidget::itemClicked, this, [this] {
        m_RadekKliknut = true;
        EnableBatch(true);
    });
    connect(m_Obdobi, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (!m_RadekKliknut)
            return;
        OtevritProtokol();
        m_RadekKliknut = false;
    });
    // Loading comes last in the constructor, so the lists exist and the handlers are connected
    // before the first rows arrive.
    modUtils::Log().Frame(QStringLiteral("frmMeridlaProtokoly.Form_Load"), [&] {
        m_Prehled->setConnection(Agenda.DataDBConnection());
        m_Prehled->NactiDleObjektu();
    });
}

frmMeridlaProtokoly::~frmMeridlaProtokoly() = default;

void frmMeridlaProtokoly::BuildToolbar()
{
    m_Toolbar->setObjectName(QStringLiteral("tbProtokoly"));
    m_Toolbar->setIconSize(QSize(16, 16));
    // One toolbar entry. A null key stands for a separator; a null action marks a button that is
    // connected separately after the loop.
    struct Def {
        const char* key;
        QStyle::StandardPixmap fallback;   // where the main toolbar has no picture of that name
        const char* tip;
        void (frmMeridlaProtokoly::*action)();
    };
    const Def defs[] = {
        {"WIZARD", QStyle::SP_FileDialogNewFolder, "Průvodce vytvoření nových protokolů", &frmMeridlaProtokoly::VytvorNovyProtokol},
        {"EDIT", QStyle::SP_FileDialogDetailedView, "Zadání/zobrazení odečtených hodnot", &frmMeridlaProtokoly::OtevritProtokol},
        {nullptr, QStyle::SP_CustomBase, nullptr, nullptr},
        {"PREVIEW", QStyle::SP_FileDialogContentsView, "Náhled sestavy", nullptr},
        {"PRINT", QStyle::SP_DialogSaveButton, "Tisk", nullptr},
        {nullptr, QStyle::SP_CustomBase, nullptr, nullptr},
        {"DELETE", QStyle::SP_TrashIcon, "Odstranění záznamů", &frmMeridlaProtokoly::OdstranitProtokol},
    };
    for (const Def& def : defs) {
        if (!def.key) {
            m_Toolbar->addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(def.key);
        QIcon icon = ListButtonIcon(key, style());
        // The fallback is a standard picture of the current style, so a button is not left without
        // an icon.
        if (icon.isNull())
            icon = style()->standardIcon(def.fallback);
        QAction* action = m_Toolbar->addAction(icon, QString::fromUtf8(def.tip));
        // The object name is the key by which Button finds the action again, so renaming a key
        // here means changing the lookups too.
        action->setObjectName(key);
        action->setToolTip(QString::fromUtf8(def.tip));
        if (def.action)
            connect(action, &QAction::triggered, this, def.action);
    }
    // These two share one method that takes an argument, which the plain member pointers in the
    // table cannot carry.
    connect(Button(QStringLiteral("PREVIEW")), &QAction::triggered, this, [this] { TisknoutProtokoly(true); });
    connect(Button(QStringLiteral("PRINT")), &QAction::triggered, this, [this] { TisknoutProtokoly(false); });
}

// Ignores case and returns null for an unknown key. Callers in this class use the result directly,
// so they must pass a key from the table in BuildToolbar.
QAction* frmMeridlaProtokoly::Button(const QString& Key) const
{
    for (QAction* action : m_Toolbar->actions()) {
        if (action->objectName().compare(Key, Qt::CaseInsensitive) == 0)
            return action;
    }
    return nullptr;
}

// The wizard and the two print buttons are left alone, because they also work with no batch
// selected.
void frmMeridlaProtokoly::EnableBatch(bool Enabled)
{
    Button(QStringLiteral("EDIT"))->setEnabled(Enabled);
    Button(QStringLiteral("DELETE"))->setEnabled(Enabled);
}

// Rebuilds the batch list for one house from rows already in memory, without a query. It also
// resets the buttons and the click flag, since no batch is chosen in the new list.
void frmMeridlaProtokoly::VyberDum(QTreeWidgetItem* Item)
{
    const cBusyCursor busy(this);
    m_Obdobi->clear();
    EnableBatch(false);
    m_RadekKliknut = false;
    const QString key = Item ? Item->data(0, Qt::UserRole).toString() : QString();
    // Drops the "ID" prefix put on by the NewRecord handler: "ID7" becomes 7. With no item the key
    // is empty and the number is 0.
    const int dum = key.mid(2).toInt();
    for (const auto& row : m_Prehled->Items()) {
        if (row->Pasport_objekt() != dum)
            continue;
        auto* item = new QTreeWidgetItem(m_Obdobi);
        PopisDavky(item, *row);
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        item->setData(0, Qt::UserRole, row->Key());
    }
    m_Obdobi->clearSelection();
    // With no current row VybranaDavka returns null until the user picks a batch, which agrees
    // with the disabled buttons.
    m_Obdobi->setCurrentItem(nullptr);
}

// Used both for filling the list and for refreshing a single row after its batch was saved, so the
// two cannot show different texts. A missing date gives an empty cell.
void frmMeridlaProtokoly::PopisDavky(QTreeWidgetItem* Item, const cMeridlaProtokolyPrehledItem& Row)
{
    const QVariant datum = Row.DatumOdectu();
    Item->setText(0, vb::isNullOrEmpty(datum) ? QString() : vb::Format(datum, QStringLiteral("Short Date")));
    Item->setText(1, MeridlaProtokolyTexty::ObdobiText(Row.ObdobiOd()));
    Item->setText(2, MeridlaProtokolyTexty::ObdobiText(Row.ObdobiDo()));
    Item->setText(3, QString::number(Row.Pocet()));
}

std::shared_ptr<cMeridlaProtokolyPrehledItem> frmMeridlaProtokoly::VybranaDavka() const
{
    QTreeWidgetItem* item = m_Obdobi->currentItem();
    // Both conditions are needed: a Qt view can keep a current item that is no longer selected,
    // and that one must not be taken as the user's choice.
    if (!item || !item->isSelected())
        return nullptr;
    return m_Prehled->Item(item->data(0, Qt::UserRole).toString());
}

void frmMeridlaProtokoly::VytvorNovyProtokol()
{
    modUtils::Log().Frame(QStringLiteral("frmMeridlaProtokoly.VytvorNovyProtokol"), [&] {
        if (cReadOnlyCard::Refuses(m_Main))
            return;
        // The wait cursor covers only the building of the wizard and is taken off before exec, so
        // that the user does not work in the wizard under it.
        m_Main.Window()->setCursor(Qt::WaitCursor);
        frmMeridlaProtokolyNew wizard(m_Main, m_Agenda, this);
        m_Main.Window()->unsetCursor();
        wizard.exec();
        // The overview is emptied and read anew, which leaves no house chosen. A cancelled wizard
        // keeps the lists and the selection untouched.
        if (wizard.CloseStyle() == 1) {
            m_Prehled->Clear();
            m_Prehled->NactiDleObjektu();
        }
    });
    // Stands outside the frame, so the cursor is reset on whichever path the function above
    // returns.
    m_Main.Window()->unsetCursor();
}

void frmMeridlaProtokoly::OtevritProtokol()
{
    modUtils::Log().Frame(QStringLiteral("frmMeridlaProtokoly.OtevritProtokol"), [&] {
        const auto row = VybranaDavka();
        if (!row)
            return;
        // The protocols of a batch are read on first opening and then kept with the batch, so a
        // batch closed by saving opens again without loading. The inner block ends the busy cursor
        // before the editor appears.
        if (row->Protokoly()->Count() == 0) {
            const cBusyCursor busy;
            row->Protokoly()->setConnection(m_Agenda.DataDBConnection());
            row->NactiProtokoly(true, true, true);
        }
        frmMeridlaProtokolyDlg editor(this);
        editor.setPrehled(row);
        editor.OpenForReading(m_Main.Agenda());
        editor.exec();
        // A saved batch may have another reading date or period.
        if (editor.CloseStyle() == 1 && m_Obdobi->currentItem())
            PopisDavky(m_Obdobi->currentItem(), *row);
        // What was typed and not saved goes: the batch opens again as it is stored.
        if (editor.CloseStyle() != 1)
            row->Protokoly()->Clear();
    });
}

void frmMeridlaProtokoly::OdstranitProtokol()
{
    modUtils::Log().Frame(QStringLiteral("frmMeridlaProtokoly.OdstranitProtokol"), [&] {
        const auto row = VybranaDavka();
        // The shared pointer keeps the batch alive while DeleteRecord takes it out of the
        // collection.
        if (!row || cReadOnlyCard::Refuses(m_Main))
            return;
        if (prompt::msgBox(QStringLiteral("Odstranit aktuální protokol z databáze ?"), prompt::Buttons::YesNo,
                           prompt::Icon::Question, kProtokolyTitulek, 2)
            != prompt::Answer::Yes)
            return;
        // The second question does not cancel the deletion. Any answer but Yes sets keep, so the
        // protocols go and the readings stay; only Yes removes both.
        const bool keep = prompt::msgBox(QStringLiteral("Odečtové protokoly mohou obsahovat informace o odečtených hodnotách "
                                                        "u jednotlivých měřidel. Odstranit i informace o odečtených hodnotách ?"),
                                         prompt::Buttons::YesNo, prompt::Icon::Question, kProtokolyTitulek, 2)
            != prompt::Answer::Yes;
        // The rows are taken out only after the deletion succeeded; otherwise the lists stay as
        // they were.
        if (!m_Prehled->DeleteRecord(row->Key(), keep))
            return;
        // Deleting a tree item also removes it from its list. When that was the last batch, the
        // house goes as well, and the house list may move on to a neighbour, whose batches
        // VyberDum then shows.
        delete m_Obdobi->currentItem();
        if (m_Obdobi->topLevelItemCount() == 0)
            delete m_Domy->currentItem();
        // Whatever row becomes current after the deletion, a new click is required before another
        // batch can be opened or deleted.
        EnableBatch(false);
        m_RadekKliknut = false;
    });
}

void frmMeridlaProtokoly::TisknoutProtokoly(bool Preview)
{
    // Decides whether the chooser offers the current protocol at all; without a selected batch
    // only the bulk print is listed.
    const bool chosen = m_Obdobi->topLevelItemCount() > 0 && VybranaDavka() != nullptr;
    QString key;
    {
        // The block destroys the chooser before the report is prepared and shown; only the chosen
        // key is carried out of it. After a cancel the key stays empty and neither branch below
        // runs.
        frmReportSelect chooser(this);
        chooser.setShowDescription(true);
        chooser.setShowObdobi(false);
        chooser.CreateGroup(QStringLiteral("Odečtové protokoly"), QStringLiteral("Protokoly"));
        if (chosen)
            chooser.CreateItem(QStringLiteral("Tisk aktuálního protokolu"), QStringLiteral("ProtokolyCurrent"), 4126);
        chooser.CreateItem(QStringLiteral("Hromadný tisk protokolů naposled přidaných"), QStringLiteral("ProtokolyLast"), 4127);
        chooser.exec();
        if (chooser.CloseStyle() == 1)
            key = chooser.SelectedReportKey();
    }
    const Zobrazeni view = Preview ? Zobrazeni::Nahled : Zobrazeni::Tisk;
    if (key == QStringLiteral("ProtokolyCurrent")) {
        VytvorDataSestavy(VybranaDavka() ? VybranaDavka()->Key() : QString());
        m_Agenda.Sestavy().Show(Sestava::MeridlaProtokolAktualni, view, {});
    } else if (key == QStringLiteral("ProtokolyLast")) {
        // An empty key puts all batches of the overview into the report data, not just those of
        // the chosen house.
        VytvorDataSestavy(QString());
        m_Agenda.Sestavy().Show(Sestava::MeridlaProtokolyPosledni, view, {});
    }
}

// Fills the report database that the report shown afterwards reads, so it has to run before Show.
// An empty key takes every batch, a known key just that one, and an unknown key gives an empty
// list.
bool frmMeridlaProtokoly::VytvorDataSestavy(const QString& Key)
{
    QList<std::shared_ptr<cMeridlaProtokolyPrehledItem>> davky;
    if (Key.isEmpty())
        davky = m_Prehled->Items();
    else if (const auto row = m_Prehled->Item(Key))
        davky << row;
    const cBusyCursor busy;
    return MeridlaOdectySestava::VytvorDataSestavy(m_Agenda.Sestavy().SestavyDB(), davky, m_Agenda.DataDBConnection());
}

void frmMeridlaProtokoly::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Placed on the first showing only, so a window the user has moved or resized is not put back
    // when it is shown again.
    if (m_Placed)
        return;
    m_Placed = true;
    FillWorkArea(this);
}

void frmMeridlaProtokoly::closeEvent(QCloseEvent* event)
{
    // Cleared while the widgets still exist, since the Cleared handler empties both lists; the
    // connection is let go after that.
    m_Prehled->Clear();
    m_Prehled->setConnection(nullptr);
    event->accept();
}
