/*
 * Edits one base-rent record and keeps its figures in step while the clerk types. The boxes hold
 * the working state as text: Boxy reads them into a cNajemZakladniVypocet, one step of it
 * recalculates, and Zobraz writes back what changed. Changes in the shared discounts and rooms
 * enter the same path through NactiSlevy and NactiPodlahovouPlochu. Fill shows a stored record
 * without recalculating its amounts from the percentages, Checks refuses bad input or asks about a
 * zero rent, and Write stores the boxes.
 */
#include "KVR/rent/frmNajemneZakladniDlg.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/passports/cUnitRecordWindow.h"
#include "KVR/rent/frmNajemneSlevyModal.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVRControls/controls/LeaveCheck.h"
#include "KVRControls/controls/MaskEdBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/rent/cNajemZakladniItem.h"
#include "KVRZaklad/rent/cNajemneSlevy.h"
#include "KVRZaklad/units/cMistnosti.h"
#include "KVRZaklad/units/cVybaveniBytu.h"
#include "KVRZaklad/units/modTechnickeUdaje.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using Vypocet = cNajemZakladniVypocet;

// The unit and caption texts are narrow literals with Czech letters, so they are decoded as UTF-8
// explicitly.
QLabel* ZakladniJednotka(const char* Text, QWidget* parent)
{
    return new QLabel(QString::fromUtf8(Text), parent);
}

// Connects the three record events of a shared collection to one handler, held by Connections.
template <class Collection>
void ZakladniSleduj(Collection& Kolekce, EntityConnections& Connections, const std::function<void()>& Handler)
{
    using ItemPtr = cEntityCollectionBase::ItemPtr;
    // The events differ in what they pass, but the handler takes nothing: it reads the whole
    // collection again whichever record was touched. Each connection keeps its own copy of the
    // handler.
    Connections.Add(Kolekce.NewRecord.Connect([Handler](const ItemPtr&, const ItemPtr&) { Handler(); }));
    Connections.Add(Kolekce.ItemChanged.Connect([Handler](const ItemPtr&) { Handler(); }));
    Connections.Add(Kolekce.ItemDeleted.Connect([Handler](const ItemPtr&) { Handler(); }));
}

} // namespace

frmNajemneZakladniDlg::frmNajemneZakladniDlg(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cUnitRecordDialog(QStringLiteral("frmNajemneZakladniDlg"), QStringLiteral("Základní nájemné"), parent), m_Main(Main),
      m_Agenda(Agenda)
{
    auto* horni = new QWidget(this);
    auto* mrizka = new QGridLayout(horni);
    mrizka->setContentsMargins(0, 0, 0, 0);
    // The three builders create the boxes, so they have to run before the tab order, the
    // connections and the checks below, which use the box pointers.
    mrizka->addWidget(BuildVyhlaska(), 0, 0);
    mrizka->addWidget(BuildNajemne(), 0, 1);
    mrizka->addWidget(BuildUpravy(), 1, 0, 1, 2);
    QGridLayout* layout = LayOut(2);
    layout->addWidget(horni, 0, 0, 1, 4);
    // The note beside the dates: a few lines, not half the dialog.
    txtPoznamka()->setMaximumHeight(96);
    BuildMenus();

    // Down the calculation and across each adjustment row: the percentage, then its amount.
    // Thirteen boxes give twelve pairs, which is why the loop starts at 1.
    const QList<QWidget*> poradi{m_KoefRustu,  m_NajemM2Old,  m_NajemM2,    m_NajemZaklad, m_Uprava[0],
                                 m_UpravaKC[0], m_Uprava[1],   m_UpravaKC[1], m_Uprava[2],   m_UpravaKC[2],
                                 m_UpravaKC[3], m_Najemne,     m_Vybaveni};
    for (qsizetype i = 1; i < poradi.size(); ++i)
        setTabOrder(poradi[i - 1], poradi[i]);
    // The chain continues from the last box here into the fields of the base dialog.
    TabsFrom(m_Vybaveni);

    // Each edited box starts the calculation at the step that uses it: the coefficient and the old
    // rate lead to the new rate, a new rate to the basic rent, a percentage to the amount in its
    // row, an amount to the total. The rent and the equipment boxes start no step, so a rent typed
    // by hand stands until a later step changes it.
    connect(m_KoefRustu, &ucEditControl::AfterUpdate, this, [this] { Prepocet(&Vypocet::VypoctiNajemM2); });
    connect(m_NajemM2Old, &ucEditControl::AfterUpdate, this, [this] { Prepocet(&Vypocet::VypoctiNajemM2); });
    connect(m_NajemM2, &ucEditControl::AfterUpdate, this, [this] { Prepocet(&Vypocet::VypoctiNajemZaklad); });
    for (int i = 0; i < 3; ++i) {
        // The row is captured by value in both lambdas, since the loop variable is gone by the
        // time the signal arrives.
        connect(m_Uprava[i], &ucEditControl::AfterUpdate, this,
                [this, i] { Prepocet([i](Vypocet& v) { v.VypoctiUpravyKC(i); }); });
        connect(m_UpravaKC[i], &ucEditControl::AfterUpdate, this, [this] { Prepocet(&Vypocet::VypoctiUpravyCelkem); });
    }
    // The limits of a coefficient, a rate or a percentage are separate from the amount check
    // further down. The two rates get both kinds of check.
    HlidejRozsah(m_KoefRustu, &Vypocet::KontrolaKoeficientu);
    HlidejRozsah(m_NajemM2Old, &Vypocet::KontrolaSazby);
    HlidejRozsah(m_NajemM2, &Vypocet::KontrolaSazby);
    HlidejRozsah(m_Uprava[Vypocet::Kvalita], [](const QString& t) { return Vypocet::KontrolaUpravy(Vypocet::Kvalita, t); });
    HlidejRozsah(m_Uprava[Vypocet::Poloha], [](const QString& t) { return Vypocet::KontrolaUpravy(Vypocet::Poloha, t); });
    HlidejRozsah(m_Uprava[Vypocet::Prirazka], [](const QString& t) { return Vypocet::KontrolaUpravy(Vypocet::Prirazka, t); });
    // Amounts in Kč to the haléř, refused on leaving their box.
    const QList<std::pair<ucTextBox*, QString>> castky{
        {m_NajemM2Old, QStringLiteral("Nájem za 1 m2 (původní)")}, {m_NajemM2, QStringLiteral("Nájem za 1 m2 (platný)")},
        {m_UpravaKC[0], QStringLiteral("Sleva za kvalitu")},        {m_UpravaKC[1], QStringLiteral("Úprava za polohu")},
        {m_UpravaKC[2], QStringLiteral("Obchodní přirážka")},       {m_Najemne, QStringLiteral("Nájemné")},
        {m_Vybaveni, QStringLiteral("Vybavení bytu")}};
    // The name is copied into the lambda because the list is destroyed at the end of the
    // constructor, while the check lives as long as the box is used.
    for (const auto& [box, nazev] : castky)
        HlidejRozsah(box, [nazev](const QString& t) { return Vypocet::KontrolaCastky(t, nazev); });
    m_KoefRustu->setFocus();
}

void frmNajemneZakladniDlg::HlidejRozsah(ucTextBox* Box, const std::function<QString(const QString&)>& Kontrola)
{
    // The check lies on the box's own edit field, where the focus is.
    LeaveCheck::Attach(
        Box->findChild<QLineEdit*>(), [Box, Kontrola] { return Kontrola(Box->Text()).isEmpty(); },
        [Box, Kontrola] {
            // The check is run a second time to get its text; LeaveCheck itself only learns
            // whether the value passed. Kontrola must therefore give the same answer for the same
            // text and have no side effects.
            prompt::msgBox(Kontrola(Box->Text()), prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Chybná hodnota"));
        });
}

frmNajemneZakladniDlg::~frmNajemneZakladniDlg() = default;

ucTextBox* frmNajemneZakladniDlg::NumberBox(const QString& Name, QWidget* parent, const QString& Tip)
{
    auto* box = new ucTextBox(parent);
    box->setObjectName(Name);
    box->setNumericOnly(true);
    box->setAlignment(1);
    box->setMinimumWidth(95);
    // The adjustment boxes pass no tip and stay without one.
    if (!Tip.isEmpty())
        box->setToolTip(Tip);
    return box;
}

QGroupBox* frmNajemneZakladniDlg::BuildVyhlaska()
{
    auto* frame = new QGroupBox(QStringLiteral("Nájem dle vyhlášky"), this);
    frame->setObjectName(QStringLiteral("fraVyhlaska"));
    m_KoefRustu = NumberBox(QStringLiteral("txtKoefRustu"), frame, QStringLiteral("Koeficient růstu nájemného Ki"));
    m_NajemM2Old = NumberBox(QStringLiteral("txtNajemM2Old"), frame, QStringLiteral("Původní nájem za 1 m2"));
    m_NajemM2 = NumberBox(QStringLiteral("txtNajemM2"), frame, QStringLiteral("Nájem za 1 m2"));
    m_Plocha = new QLabel(frame);
    m_Plocha->setObjectName(QStringLiteral("txtPodlahovaPlocha"));
    m_Plocha->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_Plocha->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The floor area is a label, not a box: it cannot be typed, only loaded from the rooms. The
    // filter gives it a right-click menu for that, see eventFilter.
    m_Plocha->installEventFilter(this);
    m_NajemZaklad = NumberBox(QStringLiteral("txtNajemZaklad"), frame, QStringLiteral("Maximální základní nájemné"));
    // Locked against typing because the calculation supplies it; Zobraz still writes it from code.
    m_NajemZaklad->setLocked(true);
    auto* grid = new QGridLayout(frame);
    const QList<std::tuple<const char*, QWidget*, const char*>> radky{
        {"Koeficient růstu nájemného Ki:", m_KoefRustu, ""}, {"Nájem za 1 m2 (původní):", m_NajemM2Old, "Kč"},
        {"Nájem za 1 m2 (platný):", m_NajemM2, "Kč"},        {"Podlahová plocha:", m_Plocha, "m2"},
        {"Základní nájemné:", m_NajemZaklad, "Kč"}};
    // The position in the list is the grid row. An empty unit still gets its label, so the third
    // column is filled in every row.
    for (int i = 0; i < radky.size(); ++i) {
        grid->addWidget(ZakladniJednotka(std::get<0>(radky[i]), frame), i, 0);
        grid->addWidget(std::get<1>(radky[i]), i, 1);
        grid->addWidget(ZakladniJednotka(std::get<2>(radky[i]), frame), i, 2);
    }
    return frame;
}

QGroupBox* frmNajemneZakladniDlg::BuildUpravy()
{
    m_fraUpravy = new QGroupBox(QStringLiteral("Úprava nájemného"), this);
    m_fraUpravy->setObjectName(QStringLiteral("fraUpravy"));
    // The frame and its four captions are watched, so a right click on either opens the discounts
    // menu.
    m_fraUpravy->installEventFilter(this);
    auto* grid = new QGridLayout(m_fraUpravy);
    const char* popisky[] = {"Sleva za kvalitu:", "Úprava za polohu:", "Obchodní přirážka:", "Úpravy celkem:"};
    for (int i = 0; i < 4; ++i) {
        m_lblUprava[i] = ZakladniJednotka(popisky[i], m_fraUpravy);
        m_lblUprava[i]->setObjectName(QStringLiteral("lblUprava%1").arg(i));
        m_lblUprava[i]->installEventFilter(this);
        grid->addWidget(m_lblUprava[i], i, 0);
        // The fourth row is the total and has an amount but no percentage. Loops over m_Uprava
        // therefore stop at 3 and loops over m_UpravaKC at 4; reading a fourth percentage would go
        // past the boxes created here.
        if (i < 3) {
            m_Uprava[i] = NumberBox(QStringLiteral("txtUprava%1").arg(i), m_fraUpravy);
            grid->addWidget(m_Uprava[i], i, 1);
            grid->addWidget(ZakladniJednotka("% tj,", m_fraUpravy), i, 2);
        }
        m_UpravaKC[i] = NumberBox(QStringLiteral("txtUpravaKC%1").arg(i), m_fraUpravy);
        grid->addWidget(m_UpravaKC[i], i, 3);
        grid->addWidget(ZakladniJednotka("Kč", m_fraUpravy), i, 4);
    }
    // The total follows from the three amounts above it and is not meant to be typed.
    m_UpravaKC[Vypocet::Celkem]->setLocked(true);
    grid->setColumnStretch(5, 1);
    return m_fraUpravy;
}

QGroupBox* frmNajemneZakladniDlg::BuildNajemne()
{
    auto* frame = new QGroupBox(QStringLiteral("Základní nájemné"), this);
    frame->setObjectName(QStringLiteral("fraNajemne"));
    m_Najemne = NumberBox(QStringLiteral("txtNajemne"), frame, QStringLiteral("Maximální základní nájemné bez vybavení bytu"));
    m_Vybaveni = NumberBox(QStringLiteral("txtVybaveni"), frame, QStringLiteral("Nájem za vybavení bytu"));
    auto* vybaveni = new QPushButton(QStringLiteral("..."), frame);
    vybaveni->setObjectName(QStringLiteral("cmdVybaveni"));
    vybaveni->setFixedWidth(28);
    // Push buttons in a dialog are auto-default in Qt; without this, Enter could trigger the
    // equipment question instead of the dialog's own default button.
    vybaveni->setAutoDefault(false);
    connect(vybaveni, &QPushButton::clicked, this, &frmNajemneZakladniDlg::cmdVybaveni_Click);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(ZakladniJednotka("Nájemné:", frame), 0, 0);
    grid->addWidget(m_Najemne, 0, 1);
    grid->addWidget(ZakladniJednotka("Kč", frame), 0, 2);
    grid->addWidget(ZakladniJednotka("Vybavení bytu:", frame), 1, 0);
    grid->addWidget(m_Vybaveni, 1, 1);
    grid->addWidget(ZakladniJednotka("Kč", frame), 1, 2);
    grid->addWidget(vybaveni, 1, 3);
    grid->setRowStretch(2, 1);
    return frame;
}

void frmNajemneZakladniDlg::BuildMenus()
{
    const auto polozka = [](QMenu* menu, const char* name, const char* text, const std::function<void()>& slot) {
        QAction* action = menu->addAction(QString::fromUtf8(text));
        action->setObjectName(QString::fromLatin1(name));
        // The menu is the context of the connection, and it is a child of the dialog, so the slots
        // that capture the dialog go away together with it.
        connect(action, &QAction::triggered, menu, slot);
    };
    m_mnuSlevy = new QMenu(QStringLiteral("Slevy"), this);
    m_mnuSlevy->setObjectName(QStringLiteral("mnuSlevy"));
    polozka(m_mnuSlevy, "mnuSlevyLoad", "Načíst z evidence", [this] { NactiSlevy(); });
    m_mnuSlevy->addSeparator();
    polozka(m_mnuSlevy, "mnuSlevyOpen", "Otevřít definici", [this] { mnuSlevyOpen_Click(); });
    m_mnuMistnosti = new QMenu(QStringLiteral("Místnosti"), this);
    m_mnuMistnosti->setObjectName(QStringLiteral("mnuMistnosti"));
    polozka(m_mnuMistnosti, "mnuMistnostiLoad", "Načíst aktuální podlahovou plochu", [this] { NactiPodlahovouPlochu(); });
    m_mnuMistnosti->addSeparator();
    polozka(m_mnuMistnosti, "mnuMistnostiOpen", "Otevřít definici místností", [this] { mnuMistnostiOpen_Click(); });
}

bool frmNajemneZakladniDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Acts on the release of the right button and uses the global position, as popup expects
    // screen coordinates. A handled click returns true and goes no further; everything else is
    // left to the base dialog.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        const QPoint kde = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        if (watched == m_Plocha) {
            m_mnuMistnosti->popup(kde);
            return true;
        }
        if (watched == m_fraUpravy || std::find(std::begin(m_lblUprava), std::end(m_lblUprava), watched) != std::end(m_lblUprava)) {
            m_mnuSlevy->popup(kde);
            return true;
        }
    }
    return cUnitRecordDialog::eventFilter(watched, event);
}

// ---- the collections

void frmNajemneZakladniDlg::setNajemneSlevy(std::shared_ptr<cNajemneSlevy> value)
{
    // The handlers on the previous collection are removed before it is replaced, otherwise its
    // changes would go on rewriting the percentages. Setting a collection loads nothing into the
    // boxes by itself: a stored record keeps its percentages until a discount changes or the clerk
    // picks the menu command.
    m_SlevyConnections.DisconnectAll();
    m_Slevy = std::move(value);
    if (m_Slevy)
        ZakladniSleduj(*m_Slevy, m_SlevyConnections, [this] { NactiSlevy(); });
}

void frmNajemneZakladniDlg::setVybaveniBytu(std::shared_ptr<cVybaveniBytu> value)
{
    // No events are followed here: the price of the equipment is fetched only on request, in
    // cmdVybaveni_Click.
    m_VybaveniBytu = std::move(value);
}

void frmNajemneZakladniDlg::setMistnosti(std::shared_ptr<cMistnosti> value)
{
    m_MistnostiConnections.DisconnectAll();
    m_Mistnosti = std::move(value);
    if (!m_Mistnosti)
        return;
    ZakladniSleduj(*m_Mistnosti, m_MistnostiConnections, [this] { NactiPodlahovouPlochu(); });
    // Only an area that reads as 0 is filled in from the rooms at once. A label showing 54 keeps
    // that figure until a room changes or the clerk loads the area from the menu, so opening an
    // old record does not alter its area.
    if (Vypocet::JeCislo(m_Plocha->text()) && Vypocet::Single(m_Plocha->text()) == 0.0f)
        NactiPodlahovouPlochu();
}

// ---- the chain

cNajemZakladniVypocet frmNajemneZakladniDlg::Boxy() const
{
    // A snapshot of all the boxes as raw text, without conversion, so half-typed or empty input
    // reaches the calculation and the checks as it stands.
    Vypocet v;
    v.KoefRustu = m_KoefRustu->Text();
    v.NajemM2Old = m_NajemM2Old->Text();
    v.NajemM2 = m_NajemM2->Text();
    v.Plocha = m_Plocha->text();
    v.NajemZaklad = m_NajemZaklad->Text();
    for (int i = 0; i < 3; ++i)
        v.Uprava[i] = m_Uprava[i]->Text();
    for (int i = 0; i < 4; ++i)
        v.UpravaKC[i] = m_UpravaKC[i]->Text();
    v.Najemne = m_Najemne->Text();
    v.Vybaveni = m_Vybaveni->Text();
    return v;
}

void frmNajemneZakladniDlg::Zobraz(const cNajemZakladniVypocet& v)
{
    // Only what changed is written, so a box keeps its caret and its own change flag.
    const auto zapis = [](ucTextBox* box, const QString& text) {
        if (box->Text() != text)
            box->setText(text);
    };
    zapis(m_KoefRustu, v.KoefRustu);
    zapis(m_NajemM2Old, v.NajemM2Old);
    zapis(m_NajemM2, v.NajemM2);
    // The label has no caret or change flag to protect, so it is set without comparing.
    m_Plocha->setText(v.Plocha);
    zapis(m_NajemZaklad, v.NajemZaklad);
    for (int i = 0; i < 3; ++i)
        zapis(m_Uprava[i], v.Uprava[i]);
    for (int i = 0; i < 4; ++i)
        zapis(m_UpravaKC[i], v.UpravaKC[i]);
    // The equipment price is read by Boxy but not written back here, so a calculation step cannot
    // change that box.
    zapis(m_Najemne, v.Najemne);
}

void frmNajemneZakladniDlg::Prepocet(const std::function<void(cNajemZakladniVypocet&)>& Krok)
{
    // The step works on a copy of all the boxes, never on the widgets. Texts it leaves alone
    // compare equal in Zobraz and their boxes are not touched.
    Vypocet v = Boxy();
    Krok(v);
    Zobraz(v);
}

void frmNajemneZakladniDlg::NactiSlevy()
{
    // The discounts are picked for the period of the start date typed in the dialog, with the
    // current month in the form 202403 supplied beside it.
    const QString obdobi = Vypocet::Obdobi(txtDatum(0)->Text(), QDate::currentDate().toString(QStringLiteral("yyyyMM")));
    if (m_Slevy) {
        // The rows count from 0 and the kinds of discount from 1, so row 0 asks for kind 1 and row
        // 2 for kind 3. All three percentages are replaced, including those typed by hand.
        for (int i = 0; i < 3; ++i)
            m_Uprava[i]->setText(Vypocet::Cislo(m_Slevy->GetValid(i + 1, obdobi)));
    }
    // Runs even without a collection, then on the percentages already in the boxes. A lambda is
    // needed because the function is also called with a row number, so its plain address does not
    // fit here.
    Prepocet([](Vypocet& v) { v.VypoctiUpravyKC(); });
}

void frmNajemneZakladniDlg::NactiPodlahovouPlochu()
{
    // Without the flat's rooms there is nothing to sum.
    if (!m_Mistnosti)
        return;
    // The sums have to be recalculated before the area is read from the collection.
    m_Mistnosti->VypoctiPlochyBytu();
    // Written to the label before the recalculation, because Boxy takes the area from there.
    m_Plocha->setText(Vypocet::Cislo(m_Mistnosti->Podlahova_plocha()));
    Prepocet(&Vypocet::VypoctiNajemZaklad);
}

void frmNajemneZakladniDlg::cmdVybaveni_Click()
{
    if (!m_VybaveniBytu)
        return;
    if (prompt::msgBox(QStringLiteral("Vypočítat výši nájemného za vybavení bytu ?"), prompt::Buttons::YesNo,
                       prompt::Icon::Question, QStringLiteral("Vybavení bytu"))
        == prompt::Answer::Yes) {
        // Created only after the question is answered, so the busy cursor does not cover the
        // prompt; it ends with this block, before the focus moves.
        const cBusyCursor busy;
        modUtils::Log().Frame(QStringLiteral("frmNajemneZakladniDlg.cmdVybaveni_Click"), [&] {
            const QString obdobi = Vypocet::Obdobi(txtDatum(0)->Text(), QString());
            m_Vybaveni->setText(Vypocet::DveDesetiny(m_VybaveniBytu->GetValid(obdobi, false)));
        });
    }
    // The focus goes back to the price after either answer, as the click had moved it to the
    // button.
    m_Vybaveni->setFocus();
}

void frmNajemneZakladniDlg::mnuSlevyOpen_Click()
{
    frmNajemneSlevyModal seznam(m_Main);
    // The list works on the very collection this dialog listens to, so a discount stored or
    // removed there calls NactiSlevy while the list is still open. Nothing has to be copied back
    // after it closes.
    seznam.setNajemneSlevy(m_Slevy);
    // Replaces the title the window's constructor has set, so it must come after construction.
    seznam.setWindowTitle(QStringLiteral("Slevy a přirážky k základnímu nájemnému"));
    seznam.ShowModal(this);
}

void frmNajemneZakladniDlg::mnuMistnostiOpen_Click()
{
    // The passports' modal room list, by its name; it shares this dialog's rooms.
    const auto seznam = cCommandRegistry::instance().CreateOwned<cUnitRecordWindow>(cmd::frmMistnostiModal, m_Main);
    // Without a window created under that name the command does nothing.
    if (!seznam)
        return;
    // The rooms must be in place before LoadData is asked for them. Changes made in the list come
    // back through the room events connected in setMistnosti.
    seznam->setMistnosti(m_Mistnosti);
    seznam->LoadData();
    seznam->ShowModal(this);
}

// ---- the record

cUnitRecordDialog::ItemPtr frmNajemneZakladniDlg::NewItem() const
{
    return std::make_shared<cNajemZakladniItem>();
}

void frmNajemneZakladniDlg::Fill(cEntityItem& Item)
{
    const auto& z = static_cast<const cNajemZakladniItem&>(Item);
    modUtils::Log().Frame(QStringLiteral("frmNajemneZakladniDlg.NajemZakladni[Set]"), [&] {
        // The boxes are filled straight from the record, not through the calculation, so the
        // amounts appear as they were stored even if today's rates would give others.
        m_Vybaveni->setText(Vypocet::DveDesetiny(z.NajemVybaveni()));
        // A new record without a start of its own shows empty boxes, not the empty date.
        const auto datum = [](const QVariant& value) { return cTimeBoundedItem::IsDate(value) ? value : QVariant(); };
        setPlati(datum(z.PlatiOd()), datum(z.PlatiDo()));
        setPoznamka(z.Value(cNajemZakladniItem::Col::Poznamka));
        m_KoefRustu->setText(Vypocet::Cislo(z.KoefRustu()));
        m_NajemM2->setText(Vypocet::DveDesetiny(z.NajemM2()));
        m_NajemM2Old->setText(Vypocet::DveDesetiny(z.NajemM2Old()));
        m_Plocha->setText(Vypocet::DveDesetiny(double(z.PodlahovaPlocha())));
        m_NajemZaklad->setText(Vypocet::DveDesetiny(z.NajemZaklad()));
        const float procenta[] = {z.SlevaKvalita(), z.Poloha(), z.Prirazka()};
        const vb::Currency castky[] = {z.SlevaKvalitaKC(), z.PolohaKC(), z.PrirazkaKC()};
        // The percentage and its amount are both taken from the record; neither is derived from
        // the other here.
        for (int i = 0; i < 3; ++i) {
            m_Uprava[i]->setText(Vypocet::Cislo(procenta[i]));
            m_UpravaKC[i]->setText(Vypocet::DveDesetiny(castky[i]));
        }
        // The total of the adjustments is not part of the record, so it is calculated from the
        // three stored amounts. This has to follow the loop that fills them and precede the stored
        // rent, which the step may overwrite.
        Prepocet(&Vypocet::VypoctiUpravyCelkem);
        // The stored rent stands over the computed one until the chain reaches it.
        m_Najemne->setText(Vypocet::DveDesetiny(z.Najem()));
    });
}

QWidget* frmNajemneZakladniDlg::Box(const cNajemZakladniVypocet::Odmitnuti& Odmitnuti) const
{
    // Turns a refusal into the box to focus. Radek matters only for the adjustments, where it must
    // be a row that exists: 0 to 2 for percentages, 0 to 3 for amounts. A field without a case of
    // its own leads to the rent.
    switch (Odmitnuti.Box) {
    case Vypocet::Pole::KoefRustu: return m_KoefRustu;
    case Vypocet::Pole::NajemM2Old: return m_NajemM2Old;
    case Vypocet::Pole::NajemM2: return m_NajemM2;
    case Vypocet::Pole::Uprava: return m_Uprava[Odmitnuti.Radek];
    case Vypocet::Pole::UpravaKC: return m_UpravaKC[Odmitnuti.Radek];
    case Vypocet::Pole::Vybaveni: return m_Vybaveni;
    default: return m_Najemne;
    }
}

bool frmNajemneZakladniDlg::Checks()
{
    if (m_Najemne->Text().isEmpty())
        return Refuse(m_Najemne, QStringLiteral("Musí být uvedena celková výše základního (regulovaného) nájemného !"),
                      QStringLiteral("Nájemné"));
    // Repeats the limits for all the boxes together. The checks on leaving a box do not see values
    // that were loaded or calculated, nor a box the focus never entered.
    if (const auto mimo = Boxy().Kontrola(); !mimo.Zprava.isEmpty())
        return Refuse(Box(mimo), mimo.Zprava, QStringLiteral("Nájemné"));
    if (!CheckPlatiOd(QStringLiteral("Druh nájmu")))
        return false;
    // A rent of 0 is prescribed only when the clerk means it.
    if (Vypocet::Castka(m_Najemne->Text()).isZero()
        && prompt::msgBox(QStringLiteral("Základní nájemné je 0 Kč: měsíční předpis bude mít řádek \"Základní nájemné\" 0 Kč.\r\n\r\n"
                                         "Uložit záznam se základním nájemným 0 Kč ?"),
                          prompt::Buttons::YesNo, prompt::Icon::Question, QStringLiteral("Nájemné"))
               != prompt::Answer::Yes) {
        // Declining keeps the dialog open with the focus on the rent. The question comes last, so
        // it is asked only for a record that passed all the other checks.
        m_Najemne->setFocus();
        return false;
    }
    return true;
}

void frmNajemneZakladniDlg::Write(cEntityItem& Item)
{
    auto& z = static_cast<cNajemZakladniItem&>(Item);
    // Percentages, the coefficient and the area are stored as single-precision numbers, the
    // amounts as currency; each box has to go through the converter that fits its field.
    const auto cislo = [](const ucTextBox* box) { return Vypocet::Single(box->Text()); };
    const auto castka = [](const ucTextBox* box) { return Vypocet::Castka(box->Text()); };
    z.setKoefRustu(cislo(m_KoefRustu));
    z.setNajemM2Old(castka(m_NajemM2Old));
    z.setNajemM2(castka(m_NajemM2));
    // The area comes from the label, which is why it does not use the box converter.
    z.setPodlahovaPlocha(Vypocet::Single(m_Plocha->text()));
    z.setNajemZaklad(castka(m_NajemZaklad));
    z.setSlevaKvalita(cislo(m_Uprava[0]));
    z.setSlevaKvalitaKC(castka(m_UpravaKC[0]));
    z.setPoloha(cislo(m_Uprava[1]));
    z.setPolohaKC(castka(m_UpravaKC[1]));
    z.setPrirazka(cislo(m_Uprava[2]));
    // The total in the fourth amount box is left out on purpose of the record's fields: Fill works
    // it out again from these three amounts.
    z.setPrirazkaKC(castka(m_UpravaKC[2]));
    // Stores what the rent box shows, so a rent typed over the calculated one is kept as typed.
    z.setNajem(castka(m_Najemne));
    z.setNajemVybaveni(castka(m_Vybaveni));
    WritePlati(Item);
}
