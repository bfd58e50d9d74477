/*
 * Shows the stored settlements as a tree of buildings, their periods and the settlements in each,
 * with a list of what the chosen node contains. NactiStrom builds the tree once; UzelKliknut then
 * picks the list by the node's level, and a double click on a row goes one level down or opens the
 * months of a unit for reading. Nodes and rows carry keys in their item data, by which they find
 * each other and the settlement in m_Vyuctovani. Units, months and tenant rows are loaded when
 * first needed. Printing depends on the current node, and the main window's print buttons follow
 * m_Tisk and m_Active together.
 */
#include "KVR/settlement/frmVyuctovaniPrehled.h"

#include "KVR/reports/ReportService.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/session/cAgendaDataCorrections.h"
#include "KVR/settlement/frmVyuctovaniDetailObdobi.h"
#include "KVR/settlement/frmVyuctovaniPrehledPrint.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVRVystupy/settlement/VyuctovaniJednotky.h"
#include "KVRVystupy/settlement/VyuctovaniUpravy.h"
#include "KVRVystupy/settlement/cVyuctovani.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/cVyuctovaniOsoby.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyItem.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobi.h"
#include "KVRVystupy/settlement/cVyuctovaniPomery.h"
#include "KVRZaklad/rent/cDruhySluzeb.h"
#include "KVRZaklad/rent/cDruhySluzebItem.h"
#include "platform/core/reports/ReportParameters.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/twips/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCollator>
#include <QShowEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSplitter>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>

namespace {

// Holds the picture's name beside the key. The name also serves as a state: "ZAMEK" on a period
// means that it has a locked settlement, and "BOLD" on a list row marks the totals.
constexpr int kPrehledObrazek = Qt::UserRole + 1;
// A node's place among its siblings before its name: the months of a period.
constexpr int kPrehledPoradi = Qt::UserRole + 2;

QString PrehledCastka(const vb::Currency& value)
{
    return vb::Format(QVariant::fromValue(value), QStringLiteral("Standard"));
}

// A node or a row with its key and picture.
QTreeWidgetItem* PrehledUzel(QTreeWidgetItem* item, const QString& Key, const QString& Obrazek, QStyle* style)
{
    // May be called again for an existing node, as NactiStrom does to give a period the lock. An
    // empty Obrazek leaves the earlier picture in place.
    item->setData(0, Qt::UserRole, Key);
    if (!Obrazek.isEmpty()) {
        item->setData(0, kPrehledObrazek, Obrazek);
        // The lock is drawn with the ZAMEK2 icon, but the stored name stays ZAMEK, which is what
        // PrintReport tests.
        item->setIcon(0, ToolButtonIcon(Obrazek == QLatin1String("ZAMEK") ? QStringLiteral("ZAMEK2") : Obrazek, style));
    }
    return item;
}

// A missing item and a totals row both give an empty key.
QString PrehledKey(const QTreeWidgetItem* item)
{
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

// The nodes below Root in order, level by level: the periods by their months, the rest by name
// as Czech sorts it.
void PrehledSerad(QTreeWidgetItem* Root, const QCollator& Collator)
{
    // The children are taken out, sorted and put back, as the order is not one that the tree's own
    // sorting by text would give.
    QList<QTreeWidgetItem*> deti = Root->takeChildren();
    std::stable_sort(deti.begin(), deti.end(), [&](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        const qlonglong ka = a->data(0, kPrehledPoradi).toLongLong();
        const qlonglong kb = b->data(0, kPrehledPoradi).toLongLong();
        // Nodes without an order number read as 0 here, so buildings and settlements tie and are
        // decided by name. Equal names keep the order in which they were loaded.
        if (ka != kb)
            return ka < kb;
        return Collator.compare(a->text(0), b->text(0)) < 0;
    });
    Root->addChildren(deti);
    for (QTreeWidgetItem* dite : deti)
        PrehledSerad(dite, Collator);
}

// Empties the list as well, so it has to be called before the rows are added.
void PrehledSloupce(QTreeWidget* list, const QList<std::pair<QString, int>>& Sloupce)
{
    list->clear();
    list->setHeaderHidden(false);
    list->setColumnCount(int(Sloupce.size()));
    QStringList headers;
    for (const auto& sloupec : Sloupce)
        headers << sloupec.first;
    list->setHeaderLabels(headers);
    // Widths are divided by 12 to get pixels: 1200 becomes 100 and 2500 becomes 208.
    for (int i = 0; i < Sloupce.size(); ++i)
        list->setColumnWidth(i, Sloupce[i].second / 12);
}

QTreeWidgetItem* PrehledRadek(QTreeWidget* list, const QStringList& Values, const QString& Key, bool Bold)
{
    auto* row = new QTreeWidgetItem(list, Values);
    row->setData(0, Qt::UserRole, Key);
    // Columns after the first are taken as figures and set to the right; callers with a count or a
    // date centre that column afterwards.
    for (int i = 1; i < Values.size(); ++i)
        row->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
    if (Bold) {
        QFont font = row->font(0);
        font.setBold(true);
        for (int i = 0; i < Values.size(); ++i)
            row->setFont(i, font);
        // The mark lets RadekDvojklik recognise the totals row and leave it alone.
        row->setData(0, kPrehledObrazek, QStringLiteral("BOLD"));
    }
    return row;
}

} // namespace

frmVyuctovaniPrehled::frmVyuctovaniPrehled(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : QWidget(parent)
    , m_Main(Main)
    , m_Agenda(Agenda)
    , m_Vyuctovani(std::make_unique<cVyuctovani>())
{
    setObjectName(cmd::frmVyuctovaniPrehled);
    setWindowTitle(QStringLiteral("Přehled vyúčtování"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("pctMove"));
    m_Strom = new QTreeWidget(splitter);
    m_Strom->setObjectName(QStringLiteral("tvwPrehled"));
    m_Strom->setHeaderHidden(true);
    m_Seznam = new QTreeWidget(splitter);
    m_Seznam->setObjectName(QStringLiteral("lvwPrehled"));
    m_Seznam->setRootIsDecorated(false);
    m_Seznam->setAllColumnsShowFocus(true);
    // No caption until a node is chosen: a fresh list would show its column number.
    m_Seznam->setHeaderHidden(true);
    // The divider stops short of either edge: the tree keeps more than 360 twips, the list
    // more than the 480 twips of the right edge less the divider.
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(twips::toPixels(120));
    m_Strom->setMinimumWidth(twips::toPixels(360) + 1);
    m_Seznam->setMinimumWidth(twips::toPixels(480 - 120) + 1);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({360, 800});
    layout->addWidget(splitter);
    connect(m_Strom, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { UzelKliknut(item); });
    connect(m_Strom, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) { UzelKliknut(item); });
    connect(m_Seznam, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { RadekDvojklik(item); });
    connect(m_Main.MdiArea(), &QMdiArea::subWindowActivated, this, [this] { ActivationChanged(); });
    {
        // The busy cursor lasts for this block, which covers both the reading of the settlements
        // and the building of the tree.
        const cBusyCursor busy;
        m_Vyuctovani->setConnection(m_Agenda.DataDBConnection());
        // Without a connection nothing is loaded, and the window opens with an empty tree.
        if (m_Agenda.DataDBConnection())
            m_Vyuctovani->LoadData();
        NactiStrom();
    }
    resize(900, 560);
}

frmVyuctovaniPrehled::~frmVyuctovaniPrehled() = default;

void frmVyuctovaniPrehled::NactiStrom()
{
    const auto druhy = m_Agenda.Data().DruhySluzeb();
    cAgendaDataCorrections nazvy(m_Agenda.DAODataDB(), nullptr);
    // Nodes already made, by key, so that settlements of the same building and period come
    // together under one node.
    QHash<QString, QTreeWidgetItem*> uzly;
    for (const auto& entry : m_Vyuctovani->Items()) {
        const auto item = entry;
        // Building 12 gets the key "ID_12", and its period from 202401 to 202412 gets
        // "ID_12_202401_202412". The building is part of the period's key because different
        // buildings can have the same period.
        const QString dumKey = QStringLiteral("ID_%1").arg(item->Pasport());
        QTreeWidgetItem*& dum = uzly[dumKey];
        if (!dum)
            dum = PrehledUzel(new QTreeWidgetItem(m_Strom, {nazvy.PasportName(item->Pasport(), true)}), dumKey,
                              QStringLiteral("HOUSE"), style());
        const QString obdobiKey = dumKey + u'_' + item->ObdobiOd() + u'_' + item->ObdobiDo();
        QTreeWidgetItem*& obdobi = uzly[obdobiKey];
        if (!obdobi) {
            obdobi = PrehledUzel(new QTreeWidgetItem(dum, {VyuctovaniUpravy::RozsahText(item->ObdobiOd(), item->ObdobiDo())}),
                                 obdobiKey, QStringLiteral("EDIT"), style());
            // Orders periods by their start and then by their end in one number: 202401 to 202412
            // gives 202401202412, which comes after 202401 to 202406. This holds while the end has
            // at most six digits.
            obdobi->setData(0, kPrehledPoradi, item->ObdobiOd().toLongLong() * 1000000 + item->ObdobiDo().toLongLong());
        }
        const auto druh = druhy ? druhy->FindItem(item->DruhSluzby()) : nullptr;
        // A settlement's node carries the settlement's own key, which Polozky and the printing
        // methods hand to m_Vyuctovani.
        PrehledUzel(new QTreeWidgetItem(obdobi, {druh ? druh->Nazev() : QString()}), item->Key(),
                    item->LockMe() ? QStringLiteral("POINTRED") : QStringLiteral("POINTGREEN"), style());
        // One locked settlement is enough to mark the period; an unlocked one that follows does
        // not take the lock away.
        if (item->LockMe())
            PrehledUzel(obdobi, obdobiKey, QStringLiteral("ZAMEK"), style());
    }
    QCollator collator(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    // Numbers inside names are compared by value, so a house number 2 comes before 10.
    collator.setNumericMode(true);
    PrehledSerad(m_Strom->invisibleRootItem(), collator);
    // No node is current at the start, so printing has nothing to work on until the clerk chooses
    // one.
    m_Strom->setCurrentItem(nullptr);
    m_Strom->clearSelection();
}

// Finds a settlement and reads its units at first use; later calls find them in memory. A
// settlement without units is read again at each call. An unknown key gives null, which callers
// must check.
std::shared_ptr<cVyuctovaniItem> frmVyuctovaniPrehled::Polozky(const QString& Key) const
{
    const auto item = m_Vyuctovani->Item(Key);
    if (item && item->Polozky()->Count() == 0)
        item->Polozky()->LoadData(0, false);
    return item;
}

void frmVyuctovaniPrehled::UzelKliknut(QTreeWidgetItem* Uzel)
{
    if (!Uzel)
        return;
    const QString key = PrehledKey(Uzel);
    // The list's "Tag" property holds the key of the node it shows. The same node again leaves the
    // rows as they are, with the clerk's selection and scrolling, and just sets the print buttons
    // anew.
    if (key == m_Seznam->property("Tag").toString()) {
        NastavTisk(m_Tisk);
        return;
    }
    // The level follows from the tree's shape: no parent means a building, children mean a period,
    // and what remains is a settlement. A period node is made together with its first settlement,
    // so it is not mistaken for one.
    const bool budova = Uzel->parent() == nullptr;
    {
        const cBusyCursor busy;
        if (budova)
            SeznamObdobi(Uzel);
        else if (Uzel->childCount() > 0)
            SeznamVyuctovani(Uzel);
        else
            SeznamPolozek(Uzel);
    }
    m_Seznam->setProperty("Tag", key);
    // Printing is offered from the period down; PrintReport likewise does nothing for a building.
    NastavTisk(!budova);
}

void frmVyuctovaniPrehled::SeznamObdobi(QTreeWidgetItem* Dum)
{
    PrehledSloupce(m_Seznam, {{QStringLiteral("Zúčtovaná období"), 3000}, {QStringLiteral("Služby"), 1200}});
    for (int i = 0; i < Dum->childCount(); ++i) {
        // The row takes over the key of the period's node, by which RadekDvojklik finds the node
        // again. The second column counts the settlements under the period.
        QTreeWidgetItem* obdobi = Dum->child(i);
        QTreeWidgetItem* row = PrehledRadek(m_Seznam, {obdobi->text(0), QString::number(obdobi->childCount())},
                                            PrehledKey(obdobi), false);
        row->setTextAlignment(1, Qt::AlignCenter);
    }
    m_Seznam->headerItem()->setTextAlignment(1, Qt::AlignCenter);
}

void frmVyuctovaniPrehled::SeznamVyuctovani(QTreeWidgetItem* Obdobi)
{
    PrehledSloupce(m_Seznam, {{QStringLiteral("Druh služby"), 2500}, {QStringLiteral("Náklady"), 1200},
                              {QStringLiteral("Rozděleno"), 1200}, {QStringLiteral("Předepsáno"), 1200},
                              {QStringLiteral("Rozdíl"), 1200}, {QStringLiteral("Zpracováno"), 1200}});
    vb::Currency soucty[4];
    for (int i = 0; i < Obdobi->childCount(); ++i) {
        QTreeWidgetItem* uzel = Obdobi->child(i);
        // Loads the settlement's units if they are not in memory yet, because the sums below are
        // made from them.
        const auto item = Polozky(PrehledKey(uzel));
        if (!item)
            continue;
        vb::Currency predepsano, naklady, zaplaceno;
        float mereno = 0;
        item->Polozky()->SumHodnoty(predepsano, naklady, zaplaceno, mereno);
        // The settlement's own costs stand beside the costs divided among the units, and the
        // difference is taken from the divided ones. Costs of 1000 with 990 divided and 1200
        // prescribed show a difference of 210.
        const vb::Currency hodnoty[4] = {item->Naklady(), naklady, predepsano, predepsano - naklady};
        QStringList values{uzel->text(0)};
        for (int j = 0; j < 4; ++j) {
            values << PrehledCastka(hodnoty[j]);
            soucty[j] += hodnoty[j];
        }
        values << vb::Format(item->DatumZpracovani(), QStringLiteral("Short Date"));
        PrehledRadek(m_Seznam, values, item->Key(), false)->setTextAlignment(5, Qt::AlignCenter);
    }
    QStringList sum{QStringLiteral("Součet")};
    for (const vb::Currency& soucet : soucty)
        sum << PrehledCastka(soucet);
    // The empty text fills the date column, and the row gets no key because it stands for no
    // settlement.
    PrehledRadek(m_Seznam, sum << QString(), QString(), true);
}

void frmVyuctovaniPrehled::SeznamPolozek(QTreeWidgetItem* Vyuctovani)
{
    PrehledSloupce(m_Seznam, {{QStringLiteral("Označení"), 2500}, {QStringLiteral("Předepsáno"), 1200},
                              {QStringLiteral("Náklady"), 1200}, {QStringLiteral("Rozdíl"), 1200}});
    const auto item = Polozky(PrehledKey(Vyuctovani));
    if (!item)
        return;
    // Units of several buildings (a group's settlement) are named with their buildings.
    QList<int> jednotky;
    // Collects the units first, so that their names are asked for in one call instead of one for
    // each row.
    for (const auto& entry : item->Polozky()->Items())
        jednotky << cVyuctovaniPolozky::Typed(entry)->Pasport();
    const QHash<int, QString> nazvy = VyuctovaniJednotky::Nazvy(m_Agenda.DataDBConnection(), jednotky);
    vb::Currency soucty[3];
    for (const auto& entry : item->Polozky()->Items()) {
        const auto polozka = cVyuctovaniPolozky::Typed(entry);
        // Written into the item in memory, from where the row's first column reads it back. A unit
        // without a name gets an empty caption.
        polozka->setPasportCaption(nazvy.value(polozka->Pasport()));
        const vb::Currency hodnoty[3] = {polozka->Predepsano(), polozka->Naklady(), polozka->RozdilPredepsanoNaklady()};
        QStringList values{polozka->PasportCaption()};
        for (int j = 0; j < 3; ++j) {
            values << PrehledCastka(hodnoty[j]);
            soucty[j] += hodnoty[j];
        }
        PrehledRadek(m_Seznam, values, polozka->Key(), false);
    }
    QStringList sum{QStringLiteral("Celkem")};
    for (const vb::Currency& soucet : soucty)
        sum << PrehledCastka(soucet);
    PrehledRadek(m_Seznam, sum, QString(), true);
}

void frmVyuctovaniPrehled::RadekDvojklik(QTreeWidgetItem* Radek)
{
    QTreeWidgetItem* uzel = m_Strom->currentItem();
    // The totals row stands for no node or unit, so a double click on it does nothing.
    if (!Radek || !uzel || Radek->data(0, kPrehledObrazek).toString() == QLatin1String("BOLD"))
        return;
    const QString key = PrehledKey(Radek);
    // On a building or a period, the row stands for one of the node's children, found by the
    // shared key.
    if (uzel->childCount() > 0) {
        for (int i = 0; i < uzel->childCount(); ++i) {
            if (PrehledKey(uzel->child(i)) == key) {
                m_Strom->setCurrentItem(uzel->child(i));
                m_Strom->scrollToItem(uzel->child(i));
                // Selecting a node from code does not emit itemClicked, so the list has to be
                // filled by this call.
                UzelKliknut(uzel->child(i));
                return;
            }
        }
        return;
    }
    // From here the current node is a settlement and the row is one of its units.
    const auto item = Polozky(PrehledKey(uzel));
    const auto polozka = item ? item->Polozky()->Item(key) : nullptr;
    if (!polozka)
        return;
    std::unique_ptr<frmVyuctovaniDetailObdobi> dialog;
    {
        // The busy cursor covers loading and filling and is gone before exec(), so the clerk works
        // in the dialog with the normal one.
        const cBusyCursor busy;
        // The months are read at the first opening and stay with the unit for the next one.
        if (polozka->Obdobi().Count() == 0)
            polozka->Obdobi().LoadData();
        dialog = std::make_unique<frmVyuctovaniDetailObdobi>(m_Agenda, this);
        // The overview stores nothing: the breakdown is for reading.
        dialog->setReadOnly(true);
        dialog->setVyuctovaniPolozky(item->Polozky());
        // Comes last because this call fills the dialog, with the read-only state and the units
        // already set.
        dialog->setPolozkaVyuctovani(polozka);
    }
    dialog->exec();
}

QString frmVyuctovaniPrehled::FiltrObdobi(const QString& ObdobiOd, const QString& ObdobiDo, int Pasport)
{
    // For building 12 and the year 2024 this gives (((ObdobiOd)='202401') AND
    // ((ObdobiDo)='202412') AND ((PasportDomu)=12)). The periods are compared as text, hence the
    // quotes, and the building as a number.
    return QStringLiteral("(((ObdobiOd)='%1') AND ((ObdobiDo)='%2') AND ((PasportDomu)=%3))").arg(ObdobiOd, ObdobiDo).arg(Pasport);
}

// Translates the choice made in the print dialog into a summary report; another number gives
// nothing, and PrintReport then stops without printing.
std::optional<Sestava> frmVyuctovaniPrehled::SestavaPrehledu(int ReportItem)
{
    switch (ReportItem) {
    case 1: return Sestava::VyuctovaniSouhrnObjekty;
    case 2: return Sestava::VyuctovaniSouhrnOsoby;
    case 3: return Sestava::VyuctovaniSouhrnCelkem;
    case 4: return Sestava::VyuctovaniSouhrnOsobyZaverka;
    default: return std::nullopt;
    }
}

void frmVyuctovaniPrehled::PrintReport(Zobrazeni ViewType)
{
    QTreeWidgetItem* uzel = m_Strom->currentItem();
    if (!uzel || !uzel->parent())
        return;
    // A node without children that has a grandparent is a single settlement, which has its own
    // choice of reports.
    if (uzel->childCount() == 0 && uzel->parent()->parent()) {
        TiskVyuctovani(uzel, ViewType);
        return;
    }
    frmVyuctovaniPrehledPrint chooser(this);
    chooser.move(mapToGlobal(QPoint(40, 40)));
    // The lock was put on the period by NactiStrom when one of its settlements was locked; the
    // chooser is told before it opens.
    if (uzel->data(0, kPrehledObrazek).toString() == QLatin1String("ZAMEK"))
        chooser.setZaverka(true);
    chooser.exec();
    const std::optional<Sestava> sestava =
        chooser.CloseStyle() == 1 ? SestavaPrehledu(chooser.ReportItem()) : std::nullopt;
    if (!sestava)
        return;
    QTreeWidgetItem* obdobi = uzel->childCount() > 0 ? uzel : uzel->parent();
    QString filtr;
    {
        const cBusyCursor busy;
        // Lets the closed chooser disappear from the screen before the loop below, which may take
        // time.
        QApplication::processEvents();
        for (int i = 0; i < obdobi->childCount(); ++i) {
            const auto item = m_Vyuctovani->Item(PrehledKey(obdobi->child(i)));
            if (!item)
                continue;
            // The reports by tenant stand on the per-tenant rows: made once when missing.
            if (sestava == Sestava::VyuctovaniSouhrnOsoby || sestava == Sestava::VyuctovaniSouhrnOsobyZaverka) {
                // Stored rows come first: new ones are created just when the settlement still has
                // none after loading. The loop does this for the whole period, since the summary
                // covers its settlements together.
                if (item->Osoby()->Count() == 0)
                    item->Osoby()->LoadData(0);
                if (item->Osoby()->Count() == 0)
                    item->CreateOsobyItems(true, false);
            }
            // The first settlement found supplies the filter. The others would give the same one,
            // because building, start and end form the key of the node they share.
            if (filtr.isEmpty())
                filtr = FiltrObdobi(item->ObdobiOd(), item->ObdobiDo(), item->Pasport());
        }
    }
    reports::ReportParameters parameters;
    parameters.set(QStringLiteral("Filter"), filtr);
    m_Agenda.Sestavy().Show(*sestava, ViewType, parameters);
}

std::optional<Sestava> frmVyuctovaniPrehled::SestavaVyuctovani(int ReportItem)
{
    switch (ReportItem) {
    case 1: return Sestava::VyuctovaniPrehled;
    case 2: return Sestava::VyuctovaniPrehledOsoby;
    default: return std::nullopt;
    }
}

void frmVyuctovaniPrehled::TiskVyuctovani(QTreeWidgetItem* Uzel, Zobrazeni ViewType)
{
    // Taken without loading the units, which this method does not use.
    const auto item = m_Vyuctovani->Item(PrehledKey(Uzel));
    if (!item)
        return;
    frmVyuctovaniPrehledPrint chooser(this, true);
    chooser.move(mapToGlobal(QPoint(40, 40)));
    chooser.exec();
    const std::optional<Sestava> sestava =
        chooser.CloseStyle() == 1 ? SestavaVyuctovani(chooser.ReportItem()) : std::nullopt;
    if (!sestava)
        return;
    if (sestava == Sestava::VyuctovaniPrehledOsoby) {
        const cBusyCursor busy;
        QApplication::processEvents();
        // The report by tenant needs the rows in place before it is shown: they are loaded, and
        // created if loading finds none.
        if (item->Osoby()->Count() == 0)
            item->Osoby()->LoadData(0);
        if (item->Osoby()->Count() == 0)
            item->CreateOsobyItems(true, false);
    }
    reports::ReportParameters parameters;
    // This report receives the settlement's ID besides the filter, as the period and building
    // alone would also fit the other services settled for them.
    parameters.set(QStringLiteral("Vyuctovani"), QString::number(item->ID()));
    parameters.set(QStringLiteral("Filter"), FiltrObdobi(item->ObdobiOd(), item->ObdobiDo(), item->Pasport()));
    m_Agenda.Sestavy().Show(*sestava, ViewType, parameters);
}

// Print and preview give 6 even when the clerk cancels the chooser or no suitable node is current.
// Another action does nothing and gives 7.
std::optional<int> frmVyuctovaniPrehled::MainFormAction(const QString& Action)
{
    if (Action == QLatin1String("PRINT") || Action == QLatin1String("PREVIEW")) {
        PrintReport(Action == QLatin1String("PRINT") ? Zobrazeni::Tisk : Zobrazeni::Nahled);
        return 6;
    }
    return 7;
}

void frmVyuctovaniPrehled::NastavTisk(bool Tisk)
{
    // Remembered even while the window is inactive. The buttons belong to the main window and
    // serve its other windows too, so they are set later, by ActivationChanged.
    m_Tisk = Tisk;
    if (!m_Active)
        return;
    m_Main.SetToolBar(QStringLiteral("PRINT"), Tisk);
    m_Main.SetToolBar(QStringLiteral("PREVIEW"), Tisk);
}

void frmVyuctovaniPrehled::ActivationChanged()
{
    QMdiSubWindow* active = m_Main.MdiArea()->activeSubWindow();
    const bool now = active && active->widget() == this;
    // The signal also comes when other windows change places. Stopping here keeps this window from
    // switching off buttons that the newly active window has set.
    if (now == m_Active)
        return;
    m_Active = now;
    m_Main.SetToolBar(QStringLiteral("PRINT"), now && m_Tisk);
    m_Main.SetToolBar(QStringLiteral("PREVIEW"), now && m_Tisk);
}

void frmVyuctovaniPrehled::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Placed at the first showing, so a later one leaves the position and size that the clerk has
    // chosen.
    if (m_Placed)
        return;
    m_Placed = true;
    // The top left corner of the workspace, over all of it.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        frame->move(0, 0);
        frame->resize(m_Main.MdiArea()->viewport()->size());
    }
}

void frmVyuctovaniPrehled::closeEvent(QCloseEvent* event)
{
    // The settlements are closed while the collection still holds them; after Clear there would be
    // nothing left to go through.
    for (const auto& entry : m_Vyuctovani->Items())
        entry->CloseMe();
    m_Vyuctovani->Clear();
    // Switched off directly, without waiting for the workspace to report another active window.
    m_Main.SetToolBar(QStringLiteral("PRINT"), false);
    m_Main.SetToolBar(QStringLiteral("PREVIEW"), false);
    QWidget::closeEvent(event);
}
