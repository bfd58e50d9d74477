/*
 * Lets the user pick one address from a list bound to a recordset and hands back its ID and name.
 * Ukaz runs the whole path: it sets the connection, which opens the recordset and binds a model to
 * the list, runs the dialog modally, then reads the close style and the selection. The getters
 * read the live selection through the model, so they must be called before Unbind or the
 * destructor takes the model away.
 */
#include "KVR/windowparts/frmAdresyVyber.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/widgets/model/RecordsetModel.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QIcon>
#include <QListView>
#include <QPushButton>

namespace {

// Twips of the window's layout to pixels (15 twips a pixel at 96 dpi).
constexpr int Px(int twips)
{
    // Whole pixels: 4200 twips give 280. The sizes used here are multiples of 15, so the division
    // drops nothing.
    return twips / 15;
}

const QString kDataMember = QStringLiteral("AdresarVyber");

} // namespace

frmAdresyVyber::frmAdresyVyber(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    modMain::Started();
    m_ErrObject = modMain::ErrObject();
    setObjectName(QStringLiteral("frmAdresyVyber"));
    setWindowTitle(QStringLiteral("Adresář - výběr"));
    const QIcon icon(QStringLiteral(":/KVRZaklad/KONTAKTY"));
    if (!icon.isNull())
        setWindowIcon(icon);
    BuildLayout();
}

frmAdresyVyber::~frmAdresyVyber()
{
    // The list view still exists here, as QWidget's destructor deletes child widgets later; Unbind
    // needs it to detach the model.
    Unbind();
}

std::optional<cAdresar::Vyber> frmAdresyVyber::Ukaz(const std::shared_ptr<cConnection>& Connection)
{
    frmAdresyVyber dialog;
    dialog.setConnection(Connection);
    dialog.exec();
    // Any style but 1 counts as cancelled, and then the selection is not read.
    if (dialog.CloseStyle() != 1)
        return std::nullopt;
    return cAdresar::Vyber{dialog.SelectedRecord(), dialog.SelectedName()};
}

void frmAdresyVyber::BuildLayout()
{
    setFixedSize(Px(4200), Px(4590));
    m_dlstAdresy = new QListView(this);
    m_dlstAdresy->setObjectName(QStringLiteral("dlstAdresy"));
    m_dlstAdresy->setGeometry(Px(120), Px(120), Px(2655), Px(4350));
    m_dlstAdresy->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_dlstAdresy->setSelectionMode(QAbstractItemView::SingleSelection);
    m_cmdOK = new QPushButton(QStringLiteral("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setGeometry(Px(2880), Px(120), Px(1215), Px(375));
    m_cmdOK->setDefault(true);
    m_cmdStorno = new QPushButton(QStringLiteral("Storno"), this);
    m_cmdStorno->setObjectName(QStringLiteral("cmdStorno"));
    m_cmdStorno->setGeometry(Px(2880), Px(600), Px(1215), Px(375));
    connect(m_cmdOK, &QPushButton::clicked, this, &frmAdresyVyber::accept);
    connect(m_cmdStorno, &QPushButton::clicked, this, &frmAdresyVyber::reject);
    // A double click on an entry confirms like OK.
    connect(m_dlstAdresy, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            accept();
    });
}

void frmAdresyVyber::accept()
{
    m_CloseStyle = 1;
    QDialog::accept();
}

void frmAdresyVyber::reject()
{
    // Escape and the close box land here too, because QDialog turns both into reject().
    m_CloseStyle = 2;
    QDialog::reject();
}

void frmAdresyVyber::Unbind()
{
    // Taken apart from the outside in: the view lets go of the model before it is deleted, and the
    // recordset closes once no model reads it.
    m_dlstAdresy->setModel(nullptr);
    delete m_Model;
    m_Model = nullptr;
    if (m_rsADO)
        m_rsADO->CloseMe();
    m_rsADO.reset();
}

void frmAdresyVyber::setConnection(std::shared_ptr<cConnection> value)
{
    modMain::Trap(QStringLiteral("frmAdresyVyber.Connection"), [&] {
        // The old rows go first, so a null connection or a null data member leaves the list empty.
        Unbind();
        if (!value)
            return;
        m_rsADO = std::make_unique<cADODBRecordset>();
        m_rsADO->setMainConnection(std::move(value));
        m_rsADO->setsDataMember(kDataMember);
        m_rsADO->OpenRecordset(QStringLiteral("SELECT * FROM Adresar ORDER BY Nazev"), adoOpenStatic, adoLockOptimistic);
        const auto rows = m_rsADO->DataMember(kDataMember);
        if (!rows)
            return;
        m_Model = new RecordsetModel(rows, this);
        m_dlstAdresy->setModel(m_Model);
        // Set after the model, since QListView ignores a column that its current model does not
        // have.
        m_dlstAdresy->setModelColumn(rows->fieldIndex(QStringLiteral("Nazev")));
    });
}

int frmAdresyVyber::PickedRow() const
{
    if (!m_Model || !m_dlstAdresy->selectionModel())
        return -1;
    // The picked entry is the selected one; the focus alone marks none.
    const QModelIndexList picked = m_dlstAdresy->selectionModel()->selectedIndexes();
    return picked.isEmpty() ? -1 : picked.first().row();
}

QVariant frmAdresyVyber::PickedValue(const QString& column) const
{
    const int row = PickedRow();
    if (row < 0)
        return QVariant();
    const auto rows = m_Model->recordset();
    return rows->value(row, rows->fieldIndex(column));
}

int frmAdresyVyber::SelectedRecord() const
{
    const QVariant id = PickedValue(QStringLiteral("ID"));
    // A null or empty ID, or one that does not convert, ends as 0, the same answer as no pick.
    const auto number = vb::isNullOrEmpty(id) ? std::nullopt : vb::TryCDbl(id);
    return number ? int(*number) : 0;
}

QString frmAdresyVyber::SelectedName() const
{
    const QVariant name = PickedValue(QStringLiteral("Nazev"));
    return vb::isNullOrEmpty(name) ? QString() : vb::CStr(name);
}
