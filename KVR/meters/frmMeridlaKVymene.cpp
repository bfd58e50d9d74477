/*
 * Lists the meters to be replaced by a check date, for the passports in the tree and the chosen
 * meter type. The form holds the choices and the grid, while cMeridlaKVymene builds the list and
 * answers by signals: one lays the grid out, one adds a row and one sets the title. The button
 * hands over the date and type and then starts the run. After closing, the list object is gone and
 * the button does nothing.
 */
#include "KVR/meters/frmMeridlaKVymene.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/meters/MeridlaMrizka.h"
#include "KVR/meters/MeridlaTexty.h"
#include "KVR/meters/cMeridlaKVymene.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/windowparts/ChildFrame.h"
#include "KVR/windowparts/MeridlaStrom.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVRControls/controls/ucDateBox.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/fit/ColumnFit.h"
#include "platform/widgets/twips/Twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using twips::toPixels;

namespace {

// Nine columns, counting the nameless first one; the next constant leaves out Typ and has eight.
// NewItem tells the two layouts apart by that count and GridLayout holds a width for each column,
// so a column added here has to be carried over to both.
const QString kKVymeneVse = QStringLiteral("|<Umístění|^Typ|<Popis|<Výrobní číslo|^Datum montáže|^Datum odstranění|^Poč. stav|^Kon. stav");
const QString kKVymeneTyp = QStringLiteral("|<Umístění|<Popis|<Výrobní číslo|^Datum montáže|^Datum odstranění|^Poč. stav|^Kon. stav");

} // namespace

frmMeridlaKVymene::frmMeridlaKVymene(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : QWidget(parent), m_Main(Main), m_Agenda(Agenda)
{
    setObjectName(cmd::frmMeridlaKVymene);
    setWindowTitle(QStringLiteral("Měřidla k výměně"));
    m_Tree = new QTreeWidget(this);
    m_Tree->setObjectName(QStringLiteral("tvwDomy"));
    m_Tree->setHeaderHidden(true);
    m_Tree->setProperty("Checkboxes", true);
    m_Typ = new QComboBox(this);
    m_Typ->setObjectName(QStringLiteral("cboTypMeridla"));
    m_Typ->setToolTip(QStringLiteral("Vyberte druh měřidla"));
    // Its names whole: a tree widened for its names leaves the row over the grid its room.
    m_Typ->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_Datum = new ucDateBox(this);
    m_Datum->setObjectName(QStringLiteral("txtDatum"));
    m_Datum->setMaxLength(10);
    m_Create = new QPushButton(QStringLiteral("&Vytvořit"), this);
    m_Create->setObjectName(QStringLiteral("cmdCreate"));
    m_Create->setToolTip(QStringLiteral("Vytvoří přehled měřidel určených k výměně"));
    m_Grid = new QTableWidget(this);
    m_Grid->setObjectName(QStringLiteral("fgMeridla"));
    auto* top = new QHBoxLayout;
    auto* lblMeridla = new QLabel(QStringLiteral("Typ měřidla:"), this);
    lblMeridla->setObjectName(QStringLiteral("lblMeridla"));
    auto* lblDatum = new QLabel(QStringLiteral("Kontrolní datum:"), this);
    lblDatum->setObjectName(QStringLiteral("lblDatum"));
    top->addWidget(lblMeridla);
    top->addWidget(m_Typ);
    top->addSpacing(12);
    top->addWidget(lblDatum);
    top->addWidget(m_Datum);
    top->addWidget(m_Create);
    top->addStretch(1);
    auto* right = new QWidget(this);
    auto* column = new QVBoxLayout(right);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(top);
    column->addWidget(m_Grid, 1);
    auto* split = new QSplitter(this);
    split->addWidget(m_Tree);
    split->addWidget(right);
    split->setStretchFactor(1, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(split);

    modUtils::Log().Frame(QStringLiteral("frmMeridlaKVymene.Form_Load"), [&] {
        m_Seznam = std::make_unique<cMeridlaKVymene>(Agenda);
        m_Seznam->setConnection(Agenda.DataDBConnection());
        // Handed over as a function, so the main window is asked for its progress bar when the bar
        // is needed, not now.
        m_Seznam->setProgressBar([this] { return m_Main.ProgressBar(); });
        m_Seznam->PasportTree()->setDisableAutoCheck(true);
        connect(m_Seznam.get(), &cMeridlaKVymene::GridClear, this, &frmMeridlaKVymene::GridLayout);
        connect(m_Seznam.get(), &cMeridlaKVymene::ChangeCaption, this, &frmMeridlaKVymene::ChangeCaption);
        connect(m_Seznam.get(), &cMeridlaKVymene::NewItem, this, &frmMeridlaKVymene::NewItem);
        MeridlaStrom::Nastav(*m_Seznam->PasportTree(), Agenda, m_Tree, this);
    });
    // The tree as wide as its names, up to half of the document area; an unfolded branch widens it.
    fit::ColumnFit::FollowPane(
        *m_Tree, toPixels(3600), [this] { return m_Main.MdiArea()->width() / 2; },
        [split](int Width) {
            // Moves the divider within the same total: panes of 200 and 600 with a new width of
            // 300 become 300 and 500, and the right one never goes below 0. While the splitter is
            // not visible its sizes are no guide yet, so 9000 twips stand in for the right pane.
            const QList<int> sizes = split->sizes();
            const int total = sizes.value(0) + sizes.value(1);
            split->setSizes({Width, split->isVisible() ? std::max(0, total - Width) : toPixels(9000)});
        });
    // Filled before GridLayout, which reads the selected index.
    MeridlaTexty::TypyMeridel(m_Typ, true);
    GridLayout();
    connect(m_Datum, &ucDateBox::Change, this, &frmMeridlaKVymene::DatumChange);
    connect(m_Create, &QPushButton::clicked, this, &frmMeridlaKVymene::cmdCreate_Click);
    m_Datum->setText(MeridlaTexty::Datum(QDate::currentDate()));
    // Called directly, so the button matches the date whether or not setting the text emitted
    // Change.
    DatumChange();
}

frmMeridlaKVymene::~frmMeridlaKVymene() = default;

// Index 0 is the choice that covers all types and needs the Typ column, 1200 twips wide, after
// Umístění. The widths then number nine, otherwise eight, as in the two heading texts. A new
// choice in the combo box does not come here by itself; the grid follows when GridClear arrives.
void frmMeridlaKVymene::GridLayout()
{
    const bool vse = m_Typ->currentIndex() == 0;
    MeridlaMrizka::Nastav(m_Grid, vse ? kKVymeneVse : kKVymeneTyp);
    QList<int> widths{360, 3000};
    if (vse)
        widths << 1200;
    widths << 2000 << 2000 << 1500 << 1700 << 1200 << 1200;
    for (int c = 0; c < widths.size(); ++c)
        m_Grid->setColumnWidth(c, toPixels(widths[c]));
}

void frmMeridlaKVymene::DatumChange()
{
    m_Create->setEnabled(vb::TryCDate(m_Datum->FormattedText()).has_value());
}

void frmMeridlaKVymene::cmdCreate_Click()
{
    if (!m_Seznam)
        return;
    const cBusyCursor busy;
    modUtils::Log().Frame(QStringLiteral("frmMeridlaKVymene.cmdCreate_Click"), [&] {
        std::optional<QDateTime> datum = vb::TryCDate(m_Datum->FormattedText());
        // The button is disabled for an unreadable date, but the method can still be reached with
        // one. Today's date is then also written into the box, so the date shown is the date used.
        if (!datum) {
            m_Datum->setText(MeridlaTexty::Datum(QDate::currentDate()));
            datum = QDateTime(QDate::currentDate(), QTime());
        }
        // Date and type have to be set before VytvorSeznam, which takes no arguments.
        m_Seznam->setDatum(datum->date());
        m_Seznam->setTypMeridla(m_Typ->currentData().toInt());
        m_Seznam->VytvorSeznam();
    });
}

void frmMeridlaKVymene::NewItem(cMeridlaKVymeneItem& Row)
{
    modUtils::Log().Frame(QStringLiteral("frmMeridlaKVymene.oMeridlaKVymene_NewItem"), [&] {
        // The layout is read from the grid, not from the combo box, so rows fit the columns even
        // if the type was changed after the grid was laid out.
        const bool typ = m_Grid->columnCount() == 9;
        MeridlaMrizka::Pridej(m_Grid, MeridlaMrizka::Bunky(*Row.Meridlo, Row.Oznaceni, typ), Row.GridID);
        // Read after the row has been added, so it counts from 1: the first meter gets 1 where the
        // table's own index is 0.
        Row.GridRow = m_Grid->rowCount();
    });
}

void frmMeridlaKVymene::ChangeCaption(const QString& Text)
{
    QString text = Text;
    // A lone "X", in either case, stands for the current choice and is replaced by the type's name
    // with the date in brackets; other text is shown as it comes.
    if (text.compare(QLatin1String("X"), Qt::CaseInsensitive) == 0)
        text = m_Typ->currentText() + u'(' + m_Datum->FormattedText() + u')';
    setWindowTitle(QStringLiteral("Měřidla k výměně - ") + text);
}

void frmMeridlaKVymene::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Fills the work area on the first showing only, so a size set later survives hiding and
    // showing.
    if (m_Placed)
        return;
    m_Placed = true;
    FillWorkArea(this);
}

void frmMeridlaKVymene::closeEvent(QCloseEvent* event)
{
    // CloseObject needs the object alive, so it comes before the reset. A closed widget can live
    // on, which is why the pointer is emptied here and cmdCreate_Click tests it.
    if (m_Seznam)
        m_Seznam->CloseObject();
    m_Seznam.reset();
    event->accept();
}
