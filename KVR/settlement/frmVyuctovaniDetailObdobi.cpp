/*
 * Shows the costs of one settlement item month by month in a modal dialog and lets the user edit a
 * month, type a new total or split the total by the period weights. setPolozkaVyuctovani must run
 * first: it fills the rows and subscribes to the item's months. A month edit and a split both
 * report through ChangeItem on the months, and the ItemChanged handler leads to MesicZmenen, which
 * refreshes the row and carries the months' total into the item. PolozkaZmenena then tells the
 * owning collection.
 */
#include "KVR/settlement/frmVyuctovaniDetailObdobi.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/session/cAgenda.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRVystupy/settlement/VyuctovaniUpravy.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobi.h"
#include "KVRVystupy/settlement/cVyuctovaniPomery.h"
#include "KVRZaklad/persons/cNajemnici.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Serves both as the object name and as the key for AddMember and RemoveMember on the tenant list,
// where the two calls must use the same text to pair up.
const QString kObdobiOkno = QStringLiteral("frmVyuctovaniDetailObdobi");

QString ObdobiCastka(vb::Currency value)
{
    return vb::Format(QVariant::fromValue(value), QStringLiteral("Standard"));
}

// The box is returned without a parent; adding it to the grid of the group box gives it an owner
// that deletes it.
ucTextBox* ObdobiBox(const QString& name, bool locked, int alignment)
{
    auto* box = new ucTextBox;
    box->setObjectName(name);
    box->setLocked(locked);
    box->setAlignment(alignment);
    return box;
}

} // namespace

frmVyuctovaniDetailObdobi::frmVyuctovaniDetailObdobi(cAgenda& Agenda, QWidget* parent)
    : QDialog(parent), m_Agenda(Agenda)
{
    setObjectName(kObdobiOkno);
    setWindowTitle(QStringLiteral("Vyúčtování - náklady období"));
    setModal(true);
    m_Obdobi = new QTreeWidget;
    m_Obdobi->setObjectName(QStringLiteral("lvwObdobi"));
    m_Obdobi->setRootIsDecorated(false);
    m_Obdobi->setHeaderLabels({QStringLiteral("Období"), QStringLiteral("Nájemce"), QStringLiteral("Náklady"),
                               QStringLiteral("Jednotky"), QStringLiteral("Předepsáno")});
    m_Obdobi->setColumnWidth(0, 80);
    m_Obdobi->setColumnWidth(1, 200);
    m_Obdobi->setColumnWidth(2, 100);
    m_Obdobi->setColumnWidth(3, 80);
    m_Obdobi->setContextMenuPolicy(Qt::CustomContextMenu);

    m_Oznaceni = ObdobiBox(QStringLiteral("txtOznaceni"), true, 0);
    m_Predepsano = ObdobiBox(QStringLiteral("txtPredepsano"), true, 1);
    m_Naklady = ObdobiBox(QStringLiteral("txtNaklady"), false, 1);
    m_Naklady->setNumericOnly(true);
    m_Mereno = ObdobiBox(QStringLiteral("txtMereno"), true, 1);
    m_NaJednotku = ObdobiBox(QStringLiteral("txtNaJednotku"), true, 1);
    m_Jednotka = ObdobiBox(QStringLiteral("txtMerna_jednotka"), false, 2);
    m_Jednotka->setMaxLength(10);
    auto* frame = new QGroupBox(QStringLiteral("Položka vyúčtování"));
    auto* grid = new QGridLayout(frame);
    // Here c counts pairs of label and box, not grid columns: c = 1 puts the label in grid column
    // 2 and the box in column 3. The span applies to the box alone, so a span of 3 at c = 0 covers
    // columns 1 to 3. The buddy link makes the & letter in a label move the focus to its box.
    const auto row = [grid](int r, int c, const QString& label, QWidget* box, int span = 1) {
        auto* l = new QLabel(label);
        l->setBuddy(box);
        grid->addWidget(l, r, c * 2);
        grid->addWidget(box, r, c * 2 + 1, 1, span);
    };
    row(0, 0, QStringLiteral("Označení:"), m_Oznaceni, 3);
    row(1, 0, QStringLiteral("Předepsáno:"), m_Predepsano);
    row(1, 1, QStringLiteral("&Náklady:"), m_Naklady);
    row(2, 0, QStringLiteral("Jednotky:"), m_Mereno);
    row(2, 1, QStringLiteral("Na jednotku:"), m_NaJednotku);
    row(3, 0, QStringLiteral("&Měrná jednotka:"), m_Jednotka);

    m_Rozdelit = new QPushButton(QStringLiteral("&Rozdělit"));
    m_Rozdelit->setObjectName(QStringLiteral("cmdRozdelit"));
    m_Rozdelit->setToolTip(QStringLiteral("Rozdělí celkové náklady podle poměrů období"));
    m_Close = new QPushButton(QStringLiteral("Zavří&t"));
    m_Close->setObjectName(QStringLiteral("cmdClose"));
    m_Close->setProperty("CausesValidation", false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_Rozdelit);
    buttons->addWidget(m_Close);
    // The list, frame and buttons were created without a parent; this layout hands them to the
    // dialog, which then deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Obdobi, 1);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    m_Menu = new QMenu(this);
    m_Menu->setObjectName(QStringLiteral("mnuNaklady"));
    m_Menu->setTitle(QStringLiteral("Náklady"));
    QAction* upravit = m_Menu->addAction(QStringLiteral("Upravit náklady"));
    upravit->setObjectName(QStringLiteral("mnuUpravitNaklady"));
    connect(upravit, &QAction::triggered, this, &frmVyuctovaniDetailObdobi::UpravitNaklady);

    // The flag lets a double click or the context menu act only after a row has been clicked. A
    // double click uses it up even in read-only mode, while a refused menu request leaves it as it
    // was.
    connect(m_Obdobi, &QTreeWidget::itemClicked, this, [this] { m_RadekKliknut = true; });
    connect(m_Obdobi, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_RadekKliknut && !m_ReadOnly)
            UpravitNaklady();
        m_RadekKliknut = false;
    });
    connect(m_Obdobi, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (!m_RadekKliknut || m_ReadOnly)
            return;
        m_RadekKliknut = false;
        m_Menu->popup(m_Obdobi->viewport()->mapToGlobal(at));
    });
    connect(m_Rozdelit, &QPushButton::clicked, this, &frmVyuctovaniDetailObdobi::RozdelDlePomeru);
    connect(m_Close, &QPushButton::clicked, this, &QDialog::accept);
    // A typed total goes straight to the item and this handler leaves the months alone; only the
    // split button spreads it. A later change to any month replaces it with the months' total.
    connect(m_Naklady, &ucTextBox::AfterUpdate, this, [this] {
        if (!m_Polozka)
            return;
        m_Polozka->setNaklady(vb::CCur(m_Naklady->NumericValue(6)));
        PolozkaZmenena();
    });
    connect(m_Jednotka, &ucTextBox::AfterUpdate, this, [this] {
        if (!m_Polozka)
            return;
        m_Polozka->setMerna_jednotka(m_Jednotka->Text());
        PolozkaZmenena();
    });
    resize(620, 460);
}

frmVyuctovaniDetailObdobi::~frmVyuctovaniDetailObdobi() = default;

// The list stays enabled so that months can still be viewed and selected; its edit paths test
// m_ReadOnly themselves, and any new one has to do the same.
void frmVyuctovaniDetailObdobi::setReadOnly(bool Value)
{
    m_ReadOnly = Value;
    m_Rozdelit->setEnabled(!Value);
    m_Naklady->setLocked(Value);
    m_Jednotka->setLocked(Value);
}

// A null item detaches the dialog: the month list is emptied and the method ends before filling
// the boxes. The handlers for edits test m_Polozka for this case.
void frmVyuctovaniDetailObdobi::setPolozkaVyuctovani(const std::shared_ptr<cVyuctovaniPolozkyItem>& Value)
{
    m_Polozka = Value;
    // Replacing the token expires the weak pointer held by the handler of the previous item, so
    // late notifications from that item are ignored. This must happen before the new handler takes
    // its own weak copy below.
    m_Vazba = std::make_shared<int>(0);
    m_Obdobi->clear();
    if (!Value)
        return;
    m_Oznaceni->setText(Value->PasportCaption());
    m_Predepsano->setText(ObdobiCastka(Value->Predepsano()));
    m_Naklady->setText(ObdobiCastka(Value->Naklady()));
    m_NaJednotku->setText(ObdobiCastka(Value->NaJednotku()));
    // An empty or null reading is shown as a blank box instead of being converted to text.
    m_Mereno->setText(vb::isNullOrEmpty(Value->Mereno()) ? QString() : vb::CStr(Value->Mereno()));
    m_Jednotka->setText(Value->Merna_jednotka());
    // The tenant list may be null, in which case names stay blank. The registration made here is
    // held while the rows look up names and is released after the loop, so an early return added
    // in between would leave it behind.
    cNajemnici* najemnici = m_Agenda.Najemnici();
    if (najemnici)
        najemnici->AddMember(kObdobiOkno);
    for (const auto& held : Value->Obdobi()) {
        const auto mesic = cVyuctovaniPolozkyObdobi::Typed(held);
        auto* row = new QTreeWidgetItem(m_Obdobi);
        // UpravitNaklady finds the month again by this key, but MesicZmenen finds the row by
        // position. The rows must therefore keep the order of the months; sorting the list would
        // refresh the wrong row.
        row->setData(0, Qt::UserRole, mesic->Key());
        row->setText(0, VyuctovaniUpravy::ObdobiText(mesic->Obdobi()));
        row->setText(1, najemnici && mesic->Najemce() != 0 ? najemnici->FindName(mesic->Najemce()) : QString());
        row->setText(2, ObdobiCastka(mesic->Naklady()));
        row->setText(3, vb::CStr(mesic->Mereno()));
        row->setText(4, ObdobiCastka(mesic->Predepsano()));
        for (int c = 2; c <= 4; ++c)
            row->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (najemnici)
        najemnici->RemoveMember(kObdobiOkno);
    const std::weak_ptr<int> vazba = m_Vazba;
    const QPointer<frmVyuctovaniDetailObdobi> self(this);
    // The handler is never disconnected here, so it checks both ways it can go stale: self turns
    // null when the dialog is destroyed, and the token expires when another item is set.
    Value->Obdobi().ItemChanged.Connect([self, vazba](const auto& item) {
        if (!self || vazba.expired())
            return;
        // indexOf counts from 0 while the months are addressed from 1: the first month gives 0, is
        // passed on as 1, and MesicZmenen subtracts 1 again to reach row 0.
        const int index = self->m_Polozka->Obdobi().Items().indexOf(item);
        self->MesicZmenen(index + 1);
    });
}

void frmVyuctovaniDetailObdobi::MesicZmenen(int Index)
{
    const auto mesic = m_Polozka->Obdobi().Item(Index);
    if (!mesic)
        return;
    if (QTreeWidgetItem* row = m_Obdobi->topLevelItem(Index - 1)) {
        row->setText(2, ObdobiCastka(mesic->Naklady()));
        row->setText(3, vb::CStr(mesic->Mereno()));
    }
    // The item takes the months' total first, then the box is refreshed from the item, and the
    // owning collection is told last, so its listeners meet the new total.
    m_Polozka->setNaklady(m_Polozka->Obdobi().NakladyObdobi());
    m_Naklady->setText(ObdobiCastka(m_Polozka->Naklady()));
    PolozkaZmenena();
}

// Without an owning collection the edit still stays in the item; nobody is notified.
void frmVyuctovaniDetailObdobi::PolozkaZmenena()
{
    if (m_Polozky)
        m_Polozky->ChangeItem(m_Polozka);
}

void frmVyuctovaniDetailObdobi::UpravitNaklady()
{
    QTreeWidgetItem* row = m_Obdobi->currentItem();
    if (!row || !m_Polozka || m_ReadOnly)
        return;
    const auto mesic = m_Polozka->Obdobi().Item(row->data(0, Qt::UserRole).toString());
    if (!mesic)
        return;
    const auto answer = prompt::service().inputBox(QStringLiteral("Zadejte novou výši nákladů:"),
                                                   QStringLiteral("Náklady období"), ObdobiCastka(mesic->Naklady()));
    // A cancelled prompt, blank text or text that is not a number leaves the month unchanged. Zero
    // is accepted and sets the cost to 0. The numeric test has to come before CCur, which expects
    // convertible text.
    if (!answer || answer->trimmed().isEmpty() || !vb::IsNumeric(*answer))
        return;
    mesic->setNaklady(vb::CCur(*answer));
    // Setting the cost changes only the month object; this call announces it, and the row, the
    // item's total and the owning collection are updated from the ItemChanged handler.
    m_Polozka->Obdobi().ChangeItem(mesic);
}

void frmVyuctovaniDetailObdobi::RozdelDlePomeru()
{
    if (!m_Polozka || m_ReadOnly)
        return;
    // The busy cursor lasts as long as this object, so it is also restored when the split throws.
    const cBusyCursor busy(this);
    try {
        // Missing weights are raised as an exception so that they take the same logging path in
        // the catch below as a failure inside the split.
        if (!m_Pomery)
            throw std::runtime_error("Nejsou zadány poměry období.");
        // The total is read before the split starts, because each reported month runs MesicZmenen,
        // which overwrites this box with the months' total at that moment. Reading it later would
        // pick up a half-finished sum.
        const vb::Currency celkem = vb::CCur(m_Naklady->NumericValue(6));
        // The callback receives the month's index in the form Item(int) expects and announces that
        // month, so its row is refreshed as the split proceeds.
        VyuctovaniUpravy::RozdelDlePomeru(*m_Polozka, *m_Pomery, celkem, m_Zaokrouhleni, [this](int index) {
            m_Polozka->Obdobi().ChangeItem(m_Polozka->Obdobi().Item(index));
        });
    } catch (const std::exception& e) {
        // The exception ends here and does not reach the Qt event loop. Months already changed
        // before a failure are not rolled back by this method.
        modUtils::WriteLog(QStringLiteral("KVR.frmVyuctovaniDetailObdobi.RozdelDlePomeru: 0 - %1").arg(QString::fromUtf8(e.what())),
                           true, 48);
    }
}
