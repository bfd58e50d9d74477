/*
 * Runs the modal frame that settlement windows are built on. setVyuctovani binds one header and
 * turns the events of the header, its items and its month weights into calls of the derived
 * window's hooks. The changed flag ties the rest together: computing or typing sets it, a
 * successful save clears it, and printing and closing look at it first. The lock goes one way:
 * once set, it stops saving and the closing question for as long as the window lives.
 */
#include "KVR/settlement/cVyuctovaniOkno.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/reports/ReportService.h"
#include "KVR/reports/frmReportSelect.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cProgressBar.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRVystupy/settlement/VyuctovaniJednotky.h"
#include "KVRVystupy/settlement/VyuctovaniUpravy.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyItem.h"
#include "KVRVystupy/settlement/cVyuctovaniPomery.h"
#include "KVRVystupy/settlement/cVyuctovaniService.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportItems.h"
#include "KVRZaklad/persons/cNajemciJednotek.h"
#include "KVRZaklad/persons/cNajemnici.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/reports/ReportParameters.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The level of a building in the passport tree.
constexpr int kOknoUroven_Dum = 3;

// Key becomes the action's object name, by which ToolButton finds it again; Tag only picks the
// icon.
struct OknoTlacitko {
    const char* Key;
    const char* Tag;
    const char* ToolTip;
};

// Keys must be upper case, because ToolButton upper-cases the key it is asked for. BuildToolbar
// connects each of these three by name, so a renamed key needs its connect changed too.
const OknoTlacitko kOknoTlacitka[] = {
    {"SAVE", "SAVE", "Uložení vyúčtování"},
    {"PRINT", "PRINT", "Tisk vyúčtování"},
    {"CALC", "CALC_RED", "Výpočet vyúčtování"},
};

// The computing button: a small red calculator.
QIcon OknoKalkulacka()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(120, 20, 20));
    p.setBrush(QColor(205, 45, 45));
    p.drawRoundedRect(QRectF(2.5, 0.5, 11, 15), 2, 2);
    p.setBrush(QColor(235, 240, 220));
    p.drawRect(QRectF(4.5, 2.5, 7, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Nine keys, 2.5 apart from (4.5, 7.5): the columns start at 4.5, 7 and 9.5, the rows at 7.5,
    // 10 and 12.5. The last one ends at 14.1, inside the body that ends at 15.5.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            p.drawRect(QRectF(4.5 + c * 2.5, 7.5 + r * 2.5, 1.6, 1.6));
    return QIcon(pixmap);
}

} // namespace

cVyuctovaniOkno::cVyuctovaniOkno(IMainWindow& Main, cAgenda& Agenda, const QString& Name)
    : QDialog(Main.Window()), m_Main(Main), m_Agenda(Agenda), m_Name(Name), m_Predpona(QStringLiteral("Vyúčtování služeb: "))
{
    setObjectName(Name);
    setModal(true);
    setWindowTitle(m_Predpona);
    BuildToolbar();
}

// Defined here, where cNajemciJednotek is a complete type; the header only declares it, and the
// unique_ptr holding it could not be destroyed there.
cVyuctovaniOkno::~cVyuctovaniOkno() = default;

QStringList cVyuctovaniOkno::ZaokrouhleniVolby()
{
    // The position in the list is the number of decimals: 0 whole crowns, 1 tenths, 2 hellers.
    // Windows pass the chosen index on as the rounding, so the order must stay.
    return {QStringLiteral("celé koruny"), QStringLiteral("desetiny koruny"), QStringLiteral("haléře")};
}

void cVyuctovaniOkno::BuildToolbar()
{
    m_Toolbar = new QToolBar(this);
    m_Toolbar->setObjectName(QStringLiteral("tlbVyuctovani"));
    m_Toolbar->setIconSize(QSize(16, 16));
    for (const OknoTlacitko& t : kOknoTlacitka) {
        const QString tag = QString::fromLatin1(t.Tag);
        // CALC_RED is drawn in this file; the other tags get their icon from ToolButtonIcon.
        QAction* action = m_Toolbar->addAction(tag == QLatin1String("CALC_RED") ? OknoKalkulacka() : ToolButtonIcon(tag, style()),
                                               QString());
        action->setObjectName(QString::fromLatin1(t.Key));
        action->setToolTip(QString::fromUtf8(t.ToolTip));
    }
    connect(ToolButton(QStringLiteral("SAVE")), &QAction::triggered, this, [this] { SaveData(); });
    connect(ToolButton(QStringLiteral("PRINT")), &QAction::triggered, this, [this] { PrintReport(); });
    connect(ToolButton(QStringLiteral("CALC")), &QAction::triggered, this, [this] { Calculate(); });
    // The window's layout is made here with the toolbar on top, so whatever a derived window adds
    // to layout() later lands below it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_Toolbar);
}

QAction* cVyuctovaniOkno::ToolButton(const QString& Key) const
{
    // Works because addAction makes the toolbar the parent of the action. An unknown key gives
    // null.
    return m_Toolbar->findChild<QAction*>(Key.toUpper());
}

void cVyuctovaniOkno::setVyuctovani(cVyuctovaniItem* Value)
{
    // Comes first, while m_Vyuctovani still points to the old header, so the hook can empty the
    // window before anything of the new one arrives.
    Uvolneni();
    m_Vyuctovani = Value;
    m_Najemci.reset();
    // Replacing the token drops the last strong reference to the old one, so the weak pointers
    // held by handlers of earlier bindings expire and those handlers fall silent. This also
    // happens when the new header is null.
    m_Vazba = std::make_shared<int>(0);
    m_ValuesChanged = false;
    if (!Value)
        return;
    const std::weak_ptr<int> vazba = m_Vazba;
    const QPointer<cVyuctovaniOkno> self(this);
    // Handlers outlive the binding in the header's events: they act only while it lasts.
    const auto bound = [vazba, self] { return self && !vazba.expired(); };
    Value->PropertyChanged.Connect([bound, self](const QString& name) {
        if (!bound())
            return;
        if (name.compare(cVyuctovaniItem::Col::Lock, Qt::CaseInsensitive) == 0
            || name.compare(QLatin1String("LockMe"), Qt::CaseInsensitive) == 0) {
            // A lock change ends here and never reaches HlavickaZmenena. Only a switch to locked
            // has an effect; a header unlocked later leaves the window locked.
            if (self->m_Vyuctovani->LockMe())
                self->Zamek();
            return;
        }
        self->HlavickaZmenena(name);
    });
    if (cVyuctovaniPolozky* polozky = Value->Polozky()) {
        // The item handlers stay quiet while m_Stavba is set, as DokonciStavbu writes those rows
        // afterwards. Events of the header, the sums and the month weights still pass during the
        // build.
        polozky->NewRecord.Connect([bound, self](const auto& item, const auto&) {
            if (bound() && !self->m_Stavba)
                self->PolozkaPridana(cVyuctovaniPolozky::Typed(item), self->m_Vyuctovani->Polozky()->Count());
        });
        polozky->ItemChanged.Connect([bound, self](const auto& item) {
            if (bound() && !self->m_Stavba)
                self->PolozkaZmenena(cVyuctovaniPolozky::Typed(item));
        });
        polozky->DataLoad.Connect([bound, self] {
            if (bound())
                self->ShowSummary();
        });
    }
    if (cVyuctovaniPomery* pomery = Value->Pomery()) {
        pomery->NewRecord.Connect([bound, self](const auto& item, const auto&) {
            if (bound())
                self->PomerPridan(cVyuctovaniPomery::Typed(item));
        });
        pomery->ItemChanged.Connect([bound, self](const auto& item) {
            if (bound())
                self->PomerZmenen(cVyuctovaniPomery::Typed(item));
        });
    }
    // A header that is already locked when bound is not waited for: its state is asked here once.
    if (Value->LockMe())
        Zamek();
}

void cVyuctovaniOkno::DokonciStavbu()
{
    m_Stavba = false;
    if (!m_Vyuctovani || !m_Vyuctovani->Polozky())
        return;
    // The running number stands in for the count at the moment each unit was added. With three
    // units the hook gets 1, 2 and 3, where Count() would give 3 each time and no unit would be
    // taken as the first.
    int pocet = 0;
    for (const auto& entry : m_Vyuctovani->Polozky()->Items())
        PolozkaPridana(cVyuctovaniPolozky::Typed(entry), ++pocet);
}

void cVyuctovaniOkno::Zamek()
{
    // Both the binding and a later event can lead here, so the second call does nothing. The flag
    // is set before UpdateCaption because the caption's suffix is read from it.
    if (m_Zamceno)
        return;
    m_Zamceno = true;
    ToolButton(QStringLiteral("SAVE"))->setEnabled(false);
    ToolButton(QStringLiteral("CALC"))->setEnabled(false);
    UpdateCaption(TextNadpisu());
    Zamknout();
}

void cVyuctovaniOkno::OpenForReading()
{
    if (m_Zamceno || !cReadOnlyCard::Refuses(&m_Agenda))
        return;
    // Set before Zamek, which writes the caption, so that the title gives the reading-only reason
    // and not the plain lock.
    m_ProCteni = true;
    Zamek();
}

QString cVyuctovaniOkno::TextNadpisu() const
{
    return m_Vyuctovani ? m_Vyuctovani->Oznaceni() : QString();
}

void cVyuctovaniOkno::UpdateCaption(const QString& Text)
{
    // Reading only is tested first, because such a window has m_Zamceno set as well.
    const QString stav = m_ProCteni ? QStringLiteral(" – jen pro čtení") : m_Zamceno ? QStringLiteral(" (zamčeno)") : QString();
    setWindowTitle(m_Predpona + Text + stav);
}

QString cVyuctovaniOkno::PopisJednotky(const cVyuctovaniPolozkyItem& Item) const
{
    // Passports are looked up by a text key, so a unit with passport 15 is sought as "ID15".
    const auto node = m_Vyuctovani->Service().Pasporty().Item(QStringLiteral("ID%1").arg(Item.Pasport()));
    const auto pasport = node ? node->Pasport() : nullptr;
    if (!pasport)
        throw std::runtime_error("Jednotka položky není v seznamu pasportů.");
    QString najemce;
    if (m_Agenda.NastaveniZapnuto(QStringLiteral("PasShowNajemce")) && m_Agenda.Najemnici()) {
        // The tenant of the settled period, not one recorded from a later day.
        if (!m_Najemci) {
            m_Najemci = std::make_unique<cNajemciJednotek>();
            m_Najemci->Nacti(m_Agenda.DataDBConnection());
        }
        pasport->setNajemceCaption(m_Agenda.Najemnici()->FindName(m_Najemci->JmenovanyVObdobi(
            Item.Pasport(), m_Vyuctovani->ObdobiOd(), m_Vyuctovani->ObdobiDo(), pasport->Najemce())));
        najemce = vb::CStr(vb::Nz(pasport->NajemceCaption(), QString()));
    }
    QString caption = vb::CStr(vb::Nz(pasport->Caption(), QString()));
    // A group's settlement holds units of several buildings: each is named with its building.
    const auto settled = m_Vyuctovani->Service().Pasporty().Item(QStringLiteral("ID%1").arg(m_Vyuctovani->Pasport()));
    // A level below 3 means that the settled passport stands above a building. The walk then
    // climbs from the unit while the level is over 3: a unit at level 5 passes 4 and stops at 3.
    // If no passport of exactly level 3 is met, the caption stays without a building.
    if (settled && settled->Pasport()->Level() < kOknoUroven_Dum) {
        auto dum = node->Parent();
        while (dum && dum->Pasport()->Level() > kOknoUroven_Dum)
            dum = dum->Parent();
        if (dum && dum->Pasport()->Level() == kOknoUroven_Dum)
            caption = VyuctovaniJednotky::SDomem(vb::CStr(vb::Nz(dum->Pasport()->Caption(), QString())), caption);
    }
    return najemce.isEmpty() ? caption : caption + QStringLiteral(" (") + najemce + u')';
}

void cVyuctovaniOkno::ReportError(const QString& Procedure, const QString& Description) const
{
    modUtils::WriteLog(QStringLiteral("KVR.%1.%2: 0 - %3").arg(m_Name, Procedure, Description), true, 48);
}

bool cVyuctovaniOkno::SaveData()
{
    if (!m_Vyuctovani || m_Zamceno)
        return false;
    // Must run before the store, as text still sitting in the boxes reaches the header only
    // through this hook. With nothing bound or a locked settlement the method has already returned
    // false without a message.
    PredUlozenim();
    const cBusyCursor busy;
    cProgressBar* progress = m_Main.ProgressBar();
    const int polozky = m_Vyuctovani->Polozky() ? m_Vyuctovani->Polozky()->Count() : 0;
    const int pomery = m_Vyuctovani->Pomery() ? m_Vyuctovani->Pomery()->Count() : 0;
    // The bar's range is the items, two more steps, and one step for each item and month weight
    // pair: 10 items with 12 weights give 10 + 2 + 120 = 132.
    if (progress)
        progress->Activate(float(polozky + 2 + polozky * pomery));
    // Everything or nothing: a failure is said by the store and leaves the flag and the window.
    const bool ok = VyuctovaniUpravy::Uloz(*m_Vyuctovani, m_Agenda.DataDBConnection());
    if (progress) {
        progress->setValue(progress->Max());
        progress->Deactivate();
    }
    if (ok)
        m_ValuesChanged = false;
    return ok;
}

void cVyuctovaniOkno::PrintReport()
{
    if (!m_Vyuctovani)
        return;
    if (!m_Zamceno && m_ValuesChanged) {
        // The flag tells the outcome, not the returned value: it stays set when the save failed. A
        // locked settlement skips this and prints as it is stored.
        SaveData();
        if (m_ValuesChanged) {
            prompt::msgBox(QStringLiteral("Nelze zobrazit sestavy, pokud nejsou uložena data !"), prompt::Buttons::Ok,
                           prompt::Icon::Exclamation, QStringLiteral("Tisk"));
            return;
        }
    }
    QString key;
    {
        // The chooser lives only in this block, so it is destroyed before TiskSestavy starts its
        // longer work.
        frmReportSelect chooser(this);
        chooser.setShowDescription(false);
        chooser.CreateGroup(SkupinaSestav(), QStringLiteral("Vyuctovani"));
        for (const auto& sestava : VyuctovaniUpravy::SestavyMetody(m_Vyuctovani->Metoda()))
            chooser.CreateItem(QString::fromUtf8(sestava.Caption), QString::fromLatin1(sestava.Key), 0);
        chooser.exec();
        // Any other close style leaves the key empty, and nothing is printed.
        if (chooser.CloseStyle() == 1)
            key = chooser.SelectedReportKey();
    }
    if (!key.isEmpty())
        TiskSestavy(key);
}

void cVyuctovaniOkno::TiskSestavy(const QString& Key)
{
    VyuctovaniUpravy::PripravaOsob priprava;
    {
        const cBusyCursor busy;
        // Lets the window redraw where the chooser covered it before the preparation holds up the
        // event loop. The block also ends the busy cursor before a message or the preview opens.
        QApplication::processEvents();
        repaint();
        priprava = VyuctovaniUpravy::PripravOsoby(*m_Vyuctovani, Zaokrouhleni());
    }
    // Letters over missing or stale per-tenant rows would tell the tenants wrong sums.
    if (!priprava.Pripraveno) {
        prompt::msgBox(
            QStringLiteral("Podklady pro vyúčtování nájemníků se nepodařilo připravit, sestavy se netisknou.\n%1")
                .arg(priprava.Duvod),
            prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Vyúčtování záloh"));
        return;
    }
    // A key that the settlement's method does not offer ends the printing without a message.
    const std::optional<Sestava> sestava = VyuctovaniUpravy::SestavaKlice(m_Vyuctovani->Metoda(), Key);
    if (!sestava)
        return;
    reports::ReportParameters parameters;
    // Only the settlement's ID goes to the report, no values from the window.
    parameters.set(QStringLiteral("Vyuctovani"), QString::number(m_Vyuctovani->ID()));
    m_Agenda.Sestavy().Show(*sestava, Zobrazeni::Nahled, parameters);
}

bool cVyuctovaniOkno::MuzeZavrit()
{
    if (!m_ValuesChanged || m_Zamceno)
        return true;
    const prompt::Answer answer = prompt::msgBox(QStringLiteral("Hodnoty vyúčtování byly změněny. Uložit změny ?"),
                                                 prompt::Buttons::YesNoCancel, prompt::Icon::Question,
                                                 QStringLiteral("Vyúčtování záloh"));
    // A save that failed keeps the window with what the clerk typed.
    return answer == prompt::Answer::No || (answer == prompt::Answer::Yes && SaveData());
}

void cVyuctovaniOkno::closeEvent(QCloseEvent* event)
{
    if (!MuzeZavrit()) {
        event->ignore();
        return;
    }
    // QDialog::closeEvent calls reject() on a visible dialog, which would ask the question a
    // second time. The flag covers just that call and is cleared after it, so a later Escape asks
    // again.
    m_Odsouhlaseno = true;
    QDialog::closeEvent(event);
    m_Odsouhlaseno = false;
}

void cVyuctovaniOkno::reject()
{
    // Escape asks as the frame's close does; the frame's close has asked already.
    if (!m_Odsouhlaseno && !MuzeZavrit())
        return;
    QDialog::reject();
}
