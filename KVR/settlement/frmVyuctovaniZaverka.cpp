/*
 * Runs one closing of a building's settlements through an upper list of the settlements covered, a
 * lower list of result rows and buttons whose meaning follows the state. After construction a
 * caller starts either VytvorZaverku, which prepares an unsaved closing in memory, or
 * NactiHodnoty, which loads a stored one; both put it in m_ZaverkaItem, which the filling methods
 * read. The state sits in the Tag property of two buttons, set by SetZaverka and SetPredpisy and
 * read back by the click handlers. Result prescriptions build on the closing, so the button that
 * cancels it is disabled while they exist.
 */
#include "KVR/settlement/frmVyuctovaniZaverka.h"

#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/settlement/frmVyuctovaniZaverkaInfo.h"
#include "KVR/settlement/frmVyuctovaniZaverkaPredpisy.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVRVystupy/settlement/ZaverkaNova.h"
#include "KVRVystupy/settlement/cVyuctovani.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverka.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverkaItem.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverkaPolozky.h"
#include "KVRZaklad/rent/cDruhySluzeb.h"
#include "KVRZaklad/rent/cDruhySluzebItem.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <array>

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kZaverkaNapoveda = 6501;

// Text for the lists: the Standard format groups thousands and keeps two decimals, so 1234.5 shows
// as 1,234.50 with the separators of the locale.
QString ZaverkaCastka(const vb::Currency& value)
{
    return vb::Format(QVariant::fromValue(value), QStringLiteral("Standard"));
}

// Plain decimal text for the clipboard: no thousands separators, no trailing zeros.
QString ZaverkaHodnota(const vb::Currency& value)
{
    return vb::Format(QVariant::fromValue(value), QString());
}

QTreeWidget* ZaverkaSeznam(const QString& Name, const QStringList& Headers, QWidget* parent)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(Name);
    list->setRootIsDecorated(false);
    list->setHeaderLabels(Headers);
    list->setAllColumnsShowFocus(true);
    return list;
}

// Number of money columns in the lower list. ZaverkaCastky, the headers after the first two and
// the tooltip texts must keep this count and the same order, or figures land under the wrong
// caption.
constexpr int kZaverkaCastek = 6;

// A row's figures in the columns' order: the result the closing prescribes, the prescriptions,
// advances, costs and payments of the closing's range, the account's balance after it.
std::array<vb::Currency, kZaverkaCastek> ZaverkaCastky(const cVyuctovaniZaverkaPolozkyItm& row)
{
    return {row.VysledekVyuctovani(), row.Predpisy(), row.Zalohy(), row.Naklady(), row.PlatbyObdobi(), row.Vysledek()};
}

// Appends one row to the list, which owns it from then on. Left is the index of the first
// right-aligned column: with Left 2, columns 0 and 1 keep their text alignment and the figures
// from column 2 line up on the right. Key is kept in the user data of column 0; the sum rows pass
// an empty one.
void ZaverkaRadek(QTreeWidget* list, const QStringList& Values, const QString& Key, int Left, bool Bold)
{
    auto* row = new QTreeWidgetItem(list, Values);
    row->setData(0, Qt::UserRole, Key);
    for (int i = Left; i < Values.size(); ++i)
        row->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
    if (Bold) {
        QFont font = row->font(0);
        font.setBold(true);
        for (int i = 0; i < Values.size(); ++i)
            row->setFont(i, font);
    }
}

} // namespace

// Builds the widgets and connections and loads nothing. VytvorZaverku or NactiHodnoty has to
// follow, since the lists are filled from m_ZaverkaItem, which is still null here.
frmVyuctovaniZaverka::frmVyuctovaniZaverka(cAgenda& Agenda, QWidget* parent)
    : QDialog(parent)
    , m_Agenda(Agenda)
    , m_Zaverky(std::make_unique<cVyuctovaniZaverka>())
{
    setObjectName(QStringLiteral("frmVyuctovaniZaverka"));
    setWindowTitle(QStringLiteral("Závěrka vyúčtování"));
    setWindowIcon(ToolButtonIcon(QStringLiteral("HOTOVOST"), style()));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The closing item, its settlements and its rows later take their connection from m_Zaverky,
    // so it is set before any loading.
    m_Zaverky->setConnection(m_Agenda.DataDBConnection());

    auto* layout = new QVBoxLayout(this);
    auto* lblSluzby = new QLabel(QStringLiteral("&Zpracovaná vyúčtování:"), this);
    m_Sluzby = ZaverkaSeznam(QStringLiteral("lvwSluzby"),
                             {QStringLiteral("Z"), QStringLiteral("Druh služby"), QStringLiteral("Náklady"),
                              QStringLiteral("Rozděleno"), QStringLiteral("Předepsáno"), QStringLiteral("Rozdíl"),
                              QStringLiteral("Zpracováno")},
                             this);
    m_Sluzby->setColumnWidth(0, 24);
    m_Sluzby->setColumnWidth(1, 320);
    lblSluzby->setBuddy(m_Sluzby);
    auto* lblPolozky = new QLabel(QStringLiteral("&Výsledky závěrky:"), this);
    m_Polozky = ZaverkaSeznam(QStringLiteral("lvwPolozky"),
                              {QStringLiteral("Objekt"), QStringLiteral("Nájemce"), QStringLiteral("Výsledek"),
                               QStringLiteral("Předpisy za období"), QStringLiteral("Zálohy"), QStringLiteral("Náklady"),
                               QStringLiteral("Platby za období"), QStringLiteral("Saldo po vyúčtování")},
                              this);
    // The signs of the result and of the balance, said under the list as in its headers' tips.
    const QString vysledek = QStringLiteral("kladný je nedoplatek, záporný přeplatek");
    const QString saldo = QStringLiteral("kladné je v prospěch nájemníka, záporné je jeho dluh");
    const QStringList popisy{
        QStringLiteral("Náklady − zálohy: %1; tolik předepíše předpis výsledku").arg(vysledek),
        QStringLiteral("Předpisy nájemníka za zúčtovací období"),
        QStringLiteral("Zálohy na vyúčtované služby"),
        QStringLiteral("Náklady vyúčtovaných služeb"),
        QStringLiteral("Platby na předpisy zúčtovacího období"),
        QStringLiteral("Platby do konce období − předpisy do konce období + zálohy − náklady,\n"
                       "i s dluhy a přeplatky dřívějších období; %1").arg(saldo)};
    // Columns 0 and 1 are the object and the tenant, so text i belongs to column i + 2: the first
    // text to column 2, the sixth to column 7.
    for (int i = 0; i < popisy.size(); ++i)
        m_Polozky->headerItem()->setToolTip(i + 2, popisy.at(i));
    m_Polozky->setColumnWidth(0, 110);
    m_Polozky->setColumnWidth(1, 160);
    m_Polozky->setSortingEnabled(true);
    // Column -1 means no sort column, so rows stand in the order they were added until the user
    // clicks a header.
    m_Polozky->sortByColumn(-1, Qt::AscendingOrder);
    m_Polozky->setContextMenuPolicy(Qt::CustomContextMenu);
    lblPolozky->setBuddy(m_Polozky);
    // The position arrives in coordinates of the list's viewport, which is why itemAt takes it as
    // it is and the menu is placed through the viewport's own mapToGlobal.
    connect(m_Polozky, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // Only over a row.
        if (!m_Polozky->itemAt(pos))
            return;
        QMenu menu(QStringLiteral("Výsledky"), this);
        menu.setObjectName(QStringLiteral("mnuPolozky"));
        menu.addAction(QStringLiteral("Kopírovat"), this, &frmVyuctovaniZaverka::Kopirovat)
            ->setObjectName(QStringLiteral("mnuPolozkyCopy"));
        menu.exec(m_Polozky->viewport()->mapToGlobal(pos));
    });
    layout->addWidget(lblSluzby);
    layout->addWidget(m_Sluzby, 2);
    layout->addWidget(lblPolozky);
    layout->addWidget(m_Polozky, 3);
    auto* znamenka = new QLabel(QStringLiteral("Výsledek: %1. Saldo po vyúčtování: %2.")
                                    .arg(vysledek, saldo),
                                this);
    znamenka->setObjectName(QStringLiteral("lblZnamenka"));
    znamenka->setWordWrap(true);
    layout->addWidget(znamenka);

    auto* buttons = new QHBoxLayout;
    m_Info = new QPushButton(QStringLiteral("Doplňkové informace"), this);
    m_Info->setObjectName(QStringLiteral("cmdInfo"));
    m_Predpisy = new QPushButton(QStringLiteral("Vytvoř &předpisy"), this);
    m_Predpisy->setObjectName(QStringLiteral("cmdPredpisy"));
    // Hidden and disabled until NaplnPolozky finds result rows to prescribe.
    m_Predpisy->setVisible(false);
    m_Predpisy->setEnabled(false);
    m_Zaverka = new QPushButton(QStringLiteral("Vytvořit závěrku"), this);
    m_Zaverka->setObjectName(QStringLiteral("cmdZaverka"));
    m_Zaverka->setVisible(false);
    m_Close = new QPushButton(QStringLiteral("Zavří&t"), this);
    m_Close->setObjectName(QStringLiteral("cmdClose"));
    // Push buttons in a QDialog are auto-default unless told otherwise; without this, Enter in a
    // list could press one of them and start creating or cancelling.
    for (QPushButton* button : {m_Info, m_Predpisy, m_Zaverka, m_Close})
        button->setAutoDefault(false);
    buttons->addWidget(m_Info);
    buttons->addStretch();
    buttons->addWidget(m_Predpisy);
    buttons->addWidget(m_Zaverka);
    buttons->addWidget(m_Close);
    layout->addLayout(buttons);
    connect(m_Close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_Zaverka, &QPushButton::clicked, this, &frmVyuctovaniZaverka::ZaverkaClick);
    connect(m_Predpisy, &QPushButton::clicked, this, &frmVyuctovaniZaverka::PredpisyClick);
    connect(m_Info, &QPushButton::clicked, this, &frmVyuctovaniZaverka::InfoClick);
    resize(990, 620);
}

// Defaulted here and not in the header, because the unique_ptr needs the complete
// cVyuctovaniZaverka to delete it and the header just declares the class.
frmVyuctovaniZaverka::~frmVyuctovaniZaverka() = default;

// Caption and Tag change together: the user reads the caption, ZaverkaClick decides by the Tag
// alone. A caption changed without its Tag would announce one action and run another.
void frmVyuctovaniZaverka::SetZaverka(const QString& Caption, const QString& Tag)
{
    m_Zaverka->setText(Caption);
    m_Zaverka->setProperty("Tag", Tag);
}

// The same pairing for the prescriptions button. CREATE makes them, DELETE removes them, and
// REPAIR also removes them but marks that some rows have a prescription and others may not.
void frmVyuctovaniZaverka::SetPredpisy(const QString& Caption, const QString& Tag)
{
    m_Predpisy->setText(Caption);
    m_Predpisy->setProperty("Tag", Tag);
}

// Prepares the closing in memory; it is stored when the user confirms in ZaverkaClick. The lower
// list stays empty until then, as the result rows come from that step.
void frmVyuctovaniZaverka::VytvorZaverku(int Pasport, const QList<int>& VyuctovaniPrime,
                                         const QList<int>& VyuctovaniSpolecne, const QString& Zpracoval)
{
    const cBusyCursor busy;
    m_ZaverkaItem = std::make_shared<cVyuctovaniZaverkaItem>();
    m_ZaverkaItem->Polozky().setConnection(m_Zaverky->Connection());
    m_ZaverkaItem->setPasport(Pasport);
    m_ZaverkaItem->setZpracoval(Zpracoval);
    m_ZaverkaItem->setDatumZpracovani(QDate::currentDate());
    cVyuctovani& vyuctovani = m_ZaverkaItem->Vyuctovani();
    vyuctovani.setConnection(m_Zaverky->Connection());
    // Direct and shared settlements load into one collection, so from here on both kinds are
    // listed, summed and closed alike.
    for (const QList<int>* ids : {&VyuctovaniPrime, &VyuctovaniSpolecne})
        for (int id : *ids)
            vyuctovani.LoadData(0, 0, QString(), QString(), id, true, false);
    // Set before NaplnSluzby, which may replace this Tag when it finds locked and open settlements
    // together.
    SetZaverka(QStringLiteral("Vytvořit závěrku"), QStringLiteral("CREATE"));
    NaplnSluzby();
}

// Looks the closing up among those loaded into m_Zaverky, then loads the settlements and result
// rows of that one alone. On failure m_ZaverkaItem is null, and the lists and buttons are left as
// they were.
bool frmVyuctovaniZaverka::NactiHodnoty(int ZaverkaID)
{
    const cBusyCursor busy;
    m_Zaverky->Clear();
    // Dropped before the search, so a failed lookup cannot leave an earlier closing in place for
    // the buttons to act on.
    m_ZaverkaItem.reset();
    m_Zaverky->LoadData();
    for (const auto& entry : m_Zaverky->Items()) {
        const auto item = cVyuctovaniZaverka::Typed(entry);
        if (item->ID() == ZaverkaID)
            m_ZaverkaItem = item;
    }
    if (!m_ZaverkaItem) {
        prompt::error(QStringLiteral("Závěrka vyúčtování nebyla nalezena."));
        return false;
    }
    cVyuctovani& vyuctovani = m_ZaverkaItem->Vyuctovani();
    vyuctovani.setConnection(m_Zaverky->Connection());
    vyuctovani.LoadData(m_ZaverkaItem->ID());
    m_ZaverkaItem->Polozky().setConnection(m_Zaverky->Connection());
    m_ZaverkaItem->Polozky().LoadData(m_ZaverkaItem->ID());
    SetZaverka(QStringLiteral("Zrušit závěrku"), QStringLiteral("DELETE"));
    NaplnSluzby();
    NaplnPolozky(true);
    return true;
}

// Rebuilds the upper list from m_ZaverkaItem, which must be set. It runs again after a closing is
// created or cancelled, because the X in the first column mirrors the lock of each settlement at
// the time of filling.
void frmVyuctovaniZaverka::NaplnSluzby()
{
    m_Sluzby->clear();
    const auto druhy = m_Agenda.Data().DruhySluzeb();
    vb::Currency naklady, rozdeleno, predepsano;
    // Start values for the search of the widest range. Periods are compared as text: the nines
    // give way to a period such as 202501, and the empty end is smaller than any text. Settlements
    // 202501 to 202506 and 202407 to 202512 give 202407 to 202512.
    QString od = QStringLiteral("999999");
    QString doObdobi;
    // Remember whether a locked and whether an open settlement was met; both true after the loop
    // means a mix.
    bool zamceno = false;
    bool otevreno = false;
    const cVyuctovani& vyuctovani = m_ZaverkaItem->Vyuctovani();
    for (const auto& entry : vyuctovani.Items()) {
        const auto item = entry;
        // The sums below are taken from the settlement's rows, so these have to be loaded first;
        // rows already in memory are not read again.
        if (item->Polozky()->Count() == 0)
            item->Polozky()->LoadData(0, false);
        vb::Currency pred, rozd, zapl;
        float mereno = 0;
        item->Polozky()->SumHodnoty(pred, rozd, zapl, mereno);
        const auto druh = druhy ? druhy->FindItem(item->DruhSluzby()) : nullptr;
        // An unknown service still gets its row, with an empty name beside the period. The
        // difference is prescribed minus distributed: 1200 prescribed and 1000 distributed show
        // 200. A surplus is thus positive here, while in the result column of the lower list a
        // positive figure is an underpayment.
        ZaverkaRadek(m_Sluzby,
                     {item->LockMe() ? QStringLiteral("X") : QString(), ZaverkaNova::SluzbaSObdobim(druh ? druh->Nazev() : QString(), item->ObdobiOd(), item->ObdobiDo()),
                      ZaverkaCastka(item->Naklady()), ZaverkaCastka(rozd), ZaverkaCastka(pred),
                      ZaverkaCastka(pred - rozd), vb::Format(item->DatumZpracovani(), QStringLiteral("Short Date"))},
                     item->Key(), 2, false);
        // ZaverkaRadek aligned this column right with the figures; the date is centred afterwards.
        // The list is not sorted, so the last item is the row just added.
        m_Sluzby->topLevelItem(m_Sluzby->topLevelItemCount() - 1)->setTextAlignment(6, Qt::AlignCenter);
        naklady += item->Naklady();
        rozdeleno += rozd;
        predepsano += pred;
        od = std::min(od, item->ObdobiOd());
        doObdobi = std::max(doObdobi, item->ObdobiDo());
        (item->LockMe() ? zamceno : otevreno) = true;
    }
    // The closing takes the widest period of its settlements just where it has none yet; a period
    // it already carries is kept. Without settlements the start value of nines must not get into
    // it.
    if (m_ZaverkaItem->ObdobiOd().isEmpty() && vyuctovani.Count() > 0)
        m_ZaverkaItem->setObdobiOd(od);
    if (m_ZaverkaItem->ObdobiDo().isEmpty() && vyuctovani.Count() > 0)
        m_ZaverkaItem->setObdobiDo(doObdobi);
    ZaverkaRadek(m_Sluzby,
                 {QStringLiteral("S"), QStringLiteral("Součet"), ZaverkaCastka(naklady), ZaverkaCastka(rozdeleno),
                  ZaverkaCastka(predepsano), ZaverkaCastka(predepsano - rozdeleno), QStringLiteral(" ")},
                 QString(), 2, true);
    // All locked or all open passes silently. Two locked and one open, for instance, bring the
    // message and turn the button to creating.
    if (zamceno && otevreno) {
        prompt::msgBox(QStringLiteral("Pozor! Některé společné položky jsou již zahrnuty v závěrce jiného domu."),
                       prompt::Buttons::Ok, prompt::Icon::Information, QStringLiteral("Závěrka"));
        SetZaverka(QStringLiteral("Vytvořit závěrku"), QStringLiteral("CREATE"));
    }
    // With nothing to close neither button makes sense. The prescriptions button is merely hidden
    // here; showing it is left to NaplnPolozky.
    m_Zaverka->setVisible(vyuctovani.Count() > 0);
    if (vyuctovani.Count() == 0)
        m_Predpisy->setVisible(false);
}

// Fills the result rows with their sum row, then sets both action buttons from the prescriptions
// the rows already have. Upozornit says whether a mixed state is also announced: yes after loading
// a stored closing, no right after creating one.
void frmVyuctovaniZaverka::NaplnPolozky(bool Upozornit)
{
    // With sorting on, a list sorted by some column would move each new row into place while the
    // loop is still adding.
    m_Polozky->setSortingEnabled(false);
    m_Polozky->clear();
    const cVyuctovaniZaverkaPolozky& polozky = m_ZaverkaItem->Polozky();
    // Has to come before the loop, which reads PlatbyObdobi() of the rows for the list and the
    // sums.
    m_Zaverky->NactiPlatbyObdobi(*m_ZaverkaItem);
    std::array<vb::Currency, kZaverkaCastek> soucty{};
    // s is set by a row that has a prescription, that is a nonzero Predpis(), and bez by a row
    // without one.
    bool s = false;
    bool bez = false;
    for (const auto& entry : polozky.Items()) {
        const auto row = cVyuctovaniZaverkaPolozky::Typed(entry);
        const auto hodnoty = ZaverkaCastky(*row);
        QStringList values{row->Objekt(), row->Nazev()};
        for (int i = 0; i < kZaverkaCastek; ++i) {
            values << ZaverkaCastka(hodnoty.at(i));
            soucty.at(i) += hodnoty.at(i);
        }
        ZaverkaRadek(m_Polozky, values, row->Key(), 2, false);
        (row->Predpis() != 0 ? s : bez) = true;
    }
    QStringList sum{QStringLiteral("SOUČET"), QString()};
    for (const vb::Currency& soucet : soucty)
        sum << ZaverkaCastka(soucet);
    ZaverkaRadek(m_Polozky, sum, QString(), 2, true);
    // The figures whole, and their captions.
    for (int i = 2; i < m_Polozky->columnCount(); ++i)
        m_Polozky->resizeColumnToContents(i);
    m_Polozky->setSortingEnabled(true);
    m_Polozky->sortByColumn(-1, Qt::AscendingOrder);
    // Four states follow. Rows without any prescription offer creating them, and the closing may
    // be cancelled; no rows leave just the closing button; a mix offers removal as REPAIR;
    // prescriptions on every row offer removal as DELETE. Five rows of which two have a
    // prescription set both s and bez and end in REPAIR.
    const bool radky = polozky.Count() > 0;
    if (radky && !s) {
        SetPredpisy(QStringLiteral("Vytvoř &předpisy"), QStringLiteral("CREATE"));
        m_Zaverka->setEnabled(true);
    } else if (!radky) {
        m_Zaverka->setEnabled(true);
    } else if (bez) {
        if (Upozornit)
            prompt::msgBox(QStringLiteral("Závěrka vyúčtování obsahuje záznamy, které mají a nemají vytvořeny záznamy "
                                          "v archivu předpisů!\r\n\r\nOdstraňte stávající předpisy a vytvořte nové pro "
                                          "všechny záznamy !"),
                           prompt::Buttons::Ok, prompt::Icon::Critical, QStringLiteral("Předpisy vyúčtování"));
        SetPredpisy(QStringLiteral("Odstraň předpisy"), QStringLiteral("REPAIR"));
        // The closing cannot be cancelled while prescriptions made from it remain; PredpisyClick
        // enables the button again once they are removed.
        m_Zaverka->setEnabled(false);
    } else {
        SetPredpisy(QStringLiteral("Odstraň předpisy"), QStringLiteral("DELETE"));
        m_Zaverka->setEnabled(false);
    }
    m_Predpisy->setVisible(radky);
    m_Predpisy->setEnabled(radky);
}

// Cancels or creates the closing according to the Tag of its button. In both branches a refusal by
// the user or a failed operation returns before the lists, Tags and m_NewKey change.
void frmVyuctovaniZaverka::ZaverkaClick()
{
    if (!m_ZaverkaItem)
        return;
    const QString tag = m_Zaverka->property("Tag").toString();
    if (tag == QLatin1String("DELETE") || tag == QLatin1String("REPAIR")) {
        if (prompt::msgBox(QStringLiteral("Odstranit zpracovanou závěrku vyúčtování ?"), prompt::Buttons::YesNo,
                           prompt::Icon::Question, QStringLiteral("Závěrka vyúčtování"), 2)
            != prompt::Answer::Yes)
            return;
        const cBusyCursor busy;
        // The closing and the unlock of its settlements, one transaction.
        if (!m_Zaverky->OdstranitZaverku(m_ZaverkaItem->Key()))
            return;
        // The closing object stays in m_ZaverkaItem after the removal, so its settlements remain
        // listed and can be closed again from the same window.
        m_Polozky->clear();
        m_Predpisy->setVisible(false);
        NaplnSluzby();
        // Placed after NaplnSluzby, so CREATE holds whatever that call has set.
        SetZaverka(QStringLiteral("&Vytvořit závěrku"), QStringLiteral("CREATE"));
        m_Zaverka->setEnabled(true);
        // NewKey() must not name a closing that no longer exists.
        m_NewKey.clear();
    } else if (tag == QLatin1String("CREATE")) {
        if (prompt::msgBox(QStringLiteral("Vytvořit závěrku vyúčtování ?"), prompt::Buttons::YesNo, prompt::Icon::Question,
                           QStringLiteral("Závěrka"))
            != prompt::Answer::Yes)
            return;
        const cBusyCursor busy;
        // A failed build stays a new closing: nothing of it was stored.
        if (!m_Zaverky->VytvorZaverku(m_ZaverkaItem))
            return;
        m_NewKey = m_ZaverkaItem->RowGUID();
        // Here the Tag goes first, as in NactiHodnoty: NaplnSluzby may still override it, and
        // NaplnPolozky then decides whether the button is enabled.
        SetZaverka(QStringLiteral("Zrušit závěrku"), QStringLiteral("DELETE"));
        NaplnSluzby();
        NaplnPolozky(false);
    }
}

// Creates or removes the prescriptions with the results. The lower list is not refilled; the Tags
// and the enabled state are set directly from the outcome.
void frmVyuctovaniZaverka::PredpisyClick()
{
    const QString tag = m_Predpisy->property("Tag").toString();
    if (tag == QLatin1String("DELETE") || tag == QLatin1String("REPAIR")) {
        // Lives to the end of this branch, so the help topic covers the question and also the
        // message about a failed removal.
        const prompt::HelpTopic help(kZaverkaNapoveda);
        if (prompt::msgBox(QStringLiteral("Odstranit vytvořené předpisy s výsledky vyúčtování ?"), prompt::Buttons::YesNo,
                           prompt::Icon::Question, QStringLiteral("Závěrka vyúčtování"), 2)
            != prompt::Answer::Yes)
            return;
        bool odstraneno = false;
        {
            // The inner block ends the busy cursor before the failure message can open.
            const cBusyCursor busy;
            odstraneno = m_ZaverkaItem->OdstranitPredpisy();
        }
        if (odstraneno) {
            SetPredpisy(QStringLiteral("Vytvoř &předpisy"), QStringLiteral("CREATE"));
            m_Zaverka->setEnabled(true);
        } else {
            prompt::msgBox(QStringLiteral("Nelze odstranit všechny předpisy s výsledky vyúčtování!"), prompt::Buttons::Ok,
                           prompt::Icon::Exclamation, QStringLiteral("Závěrka vyúčtování"));
            // After a failed removal some prescriptions may remain. The caption is kept, the
            // REPAIR Tag lets the next click try again, and the closing button is not enabled.
            SetPredpisy(m_Predpisy->text(), QStringLiteral("REPAIR"));
        }
    } else if (tag == QLatin1String("CREATE")) {
        if (prompt::msgBox(QStringLiteral("Vytvořit předpisy s výsledky vyúčtování ?"), prompt::Buttons::YesNo,
                           prompt::Icon::Question, QStringLiteral("Závěrka vyúčtování"))
            != prompt::Answer::Yes)
            return;
        frmVyuctovaniZaverkaPredpisy dialog(this);
        // The dialog gets a bare pointer; m_ZaverkaItem keeps the object alive while the dialog
        // runs, and the pointer is taken back before the dialog goes.
        dialog.setZaverkaItem(m_ZaverkaItem.get());
        dialog.exec();
        if (dialog.CloseStyle() == 1) {
            SetPredpisy(QStringLiteral("Odstraň předpisy"), QStringLiteral("DELETE"));
            // Moves the keyboard focus off the button whose next press would remove the
            // prescriptions just made.
            m_Close->setFocus();
            m_Zaverka->setEnabled(false);
        }
        dialog.setZaverkaItem(nullptr);
    }
}

// Opens the additional information above its button. For a new closing the confirmed values stay
// in the object until the closing itself is created.
void frmVyuctovaniZaverka::InfoClick()
{
    frmVyuctovaniZaverkaInfo dialog(this);
    QPoint place = mapToGlobal(m_Info->geometry().topLeft());
    // The height is needed for the placing below, so the dialog is sized before it is moved.
    dialog.adjustSize();
    // The bottom edge ends 3 pixels above the button: top at 600 and height 180 give 417. With the
    // button at 100 the result would be -83, and the limit of 0 keeps the title bar on the screen.
    dialog.move(place.x() + 3, std::max(0, place.y() - dialog.height() - 3));
    dialog.setZaverkaItem(m_ZaverkaItem.get());
    dialog.exec();
    dialog.setZaverkaItem(nullptr);
    // What was confirmed for a stored closing is stored at once.
    if (dialog.CloseStyle() == 1 && m_ZaverkaItem && !m_ZaverkaItem->NewRecord()) {
        const cBusyCursor busy;
        if (!m_Zaverky->SaveData(m_ZaverkaItem->Key()))
            prompt::error(QStringLiteral("Doplňkové informace závěrky nebyly uloženy."));
    }
}

// Reads the closing's rows and not the list, so the user's sorting and the sum row do not get into
// the copy. Figures go out plain for a spreadsheet: 1500 without grouping or decimals. Without a
// closing just the header line is copied.
void frmVyuctovaniZaverka::Kopirovat()
{
    const cBusyCursor busy;
    QStringList headers;
    for (int i = 0; i < m_Polozky->columnCount(); ++i)
        headers << m_Polozky->headerItem()->text(i);
    QString text = headers.join(u'\t') + QStringLiteral("\r\n");
    if (m_ZaverkaItem) {
        for (const auto& entry : m_ZaverkaItem->Polozky().Items()) {
            const auto row = cVyuctovaniZaverkaPolozky::Typed(entry);
            QStringList values{row->Objekt(), row->Nazev()};
            for (const vb::Currency& castka : ZaverkaCastky(*row))
                values << ZaverkaHodnota(castka);
            text += values.join(u'\t') + QStringLiteral("\r\n");
        }
    }
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(text);
}
