#include "KVR/rent/frmNajemneDlg.h"

#include "KVR/codebooks/WhileAlive.h"
#include "KVR/rent/frmNajemnePolozkaItem.h"
#include "KVR/shell/modUtils.h"
#include "KVRControls/controls/MaskEdBox.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"
#include "KVRZaklad/rent/cNajemZakladni.h"
#include "KVRZaklad/rent/cNajemneItem.h"
#include "KVRZaklad/rent/cNajemneSlozky.h"
#include "KVRZaklad/rent/cSipoKody.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbFormat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kNajemneDlgKeyRole = Qt::UserRole + 1;
constexpr int kNajemneDlgPoradiRole = Qt::UserRole + 2;

QString NajemneDlgCastka(vb::Currency Castka)
{
    return vb::Format(QVariant::fromValue(Castka), QStringLiteral("Standard"));
}

} // namespace

frmNajemneDlg::frmNajemneDlg(cAgenda& Agenda, std::shared_ptr<cSipoKody> SIPOKody, QWidget* parent)
    : cUnitRecordDialog(QStringLiteral("frmNajemneDlg"), QStringLiteral("Předpis platby"), parent)
    , m_Agenda(Agenda)
    , m_SIPOKody(std::move(SIPOKody))
{
    QGridLayout* layout = LayOut(2);
    layout->addWidget(BuildHlavicka(), 0, 0, 1, 4);
    layout->addWidget(BuildPolozky(), 4, 0, 1, 4);
    layout->setRowStretch(4, 1);
    TabsFrom(m_chkJednNajemne);
    setTabOrder(cmdStorno, m_lvwPolozky);
    resize(640, 560);
}

frmNajemneDlg::~frmNajemneDlg() = default;

QWidget* frmNajemneDlg::BuildHlavicka()
{
    auto* frame = new QGroupBox(this);
    auto* grid = new QGridLayout(frame);
    m_chkZakladni = new QCheckBox(QStringLiteral("&Základní nájemné (regulované)"), frame);
    m_chkZakladni->setObjectName(QStringLiteral("chkZakladni"));
    m_chkZakladni->setEnabled(false);
    m_lblZakladni = new QLabel(frame);
    m_lblZakladni->setObjectName(QStringLiteral("lblZakladni"));
    m_cboSIPO = new QComboBox(frame);
    m_cboSIPO->setObjectName(QStringLiteral("cboSIPO"));
    if (m_SIPOKody) {
        for (const auto& held : *m_SIPOKody) {
            const auto kod = cSipoKody::Typed(held);
            if (kod->Use())
                m_cboSIPO->addItem(kod->KodNazev(), kod->ID());
        }
    }
    m_cboSIPO->setCurrentIndex(-1);
    m_txtUcet = new QLineEdit(frame);
    m_txtUcet->setObjectName(QStringLiteral("txtUcet"));
    auto* lblSIPO = new QLabel(QStringLiteral("Kód SIPO:"), frame);
    lblSIPO->setBuddy(m_cboSIPO);
    auto* lblUcet = new QLabel(QStringLiteral("Účet:"), frame);
    lblUcet->setBuddy(m_txtUcet);
    grid->addWidget(m_chkZakladni, 0, 0, 1, 2);
    grid->addWidget(m_lblZakladni, 0, 2, Qt::AlignRight);
    grid->addWidget(lblSIPO, 1, 0);
    grid->addWidget(m_cboSIPO, 1, 1, 1, 2);
    grid->addWidget(lblUcet, 2, 0);
    grid->addWidget(m_txtUcet, 2, 1, 1, 2);
    m_chkJednNajemne = new QCheckBox(QStringLiteral("&Jednotkový předpis"), frame);
    m_chkJednNajemne->setObjectName(QStringLiteral("chkJednNajemne"));
    grid->addWidget(m_chkJednNajemne, 3, 0, 1, 2);
    connect(m_chkZakladni, &QCheckBox::toggled, this, [this](bool on) {
        m_cboSIPO->setEnabled(on);
        m_txtUcet->setEnabled(on);
        ZobrazHodnoty();
    });
    connect(m_chkJednNajemne, &QCheckBox::toggled, this, [this] { ZobrazHodnoty(); });
    m_cboSIPO->setEnabled(false);
    m_txtUcet->setEnabled(false);
    return frame;
}

QWidget* frmNajemneDlg::BuildPolozky()
{
    auto* frame = new QGroupBox(QStringLiteral("Složky předpisu"), this);
    auto* row = new QHBoxLayout(frame);
    auto* left = new QVBoxLayout;
    auto* totals = new QHBoxLayout;
    m_lblOsoby = new QLabel(frame);
    m_lblOsoby->setObjectName(QStringLiteral("lblOsoby"));
    m_lblSoucet = new QLabel(frame);
    m_lblSoucet->setObjectName(QStringLiteral("lblSoucet"));
    QFont bold = m_lblSoucet->font();
    bold.setBold(true);
    m_lblSoucet->setFont(bold);
    totals->addWidget(m_lblOsoby);
    totals->addStretch(1);
    totals->addWidget(m_lblSoucet);
    m_lvwPolozky = new QTreeWidget(frame);
    m_lvwPolozky->setObjectName(QStringLiteral("lvwPolozky"));
    m_lvwPolozky->setRootIsDecorated(false);
    m_lvwPolozky->setHeaderLabels({QStringLiteral("Název"), QStringLiteral("Částka"), QStringLiteral("Účet"), QStringLiteral("SIPO"),
                                   QStringLiteral("J")});
    const int widths[] = {200, 80, 64, 51, 24};
    for (int i = 0; i < 5; ++i)
        m_lvwPolozky->setColumnWidth(i, widths[i]);
    m_lvwPolozky->headerItem()->setTextAlignment(1, Qt::AlignRight);
    left->addLayout(totals);
    left->addWidget(m_lvwPolozky);
    row->addLayout(left, 1);

    auto* buttons = new QVBoxLayout;
    const auto button = [&](QPushButton*& target, const QString& name, const QString& text, auto slot) {
        target = new QPushButton(text, frame);
        target->setObjectName(name);
        target->setAutoDefault(false);
        connect(target, &QPushButton::clicked, this, slot);
        buttons->addWidget(target);
    };
    button(m_cmdAdd, QStringLiteral("cmdAdd"), QStringLiteral("&Přidat"), [this] { cmdAdd_Click(); });
    button(m_cmdEdit, QStringLiteral("cmdEdit"), QStringLiteral("&Upravit"), [this] { cmdEdit_Click(); });
    button(m_cmdRemove, QStringLiteral("cmdRemove"), QStringLiteral("&Odstranit"), [this] { cmdRemove_Click(); });
    button(m_cmdMoveUp, QStringLiteral("cmdMoveUp"), QStringLiteral("Nahoru"), [this] { Posun(-1); });
    button(m_cmdMoveDown, QStringLiteral("cmdMoveDown"), QStringLiteral("Dolů"), [this] { Posun(+1); });
    buttons->addStretch(1);
    row->addLayout(buttons);
    connect(m_lvwPolozky, &QTreeWidget::itemClicked, this, [this] { NastavTlacitka(); });
    connect(m_lvwPolozky, &QTreeWidget::itemDoubleClicked, this, [this] { cmdEdit_Click(); });
    NastavTlacitka();
    return frame;
}

void frmNajemneDlg::setNajemZakladni(std::shared_ptr<cNajemZakladni> value)
{
    m_NajemZakladni = std::move(value);
    m_chkZakladni->setEnabled(m_NajemZakladni != nullptr);
}

void frmNajemneDlg::setPocetObyvatel(std::shared_ptr<cPocetObyvatel> value)
{
    m_PocetObyvatel = std::move(value);
}

void frmNajemneDlg::Fill(cEntityItem& Item)
{
    auto& zaznam = static_cast<cNajemneItem&>(Item);
    m_chkZakladni->setChecked(zaznam.Zakladni());
    const QString sipo = zaznam.ZakladniSIPO();
    m_cboSIPO->setCurrentIndex(-1);
    for (int i = 0; !sipo.isEmpty() && i < m_cboSIPO->count(); ++i) {
        if (m_cboSIPO->itemText(i).startsWith(sipo, Qt::CaseInsensitive)) {
            m_cboSIPO->setCurrentIndex(i);
            break;
        }
    }
    m_txtUcet->setText(zaznam.ZakladniUcet());
    m_chkJednNajemne->setChecked(zaznam.Jednotkove());
    FillPlati(Item);
    Hold(zaznam.Slozky());
    m_Polozky->LoadData(zaznam.ID());
}

void frmNajemneDlg::Write(cEntityItem& Item)
{
    auto& zaznam = static_cast<cNajemneItem&>(Item);
    zaznam.setZakladni(m_chkZakladni->isChecked());
    zaznam.setZakladniSIPO(ZvolenyKodSIPO());
    zaznam.setZakladniUcet(m_txtUcet->text());
    zaznam.setJednotkove(m_chkJednNajemne->isChecked());
    WritePlati(Item);
}

bool frmNajemneDlg::Checks()
{
    if (PlatiOd().isNull())
        return Refuse(txtDatum(0), QStringLiteral("Musí být uvedeno počáteční datum platnosti předpisu !"),
                      QStringLiteral("Předpis"));
    return true;
}

QString frmNajemneDlg::ZvolenyKodSIPO() const
{
    if (!m_SIPOKody || m_cboSIPO->currentIndex() < 0)
        return QString();
    const auto kod = m_SIPOKody->FindItem(m_cboSIPO->currentData().toInt());
    return kod ? kod->Kod() : QString();
}

void frmNajemneDlg::Hold(std::shared_ptr<cNajemneSlozky> Slozky)
{
    m_Alive = std::make_shared<bool>(true);
    m_Polozky = std::move(Slozky);
    m_lvwPolozky->clear();
    if (!m_Polozky)
        return;
    cNajemneSlozky& c = *m_Polozky;
    c.DataLoad.Connect(WhileAlive(m_Alive, [this] { DataLoad(); }));
    c.NewRecord.Connect(WhileAlive(m_Alive, [this](const ItemPtr& item, const ItemPtr& before) { NewRecord(item, before); }));
    c.ItemChanged.Connect(WhileAlive(m_Alive, [this](const ItemPtr& item) { ItemChanged(item); }));
    c.ItemRemoved.Connect(WhileAlive(m_Alive, [this](const ItemPtr& item) { ItemRemoved(item); }));
}

QTreeWidgetItem* frmNajemneDlg::RowOf(const QString& Key) const
{
    for (int i = 0; i < m_lvwPolozky->topLevelItemCount(); ++i)
        if (m_lvwPolozky->topLevelItem(i)->data(0, kNajemneDlgKeyRole).toString() == Key)
            return m_lvwPolozky->topLevelItem(i);
    return nullptr;
}

void frmNajemneDlg::FillRow(QTreeWidgetItem* Row, const cEntityItem& Item) const
{
    const auto& slozka = static_cast<const cNajemnePolozkaItem&>(Item);
    Row->setData(0, kNajemneDlgKeyRole, slozka.Key());
    Row->setData(0, kNajemneDlgPoradiRole, slozka.Poradi());
    Row->setText(0, slozka.Nazev());
    Row->setText(1, NajemneDlgCastka(slozka.Castka()));
    Row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    Row->setText(2, slozka.UcetZelor());
    Row->setTextAlignment(2, Qt::AlignCenter);
    Row->setText(3, slozka.KodSIPO());
    Row->setTextAlignment(3, Qt::AlignCenter);
    Row->setText(4, slozka.Jednotkove() ? QStringLiteral("A") : QString());
}

void frmNajemneDlg::DataLoad()
{
    modUtils::Log().Frame(QStringLiteral("KVR.frmNajemneDlg.oPolozky_DataLoad"), [&] {
        if (m_lvwPolozky->topLevelItemCount() == 0) {
            for (const ItemPtr& held : *m_Polozky) {
                if (cNajemneSlozky::Typed(held)->Deleted())
                    continue;
                auto* row = new QTreeWidgetItem(m_lvwPolozky);
                FillRow(row, *held);
            }
            if (m_lvwPolozky->topLevelItemCount() > 0)
                m_lvwPolozky->setCurrentItem(m_lvwPolozky->topLevelItem(0));
            NastavTlacitka();
        }
        ZobrazHodnoty();
    });
}

void frmNajemneDlg::NewRecord(const ItemPtr& Item, const ItemPtr& BeforeItem)
{
    QTreeWidgetItem* before = BeforeItem ? RowOf(BeforeItem->Key()) : nullptr;
    auto* row = new QTreeWidgetItem;
    FillRow(row, *Item);
    m_lvwPolozky->insertTopLevelItem(before ? m_lvwPolozky->indexOfTopLevelItem(before) : m_lvwPolozky->topLevelItemCount(), row);
    m_lvwPolozky->setCurrentItem(row);
    m_lvwPolozky->scrollToItem(row);
    NastavTlacitka();
    VypoctiSoucet();
}

void frmNajemneDlg::ItemChanged(const ItemPtr& Item)
{
    QTreeWidgetItem* row = RowOf(Item->Key());
    if (cNajemneSlozky::Typed(Item)->Deleted())
        delete row;
    else if (row)
        FillRow(row, *Item);
    VypoctiSoucet();
}

void frmNajemneDlg::ItemRemoved(const ItemPtr& Item)
{
    delete RowOf(Item->Key());
    VypoctiSoucet();
}

QDate frmNajemneDlg::DatumOd() const
{
    const QVariant od = PlatiOd();
    return od.isNull() ? QDate() : od.toDate();
}

void frmNajemneDlg::ZobrazHodnoty()
{
    const QDate od = DatumOd();
    m_ZakladniKey.clear();
    m_Zakladni = vb::Currency();
    m_lblZakladni->clear();
    if (m_chkZakladni->isChecked() && m_NajemZakladni) {
        const auto zakladni = od.isValid() ? m_NajemZakladni->GetValid(od) : m_NajemZakladni->ActiveItem();
        if (zakladni) {
            m_lblZakladni->setText(NajemneDlgCastka(zakladni->Najem()) + QStringLiteral(" Kč"));
            m_Zakladni = zakladni->Najem();
            m_ZakladniKey = zakladni->Key();
        } else {
            m_lblZakladni->setText(QStringLiteral("není zadáno"));
        }
    }
    m_Osoby = 0;
    m_lblOsoby->clear();
    if (m_chkJednNajemne->isChecked() && m_PocetObyvatel) {
        const auto obyvatele = od.isValid() ? m_PocetObyvatel->GetValid(od) : m_PocetObyvatel->ActiveItem();
        m_Osoby = obyvatele ? obyvatele->PocetObyvatel() : 0;
        m_lblOsoby->setText(QStringLiteral("osoby: ") + vb::Format(m_Osoby, QStringLiteral("#0.0")));
    }
    VypoctiSoucet();
}

void frmNajemneDlg::VypoctiSoucet()
{
    std::optional<vb::Currency> vybaveni;
    if (!m_ZakladniKey.isEmpty() && m_NajemZakladni)
        if (const auto zaznam = m_NajemZakladni->Item(m_ZakladniKey))
            vybaveni = zaznam->NajemVybaveni();
    const vb::Currency soucet = m_Polozky ? m_Polozky->Soucet(m_Zakladni, m_Osoby, vybaveni) : m_Zakladni;
    m_lblSoucet->setText(NajemneDlgCastka(soucet) + QStringLiteral(" Kč"));
}

QString frmNajemneDlg::SelectedKey() const
{
    const QTreeWidgetItem* row = m_lvwPolozky->currentItem();
    return row && row->isSelected() ? row->data(0, kNajemneDlgKeyRole).toString() : QString();
}

void frmNajemneDlg::NastavTlacitka()
{
    const QTreeWidgetItem* row = m_lvwPolozky->currentItem();
    const bool selected = row && row->isSelected();
    const int poradi = selected ? row->data(0, kNajemneDlgPoradiRole).toInt() : 0;
    m_cmdEdit->setEnabled(selected);
    m_cmdRemove->setEnabled(selected);
    m_cmdMoveUp->setEnabled(selected && poradi > 1);
    m_cmdMoveDown->setEnabled(selected && poradi < m_lvwPolozky->topLevelItemCount());
}

bool frmNajemneDlg::EditPolozka(const ItemPtr& Item)
{
    frmNajemnePolozkaItem dialog(m_Agenda, m_SIPOKody, this);
    if (m_chkJednNajemne->isChecked())
        dialog.setJednotkoveNajemne(true);
    dialog.setNajemnePolozka(cNajemneSlozky::Typed(Item));
    dialog.exec();
    const bool confirmed = dialog.CloseStyle() == 1;
    dialog.setNajemnePolozka(nullptr);
    return confirmed;
}

void frmNajemneDlg::cmdAdd_Click()
{
    if (!m_Polozky)
        return;
    modUtils::Log().Frame(QStringLiteral("KVR.frmNajemneDlg.cmdAdd_Click"), [&] {
        const auto slozka = m_Polozky->CreateItem(m_PosledniSIPO, m_chkJednNajemne->isChecked());
        slozka->setPoradi(m_lvwPolozky->topLevelItemCount() + 1);
        if (!EditPolozka(slozka))
            return;
        m_Polozky->Add(slozka, slozka->Key(), true);
        m_PosledniSIPO = slozka->KodSIPO();
    });
}

void frmNajemneDlg::cmdEdit_Click()
{
    const QString key = SelectedKey();
    const ItemPtr slozka = key.isEmpty() || !m_Polozky ? nullptr : m_Polozky->Item(key);
    if (!slozka)
        return;
    modUtils::Log().Frame(QStringLiteral("KVR.frmNajemneDlg.cmdEdit_Click"), [&] {
        EditPolozka(slozka);
        m_Polozky->RaiseChange(slozka);
    });
}

void frmNajemneDlg::cmdRemove_Click()
{
    const QString key = SelectedKey();
    if (key.isEmpty() || !m_Polozky)
        return;
    if (prompt::msgBox(QStringLiteral("Odstranit položku z předpisu ?"), prompt::Buttons::YesNo, prompt::Icon::Question,
                       QStringLiteral("Předpis"), 2)
        != prompt::Answer::Yes)
        return;
    m_Polozky->MarkDeleted(key);
    m_lvwPolozky->setCurrentItem(nullptr);
    m_lvwPolozky->clearSelection();
    NastavTlacitka();
}

void frmNajemneDlg::Posun(int Smer)
{
    const QString key = SelectedKey();
    if (key.isEmpty() || !m_Polozky || !m_Polozky->Posun(key, Smer))
        return;
    if (QTreeWidgetItem* row = RowOf(key)) {
        m_lvwPolozky->setCurrentItem(row);
        m_lvwPolozky->scrollToItem(row);
    }
    m_lvwPolozky->setFocus();
    NastavTlacitka();
}
