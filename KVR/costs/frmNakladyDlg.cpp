/*
 * Edits one cost invoice together with the items that split its total. The opener sets the shared
 * collection, then calls CreateConnection and setRecordRowGUID, which finds or creates the
 * document and loads its items. Item changes go through the document's item collection, whose
 * events redraw the rows and recompute what is split and what remains. Saving, from OK or from the
 * question on closing, checks the boxes, copies them into the document and stores header and items
 * together. The state remembered at first showing, and again after a save, tells closing what has
 * changed.
 */
#include "KVR/costs/frmNakladyDlg.h"

#include "KVR/costs/frmNakladyDlgItem.h"
#include "KVR/helpers/modUtils.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVR/windowparts/ucObdobi.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/core/PoradiDat.h"
#include "KVRZaklad/costs/cNaklady.h"
#include "KVRZaklad/costs/cNakladyPolozky.h"
#include "KVRZaklad/costs/ZuctovaciObdobi.h"
#include "KVRZaklad/rent/cDruhySluzeb.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"
#include "platform/widgets/color/OleColor.h"
#include "platform/widgets/twips/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// An OLE colour keeps red in the lowest byte: FF red, 80 green and 80 blue give light red.
constexpr quint32 kNakladyDlgLightRed = 0x8080FF;
const QString kNakladyDlgIntegrita = QStringLiteral("Integrita dat");
const QString kNakladyDlgTitle = QStringLiteral("Náklady");

void NakladyDlgWarn(const QString& Text, const QString& Title, QWidget* Focus)
{
    // The message comes first and the focus after it, so the clerk is left in the box to correct.
    // A null Focus leaves the focus alone.
    prompt::msgBox(Text, prompt::Buttons::Ok, prompt::Icon::Exclamation, Title);
    if (Focus)
        Focus->setFocus();
}

QString NakladyDlgPenize(vb::Currency Value)
{
    return Value.toLocalString(2, true);
}

// The total as every way of saving takes it: haléře, halves away from zero, as the box shows it.
std::optional<vb::Currency> NakladyDlgCastka(const QString& Text)
{
    return ucTextBox::Castka(Text, vb::MoneyText::Places::ToHaler);
}

// The items as they stand, deleted marks too: any change of them is a change of the card.
QString NakladyDlgPolozky(const cNakladyPolozky* Polozky)
{
    QStringList stav;
    for (const auto& held : Polozky ? Polozky->Items() : QList<std::shared_ptr<cEntityItem>>()) {
        const auto line = cNakladyPolozky::Typed(held);
        // One line of text per item, its fields parted by tabs. The key tells equal-looking items
        // apart, and the trailing D makes a deletion show as a change though the item is still
        // held. With no collection the text is empty.
        stav << QStringList{line->Key(), QString::number(line->DruhSluzby()), QString::number(line->Pasport()),
                            line->Castka().toString(), line->Popis(), line->Poznamka(), line->Deleted() ? QStringLiteral("D") : QString()}
                    .join(u'\t');
    }
    return stav.join(u'\n');
}

// The total as the program writes amounts in a box: "120 000,00".
QString NakladyDlgCelkem(vb::Currency Value)
{
    return vb::Format(QVariant::fromValue(Value), QStringLiteral("Standard"));
}

ucTextBox* NakladyDlgObdobiBox(QWidget* Parent, const QString& Name, int MaxLength)
{
    auto* box = new ucTextBox(Parent);
    box->setObjectName(Name);
    box->setNumericOnly(true);
    box->setMaxLength(MaxLength);
    box->setAlignment(2);
    // The four-character box is for the year and gets more width than the two-character month.
    box->setFixedWidth(twips::toPixels(MaxLength == 4 ? 600 : 400));
    return box;
}

// The items list reacts to F3, F5 and F8 as the item buttons.
class NakladyDlgKeys : public QObject {
public:
    NakladyDlgKeys(frmNakladyDlg* Owner) : QObject(Owner), m_Owner(Owner) { }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Keys act on release, and the event is still passed on, so the list handles it as usual.
        // The called methods test whether their button is enabled.
        if (event->type() != QEvent::KeyRelease)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_F3)
            m_Owner->HotKeyF3();
        else if (key == Qt::Key_F5)
            m_Owner->HotKeyF5();
        else if (key == Qt::Key_F8)
            m_Owner->HotkeyF8();
        return QObject::eventFilter(watched, event);
    }

private:
    frmNakladyDlg* m_Owner;
};

} // namespace

frmNakladyDlg::frmNakladyDlg(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : QWidget(parent), m_Main(Main), m_Agenda(Agenda),
      m_Datum{new ucDateBox(this), new ucDateBox(this), new ucDateBox(this), new ucDateBox(this)},
      m_ObdobiOd{NakladyDlgObdobiBox(this, QStringLiteral("txtObdobiOd0"), 4), NakladyDlgObdobiBox(this, QStringLiteral("txtObdobiOd1"), 2)},
      m_ObdobiDo{NakladyDlgObdobiBox(this, QStringLiteral("txtObdobiDo0"), 4), NakladyDlgObdobiBox(this, QStringLiteral("txtObdobiDo1"), 2)},
      m_Dodavatel(new QComboBox(this)), m_VS(new ucTextBox(this)), m_Popis(new ucTextBox(this)),
      m_Naklady_(new ucTextBox(this)), m_Poznamka(new QLineEdit(this)), m_Rozdily(new QLineEdit(this)),
      m_Polozky_(new QTreeWidget(this)), m_ItemNew(new QPushButton(this)), m_ItemEdit(new QPushButton(this)),
      m_ItemDelete(new QPushButton(this)), m_OK(new QPushButton(QStringLiteral("OK"), this)),
      m_Storno(new QPushButton(QStringLiteral("Storno"), this))
{
    setObjectName(QStringLiteral("frmNakladyDlg"));
    setWindowTitle(kNakladyDlgTitle);
    setWindowIcon(ToolButtonIcon(QStringLiteral("CARD"), style()));
    BuildForm();
    // Handed over as a function, not as a text, because the items exist only after
    // setRecordRowGUID.
    m_Stav.setPolozky([this] { return NakladyDlgPolozky(m_Polozky.get()); });
    connect(m_OK, &QPushButton::clicked, this, [this] {
        if (SaveData())
            ListWindowParts::CloseFrame(this);
    });
    connect(m_Storno, &QPushButton::clicked, this, [this] { ListWindowParts::CloseFrame(this); });
    // Leaving by Storno skips the boxes' validation, so a half-typed value does not hold the clerk
    // in the card.
    m_Storno->setProperty(ucEditControl::CausesValidationProperty, false);
    for (ucDateBox* box : m_Datum)
        connect(box, &ucEditControl::AfterUpdate, this, [this] { DatumRule(); });
    connect(m_Naklady_, &ucEditControl::AfterUpdate, this, [this] {
        // A text that cannot be read, or a total whose difference would overflow, stays as typed
        // and the split is not recomputed. Otherwise "1000,5" is rewritten as "1 000,50"; the text
        // is set only if it differs.
        const std::optional<vb::Currency> celkem = NakladyDlgCastka(m_Naklady_->Text());
        if (!celkem || !RozdilUnese(*celkem, m_Naklady_))
            return;
        // What was taken, written as the program writes amounts.
        if (const QString taken = NakladyDlgCelkem(*celkem); taken != m_Naklady_->Text())
            m_Naklady_->setText(taken);
        VypoctiRozdily();
    });
    // "Výchozí rozměry" while the editor is active; other children set it themselves.
    connect(m_Main.MdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        // With no active subwindow both pointers are null and the entry is hidden. It is left
        // alone while another MainFormChild is active, since that window sets it.
        QWidget* active = sub ? sub->widget() : nullptr;
        if (QAction* item = m_Main.MenuItem(QStringLiteral("mnuWinDefaultSize")); item && (active == this || !dynamic_cast<MainFormChild*>(active)))
            item->setVisible(active == this);
    });
    connect(m_ItemNew, &QPushButton::clicked, this, [this] { cmdItemNew_Click(); });
    connect(m_ItemEdit, &QPushButton::clicked, this, [this] { cmdItemEdit_Click(); });
    connect(m_ItemDelete, &QPushButton::clicked, this, [this] { cmdItemDelete_Click(); });
}

frmNakladyDlg::~frmNakladyDlg()
{
    if (m_Adresar)
        m_Adresar->CloseMe();
}

void frmNakladyDlg::BuildForm()
{
    for (int i = 0; i < 4; ++i) {
        m_Datum[i]->setObjectName(QStringLiteral("txtDatum%1").arg(i));
        m_Datum[i]->setMaxLength(10);
    }
    m_Dodavatel->setObjectName(QStringLiteral("dcboDodavatel"));
    m_Dodavatel->setEditable(false);
    m_VS->setObjectName(QStringLiteral("txtVS"));
    m_VS->setMaxLength(10);
    m_Popis->setObjectName(QStringLiteral("txtPopis"));
    m_Popis->setMaxLength(50);
    m_Naklady_->setObjectName(QStringLiteral("txtNaklady"));
    m_Naklady_->setNumericOnly(true);
    m_Naklady_->setAmountOnly(true);
    m_Naklady_->setAlignment(1);
    m_Poznamka->setObjectName(QStringLiteral("txtPoznamka"));
    m_Rozdily->setObjectName(QStringLiteral("txtRozdily"));
    m_Rozdily->setReadOnly(true);
    // Filled by VypoctiRozdily alone, so it is kept out of the tab order as well as read-only.
    m_Rozdily->setFocusPolicy(Qt::NoFocus);
    m_OK->setObjectName(QStringLiteral("cmdOK"));
    m_Storno->setObjectName(QStringLiteral("cmdStorno"));

    auto* datum = new QGroupBox(QStringLiteral("Datum"), this);
    auto* datumGrid = new QGridLayout(datum);
    // This order is the meaning of the index in m_Datum: 0 issued, 1 due, 2 paid, 3 entered.
    // FillHeader, WriteFields, DatumRule and CheckFields depend on it.
    const char* datumPopisky[] = {"Vystavení:", "Splatnosti:", "Úhrady:", "Zadání:"};
    for (int i = 0; i < 4; ++i) {
        datumGrid->addWidget(new QLabel(QString::fromUtf8(datumPopisky[i]), datum), i, 0);
        datumGrid->addWidget(m_Datum[i], i, 1);
    }
    auto* obdobi = new QGroupBox(QStringLiteral("Zúčtovací období"), this);
    auto* obdobiGrid = new QGridLayout(obdobi);
    const auto obdobiRow = [&](int row, const QString& label, ucTextBox* const* boxes) {
        obdobiGrid->addWidget(new QLabel(label, obdobi), row, 0);
        obdobiGrid->addWidget(boxes[0], row, 1);
        obdobiGrid->addWidget(new QLabel(QStringLiteral("/"), obdobi), row, 2);
        obdobiGrid->addWidget(boxes[1], row, 3);
    };
    obdobiRow(0, QStringLiteral("od:"), m_ObdobiOd);
    obdobiRow(1, QStringLiteral("do:"), m_ObdobiDo);
    obdobiGrid->setRowStretch(2, 1);
    obdobiGrid->setColumnStretch(4, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(datum);
    left->addWidget(obdobi);

    auto* doklad = new QGroupBox(QStringLiteral("Údaje dokladu"), this);
    auto* dokladGrid = new QGridLayout(doklad);
    int row = 0;
    // The row counter is captured by reference and moves down with each call. The total's row
    // below is laid by hand because its cell holds a layout, and it advances the same counter.
    const auto dokladRow = [&](const char* label, QWidget* field) {
        dokladGrid->addWidget(new QLabel(QString::fromUtf8(label), doklad), row, 0);
        dokladGrid->addWidget(field, row++, 1);
    };
    dokladRow("Dodavatel:", m_Dodavatel);
    dokladRow("Variabilní symbol:", m_VS);
    dokladRow("Popis:", m_Popis);
    auto* celkem = new QHBoxLayout;
    celkem->addWidget(m_Naklady_);
    // Two bare amounts beside the total told the clerk nothing: say which is which.
    auto* rozdily = new QLabel(QStringLiteral("rozděleno / zbývá:"), doklad);
    rozdily->setObjectName(QStringLiteral("lblRozdily"));
    rozdily->setBuddy(m_Rozdily);
    celkem->addWidget(rozdily);
    celkem->addWidget(m_Rozdily, 1);
    dokladGrid->addWidget(new QLabel(QStringLiteral("Celkové náklady:"), doklad), row, 0);
    dokladGrid->addLayout(celkem, row++, 1);
    dokladRow("Poznámka:", m_Poznamka);
    m_VS->setFixedWidth(twips::toPixels(1500));
    m_Naklady_->setFixedWidth(twips::toPixels(1500));
    // A fixed height keeps these boxes one line high; the spare height goes to the empty row after
    // the last field.
    for (QWidget* box : std::initializer_list<QWidget*>{m_VS, m_Popis, m_Naklady_, m_Datum[0], m_Datum[1], m_Datum[2], m_Datum[3],
                                                        m_ObdobiOd[0], m_ObdobiOd[1], m_ObdobiDo[0], m_ObdobiDo[1]})
        box->setSizePolicy(box->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    dokladGrid->setRowStretch(row, 1);

    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(doklad, 1);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("ucLine1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_OK);
    buttons->addWidget(m_Storno);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(BuildItemsArea(), 1);
    layout->addWidget(line);
    layout->addLayout(buttons);
    // At 15 twips to a pixel (96 dpi) the card cannot shrink below 578 by 417 pixels and opens at
    // 700 by 444.
    setMinimumSize(twips::toPixels(8670), twips::toPixels(6255));
    resize(twips::toPixels(10500), twips::toPixels(6660));
}

QWidget* frmNakladyDlg::BuildItemsArea()
{
    auto* area = new QWidget(this);
    auto* header = new QHBoxLayout;
    header->addWidget(new QLabel(QStringLiteral("Rozdělení nákladů:"), area), 1);
    const struct {
        QPushButton* Button;
        const char* Name;
        const char* Picture;
        const char* Tip;
    } buttons[] = {{m_ItemNew, "cmdItemNew", "NEW", "Nová položka rozdělení nákladů {F5}"},
                   {m_ItemEdit, "cmdItemEdit", "EDIT", "Upravit položku rozdělení nákladů {F3}"},
                   {m_ItemDelete, "cmdItemDelete", "DELETE", "Odstranit položku rozdělení nákladů {F8}"}};
    for (const auto& b : buttons) {
        b.Button->setObjectName(QString::fromLatin1(b.Name));
        b.Button->setIcon(ListButtonIcon(QString::fromLatin1(b.Picture), style()));
        b.Button->setToolTip(QString::fromUtf8(b.Tip));
        b.Button->setFixedSize(twips::toPixels(400), twips::toPixels(360));
        header->addWidget(b.Button);
    }
    SetItemButtons(false);
    m_Polozky_->setObjectName(QStringLiteral("lvwPolozky"));
    m_Polozky_->setRootIsDecorated(false);
    m_Polozky_->setHeaderLabels({QStringLiteral("Druh služby"), QStringLiteral("Objekt"), QStringLiteral("Částka"),
                                 QStringLiteral("Popis")});
    m_Polozky_->setColumnWidth(0, twips::toPixels(2000));
    m_Polozky_->setColumnWidth(1, twips::toPixels(4200));
    m_Polozky_->setColumnWidth(2, twips::toPixels(1300));
    m_Polozky_->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    m_Polozky_->installEventFilter(new NakladyDlgKeys(this));
    connect(m_Polozky_, &QTreeWidget::itemClicked, this, [this] {
        SetItemButtons(true);
        // A click arms the double-click and an edit disarms it once its dialog has closed, so one
        // double-click opens the item once.
        m_DblClickGuard = true;
    });
    connect(m_Polozky_, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_ItemEdit->isEnabled() && m_DblClickGuard) {
            cmdItemEdit_Click();
            m_DblClickGuard = false;
        }
    });
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(header);
    layout->addWidget(m_Polozky_, 1);
    return area;
}

// ---- the opener's sequence

void frmNakladyDlg::CreateConnection()
{
    // Kept for SaveData, which hands it to the shared collection if that has no connection left.
    m_Connection = m_Agenda.DataDBConnection();
    m_Adresar = std::make_shared<cADODBRecordset>();
    m_Adresar->setMainConnection(m_Connection);
    m_Adresar->setsDataMember(QStringLiteral("Adresar"));
    m_Adresar->OpenRecordset(QStringLiteral("SELECT * FROM Adresar ORDER BY Nazev;"), adoOpenStatic, adoLockOptimistic);
    m_Dodavatel->clear();
    // The combo shows the name and carries the supplier's ID as data; WriteFields stores that ID.
    // A Null name becomes an empty entry.
    if (const auto rows = m_Adresar->innerRecordset()) {
        const int nazev = rows->fieldIndex(QStringLiteral("Nazev"));
        const int id = rows->fieldIndex(QStringLiteral("ID"));
        for (int i = 0; i < rows->viewCount(); ++i)
            m_Dodavatel->addItem(vb::CStr(vb::Nz(rows->value(i, nazev), QString())), rows->value(i, id));
    }
    // Qt selects the first entry when an empty combo is filled; without this a new invoice would
    // start with the first supplier of the alphabet.
    m_Dodavatel->setCurrentIndex(-1);
    m_DruhySluzeb = m_Agenda.Data().DruhySluzeb();
    if (m_DruhySluzeb) {
        // The kinds come from the agenda and can outlive this window, so the handler checks the
        // pointer first. It rewrites the first column of live rows of the changed kind.
        const QPointer<frmNakladyDlg> self(this);
        m_DruhySluzeb->ItemChanged.Connect([self](const std::shared_ptr<cEntityItem>& kind) {
            if (!self || !self->m_Polozky || !kind)
                return;
            for (const auto& item : self->m_Polozky->Items()) {
                const auto line = cNakladyPolozky::Typed(item);
                if (!line->Deleted() && line->DruhSluzby() == kind->ID())
                    if (QTreeWidgetItem* row = self->Row(line->Key()))
                        row->setText(0, self->KodNazev(line->DruhSluzby()));
            }
        });
    }
    // A new invoice is entered today; for a stored one FillHeader replaces this date.
    m_Datum[3]->setValue(QDate::currentDate());
}

void frmNakladyDlg::setRecordRowGUID(const QString& value)
{
    if (!m_Naklady)
        return;
    // An empty RowGUID means a new document, otherwise it is looked up by that value. If nothing
    // is found, m_Doklad stays null and SaveData refuses.
    m_Doklad = value.isEmpty() ? m_Naklady->CreateItem() : m_Naklady->FindItem(0, value, true);
    if (!m_Doklad)
        return;
    m_Polozky = m_Doklad->Polozky();
    // Handlers are connected before loading, because the rows are made by the DataLoad handler.
    ConnectItems();
    m_Polozky->LoadData(0);
    if (m_Doklad->NewRecord())
        return;
    FillHeader();
    // The rows were loaded while the total box was still empty. With items of 800 and a total of
    // 1000 the remainder was then -800; now it becomes 200.
    VypoctiRozdily();
}

void frmNakladyDlg::FillHeader()
{
    const QVariant datumy[] = {m_Doklad->DatumVystaveni(), m_Doklad->DatumSplatnosti(), m_Doklad->DatumUhrady(),
                               m_Doklad->DatumOperace()};
    for (int i = 0; i < 4; ++i)
        m_Datum[i]->setValue(datumy[i]);
    m_Naklady_->setText(NakladyDlgCelkem(m_Doklad->Celkem()));
    m_VS->setText(m_Doklad->VS());
    m_Popis->setText(m_Doklad->Popis());
    m_Poznamka->setText(m_Doklad->Poznamka());
    // A period is held as six characters: "202403" splits into the year "2024" and the month "03".
    // Obdobi joins them again.
    m_ObdobiOd[0]->setText(m_Doklad->ObdobiOd().left(4));
    m_ObdobiOd[1]->setText(m_Doklad->ObdobiOd().mid(4));
    m_ObdobiDo[0]->setText(m_Doklad->ObdobiDo().left(4));
    m_ObdobiDo[1]->setText(m_Doklad->ObdobiDo().mid(4));
    // A supplier gone from the address book leaves the combo empty.
    m_Dodavatel->setCurrentIndex(vb::isNullOrEmpty(m_Doklad->Dodavatel()) ? -1 : m_Dodavatel->findData(m_Doklad->Dodavatel()));
}

// ---- the header's rules

void frmNakladyDlg::DatumRule()
{
    // Runs after a change of any of the four dates, but proposes only from a readable issue date.
    // An empty due date becomes 14 days later: 20 March gives 3 April.
    const QVariant vystaveno = m_Datum[0]->Value();
    if (vystaveno.isNull())
        return;
    const QDate datum = vystaveno.toDate();
    // An empty starting year stands for a period not yet entered; then both bounds are filled. A
    // typed year is left alone.
    if (m_ObdobiOd[0]->Text().isEmpty()) {
        const auto [od, az] = ZuctovaciObdobi::NavrhFaktury(datum);
        // The month as a plain number, as the clerk types it.
        const auto vypln = [](ucTextBox* const* boxes, const QString& obdobi) {
            boxes[0]->setText(obdobi.left(4));
            // The leading zero goes: "202403" is shown as 2024 / 3, and Obdobi restores it on
            // saving.
            boxes[1]->setText(QString::number(obdobi.mid(4).toInt()));
        };
        vypln(m_ObdobiOd, od);
        vypln(m_ObdobiDo, az);
    }
    // Only into an empty box: a date the box refused is the clerk's to mend.
    if (m_Datum[1]->Text().trimmed().isEmpty())
        m_Datum[1]->setValue(datum.addDays(14));
}

bool frmNakladyDlg::CheckObdobi(ucTextBox* Rok, ucTextBox* Mesic)
{
    const QString rok = Rok->Text().trimmed();
    const QString mesic = Mesic->Text().trimmed();
    if (rok.isEmpty() || mesic.isEmpty()) {
        NakladyDlgWarn(QStringLiteral("Musí být zadáno zúčtovací období !"), kNakladyDlgTitle, rok.isEmpty() ? Rok : Mesic);
        return false;
    }
    // "26" is no year: it would be stored as 0026.
    const int r = rok.size() == 4 ? rok.toInt() : 0;
    // A text of another length, or one that is no number, gives 0 and fails the lower bound. The
    // upper bound is next year, so in 2025 the year 2026 passes and 2027 does not.
    if (r < 1900 || r > QDate::currentDate().year() + 1) {
        NakladyDlgWarn(QStringLiteral("Rok zúčtovacího období musí být zadán čtyřmi číslicemi, nejvýše %1 !")
                           .arg(QDate::currentDate().year() + 1),
                       kNakladyDlgTitle, Rok);
        return false;
    }
    bool ok = false;
    // Both "3" and "03" pass, while "0", "13" and text that is no number are refused.
    const int m = mesic.toInt(&ok);
    if (ok && m >= 1 && m <= 12)
        return true;
    // A month outside 1 to 12 is no period either.
    NakladyDlgWarn(QStringLiteral("Musí být zadáno zúčtovací období !"), kNakladyDlgTitle, Mesic);
    return false;
}

bool frmNakladyDlg::CheckFields()
{
    // Every way of saving comes here (OK, and Ano to the question on closing), so whatever the
    // boxes hold is judged here, not only on leaving them.
    for (const int i : {0, 1, 2, 3}) {
        // Only the payment date, index 2, may be empty, as an invoice can be unpaid. Text in it
        // that is no date is still refused, since it would otherwise be stored as no payment.
        const bool required = i != 2;
        const bool unreadable = !m_Datum[i]->Text().isEmpty() && m_Datum[i]->Value().isNull();
        if (unreadable || (required && m_Datum[i]->Value().isNull())) {
            NakladyDlgWarn(QStringLiteral("Musí být zadáno platné datum !"), kNakladyDlgIntegrita, m_Datum[i]);
            return false;
        }
        if (const QVariant datum = m_Datum[i]->Value(); !datum.isNull() && !ObdobiLet(datum.toDate().year())) {
            NakladyDlgWarn(QStringLiteral("Datum musí ležet v letech %1 až %2 !").arg(ucObdobi::FirstYear()).arg(ucObdobi::LastYear()),
                           kNakladyDlgIntegrita, m_Datum[i]);
            return false;
        }
    }
    // Both dates are known to be valid here, as the loop has refused an empty or unreadable one.
    if (!PoradiDat::VPoradi(m_Datum[0]->Value().toDate(), m_Datum[1]->Value().toDate())) {
        NakladyDlgWarn(QStringLiteral("Datum splatnosti nesmí být dříve než datum vystavení !"), kNakladyDlgIntegrita, m_Datum[1]);
        return false;
    }
    if (m_Popis->Text().isEmpty()) {
        NakladyDlgWarn(QStringLiteral("Musí být popis dokladu !"), kNakladyDlgIntegrita, m_Popis);
        return false;
    }
    for (const auto& [box, pole] : {std::pair<ucTextBox*, const char*>{m_VS, "Variabilní symbol"}, {m_Popis, "Popis dokladu"}})
        if (!box->TextFits()) {
            NakladyDlgWarn(QStringLiteral("%1 smí mít nejvýše %2 znaků !").arg(QString::fromUtf8(pole)).arg(box->MaxLength()),
                           kNakladyDlgIntegrita, box);
            return false;
        }
    if (!CheckObdobi(m_ObdobiOd[0], m_ObdobiOd[1]) || !CheckObdobi(m_ObdobiDo[0], m_ObdobiDo[1]))
        return false;
    // Compared as text, which works because both are year first and padded to six digits: "202312"
    // comes before "202401".
    if (Obdobi(m_ObdobiDo) < Obdobi(m_ObdobiOd)) {
        NakladyDlgWarn(QStringLiteral("Počáteční období nesmí být pozdější než konečné období."), kNakladyDlgIntegrita, m_ObdobiDo[0]);
        return false;
    }
    // Only an empty total means nothing invoiced; a text the program cannot read is no 0.
    if (!m_Naklady_->Text().trimmed().isEmpty() && !NakladyDlgCastka(m_Naklady_->Text())) {
        NakladyDlgWarn(QStringLiteral("Celkové náklady musí být zadány platnou částkou v Kč, například 1 000,50 !"), kNakladyDlgIntegrita,
                       m_Naklady_);
        return false;
    }
    // Judged again here although leaving the box does the same: the items, and with them the sum,
    // may have changed since.
    if (const auto celkem = NakladyDlgCastka(m_Naklady_->Text()); celkem && !RozdilUnese(*celkem, m_Naklady_))
        return false;
    // Past the tests above only an empty box is left without an amount, so zero is written into it
    // where the clerk sees it.
    if (!NakladyDlgCastka(m_Naklady_->Text()))
        m_Naklady_->setText(NakladyDlgCelkem(vb::Currency()));
    return true;
}

void frmNakladyDlg::WriteFields()
{
    m_Doklad->setDatumVystaveni(m_Datum[0]->Value());
    m_Doklad->setDatumSplatnosti(m_Datum[1]->Value());
    m_Doklad->setDatumUhrady(m_Datum[2]->Value());
    m_Doklad->setDatumOperace(m_Datum[3]->Value());
    m_Doklad->setCelkem(NakladyDlgCastka(m_Naklady_->Text()).value_or(vb::Currency()));
    m_Doklad->setVS(m_VS->Text());
    m_Doklad->setDodavatel(m_Dodavatel->currentIndex() < 0 ? QVariant() : m_Dodavatel->currentData());
    m_Doklad->setPopis(m_Popis->Text());
    m_Doklad->setPoznamka(m_Poznamka->text());
    m_Doklad->setObdobiOd(Obdobi(m_ObdobiOd));
    m_Doklad->setObdobiDo(Obdobi(m_ObdobiDo));
}

QString frmNakladyDlg::Obdobi(ucTextBox* const* Boxes)
{
    // Padding makes "2024" and "3" into "202403", the form in which periods are stored and
    // compared.
    return Boxes[0]->Text().trimmed().rightJustified(4, u'0') + Boxes[1]->Text().trimmed().rightJustified(2, u'0');
}

bool frmNakladyDlg::ObdobiLet(int Rok)
{
    return Rok >= ucObdobi::FirstYear() && Rok <= ucObdobi::LastYear();
}

bool frmNakladyDlg::RozdilUnese(vb::Currency Celkem, QWidget* Focus) const
{
    // The subtraction is tried for its VbError alone; a sum below zero, for example, can push a
    // very large total over the limit of Currency. VypoctiRozdily counts on this test having told
    // the clerk.
    const vb::Currency soucet = m_Polozky ? m_Polozky->SoucetPolozek() : vb::Currency();
    // The difference to the items' sum is shown and kept: a total it would overflow is no total.
    try {
        (void)(Celkem - soucet);
        return true;
    } catch (const vb::VbError&) {
        NakladyDlgWarn(QStringLiteral("Celkové náklady %1 Kč jsou příliš velké: rozdíl k součtu položek dokladu by je nepojal !")
                           .arg(NakladyDlgPenize(Celkem)),
                       kNakladyDlgIntegrita, Focus);
        return false;
    }
}

bool frmNakladyDlg::SaveData()
{
    if (!m_Doklad || !m_Naklady) {
        modUtils::WriteLog(QStringLiteral("KVR.frmNakladyDlg.SaveData: 91 - Doklad není načten."), true, 48);
        return false;
    }
    if (!CheckFields())
        return false;
    setCursor(Qt::WaitCursor);
    // The list may have closed meanwhile: the editor's own hold keeps the document storable.
    if (!m_Naklady->Connection())
        m_Naklady->setConnection(m_Connection);
    // Taken before saving, since it decides how the document is handed over: a new one as an
    // object, a stored one by its key.
    const bool novy = m_Doklad->NewRecord();
    // Saving by key needs the document in the collection, and a list that was closed has emptied
    // it, so it is put back first.
    if (!novy && !m_Naklady->ItemAt(m_Doklad->Key()))
        m_Naklady->Add(m_Doklad, m_Doklad->Key());
    WriteFields();
    // Header and items in one transaction; the collection has told the clerk why it failed.
    const bool saved = novy ? m_Naklady->SaveDocument(QString(), m_Doklad) : m_Naklady->SaveDocument(m_Doklad->Key());
    unsetCursor();
    // The saved values become the new starting point, so closing after OK does not ask about them.
    // After a failure the old one stays and the changes still count.
    if (saved)
        m_Stav.Zapamatuj(this);
    return saved;
}

void frmNakladyDlg::OpenForReading()
{
    m_ForReading = true;
    // The edit button gets its former state back after KeepButtons, which is told to spare Storno
    // alone. The flag set above then governs SetItemButtons, EditItem and closeEvent.
    const bool edit = m_ItemEdit->isEnabled();
    cReadOnlyCard::KeepButtons(this, {m_Storno});
    m_ItemEdit->setEnabled(edit);
}

bool frmNakladyDlg::DefaultSize()
{
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    frame->setGeometry(twips::toPixels(945), twips::toPixels(450), twips::toPixels(8790), twips::toPixels(6660));
    return true;
}

void frmNakladyDlg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Showing again, for example after hiding, must neither move the window back nor take
    // half-edited values as the starting point.
    if (m_Placed)
        return;
    m_Placed = true;
    // The opener has filled the card by now, so the loaded values, not empty boxes, are what later
    // changes are compared with.
    m_Stav.Zapamatuj(this);
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    const registry::Store& store = registry::Store::instance();
    // The position is kept in twips; before the first closing the defaults 945 and 450 apply, the
    // same corner as in DefaultSize.
    frame->move(twips::toPixels(store.getLong(registry::formsKey(), QStringLiteral("NakladyDlgLeft"), 945)),
                twips::toPixels(store.getLong(registry::formsKey(), QStringLiteral("NakladyDlgTop"), 450)));
}

void frmNakladyDlg::closeEvent(QCloseEvent* event)
{
    // A card opened for reading closes without a question. Otherwise a refusal here keeps it open,
    // and nothing below, such as removing the document, takes place.
    if (!m_ForReading && !m_Stav.MuzeZavrit(this, [this] { return SaveData(); })) {
        event->ignore();
        return;
    }
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    registry::Store& store = registry::Store::instance();
    store.setDword(registry::formsKey(), QStringLiteral("NakladyDlgTop"), quint32(twips::fromPixels(frame->y())));
    store.setDword(registry::formsKey(), QStringLiteral("NakladyDlgLeft"), quint32(twips::fromPixels(frame->x())));
    if (QAction* item = m_Main.MenuItem(QStringLiteral("mnuWinDefaultSize")))
        item->setVisible(false);
    // The next opening reads the document afresh; unsaved changes go with it.
    if (m_Naklady && m_Doklad)
        m_Naklady->Remove(m_Doklad->Key());
    event->accept();
}

// ---- items

void frmNakladyDlg::ConnectItems()
{
    // The handlers stay with the item collection, which can outlive the window; the guarded
    // pointer turns late events into nothing.
    const QPointer<frmNakladyDlg> self(this);
    m_Polozky->NewRecord.Connect([self](const std::shared_ptr<cEntityItem>& item, const std::shared_ptr<cEntityItem>&) {
        if (!self)
            return;
        self->AddRow(cNakladyPolozky::Typed(item));
        self->VypoctiRozdily();
    });
    m_Polozky->ItemChanged.Connect([self](const std::shared_ptr<cEntityItem>& item) {
        if (!self)
            return;
        if (QTreeWidgetItem* row = self->Row(item->Key()))
            self->FillRow(row, *cNakladyPolozky::Typed(item));
        self->VypoctiRozdily();
    });
    m_Polozky->ItemRemoved.Connect([self](const std::shared_ptr<cEntityItem>& item) {
        if (!self)
            return;
        // Deleting a tree item also takes it out of the tree, and deleting a null from Row does
        // nothing. The buttons then go off until another row is clicked.
        delete self->Row(item->Key());
        self->SetItemButtons(false);
        self->VypoctiRozdily();
    });
    m_Polozky->Cleared.Connect([self] {
        if (!self)
            return;
        self->SetItemButtons(false);
        self->m_Polozky_->clear();
        self->VypoctiRozdily();
    });
    m_Polozky->DataLoad.Connect([self] {
        // Rows already there mean the list is filled; filling it again would show each item twice.
        if (!self || self->m_Polozky_->topLevelItemCount() > 0)
            return;
        for (const auto& item : self->m_Polozky->Items()) {
            const auto line = cNakladyPolozky::Typed(item);
            if (!line->Deleted())
                self->AddRow(line);
        }
        if (self->m_Polozky_->topLevelItemCount() > 0)
            self->SetItemButtons(true);
        self->VypoctiRozdily();
    });
}

QTreeWidgetItem* frmNakladyDlg::Row(const QString& Key) const
{
    // The key in the first column's user data ties a row to its item; positions in the two can
    // differ, as deleted items get no row on loading.
    for (int i = 0; i < m_Polozky_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_Polozky_->topLevelItem(i);
        if (row->data(0, Qt::UserRole).toString() == Key)
            return row;
    }
    return nullptr;
}

void frmNakladyDlg::AddRow(const std::shared_ptr<cNakladyPolozkyItem>& Item)
{
    auto* row = new QTreeWidgetItem(m_Polozky_);
    row->setData(0, Qt::UserRole, Item->Key());
    row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    FillRow(row, *Item);
}

void frmNakladyDlg::FillRow(QTreeWidgetItem* Row, const cNakladyPolozkyItem& Item)
{
    const QString kind = KodNazev(Item.DruhSluzby());
    Row->setText(0, kind.trimmed().isEmpty() ? QStringLiteral(" ") : kind);
    Row->setText(1, Cesta(Item.Pasport()));
    Row->setText(2, NakladyDlgPenize(Item.Castka()));
    Row->setText(3, Item.Popis());
}

QString frmNakladyDlg::KodNazev(int DruhSluzby) const
{
    const auto kind = m_DruhySluzeb ? m_DruhySluzeb->FindItem(DruhSluzby) : nullptr;
    return kind && kind->ID() != 0 ? kind->KodNazev() : QString();
}

QString frmNakladyDlg::Cesta(int Pasport)
{
    if (Pasport == 0)
        return QString();
    if (const auto held = m_Cesty.find(Pasport); held != m_Cesty.end())
        return *held;
    QStringList captions;
    QSet<int> seen;
    const auto db = m_Agenda.DAODataDB();
    // Climbs from the item's Pasport to the record without a parent, putting captions in front:
    // "Byt 3" under "Dům A" gives "Dům A / Byt 3". The set of visited IDs ends the climb if
    // parents form a circle, and a missing record ends it with what was found so far.
    for (int id = Pasport; db && id != 0 && !seen.contains(id);) {
        seen.insert(id);
        const auto rs = db->OpenRecordset(QStringLiteral("SELECT ParentID, Caption FROM Pasporty WHERE ID=%1;").arg(id), 4);
        if (!rs || rs->isEOF())
            break;
        captions.prepend(vb::CStr(vb::Nz(rs->value(QStringLiteral("Caption")), QString())));
        id = vb::CLng(vb::Nz(rs->value(QStringLiteral("ParentID")), 0));
    }
    return m_Cesty[Pasport] = captions.join(QStringLiteral(" / "));
}

void frmNakladyDlg::SetItemButtons(bool Enabled)
{
    m_ItemEdit->setEnabled(Enabled);
    // Deleting is off in reading, while editing stays possible there because the item dialog opens
    // for reading too.
    m_ItemDelete->setEnabled(Enabled && !m_ForReading);
}

void frmNakladyDlg::VypoctiRozdily()
{
    // An empty or unreadable total counts as zero. Total 1000 with items of 600 and 500 leaves
    // -100, and the total turns bold on light red. On overflow the earlier m_Rozdil and texts
    // stay.
    const vb::Currency celkem = NakladyDlgCastka(m_Naklady_->Text()).value_or(vb::Currency());
    const vb::Currency soucet = m_Polozky ? m_Polozky->SoucetPolozek() : vb::Currency();
    try {
        m_Rozdil = celkem - soucet;
    } catch (const vb::VbError&) {
        return;   // refused where the total was typed
    }
    m_Rozdily->setText(NakladyDlgPenize(soucet) + QStringLiteral(" / ") + NakladyDlgPenize(m_Rozdil));
    const bool zaporny = m_Rozdil.sign() < 0;
    m_Naklady_->setBackColor(zaporny ? kNakladyDlgLightRed : olecolor::WindowBackground);
    m_Naklady_->setFontBold(zaporny);
}

bool frmNakladyDlg::EditItem(const std::shared_ptr<cNakladyPolozkyItem>& Item)
{
    setCursor(Qt::WaitCursor);
    frmNakladyDlgItem dialog(m_Agenda, m_Main.Window());
    dialog.setPolozka(Item);
    // The sum of the other live items, so the dialog can set the amount being typed against the
    // total. With items of 300 and 200 and a deleted one of 100, editing the 200 passes 300.
    vb::Currency ostatni;
    for (const auto& held : m_Polozky->Items()) {
        const auto line = cNakladyPolozky::Typed(held);
        if (!line->Deleted() && line != Item)
            ostatni += line->Castka();
    }
    dialog.setSoucty(ostatni, NakladyDlgCastka(m_Naklady_->Text()).value_or(vb::Currency()));
    if (m_ForReading)
        cReadOnlyCard::ShowForReading(&dialog, {dialog.cmdStorno(), dialog.cmdFind()});
    unsetCursor();
    dialog.exec();
    const bool confirmed = dialog.CloseStyle() == 1;
    dialog.setPolozka(nullptr);
    return confirmed;
}

void frmNakladyDlg::cmdItemNew_Click()
{
    if (!m_Polozky)
        return;
    const auto item = m_Polozky->CreateItem();
    item->setPopis(m_Popis->Text());
    // What remains to be split is offered as the amount: a total of 1000 with 600 already split
    // gives 400. With nothing left, or too much split, the amount is not preset.
    if (m_Rozdil.sign() > 0)
        item->setCastka(m_Rozdil);
    // Added only when confirmed, so Storno leaves no unwanted item; the row itself is drawn by the
    // NewRecord handler.
    if (EditItem(item))
        m_Polozky->Add(item, item->Key());
}

void frmNakladyDlg::cmdItemEdit_Click()
{
    QTreeWidgetItem* row = m_Polozky_->currentItem();
    const auto item = row && m_Polozky ? cNakladyPolozky::Typed(m_Polozky->ItemAt(row->data(0, Qt::UserRole).toString()))
                                       : nullptr;
    // No current row, or a key the collection does not hold, ends in the log without opening the
    // item dialog.
    if (!item) {
        modUtils::WriteLog(QStringLiteral("KVR.frmNakladyDlg.cmdItemEdit_Click: 91 - Není vybrána položka."), true, 48);
        return;
    }
    if (EditItem(item))
        m_Polozky->UpdateItem(item);
}

void frmNakladyDlg::cmdItemDelete_Click()
{
    QTreeWidgetItem* row = m_Polozky_->currentItem();
    if (!row || !m_Polozky) {
        modUtils::WriteLog(QStringLiteral("KVR.frmNakladyDlg.cmdItemDelete_Click: 91 - Není vybrána položka."), true, 48);
        return;
    }
    // The item is marked, not dropped, so the state text of the card shows the deletion and the
    // save can carry it out.
    if (prompt::msgBox(QStringLiteral("Odstranit aktuální záznam z položek nákladové faktury ?"), prompt::Buttons::YesNo,
                       prompt::Icon::Question, QStringLiteral("Nákladové položky"), 2)
        == prompt::Answer::Yes)
        m_Polozky->MarkDeleted(row->data(0, Qt::UserRole).toString());
    // Back to the list after either answer, since the key filter for F3, F5 and F8 sits on it.
    m_Polozky_->setFocus();
}

bool frmNakladyDlg::HotKeyF5()
{
    // The key does no more than the button: while that is disabled, nothing opens. True is
    // returned either way.
    if (m_ItemNew->isEnabled())
        cmdItemNew_Click();
    return true;
}

bool frmNakladyDlg::HotKeyF3()
{
    if (m_ItemEdit->isEnabled())
        cmdItemEdit_Click();
    return true;
}

bool frmNakladyDlg::HotkeyF8()
{
    if (m_ItemDelete->isEnabled())
        cmdItemDelete_Click();
    return true;
}
