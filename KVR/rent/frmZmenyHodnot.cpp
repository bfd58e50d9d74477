/*
 * Sets a new rate for one kind of service from a given date, for all units or for those ticked in
 * a tree. The constructor builds and wires the controls, then loads the tree and the services.
 * Changes in the service list, date and amount decide whether the update button is enabled. Its
 * click checks the inputs again, asks the clerk to confirm and leaves the work to ZmenitHodnoty,
 * which copies the inputs into a cZmenyHodnot engine and runs it. The tree control is released on
 * whichever way the dialog ends first.
 */
#include "KVR/rent/frmZmenyHodnot.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/rent/RentTabOrder.h"
#include "KVR/rent/frmZmenyHodnotMsg.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/session/cFieldKeys.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cProgressBar.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVR/windowparts/cPasportTreeImages.h"
#include "KVRZaklad/passports/cPasportTreeSelection.h"
#include "KVRZaklad/persons/cNajemnici.h"
#include "KVRZaklad/rent/cDruhySluzeb.h"
#include "KVRZaklad/rent/cZmenyHodnot.h"
#include "platform/core/vb/DateFormat.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/fit/ColumnFit.h"
#include "platform/widgets/imagelist/cImageList.h"
#include "platform/widgets/twips/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

namespace {

const QString kZmenyHodnotCaption = QStringLiteral("Změny hodnot");

// Places a widget by twips. Without a width the widget is just moved and keeps its size; with a
// width but no height it takes the height of its size hint, as the check box does with 3255. A
// height without a width has no effect.
void ZmenyHodnotAt(QWidget* w, int left, int top, int width = 0, int height = 0)
{
    w->move(twips::toPixels(left), twips::toPixels(top));
    if (width > 0)
        w->resize(twips::toPixels(width), height > 0 ? twips::toPixels(height) : w->sizeHint().height());
}

// The date of a text by the regional settings; invalid when it is none.
QDate ZmenyHodnotDate(const QString& text)
{
    if (text.trimmed().isEmpty() || !vb::IsDate(text))
        return {};
    // The text may hold a time as well; the date part alone is kept.
    const auto moment = vb::TryCDate(text);
    return moment ? moment->date() : QDate();
}

bool ZmenyHodnotNumber(const QString& text)
{
    // A throwaway engine object tries the text, so the button follows the same rule for a rate
    // that setNovaSazba applies in the real run.
    return !text.trimmed().isEmpty() && vb::TryCDbl(text).has_value() && cZmenyHodnot().setNovaSazba(text);
}

} // namespace

frmZmenyHodnot::frmZmenyHodnot(IMainWindow& main, cAgenda& agenda)
    : QDialog(main.Window()), m_Main(main), m_Agenda(agenda), m_imgTree(std::make_shared<cImageList>())
{
    setObjectName(cmd::frmZmenyHodnot);
    setWindowTitle(kZmenyHodnotCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    m_chkDomy = new QCheckBox(QStringLiteral("Vybrané domy"), this);
    m_chkDomy->setObjectName(QStringLiteral("chkDomy"));
    ZmenyHodnotAt(m_chkDomy, 120, 120, 3255);
    m_tvwDomy = new QTreeWidget(this);
    m_tvwDomy->setObjectName(QStringLiteral("tvwDomy"));
    m_tvwDomy->setHeaderHidden(true);
    m_tvwDomy->setProperty("Checkboxes", true);
    // The tree opens up with the check box above it. Ticks left in the tree after the box is
    // cleared do not count, because ZmenitHodnoty reads them just when the box is checked.
    m_tvwDomy->setEnabled(false);
    ZmenyHodnotAt(m_tvwDomy, 120, 360, 3255, 4845);
    auto* label1 = new QLabel(QStringLiteral("Typ služby:"), this);
    ZmenyHodnotAt(label1, 3480, 120);
    m_lstSluzby = new QListWidget(this);
    m_lstSluzby->setObjectName(QStringLiteral("lstSluzby"));
    ZmenyHodnotAt(m_lstSluzby, 3480, 360, 3855, 2790);
    auto* frame1 = new QGroupBox(QStringLiteral("Nové hodnoty"), this);
    ZmenyHodnotAt(frame1, 3480, 3240, 3855, 1575);
    auto* label2 = new QLabel(QStringLiteral("změna platí od:"), frame1);
    ZmenyHodnotAt(label2, 240, 390);
    m_txtDatum = new QLineEdit(frame1);
    m_txtDatum->setObjectName(QStringLiteral("txtDatum"));
    ZmenyHodnotAt(m_txtDatum, 1620, 360, 1215, 285);
    m_cboTypZmeny = new QComboBox(frame1);
    m_cboTypZmeny->setObjectName(QStringLiteral("cboTypZmeny"));
    m_cboTypZmeny->setToolTip(QStringLiteral("Typ měněné hodnoty"));
    // The number stored with an item is the code given to the engine as the type of change. The
    // code reads currentData and not the index, so the texts can be reordered as long as each
    // keeps its number.
    m_cboTypZmeny->addItem(QStringLiteral("částka"), 1);
    m_cboTypZmeny->addItem(QStringLiteral("koeficient"), 2);
    m_cboTypZmeny->addItem(QStringLiteral("navýšení"), 3);
    ZmenyHodnotAt(m_cboTypZmeny, 240, 720, 1320, 315);
    m_cboZaokrouhleni = new QComboBox(frame1);
    m_cboZaokrouhleni->setObjectName(QStringLiteral("cboZaokrouhleni"));
    const char* const zaokrouhleni[] = {"2 desetinná místa", "1 desetinné místo", "0 - celé číslo - matematicky",
                                        "N - celé číslo - vše nahoru", "D - celé číslo - vše dolů"};
    // Codes run from 1 while the array starts at 0: code 3 takes element 2, the mathematical
    // rounding to a whole number. ZmenitHodnoty passes the stored code on.
    for (int code = 1; code <= 5; ++code)
        m_cboZaokrouhleni->addItem(QString::fromUtf8(zaokrouhleni[code - 1]), code);
    // Enabled for a coefficient alone, by cboTypZmeny_Click. While disabled the box keeps its
    // choice, and that code still reaches the engine.
    m_cboZaokrouhleni->setEnabled(false);
    ZmenyHodnotAt(m_cboZaokrouhleni, 1620, 720, 2115, 315);
    m_lblCastka = new QLabel(QStringLiteral("pevná částka:"), frame1);
    ZmenyHodnotAt(m_lblCastka, 240, 1170, 1350);
    m_txtCastka = new QLineEdit(frame1);
    m_txtCastka->setObjectName(QStringLiteral("txtCastka"));
    m_txtCastka->setToolTip(QStringLiteral("Částka nebo koeficient"));
    ZmenyHodnotAt(m_txtCastka, 1620, 1110, 1455, 315);
    m_cmdAktualizovat = new QPushButton(QStringLiteral("&Aktualizovat"), this);
    m_cmdAktualizovat->setObjectName(QStringLiteral("cmdAktualizovat"));
    m_cmdAktualizovat->setToolTip(QStringLiteral("Provede aktualizaci záloh podle zadaných hodnot"));
    m_cmdAktualizovat->setEnabled(false);
    // A QDialog makes its push buttons auto-default, so Enter in a text box could press one.
    // Switched off here and for Storno, so that Enter does not start an update by accident.
    m_cmdAktualizovat->setAutoDefault(false);
    ZmenyHodnotAt(m_cmdAktualizovat, 4800, 4920, 1215, 375);
    m_cmdStorno = new QPushButton(QStringLiteral("Storno"), this);
    m_cmdStorno->setObjectName(QStringLiteral("cmdStorno"));
    m_cmdStorno->setAutoDefault(false);
    ZmenyHodnotAt(m_cmdStorno, 6120, 4920, 1215, 375);
    setFixedSize(twips::toPixels(7455), twips::toPixels(5415));
    RentTabOrder({m_chkDomy, m_tvwDomy, m_lstSluzby, m_txtDatum, m_cboTypZmeny, m_cboZaokrouhleni, m_txtCastka,
                 m_cmdAktualizovat, m_cmdStorno});
    for (QWidget* field : {static_cast<QWidget*>(m_lstSluzby), static_cast<QWidget*>(m_cboTypZmeny),
                           static_cast<QWidget*>(m_cboZaokrouhleni), static_cast<QWidget*>(m_chkDomy)})
        cFieldKeys::Install(field, cFieldKeys::Mode::Text);
    cFieldKeys::Install(m_txtCastka, cFieldKeys::Mode::Numeric);
    cFieldKeys::Install(m_txtDatum, cFieldKeys::Mode::Date);
    // QLineEdit has no validation step that can hold the focus with a message, so eventFilter
    // watches this box for the loss of focus.
    m_txtDatum->installEventFilter(this);

    connect(m_chkDomy, &QCheckBox::toggled, m_tvwDomy, &QWidget::setEnabled);
    connect(m_cboTypZmeny, &QComboBox::currentIndexChanged, this, &frmZmenyHodnot::cboTypZmeny_Click);
    connect(m_lstSluzby, &QListWidget::itemClicked, this, &frmZmenyHodnot::EnableAktualizovat);
    // Choosing another row by keyboard gives no itemClicked, and a click on the row that is
    // already current gives no currentRowChanged, so both signals are needed.
    connect(m_lstSluzby, &QListWidget::currentRowChanged, this, &frmZmenyHodnot::EnableAktualizovat);
    connect(m_txtCastka, &QLineEdit::textChanged, this, &frmZmenyHodnot::EnableAktualizovat);
    connect(m_txtDatum, &QLineEdit::textChanged, this, &frmZmenyHodnot::EnableAktualizovat);
    connect(m_cmdAktualizovat, &QPushButton::clicked, this, &frmZmenyHodnot::cmdAktualizovat_Click);
    connect(m_cmdStorno, &QPushButton::clicked, this, &QDialog::reject);

    // The tree of the data file, with check boxes; without it only every unit can change.
    m_oTreeControl = std::make_unique<cPasportTree>();
    m_oTreeControl->setPasShowNajemce(m_Agenda.NastaveniZapnuto(QStringLiteral("PasShowNajemce")));
    m_oTreeControl->setConnection(m_Agenda.DataDBConnection());
    // The agenda owns the tenant lookup and outlives the window.
    m_oTreeControl->setNajemnici(std::shared_ptr<cNajemnici>(m_Agenda.Najemnici(), [](cNajemnici*) {}));
    m_oTreeControl->setTreeControl(m_tvwDomy);
    cPasportTreeImages::Fill(*m_imgTree);
    m_oTreeControl->setImageList(m_imgTree);
    // Connected before LoadBasicData, so the pointer can change during the first load too. The
    // value 11 shows the wait cursor and any other value takes it off again.
    connect(m_oTreeControl.get(), &cPasportTree::MousePointer, this, [this](short value) {
        if (value == 11)
            setCursor(Qt::WaitCursor);
        else
            unsetCursor();
    });
    // Starts as false, so a load that breaks off before the assignment counts as failed.
    bool loaded = false;
    modUtils::Log().Frame(QStringLiteral("frmZmenyHodnot.Form_Load"), [&] {
        if (m_Agenda.Najemnici())
            m_oTreeControl->setFormName(cmd::frmZmenyHodnot);
        loaded = m_oTreeControl->LoadBasicData();
    });
    if (!loaded) {
        prompt::msgBox(QStringLiteral("Nelze načíst strukturu domů !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                       QStringLiteral("Chyba"));
        m_chkDomy->setEnabled(false);
    } else {
        RozsirStrom();
    }
    m_cboTypZmeny->setCurrentIndex(0);
    // The combo box has stood on its first item since addItem, so setCurrentIndex(0) emits
    // nothing. The direct call sets the label and the rounding box for the first type.
    cboTypZmeny_Click();
    NactiSluzby();
    m_cboZaokrouhleni->setCurrentIndex(0);
}

// The tree as wide as its names (up to half of the screen), an unfolded branch's too: what stands
// right of it moves along.
void frmZmenyHodnot::RozsirStrom()
{
    // The limit is worked out by a function, not fixed once, so it follows the screen the dialog
    // is on. Without a screen it is the tree's present width, which leaves no room to grow.
    fit::ColumnFit::FollowPane(
        *m_tvwDomy, m_tvwDomy->width(),
        [this] { return screen() ? screen()->availableGeometry().width() / 2 : m_tvwDomy->width(); },
        [this](int Width) { RozsirStrom(Width); });
}

// Takes the wanted tree width in pixels and only ever widens. At 15 twips a pixel the tree is 217
// wide; a Width of 300 gives wider = 83, so the service list moves from x 232 to 315 and the
// dialog grows from 497 to 580.
void frmZmenyHodnot::RozsirStrom(int Width)
{
    const QRect tree = m_tvwDomy->geometry();
    const int wider = Width - tree.width();
    if (wider <= 0)
        return;
    // Direct children suffice, since the controls in the group box move along with it. The
    // comparison uses the tree's rectangle taken before the resize; the check box above the tree
    // starts left of that edge and stays.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->x() >= tree.right())
            child->move(child->x() + wider, child->y());
    m_tvwDomy->resize(tree.width() + wider, tree.height());
    // The dialog has a fixed size, so the limits must be set anew; a plain resize would be held to
    // the old ones.
    setFixedSize(width() + wider, height());
}

frmZmenyHodnot::~frmZmenyHodnot()
{
    // Covers a dialog destroyed without having been closed; after done or closeEvent this returns
    // at once.
    ReleaseTree();
}

void frmZmenyHodnot::NactiSluzby()
{
    modUtils::Log().Frame(QStringLiteral("frmZmenyHodnot.NactiSluzby"), [&] {
        m_lstSluzby->clear();
        // Without the collection the list stays empty, and with no service to select the update
        // button stays disabled.
        const auto sluzby = m_Agenda.Data().DruhySluzeb();
        if (!sluzby)
            return;
        sluzby->LoadData();
        for (const auto& held : *sluzby) {
            // The cast is unchecked and relies on the collection holding nothing but
            // cDruhySluzebItem objects.
            const auto& druh = static_cast<const cDruhySluzebItem&>(*held);
            auto* row = new QListWidgetItem(druh.KodNazev(), m_lstSluzby);
            // The ID travels with the row, and ZmenitHodnoty reads it back from there as the
            // service group. The visible text plays no part in the choice.
            row->setData(Qt::UserRole, druh.ID());
        }
        // No service is preselected: the clerk has to pick the one to change.
        m_lstSluzby->setCurrentRow(-1);
    });
}

void frmZmenyHodnot::cboTypZmeny_Click()
{
    const int druh = m_cboTypZmeny->currentData().toInt();
    // Type 2 is the coefficient, the one type that lets the clerk choose the rounding.
    m_cboZaokrouhleni->setEnabled(druh == 2);
    m_lblCastka->setText(druh == 2 ? QStringLiteral("koeficient:")
                                   : druh == 3 ? QStringLiteral("částka navýšení:") : QStringLiteral("pevná částka:"));
}

void frmZmenyHodnot::EnableAktualizovat()
{
    const bool selected = m_lstSluzby->currentItem() && m_lstSluzby->currentItem()->isSelected();
    // Needs all three inputs together. The type of change is not looked at here, so an amount
    // accepted by this test can still be refused on the click, where Odmitnuti checks it together
    // with the type.
    m_cmdAktualizovat->setEnabled(selected && ZmenyHodnotDate(m_txtDatum->text()).isValid()
                                  && ZmenyHodnotNumber(m_txtCastka->text()));
}

bool frmZmenyHodnot::txtDatum_Validate()
{
    // An empty box may be left, so the clerk can fill the fields in any order; the update button
    // still waits for a date. A box holding nothing but spaces is not empty and gets the message.
    if (m_txtDatum->text().isEmpty())
        return true;
    const QDate date = ZmenyHodnotDate(m_txtDatum->text());
    if (date.isValid()) {
        // Rewrites the date in the short form, so the clerk sees how the text was understood. The
        // new text runs EnableAktualizovat again through textChanged.
        m_txtDatum->setText(vb::DateFormat::shortDate(date));
        return true;
    }
    prompt::msgBox(QStringLiteral("Musí být zadáno platné datum !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                   QStringLiteral("Chybná hodnota"));
    return false;
}

bool frmZmenyHodnot::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_txtDatum && event->type() == QEvent::FocusOut && !txtDatum_Validate()) {
        // The focus is still on its way to another widget, so a direct setFocus could be undone
        // when that move finishes. The queued call runs after it. Returning false lets the line
        // edit handle its own loss of focus as usual.
        QMetaObject::invokeMethod(m_txtDatum, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

// Checks come first, then up to three questions, and nothing is changed before ZmenitHodnoty. A
// refused input puts the focus on its field and keeps the dialog open.
void frmZmenyHodnot::cmdAktualizovat_Click()
{
    modUtils::Log().Frame(QStringLiteral("frmZmenyHodnot.cmdAktualizovat_Click"), [&] {
        // Returns nothing, so "return refuse(...)" shows the reason and leaves the handler in one
        // statement.
        const auto refuse = [](const char* text, QWidget* field) {
            prompt::msgBox(QString::fromUtf8(text), prompt::Buttons::Ok, prompt::Icon::Exclamation, kZmenyHodnotCaption);
            field->setFocus();
        };
        if (!m_lstSluzby->currentItem() || !m_lstSluzby->currentItem()->isSelected())
            return refuse("Musí být zvolen druh služby, jejíž sazba se aktualizuje !", m_lstSluzby);
        if (!ZmenyHodnotDate(m_txtDatum->text()).isValid())
            return refuse("Musí být zadáno platné datum počátku platnosti nových sazeb !", m_txtDatum);
        const int druh = m_cboTypZmeny->currentData().toInt();
        // An empty text means the amount suits the type. The UTF-8 copy is a temporary that lives
        // until refuse returns, long enough for it to build its message.
        if (const QString chyba = cZmenyHodnot::Odmitnuti(druh, m_txtCastka->text()); !chyba.isEmpty())
            return refuse(chyba.toUtf8().constData(), m_txtCastka);
        // Serves the questions below only; ZmenitHodnoty fills an engine of its own from the
        // boxes.
        cZmenyHodnot hodnota;
        hodnota.setDruhZmeny(druh);
        hodnota.setNovaSazba(m_txtCastka->text());
        // A fixed amount below 0 lowers every rent it reaches: only when the clerk means it.
        if (hodnota.ZapornaCastka()
            && prompt::msgBox(QStringLiteral("Nová pevná částka %1 Kč je záporná: služba se v předpisech odečte.\r\n\r\n"
                                             "Opravdu ji zadat všem vybraným jednotkám ?")
                                  .arg(m_txtCastka->text().trimmed()),
                              prompt::Buttons::YesNo, prompt::Icon::Question, kZmenyHodnotCaption)
                   != prompt::Answer::Yes)
            return m_txtCastka->setFocus();
        // A new amount of 0 removes the service; an increase of 0 changes nothing.
        m_Odstranit = false;
        // Compares the rate as the engine holds it, not the typed text. An amount or a coefficient
        // of 0 leads to the question, an increase of 0 goes past it. The flag was cleared just
        // before, so a Yes from an earlier click does not carry over.
        if (hodnota.NovaSazba() == QLatin1String("0") && m_cboTypZmeny->currentData().toInt() != cZmenyHodnot::Navyseni) {
            const auto answer = prompt::msgBox(QStringLiteral("Odstranit službu z předpisu platby nájemného ?"),
                                               prompt::Buttons::YesNoCancel, prompt::Icon::Question, kZmenyHodnotCaption);
            // Cancel goes back to the amount for correction, while No closes the dialog with
            // nothing changed.
            if (answer == prompt::Answer::Cancel)
                return m_txtCastka->setFocus();
            if (answer == prompt::Answer::No)
                return reject();
            // Kept in a member because ZmenitHodnoty passes it to the engine. The final
            // confirmation below is still asked.
            m_Odstranit = true;
        }
        const auto answer = prompt::msgBox(QStringLiteral("Aktualizovat předpisy nájemného novou hodnotou ?"),
                                           prompt::Buttons::YesNoCancel, prompt::Icon::Question, kZmenyHodnotCaption);
        if (answer == prompt::Answer::No)
            return reject();
        // Cancel ends here: the dialog stays open with its inputs, whereas No has closed it.
        if (answer != prompt::Answer::Yes)
            return;
        // After a successful run the dialog stays open for another change, with the focus on the
        // button that closes it.
        if (ZmenitHodnoty())
            m_cmdStorno->setFocus();
    });
}

// Expects a current row in the service list, which the click handler has checked; the row is read
// here without a test. The result is the engine's own.
bool frmZmenyHodnot::ZmenitHodnoty()
{
    cZmenyHodnot engine;
    cProgressBar* bar = m_Main.ProgressBar();
    // Holds the busy pointer until the method returns, except while the question below pauses it.
    const cBusyCursor busy;
    const bool result = modUtils::Log().Frame(QStringLiteral("frmZmenyHodnot.ZmenitHodnoty"), false, [&] {
        engine.setDAODB(m_Agenda.DAODataDB());
        engine.setConnection(m_Agenda.DataDBConnection());
        engine.setVybrane(m_chkDomy->isChecked());
        engine.setOdstranit(m_Odstranit);
        if (m_chkDomy->isChecked()) {
            // The list is held while walked: its items live in it.
            const auto vyber = m_oTreeControl->CreateSelectionList();
            for (const auto& pasport : vyber->NewEnum())
                engine.AddPasport(pasport->ID(), pasport->Level());
        }
        engine.setDatumPlatnosti(ZmenyHodnotDate(m_txtDatum->text()));
        engine.setDruhZmeny(m_cboTypZmeny->currentData().toInt());
        engine.setNovaSazba(m_txtCastka->text());
        engine.setSkupinaSluzeb(m_lstSluzby->currentItem()->data(Qt::UserRole).toInt());
        engine.setZaokrouhleni(m_cboZaokrouhleni->currentData().toInt());
        // The main window may have no progress bar; the engine then gets no callbacks. They hold
        // the bar's plain pointer and go away with the engine at the end of this method.
        if (bar)
            engine.setProgress({[bar](int count) { bar->Activate(float(count)); }, [bar] { bar->Increment(); },
                                [bar] { bar->Deactivate(); }});
        // The engine asks through this callback during its run, so it needs no knowledge of the
        // dialog. It must be set before AktualizujHodnoty starts.
        engine.setOtazka([this] {
            // The question shows the normal pointer while it waits for the answer.
            const cBusyCursor::Paused question;
            return frmZmenyHodnotMsg::Ask(this);
        });
        return engine.AktualizujHodnoty();
    });
    // Stands outside the logged block, as does the bar's Deactivate, so both follow a run that
    // returned false too. The bar is then not left on display if the engine stopped before its own
    // Deactivate callback.
    engine.ClearPasporty();
    if (bar)
        bar->Deactivate();
    return result;
}

void frmZmenyHodnot::ReleaseTree()
{
    // done, closeEvent and the destructor all come here; the first call does the work and later
    // ones find the pointer empty.
    if (!m_oTreeControl)
        return;
    modUtils::Log().Frame(QStringLiteral("frmZmenyHodnot.Form_Unload"), [&] {
        // The control lets go of the widget and the connection before it is destroyed. The tree
        // widget itself belongs to the dialog and lives on until the dialog goes.
        m_oTreeControl->setTreeControl(nullptr);
        m_oTreeControl->setConnection(nullptr);
    });
    m_oTreeControl.reset();
}

void frmZmenyHodnot::done(int result)
{
    // Storno, Escape and the No answers arrive here through reject, which sends no close event, so
    // the release cannot be left to closeEvent alone.
    ReleaseTree();
    QDialog::done(result);
}

void frmZmenyHodnot::closeEvent(QCloseEvent* event)
{
    // For a visible dialog QDialog::closeEvent calls reject and so done, whose ReleaseTree then
    // has nothing left to do.
    ReleaseTree();
    QDialog::closeEvent(event);
}
