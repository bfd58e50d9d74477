/*
 * Chooses a house and the column order of its kinds of service, then hands both to the report
 * PredpisyVypisObjektu. The caller sets the period with setObdobi, which fills the houses through
 * LoadData; a change of the current house loads its kinds, and the arrows reorder them.
 * ZobrazSestavu reads both lists as they stand, for the preview as well as for printing. The print
 * run drives the same path by moving the current row: SelectObjekt prints one house, m_Timer
 * brings the next, and EndRun puts the controls back.
 */
#include "KVR/prescriptions/frmPredpisyArchivTabulka.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/reports/ReportService.h"
#include "KVR/session/cAgenda.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVRZaklad/prescriptions/cPredpisySestavy.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kTabulkaTiskniVse = QStringLiteral("Tiskni &vše");

QToolButton* TabulkaMoveButton(QWidget* parent, const char* name, const char* tip, QStyle::StandardPixmap picture)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(QString::fromUtf8(tip));
    button->setIcon(parent->style()->standardIcon(picture));
    button->setEnabled(false);
    return button;
}

} // namespace

frmPredpisyArchivTabulka::frmPredpisyArchivTabulka(cAgenda& Agenda, QWidget* parent)
    : QDialog(parent), m_Agenda(Agenda), m_Caption(QStringLiteral("Výpis předepsaného nájemného")),
      m_Objekty(new QListWidget(this)), m_Druhy(new QListWidget(this)),
      m_Up(TabulkaMoveButton(this, "cmdMoveUp", "Posunout výš", QStyle::SP_ArrowUp)),
      m_Down(TabulkaMoveButton(this, "cmdMoveDown", "Posunout níž", QStyle::SP_ArrowDown)),
      m_Report(new QPushButton(QStringLiteral("&Zobrazit"), this)), m_PrintAll(new QPushButton(kTabulkaTiskniVse, this)),
      m_Storno(new QPushButton(QStringLiteral("Storno"), this)), m_Timer(new QTimer(this))
{
    setObjectName(QStringLiteral("frmPredpisyArchivTabulka"));
    setWindowTitle(m_Caption);
    m_Objekty->setObjectName(QStringLiteral("lstObjekt"));
    m_Druhy->setObjectName(QStringLiteral("lstDruhySluzeb"));
    m_Report->setObjectName(QStringLiteral("cmdReport"));
    m_PrintAll->setObjectName(QStringLiteral("cmdPrintAll"));
    m_Storno->setObjectName(QStringLiteral("cmdStorno"));
    m_Timer->setObjectName(QStringLiteral("tmPrint"));
    m_PrintAll->setToolTip(QStringLiteral("Postupně vytiskne všechny předpisy na výchozí tiskárnu"));
    m_Report->setDefault(true);
    // Both stay off until there is something to report: LoadData turns on printing of all houses,
    // lstObjekt_Click the preview.
    m_Report->setEnabled(false);
    m_PrintAll->setEnabled(false);

    auto* objektLabel = new QLabel(QStringLiteral("&Objekt:"), this);
    objektLabel->setBuddy(m_Objekty);
    auto* druhyLabel = new QLabel(QStringLiteral("&Položky předpisů:"), this);
    druhyLabel->setBuddy(m_Druhy);
    auto* move = new QVBoxLayout;
    move->addStretch(1);
    move->addWidget(m_Up);
    move->addWidget(m_Down);
    move->addStretch(1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_Report);
    buttons->addWidget(m_PrintAll);
    buttons->addStretch(1);
    buttons->addWidget(m_Storno);
    auto* layout = new QGridLayout(this);
    layout->addWidget(objektLabel, 0, 0);
    layout->addWidget(m_Objekty, 1, 0);
    layout->addWidget(druhyLabel, 0, 1);
    layout->addWidget(m_Druhy, 1, 1);
    layout->addLayout(move, 1, 2);
    layout->addLayout(buttons, 1, 3);
    // The houses go with their group's caption: the wider list.
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    resize(860, 380);

    // currentRowChanged also comes from setCurrentRow in code, which is how the print run gets the
    // kinds of each house loaded.
    connect(m_Objekty, &QListWidget::currentRowChanged, this, [this] { lstObjekt_Click(); });
    connect(m_Druhy, &QListWidget::currentRowChanged, this, [this] { lstDruhySluzeb_Click(); });
    connect(m_Up, &QToolButton::clicked, this, [this] { Move(-1); });
    connect(m_Down, &QToolButton::clicked, this, [this] { Move(1); });
    connect(m_Report, &QPushButton::clicked, this, [this] { ZobrazSestavu(Zobrazeni::Nahled); });
    connect(m_PrintAll, &QPushButton::clicked, this, [this] { cmdPrintAll_Click(); });
    connect(m_Storno, &QPushButton::clicked, this, [this] { reject(); });
    connect(m_Timer, &QTimer::timeout, this, [this] { tmPrint_Timer(); });
}

void frmPredpisyArchivTabulka::setObdobi(const QString& value)
{
    m_Obdobi = value;
    setWindowTitle(m_Caption + QStringLiteral(" - období: ") + cPredpisySestavy::ObdobiText(value));
    LoadData();
}

void frmPredpisyArchivTabulka::LoadData()
{
    modUtils::Log().Frame(QStringLiteral("frmPredpisyArchivTabulka.LoadData"), [this] {
        const auto domy = cPredpisySestavy::DomyObdobi(m_Agenda.DataDBConnection(), m_Obdobi);
        // Filling the list would otherwise fire currentRowChanged and load the kinds of a house
        // nobody chose.
        const QSignalBlocker quiet(m_Objekty);
        m_Objekty->clear();
        for (const auto& [nazev, dum] : domy) {
            auto* item = new QListWidgetItem(nazev, m_Objekty);
            item->setData(Qt::UserRole, dum);
        }
        // No row is current after filling, so even a click on the first house counts as a change.
        m_Objekty->setCurrentRow(-1);
    });
    // A period without houses starts no run.
    m_PrintAll->setEnabled(m_Objekty->count() > 0);
}

void frmPredpisyArchivTabulka::lstObjekt_Click()
{
    const QListWidgetItem* objekt = m_Objekty->currentItem();
    if (!objekt) {
        m_Druhy->clear();
        m_Up->setEnabled(false);
        m_Down->setEnabled(false);
        m_Report->setEnabled(false);
        m_LoadedDum = -1;
        return;
    }
    const int dum = objekt->data(Qt::UserRole).toInt();
    if (dum == m_LoadedDum)
        return;   // the kinds keep the order the clerk gave them
    const cBusyCursor busy;
    modUtils::Log().Frame(QStringLiteral("frmPredpisyArchivTabulka.lstObjekt_Click"), [&] {
        const auto druhy = cPredpisySestavy::SluzbyDomu(m_Agenda.DataDBConnection(), m_Obdobi, dum);
        // With the signals blocked lstDruhySluzeb_Click does not run, so the arrows are turned off
        // by hand below.
        const QSignalBlocker quiet(m_Druhy);
        m_Druhy->clear();
        m_Up->setEnabled(false);
        m_Down->setEnabled(false);
        for (const auto& [text, druh] : druhy) {
            auto* item = new QListWidgetItem(text, m_Druhy);
            item->setData(Qt::UserRole, druh);
        }
        m_Druhy->setCurrentRow(-1);
        m_Report->setEnabled(m_Druhy->count() > 0);
        m_LoadedDum = dum;
    });
}

void frmPredpisyArchivTabulka::lstDruhySluzeb_Click()
{
    const int row = m_Druhy->currentRow();
    // Of three kinds, row 0 can only go down, row 2 only up and row 1 both ways; with no row (-1)
    // both arrows are off.
    m_Up->setEnabled(row > 0);
    m_Down->setEnabled(row >= 0 && row < m_Druhy->count() - 1);
}

void frmPredpisyArchivTabulka::Move(int Offset)
{
    const int row = m_Druhy->currentRow();
    const int target = row + Offset;
    if (row < 0 || target < 0 || target >= m_Druhy->count())
        return;
    // Taking the item out first makes target right in both directions: in A B C D, moving B down
    // takes it out, leaving A C D, and inserts it at 2, giving A C B D.
    QListWidgetItem* item = m_Druhy->takeItem(row);
    m_Druhy->insertItem(target, item);
    m_Druhy->setCurrentRow(target);
    lstDruhySluzeb_Click();
    m_Druhy->setFocus();
}

void frmPredpisyArchivTabulka::ZobrazSestavu(Zobrazeni ViewType)
{
    const QListWidgetItem* objekt = m_Objekty->currentItem();
    if (!objekt)
        return;
    QList<qint32> druhy;
    // The order of the rows is the order of the columns, so the numbers are gathered from top to
    // bottom.
    for (int i = 0; i < m_Druhy->count(); ++i)
        druhy << m_Druhy->item(i)->data(Qt::UserRole).toInt();
    m_Agenda.Sestavy().Show(Sestava::PredpisyVypisObjektu, ViewType,
                            cPredpisySestavy::ParametryTabulky(m_Obdobi, objekt->data(Qt::UserRole).toInt(), druhy));
}

void frmPredpisyArchivTabulka::SelectObjekt(int Row)
{
    m_Objekty->setCurrentRow(Row);
    // Setting the row has just run lstObjekt_Click, which may enable the preview again, so it is
    // turned off only here.
    m_Report->setEnabled(false);
    setCursor(Qt::BusyCursor);
    ZobrazSestavu(Zobrazeni::Tisk);
}

void frmPredpisyArchivTabulka::cmdPrintAll_Click()
{
    if (m_Timer->isActive()) {
        // The timer rests while the question is open, so no house is printed behind it; on No the
        // full pause starts anew.
        m_Timer->stop();
        if (prompt::msgBox(QStringLiteral("Přerušit postupný tisk ?"), prompt::Buttons::YesNo, prompt::Icon::Question,
                           windowTitle())
            == prompt::Answer::Yes)
            EndRun();
        else
            m_Timer->start(m_Interval);
        return;
    }
    if (m_Objekty->count() == 0)
        return;
    m_PrintAll->setText(QStringLiteral("Přerušit"));
    // The first house prints at once and the timer serves the rest: with three houses and 15000 ms
    // they go at 0, 15 and 30 seconds.
    SelectObjekt(0);
    m_Timer->start(m_Interval);
}

void frmPredpisyArchivTabulka::tmPrint_Timer()
{
    const int row = m_Objekty->currentRow();
    if (row < m_Objekty->count() - 1)
        SelectObjekt(row + 1);
    // Read again after the move, so the tick that prints the last house also ends the run; with a
    // single house the first tick only ends it.
    if (m_Objekty->currentRow() >= m_Objekty->count() - 1)
        EndRun();
}

void frmPredpisyArchivTabulka::EndRun()
{
    m_Timer->stop();
    m_PrintAll->setText(kTabulkaTiskniVse);
    // SelectObjekt left the preview off, so it comes back here if the current house has kinds to
    // show.
    m_Report->setEnabled(m_Druhy->count() > 0);
    unsetCursor();
}

void frmPredpisyArchivTabulka::reject()
{
    // Storno and Escape both land here; a running timer would go on printing from the closed
    // dialog.
    m_Timer->stop();
    QDialog::reject();
}
