/*
 * Carries an export dialog from opening to the end of a run: a connection fills the period list, a
 * question led by notices on the chosen period is put to the clerk, and the export body then runs
 * with a progress bar. Derived dialogs supply the periods and the click handler. Building the
 * list, reading the notices and the export itself go through Krok, which turns a failure into
 * false. The constructor creates no widgets, so the Vytvor methods that make them have to be
 * called before the methods that use them.
 */
#include "KVR/exchange/cExportDialog.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cFieldKeys.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRZaklad/billing/cNovePredpisy.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

cExportDialog::cExportDialog(cAgenda& Agenda, const QString& Name, const QString& Title, QWidget* parent)
    : QDialog(parent)
    , m_Agenda(Agenda)
    , m_Name(Name)
{
    setObjectName(Name);
    setWindowTitle(Title);
}

cExportDialog::~cExportDialog() = default;

void cExportDialog::VytvorVyberObdobi(QWidget* Frame)
{
    m_cboObdobi = new QComboBox(Frame);
    m_cboObdobi->setObjectName(QStringLiteral("cboObdobi"));
    m_chkOnlyNew = new QCheckBox(QStringLiteral("Pouze nové"), Frame);
    m_chkOnlyNew->setObjectName(QStringLiteral("chkOnlyNew"));
    // Each toggle reads the periods again and moves the selection back to the first entry.
    connect(m_chkOnlyNew, &QCheckBox::toggled, this, &cExportDialog::VytvorObdobi);
}

QGroupBox* cExportDialog::RamecObdobi(const QString& Title)
{
    auto* frame = new QGroupBox(Title, this);
    VytvorVyberObdobi(frame);
    // Enter in the list and on the box moves on.
    cFieldKeys::Install(m_cboObdobi, cFieldKeys::Mode::Text);
    cFieldKeys::Install(m_chkOnlyNew, cFieldKeys::Mode::Text);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(QStringLiteral("Období:"), frame), 0, 0);
    grid->addWidget(m_cboObdobi, 0, 1);
    grid->addWidget(m_chkOnlyNew, 1, 1);
    grid->setColumnStretch(1, 1);
    return frame;
}

void cExportDialog::VytvorTlacitka()
{
    m_prbExport = new QProgressBar(this);
    m_prbExport->setObjectName(QStringLiteral("prbExport"));
    m_cmdExport = new QPushButton(QStringLiteral("&Export"), this);
    m_cmdExport->setObjectName(QStringLiteral("cmdExport"));
    m_cmdClose = new QPushButton(QStringLiteral("Zavří&t"), this);
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton* button : {m_cmdExport, m_cmdClose})
        button->setAutoDefault(false);
    // The call is virtual, so the click reaches the derived dialog's own export.
    connect(m_cmdExport, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
    connect(m_cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

void cExportDialog::setConnection(std::shared_ptr<cConnection> value)
{
    m_Connection = std::move(value);
    // Passing null drops the connection but leaves the listed periods standing.
    if (m_Connection)
        VytvorObdobi();
}

void cExportDialog::VytvorObdobi()
{
    // The box can be toggled before a connection is given, and a connection can come before the
    // list exists. In the latter case nothing is built until this is called again.
    if (!m_Connection || !m_cboObdobi)
        return;
    const cBusyCursor busy;
    Krok("VytvorObdobi", [this] {
        // Read in full before the list is cleared, so an error raised here cannot leave it empty
        // or half filled.
        const QStringList obdobi = Obdobi();
        // Adding to the empty list selects the first entry.
        m_cboObdobi->clear();
        for (const QString& o : obdobi)
            m_cboObdobi->addItem(o.left(4) + QStringLiteral(" / ") + o.mid(4), o.toInt());
    });
    // Called outside the step's error frame and whatever its result, with the busy cursor still
    // on.
    ObdobiVytvorena();
}

void cExportDialog::VytvorDatumy(QWidget* Frame, ucDateBox*& Vystaveno, ucDateBox*& Plneni, ucDateBox*& Splatno)
{
    // The pairs hold the addresses of the caller's pointers, so the assignment through box sets
    // those pointers and not copies.
    for (auto [box, name] : {std::pair{&Vystaveno, "txtVystaveno"}, std::pair{&Plneni, "txtPlneni"}, std::pair{&Splatno, "txtSplatno"}}) {
        *box = new ucDateBox(Frame);
        (*box)->setObjectName(QString::fromLatin1(name));
    }
}

void cExportDialog::DatumyDnes(ucDateBox* Vystaveno, ucDateBox* Plneni, ucDateBox* Splatno)
{
    const QDate today = QDate::currentDate();
    Vystaveno->setValue(today);
    Plneni->setValue(today);
    Splatno->setValue(today.addDays(14));
}

void cExportDialog::DatumyObdobi(ucDateBox* Vystaveno, ucDateBox* Plneni, ucDateBox* Splatno) const
{
    if (m_cboObdobi->currentIndex() < 0)
        return;
    const int obdobi = m_cboObdobi->currentData().toInt();
    // 200312 splits into year 2003 and month 12.
    const int rok = obdobi / 100;
    const int mesic = obdobi % 100;
    // A value such as 200313 gives month 13, and the three dates then keep what they had.
    if (!QDate(rok, mesic, 1).isValid())
        return;
    Vystaveno->setValue(QDate(rok, mesic, 1));
    Plneni->setValue(QDate(rok, mesic, 1));
    // Day 31 of a 30-day month carries into the next month, as the calendar does.
    const QVariant den = m_Agenda.Nastaveni(QStringLiteral("PredpisySplatnost"));
    // The setting is converted to text and its leading number taken as the day; a missing setting
    // is passed as 0.
    Splatno->setValue(cNovePredpisy::Splatnost(rok, mesic, den.isNull() ? 0 : qint32(vb::Val(vb::CStr(den)))));
}

bool cExportDialog::Krok(const char* Procedure, const std::function<void()>& Body)
{
    return modUtils::Log().Frame(m_Name + QLatin1Char('.') + QString::fromLatin1(Procedure), Body, modMain::ErrObject().get());
}

bool cExportDialog::Potvrzeno(const QString& Question)
{
    return prompt::msgBox(Question, prompt::Buttons::YesNo, prompt::Icon::Question, QStringLiteral("Export dat"))
           == prompt::Answer::Yes;
}

bool cExportDialog::PotvrzenoPredpisy(const QString& Question, cExportUpozorneni::Ucetnictvi Kam)
{
    const bool onlyNew = m_chkOnlyNew->isChecked();
    return PotvrzenoS(Question, [onlyNew, Kam](jet::Database& data, const QString& obdobi) {
        // A notice that does not apply goes on as an empty string. With only new records chosen
        // nothing is exported a second time, so that query is skipped, while the check for missing
        // accounts runs either way and is told of the choice.
        return QStringList{onlyNew ? QString() : cExportUpozorneni::ZnovuPredpisy(data, obdobi),
                           cExportUpozorneni::BezUctu(data, obdobi, onlyNew, Kam)};
    });
}

bool cExportDialog::PotvrzenoPlatby(const QString& Question)
{
    const bool onlyNew = m_chkOnlyNew->isChecked();
    return PotvrzenoS(Question, [onlyNew](jet::Database& data, const QString& obdobi) {
        return QStringList{onlyNew ? QString() : cExportUpozorneni::ZnovuPlatby(data, obdobi)};
    });
}

bool cExportDialog::PotvrzenoS(const QString& Question,
                               const std::function<QStringList(jet::Database&, const QString&)>& Upozorneni)
{
    QStringList upozorneni;
    // Without a period there is nothing to tell: the run says what is missing.
    if (m_Connection && m_cboObdobi->currentIndex() >= 0) {
        // The notices are looked up by the entry's data, "200312", not by its label "2003 / 12".
        const QString obdobi = QString::number(m_cboObdobi->currentData().toInt());
        // Uses the same step name as the run, so a failure here is reported under the export
        // click; the question is then not asked at all.
        if (!Krok("cmdExport_Click", [&] { upozorneni = Upozorneni(BulkDatabase::Of(m_Connection), obdobi); }))
            return false;
    }
    return Potvrzeno(cExportUpozorneni::Otazka(Question, upozorneni));
}

bool cExportDialog::Spust(const std::function<void()>& Body)
{
    // No percentage equals -1, so the first progress report of each run repaints the bar even at 0
    // percent.
    m_Procento = -1;
    m_prbExport->setVisible(true);
    // The inner scope ends the busy cursor as soon as the body is done, before the caller can show
    // its own messages.
    const bool done = [&] {
        const cBusyCursor busy;
        return Krok("cmdExport_Click", Body);
    }();
    // Reached after a failed run too, because Krok hands the failure back as false.
    m_prbExport->setVisible(false);
    return done;
}

void cExportDialog::Odmitni(const QString& Message, QWidget* Focus, const QString& Title)
{
    prompt::msgBox(Message, prompt::Buttons::Ok, prompt::Icon::Exclamation, Title);
    // Set only once the message box has closed, so the clerk lands in the field to be filled;
    // Focus must not be null.
    Focus->setFocus();
}

void cExportDialog::UkazVynechane(const QStringList& Radky)
{
    if (Radky.isEmpty())
        return;
    prompt::msgBox(QStringLiteral("Platby, které nebyly exportovány:\r\n\r\n") + Radky.join(QStringLiteral("\r\n")),
                   prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Export"));
}

void cExportDialog::Prubeh(int Done, int Total)
{
    // Qt shows a range of 0 to 0 as an endless busy bar, so an empty run gets 0 to 1.
    m_prbExport->setRange(0, Total == 0 ? 1 : Total);
    m_prbExport->setValue(Done);
    // Widened to 64 bits because Done * 100 would overflow an int above 21,474,836 records. The
    // division truncates: with 3000 records, 30 to 59 all give 1, so the bar is painted once per
    // 30 records.
    const int percent = Total == 0 ? 100 : int(qint64(Done) * 100 / Total);
    if (percent != m_Procento) {
        m_Procento = percent;
        // The export keeps the event loop from running, so a merely scheduled update would not
        // show until the end; repaint draws at once.
        m_prbExport->repaint();
    }
}
