/*
 * Shows the meters of one passport and purpose in a list, with buttons to add, edit, remove and
 * read them. The opener sets the passport, purpose and rooms first; LoadData then builds the
 * collection from those values and ties the list to it. From there the handlers change the
 * collection and leave the rows alone, since the list follows its events. Closing the form takes
 * the collection off the database and lets it go.
 */
#include "KVR/meters/frmMeridla.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/meters/MeridlaTexty.h"
#include "KVR/meters/cMeridlaSeznam.h"
#include "KVR/meters/modMeridla.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/windowparts/ChildFrame.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRZaklad/costs/cMeridla.h"
#include "platform/widgets/twips/Twips.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QTreeWidget>

frmMeridla::frmMeridla(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : QWidget(parent), m_Main(Main), m_Agenda(Agenda)
{
    setObjectName(cmd::frmMeridla);
    setWindowTitle(QStringLiteral("Měřidla"));
    m_Seznam = new cMeridlaSeznam(this, QStringLiteral("lvwMeridla"),
                                  {QStringLiteral("Popis"), QStringLiteral("Montáž"), QStringLiteral("Výrobní číslo"),
                                   QStringLiteral("Demontáž")},
                                  {2600, 1100, 1300, 1100});
    QPushButton* odecty = m_Seznam->AddExtra(QStringLiteral("cmdOdecty"), QStringLiteral("O&dečty"));
    odecty->setToolTip(QStringLiteral("Stavy odečtů měřidla"));
    m_Seznam->setOnEdit([this] { cmdEdit_Click(); });
    connect(m_Seznam->cmdAdd(), &QPushButton::clicked, this, &frmMeridla::cmdAdd_Click);
    connect(m_Seznam->cmdEdit(), &QPushButton::clicked, this, &frmMeridla::cmdEdit_Click);
    connect(m_Seznam->cmdRemove(), &QPushButton::clicked, this, &frmMeridla::cmdRemove_Click);
    connect(odecty, &QPushButton::clicked, this, &frmMeridla::cmdOdecty_Click);
    // Closes the parent where there is one, so the frame around the form goes too; a form without
    // a parent closes itself.
    connect(m_Seznam->cmdClose(), &QPushButton::clicked, this,
            [this] { (parentWidget() ? parentWidget() : this)->close(); });
    resize(DesignSize());
}

// The four column widths repeat those given to the list in the constructor: they make 6100 twips,
// and 1695 and 300 more bring the width to 8095. A changed column has to be changed in both
// places.
QSize frmMeridla::DesignSize()
{
    // Wide enough for every column beside the buttons.
    return {twips::toPixels(2600 + 1100 + 1300 + 1100 + 1695 + 300), twips::toPixels(4140)};
}

frmMeridla::~frmMeridla() = default;

QTreeWidget* frmMeridla::lvwMeridla() const
{
    return m_Seznam->List();
}

bool frmMeridla::LoadData()
{
    const bool loaded = modUtils::Log().Frame(QStringLiteral("frmMeridla.LoadData"), false, [&] {
        m_Meridla = std::make_shared<cMeridla>();
        m_Meridla->setConnection(m_Agenda.DataDBConnection());
        m_Meridla->setPasport(m_PasportID);
        m_Meridla->setUrceni(m_Urceni);
        // Attached before the load, so the list is already listening when the meters come in.
        Attach();
        return m_Meridla->LoadData(0, 0);
    });
    // The collection is shared and Meridla() hands out copies of the pointer, so the connection is
    // taken off before this reference is dropped.
    if (!loaded && m_Meridla) {
        m_Meridla->setConnection(nullptr);
        m_Meridla.reset();
    }
    return loaded;
}

void frmMeridla::Attach()
{
    m_Seznam->Follow<cMeridla>(
        m_Meridla, [this](QTreeWidgetItem* row, const cMeridla::TypedPtr& item) { FillRow(row, *item); }, true);
}

// The four texts keep the column order set in the constructor. Column 0 also carries two hidden
// values: the ID as text, such as "ID=12;", and the collection's key one role higher.
void frmMeridla::FillRow(QTreeWidgetItem* Row, const cMeridlaItem& Item) const
{
    Row->setText(0, Item.Popis());
    Row->setText(1, MeridlaTexty::Datum(Item.Montaz()));
    Row->setText(2, Item.VyrobniCislo());
    Row->setText(3, MeridlaTexty::Datum(Item.Demontaz()));
    Row->setData(0, Qt::UserRole, QStringLiteral("ID=%1;").arg(Item.ID()));
    Row->setData(0, Qt::UserRole + 1, Item.Key());
}

void frmMeridla::cmdAdd_Click()
{
    if (cReadOnlyCard::Refuses(m_Main))
        return;
    modUtils::Log().Frame(QStringLiteral("frmMeridla.cmdAdd_Click"), [&] {
        // The dialog gets the record's creation as a callback, so the new meter goes into this
        // collection and reaches the list from there.
        modMeridla::NoveMeridlo(this, m_Meridla->Urceni(), m_Mistnosti,
                                [this](const auto& meter) { return m_Meridla->CreateNewRecord(meter, 0, 0); });
    });
}

// Serves both the button and the list's own edit callback. Without a selected key nothing happens,
// and a key that yields no meter is passed over.
void frmMeridla::cmdEdit_Click()
{
    const QString key = m_Seznam->SelectedKey();
    if (key.isEmpty())
        return;
    modUtils::Log().Frame(QStringLiteral("frmMeridla.cmdEdit_Click"), [&] {
        if (const auto meter = m_Meridla->Item(key))
            modMeridla::UpravMeridlo(this, m_Main.Agenda(), *m_Meridla, meter, m_Mistnosti);
    });
}

void frmMeridla::cmdRemove_Click()
{
    const QString key = m_Seznam->SelectedKey();
    // Tested from left to right: the user is asked to confirm only when a meter is selected and
    // changes are not refused.
    if (key.isEmpty() || cReadOnlyCard::Refuses(m_Main) || !modMeridla::OdstranitZaznam(QStringLiteral("Měřidla")))
        return;
    modUtils::Log().Frame(QStringLiteral("frmMeridla.cmdRemove_Click"), [&] { m_Meridla->OdstranMeridlo(key); });
}

void frmMeridla::cmdOdecty_Click()
{
    const QString key = m_Seznam->SelectedKey();
    if (key.isEmpty())
        return;
    modUtils::Log().Frame(QStringLiteral("frmMeridla.cmdOdecty_Click"), [&] {
        if (const auto meter = m_Meridla->Item(key))
            modMeridla::OdectyMeridla(this, m_Main.Agenda(), meter);
    });
}

void frmMeridla::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first showing places the frame; later ones keep the size and position it has by
    // then.
    if (m_Placed)
        return;
    m_Placed = true;
    PlaceFrame(this, DesignSize(), false);
}

void frmMeridla::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_Seznam->Layout(width(), height());
}

void frmMeridla::closeEvent(QCloseEvent* event)
{
    Release();
    event->accept();
}

// Can run more than once: the cleared ID keeps the instance from being removed from the main
// window twice, and the collection is tested before use.
void frmMeridla::Release()
{
    if (!m_MultiFormID.isEmpty())
        m_Main.RemoveFormInstance(m_MultiFormID);
    m_MultiFormID.clear();
    if (m_Meridla)
        m_Meridla->setConnection(nullptr);
    m_Meridla.reset();
    m_Mistnosti.reset();
}
