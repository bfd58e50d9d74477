/*
 * Lists the stored readings of one meter and lets the user add, change and delete them. The opener
 * hands over the meter with setMeridlo, which ties the list to the meter's reading collection, and
 * then calls LoadData to fill that collection. Adding and editing both go through RunDialog, which
 * gives the dialog a callback to Uloz, so storing happens while the dialog is still open. The rows
 * come from the collection and not from the button handlers, which only change the collection.
 */
#include "KVR/meters/frmMeridlaOdecty.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/meters/MeridlaTexty.h"
#include "KVR/meters/cMeridlaSeznam.h"
#include "KVR/meters/frmMeridlaOdectyDlg.h"
#include "KVR/meters/modMeridla.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRZaklad/core/entity/EntityNewItem.h"
#include "KVRZaklad/costs/cMeridlaHodnoty.h"
#include "KVRZaklad/costs/cMeridlaItem.h"
#include "platform/widgets/twips/Twips.h"

#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>

frmMeridlaOdecty::frmMeridlaOdecty(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMeridlaOdecty"));
    setWindowTitle(QStringLiteral("Odečty"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    m_Seznam = new cMeridlaSeznam(this, QStringLiteral("lvwOdecty"),
                                  {QStringLiteral("Datum odečtu"), QStringLiteral("Hodnota odečtu"), QStringLiteral("poč. stav")},
                                  {1500, 1500, 1000});
    QTreeWidget* list = m_Seznam->List();
    list->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    list->headerItem()->setTextAlignment(2, Qt::AlignCenter);
    m_Seznam->setOnEdit([this] { cmdEdit_Click(); });
    connect(m_Seznam->cmdAdd(), &QPushButton::clicked, this, &frmMeridlaOdecty::cmdAdd_Click);
    connect(m_Seznam->cmdEdit(), &QPushButton::clicked, this, &frmMeridlaOdecty::cmdEdit_Click);
    connect(m_Seznam->cmdRemove(), &QPushButton::clicked, this, &frmMeridlaOdecty::cmdRemove_Click);
    connect(m_Seznam->cmdClose(), &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(twips::toPixels(6405), twips::toPixels(4140));
}

frmMeridlaOdecty::~frmMeridlaOdecty() = default;

// Must run before LoadData and before the buttons are used, since those work on the meter's
// collection. A null meter is kept but leaves the list bound as it was.
void frmMeridlaOdecty::setMeridlo(std::shared_ptr<cMeridlaItem> value)
{
    m_Meridlo = std::move(value);
    if (m_Meridlo)
        Attach();
}

void frmMeridlaOdecty::Attach()
{
    m_Seznam->Follow<cMeridlaHodnoty>(
        m_Meridlo->Hodnoty(), [](QTreeWidgetItem* row, const cMeridlaHodnoty::TypedPtr& item) { FillRow(row, *item); },
        false);
}

bool frmMeridlaOdecty::LoadData()
{
    return modUtils::Log().Frame(QStringLiteral("frmMeridlaOdecty.LoadData"), false, [&] {
        if (!m_Meridlo)
            return false;
        m_Meridlo->Hodnoty()->LoadData(0, 0);
        return true;
    });
}

void frmMeridlaOdecty::FillRow(QTreeWidgetItem* Row, const cMeridlaHodnotyItem& Item)
{
    Row->setText(0, MeridlaTexty::Datum(Item.Odecet()));
    Row->setText(1, MeridlaTexty::Cislo(Item.Hodnota()));
    Row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    Row->setText(2, Item.PrvniHodnota() ? QStringLiteral("ANO") : QString());
    Row->setTextAlignment(2, Qt::AlignCenter);
    // The row carries two texts: the record ID in its own form, for instance "ID=42;" for ID 42,
    // and in the next role the key of the reading in its collection.
    Row->setData(0, Qt::UserRole, QStringLiteral("ID=%1;").arg(Item.ID()));
    Row->setData(0, Qt::UserRole + 1, Item.Key());
}

// Returns the reading only when the dialog closed with style 1, otherwise null. The dialog lives
// on this stack frame, so the callback may hold it by reference as long as exec runs.
std::shared_ptr<cMeridlaHodnotyItem> frmMeridlaOdecty::RunDialog(const std::shared_ptr<cMeridlaHodnotyItem>& Reading)
{
    frmMeridlaOdectyDlg dialog(this);
    dialog.setMeridlo(m_Meridlo);
    if (Reading)
        dialog.setHodnota(Reading);
    // dialog.Hodnota() is read when the callback runs, not here, because a new reading does not
    // exist until OK has passed its checks. Whether it is new is judged by the Reading argument,
    // so a second OK after a failed store still counts as an addition.
    dialog.setStore([&] { return Uloz(dialog.Hodnota(), !Reading); });
    cReadOnlyCard::ApplyDialog(m_Agenda, dialog);
    dialog.exec();
    return dialog.CloseStyle() == 1 ? dialog.Hodnota() : nullptr;
}

// An existing reading is stored by its key with no item passed; a new one goes in with an empty
// key and the item itself.
bool frmMeridlaOdecty::Uloz(const std::shared_ptr<cMeridlaHodnotyItem>& Reading, bool Nova)
{
    cMeridlaHodnoty& hodnoty = *m_Meridlo->Hodnoty();
    if (!Nova)
        return hodnoty.SaveData(Reading->Key(), nullptr, false);
    if (hodnoty.SaveData(QString(), Reading, false))
        return true;
    // A reading that was not stored is not listed, and the next OK adds it anew.
    EntityNewItem::TakeBack(hodnoty, Reading);
    return false;
}

void frmMeridlaOdecty::cmdAdd_Click()
{
    if (cReadOnlyCard::Refuses(m_Agenda))
        return;
    modUtils::Log().Frame(QStringLiteral("frmMeridlaOdecty.cmdAdd_Click"), [&] { RunDialog(nullptr); });
}

void frmMeridlaOdecty::cmdEdit_Click()
{
    // Editing is not refused for a read-only agenda as adding is: the reading still opens, and
    // RunDialog passes the dialog to cReadOnlyCard::ApplyDialog.
    const QString key = m_Seznam->SelectedKey();
    if (key.isEmpty())
        return;
    modUtils::Log().Frame(QStringLiteral("frmMeridlaOdecty.cmdEdit_Click"), [&] {
        const auto held = m_Meridlo->Hodnoty()->Item(key);
        if (!held)
            return;
        // A failed store puts the held reading back as the data file has it.
        RunDialog(held);
    });
}

void frmMeridlaOdecty::cmdRemove_Click()
{
    const QString key = m_Seznam->SelectedKey();
    if (key.isEmpty())
        return;
    // The read-only check stands first, so the user is not asked to confirm a deletion that would
    // then be refused.
    if (cReadOnlyCard::Refuses(m_Agenda) || !modMeridla::OdstranitZaznam(QStringLiteral("Odečty")))
        return;
    modUtils::Log().Frame(QStringLiteral("frmMeridlaOdecty.cmdRemove_Click"),
                          [&] { m_Meridlo->Hodnoty()->DeleteRecord(key); });
}

void frmMeridlaOdecty::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    m_Seznam->Layout(event->size().width(), event->size().height());
}
