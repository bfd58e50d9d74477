/*
 * Gathers record sheets for the passports ticked in the tree as they stand on a chosen day and
 * previews them. cmdReport_Click makes sure there is a date and calls VytvoritSestavu, which reads
 * the ticked ids, has the builder collect the data and then writes it to the reports' database;
 * the preview opens only when that succeeded. The window stays open, so the same path can be run
 * again with other ticks or another day.
 */
#include "KVR/outputs/frmSestavyKmenoveListy.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/outputs/cPrehledStrom.h"
#include "KVR/reports/ReportService.h"
#include "KVR/reports/SestavyCteni.h"
#include "KVR/reports/cSestavyKmenoveListy.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cProgressBar.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVR/windowparts/cRevizeKalendar.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportTreeSelection.h"
#include "KVRZaklad/units/cRegiony.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/twips/Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

namespace {

constexpr int kKmenoveListyJednotka = 5;

// A control at its place in twips.
template <class W>
W* KmenoveListyPlace(W* w, const char* name, int left, int top, int width, int height)
{
    // Returns the control with its own type, so the constructor can create, name and place it
    // within one initialiser. At 96 dpi, 15 twips make a pixel: the date box at 3720, 120 lands on
    // 248, 8.
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(twips::toPixels(left), twips::toPixels(top), twips::toPixels(width), twips::toPixels(height));
    return w;
}

} // namespace

frmSestavyKmenoveListy::frmSestavyKmenoveListy(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cPrehledOkno(Main, Agenda, cmd::frmSestavyKmenoveListy, parent),
      m_Datum(KmenoveListyPlace(new ucDateBox(this), "txtDatum", 3720, 120, 1095, 285)),
      m_DatumButton(KmenoveListyPlace(new QPushButton(QStringLiteral("..."), this), "cmdDatum", 4830, 120, 285, 285)),
      m_Report(KmenoveListyPlace(new QPushButton(QStringLiteral("&Sestava"), this), "cmdReport", 5280, 480, 1215, 375)),
      m_Storno(KmenoveListyPlace(new QPushButton(QStringLiteral("Storno"), this), "cmdStorno", 5280, 960, 1215, 375)),
      m_Find(KmenoveListyPlace(new QPushButton(QStringLiteral("&Hledej"), this), "cmdFind", 5280, 4080, 1215, 375)),
      m_Kalendar(new cRevizeKalendar(this, true))
{
    setWindowTitle(QStringLiteral("Sestava: Evidenční listy"));
    // No layout manages the controls, so the size is fixed to hold them: the buttons end at 5280 +
    // 1215 = 6495 of 6630 twips, the tree at 480 + 4050 = 4530 of 4680.
    setFixedSize(twips::toPixels(6630), twips::toPixels(4680));
    // Right-aligned and wider to the left: the text needs more room than its twips give it here.
    auto* label = KmenoveListyPlace(new QLabel(QStringLiteral("Zobrazit záznamy platné ke dni:"), this), "Label2", 120, 120,
                                    3500, 285);
    // The label ends at 120 + 3500 = 3620 twips, so right-aligned text stands just before the date
    // box at 3720.
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(m_Datum);
    KmenoveListyPlace(tvwDomy(), "tvwDomy", 120, 480, 5055, 4050);
    bool nacteno = false;
    VytvorStrom(kKmenoveListyJednotka, true, nacteno);
    m_Datum->setValue(QDate::currentDate());
    m_Kalendar->Attach(m_Datum);
    connect(m_DatumButton, &QPushButton::clicked, this, [this] { m_Kalendar->Show(m_Datum); });
    connect(m_Report, &QPushButton::clicked, this, [this] { cmdReport_Click(); });
    connect(m_Storno, &QPushButton::clicked, this, [this] { cmdStorno_Click(); });
    connect(m_Find, &QPushButton::clicked, this, [this] {
        if (!TreeControl())
            return;
        cPrehledStrom::Najdi(*TreeControl(), m_Hledany,
                             QStringLiteral("Zadejte jméno hledaného uživatele bytu nebo nebytového prostoru\r\n\r\n"
                                            "Vyhledá se pouze aktuální uživatel bytu nebo nebytového prostoru"));
        // m_Hledany keeps the searched name between clicks. While it holds one, the button offers
        // the next match; once it is empty, the button offers a new search.
        m_Find->setText(m_Hledany.isEmpty() ? QStringLiteral("&Hledej") : QStringLiteral("Najdi &další"));
    });
}

void frmSestavyKmenoveListy::Umisti(QMdiSubWindow& Ramec)
{
    // Only the position is set in numbers, 66 pixels from both edges at 96 dpi; the frame then
    // fits itself around the fixed-size window.
    Ramec.move(twips::toPixels(990), twips::toPixels(990));
    Ramec.adjustSize();
}

void frmSestavyKmenoveListy::keyPressEvent(QKeyEvent* event)
{
    // Escape takes the same path as the Storno button, including its calendar step, and is not
    // passed on to the base.
    if (event->key() == Qt::Key_Escape) {
        cmdStorno_Click();
        return;
    }
    cPrehledOkno::keyPressEvent(event);
}

// The ticked passports in the tree's order; the builder keeps the flats.
QList<int> frmSestavyKmenoveListy::Vyber() const
{
    // Without a tree control or a selection list the result is an empty list, not an error.
    QList<int> out;
    if (TreeControl())
        if (const auto vyber = TreeControl()->CreateSelectionList())
            for (const auto& pasport : vyber->NewEnum())
                out.append(pasport->ID());
    return out;
}

bool frmSestavyKmenoveListy::VytvoritSestavu()
{
    const cBusyCursor busy;
    cProgressBar* bar = m_Main.ProgressBar();
    // Frame reports a failure as false instead of letting it out, so the code after it runs either
    // way and the progress bar is put away in both cases.
    const bool done = modUtils::Log().Frame(QStringLiteral("frmSestavyKmenoveListy.VytvoritSestavu"), [&] {
        const QList<int> vyber = Vyber();
        // The bar's range is the number of ticked passports, and the builder's last callback moves
        // it by one. The main window may have no bar, hence the tests.
        if (bar)
            bar->Activate(float(vyber.size()));
        cSestavyKmenoveListy listy(*m_Agenda.DAODataDB(), m_Agenda.Sestavy().SestavyDB(), m_Agenda.DataDBConnection());
        // The lambda below holds its own copy of this pointer; with no regions loaded the name is
        // left empty.
        const auto regiony = m_Agenda.Regiony();
        const auto sestava = listy.Sestav(
            vyber, m_Datum->Value().toDate(), SestavyCteni::Pronajimatel([this](const QString& Name) { return m_Agenda.Nastaveni(Name); }),
            [regiony](const QVariant& id) { return regiony ? regiony->FindName(id) : QString(); },
            [bar] {
                if (bar)
                    bar->Increment();
            });
        // Writing starts only once everything is collected: an error inside Sestav leaves the
        // lambda before this call.
        listy.Zapis(sestava);
    });
    if (bar)
        bar->Deactivate();
    return done;
}

void frmSestavyKmenoveListy::cmdReport_Click()
{
    if (!m_Datum->Value().toDate().isValid())
        m_Datum->setValue(QDate::currentDate());
    // After a failure there is no preview, and the button keeps its present text.
    if (!VytvoritSestavu())
        return;
    m_Storno->setText(QStringLiteral("Zavří&t"));
    m_Storno->setFocus();
    m_Agenda.Sestavy().Show(Sestava::KmenoveListy, Zobrazeni::Nahled, {});
}

void frmSestavyKmenoveListy::cmdStorno_Click()
{
    // A true result ends the call here, so with the calendar open the first press closes only that
    // and the next one closes the window.
    if (m_Kalendar->Close())
        return;
    ListWindowParts::CloseFrame(this);
}
