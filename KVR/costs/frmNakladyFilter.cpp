/*
 * Carries the conditions of the cost list between a cNakladyFilter record and the boxes of a
 * dialog. The constructor adds the boxes for costs to those of cPodminkyDialog and fills the
 * supplier and period lists from the agenda's database. setFilter shows a record through
 * ShowFilter, and cmdVyber_Click writes the boxes back into that same record. Both directions walk
 * tables indexed by kind of date and by from/to, so their order has to agree with m_Datum and the
 * labels.
 */
#include "KVR/costs/frmNakladyFilter.h"

#include "KVR/session/cAgenda.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/costs/cNakladyFilter.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The position is the first index of m_Datum and of the date tables in ShowFilter and
// cmdVyber_Click. Reordering one alone would put a date under the wrong label or into the wrong
// field.
const char* const kNakladyFilterDruhy[] = {"vystavení", "splatnosti", "úhrady", "zadání"};

} // namespace

frmNakladyFilter::frmNakladyFilter(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cPodminkyDialog(Main, QStringLiteral("frmNakladyFilter"), QStringLiteral("KVR.frmNakladyFilter"), parent),
      m_VS(new ucTextBox(this)), m_Popis(new ucTextBox(this)), m_Dodavatel(new QComboBox(this))
{
    // Lasts to the end of the constructor and so covers the queries below.
    const cBusyCursor busy;
    setWindowTitle(QStringLiteral("Podmínky výběru"));
    setWindowIcon(ToolButtonIcon(QStringLiteral("FILTEREDIT"), style()));
    // The costs have no house, unit or tenant conditions.
    for (QComboBox* unused : {cboDum(), cboObjekt(), cboNajemnik()})
        unused->hide();
    m_VS->setObjectName(QStringLiteral("txtVS"));
    m_VS->setMaxLength(10);
    m_Popis->setObjectName(QStringLiteral("txtPopis"));
    m_Popis->setMaxLength(50);
    m_Dodavatel->setObjectName(QStringLiteral("dcboDodavatel"));
    for (int i = 0; i < 2; ++i)
        txtCastka(i)->setObjectName(QStringLiteral("txtCelkem%1").arg(i));

    auto* datum = new QGroupBox(QStringLiteral("Datum"), this);
    auto* datumGrid = new QGridLayout(datum);
    // Issue and payment on the left, due and entry on the right; each label over its from and to.
    const int mista[4][2] = {{0, 0}, {0, 1}, {3, 0}, {3, 1}};
    // Each kind takes three rows: the label, then from, then to, which is why the lower pair
    // starts at row 3. Kind 3 has its label in row 3 and its boxes in rows 4 and 5 of column 1.
    for (int druh = 0; druh < 4; ++druh) {
        const auto [row, column] = std::pair(mista[druh][0], mista[druh][1]);
        datumGrid->addWidget(new QLabel(QString::fromUtf8(kNakladyFilterDruhy[druh]), datum), row, column);
        for (int i = 0; i < 2; ++i) {
            m_Datum[druh][i] = new ucDateBox(datum);
            m_Datum[druh][i]->setObjectName(QStringLiteral("txtDatum%1_%2").arg(druh).arg(i));
            m_Datum[druh][i]->setMaxLength(10);
            datumGrid->addWidget(m_Datum[druh][i], row + 1 + i, column);
        }
    }
    auto* frames = new QVBoxLayout;
    auto* horni = new QHBoxLayout;
    horni->addWidget(Ramecek(QStringLiteral("Období"), {{QStringLiteral("od:"), cboObdobi(0)}, {QStringLiteral("do:"), cboObdobi(1)}}));
    horni->addWidget(Ramecek(QStringLiteral("Náklady"), {{QString(), txtCastka(0)}, {QString(), txtCastka(1)}}, QStringLiteral("Kč")));
    frames->addLayout(horni);
    frames->addWidget(Ramecek(QStringLiteral("Údaje dokladu"), {{QStringLiteral("Variabilní symbol:"), m_VS},
                                                                {QStringLiteral("Popis:"), m_Popis},
                                                                {QStringLiteral("Dodavatel:"), m_Dodavatel}}));
    frames->addWidget(datum);
    Rozvrzeni(frames);
    cboDum()->setMinimumWidth(0);
    connect(cmdClear(), &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdVyber(), &QPushButton::clicked, this, [this] { cmdVyber_Click(); });

    // Without a database the dialog still opens, with no suppliers to choose from.
    if (const auto db = Agenda.DAODataDB()) {
        const auto rs = db->OpenRecordset(QStringLiteral("SELECT ID, Nazev FROM Adresar ORDER BY Nazev;"), 4);
        // The name is shown and the ID kept as item data, which is what the filter stores; a Null
        // name becomes an empty entry.
        for (; rs && !rs->isEOF(); rs->MoveNext())
            m_Dodavatel->addItem(vb::CStr(vb::Nz(rs->value(1), QString())), rs->value(0));
    }
    m_Dodavatel->setCurrentIndex(-1);
    // NactiObdobi only appends, so anything already in the boxes has to go first.
    for (QComboBox* obdobi : {cboObdobi(0), cboObdobi(1)})
        obdobi->clear();
    // The first period lists the oldest on top and the last period the newest, so the widest range
    // is quickest to pick. Grouping gives each period once.
    NactiObdobi(Agenda, cboObdobi(0),
                QStringLiteral("SELECT Naklady.ObdobiOd FROM Naklady GROUP BY Naklady.ObdobiOd ORDER BY Naklady.ObdobiOd;"));
    NactiObdobi(Agenda, cboObdobi(1),
                QStringLiteral("SELECT Naklady.ObdobiDo FROM Naklady GROUP BY Naklady.ObdobiDo ORDER BY Naklady.ObdobiDo DESC;"));
}

// Appends the periods the query returns, skipping Null and empty ones. The text is split after the
// year: 202503 is shown as "2025 / 03" and kept as the number 202503, which ShowFilter looks up
// and cmdVyber_Click turns back into text.
void frmNakladyFilter::NactiObdobi(cAgenda& Agenda, QComboBox* Combo, const QString& Sql)
{
    const auto db = Agenda.DAODataDB();
    const auto rs = db ? db->OpenRecordset(Sql, 4) : nullptr;
    for (; rs && !rs->isEOF(); rs->MoveNext()) {
        const QString obdobi = vb::CStr(vb::Nz(rs->value(0), QString()));
        if (!obdobi.isEmpty())
            Combo->addItem(QStringLiteral("%1 / %2").arg(obdobi.left(4), obdobi.mid(4)), obdobi.toInt());
    }
    // Adding to an empty combo box selects the first entry, which would silently become a
    // condition.
    Combo->setCurrentIndex(-1);
}

// Keeps the pointer and not a copy, so the record must outlive its use here or be dropped by
// passing null.
void frmNakladyFilter::setFilter(cNakladyFilter* value)
{
    m_Filter = value;
    if (m_Filter)
        ShowFilter();
}

// Reads m_Filter without a check; setFilter calls it only with a record present. Each box is set
// even when its condition is empty, so nothing of an earlier record stays.
void frmNakladyFilter::ShowFilter()
{
    const QVariant* dates[4][2] = {{&m_Filter->VystaveniOd, &m_Filter->VystaveniDo},
                                   {&m_Filter->SplatnostOd, &m_Filter->SplatnostDo},
                                   {&m_Filter->UhradaOd, &m_Filter->UhradaDo},
                                   {&m_Filter->OperaceOd, &m_Filter->OperaceDo}};
    for (int druh = 0; druh < 4; ++druh)
        for (int i = 0; i < 2; ++i) {
            // A value that yields no valid date is passed as an empty QVariant and leaves the box
            // blank.
            const QDate date = cNakladyFilter::Datum(*dates[druh][i]);
            m_Datum[druh][i]->setValue(date.isValid() ? QVariant(date) : QVariant());
        }
    const QVariant* celkem[] = {&m_Filter->CelkemOd, &m_Filter->CelkemDo};
    for (int i = 0; i < 2; ++i) {
        // The record may hold an amount as text or as a number. Text is parsed and shows nothing
        // if it can't be read; other types are converted, so 1000.5 appears as 1 000,50.
        const auto amount = vb::isNullOrEmpty(*celkem[i]) ? std::nullopt
                            : celkem[i]->typeId() == QMetaType::QString ? vb::Currency::fromText(celkem[i]->toString())
                                                                          : std::optional(vb::CCur(*celkem[i]));
        txtCastka(i)->setText(amount ? amount->toLocalString(2, true) : QString());
    }
    m_VS->setText(m_Filter->VarSymbol);
    m_Popis->setText(m_Filter->Popis);
    // A supplier no longer in the list gives -1 from findData. The box is then empty, and the next
    // "Výběr" drops that condition.
    m_Dodavatel->setCurrentIndex(vb::isNullOrEmpty(m_Filter->Dodavatel) ? -1 : m_Dodavatel->findData(m_Filter->Dodavatel));
    // The record holds periods as text and the lists hold numbers, hence toInt before the lookup.
    const QString obdobi[] = {m_Filter->ObdobiOd, m_Filter->ObdobiDo};
    for (int i = 0; i < 2; ++i)
        cboObdobi(i)->setCurrentIndex(obdobi[i].isEmpty() ? -1 : cboObdobi(i)->findData(obdobi[i].toInt()));
    chkPodminka()->setChecked(m_Filter->OperatorAND);
}

// Writes only when CloseStyle() is already 1 as this handler runs; with another value, or no
// record, the filter stays as it was.
void frmNakladyFilter::cmdVyber_Click()
{
    if (!m_Filter || CloseStyle() != 1)
        return;
    // Emptied first, so a field this dialog doesn't set can't carry an old condition over.
    m_Filter->ClearFields();
    m_Filter->OperatorAND = chkPodminka()->isChecked();
    QVariant* dates[4][2] = {{&m_Filter->VystaveniOd, &m_Filter->VystaveniDo},
                             {&m_Filter->SplatnostOd, &m_Filter->SplatnostDo},
                             {&m_Filter->UhradaOd, &m_Filter->UhradaDo},
                             {&m_Filter->OperaceOd, &m_Filter->OperaceDo}};
    for (int druh = 0; druh < 4; ++druh)
        for (int i = 0; i < 2; ++i)
            *dates[druh][i] = m_Datum[druh][i]->Value();
    QVariant* celkem[] = {&m_Filter->CelkemOd, &m_Filter->CelkemDo};
    for (int i = 0; i < 2; ++i) {
        // Read with Places::Four, unlike the item dialog, which rounds to haléře. No amount is
        // stored as an empty QVariant, which ShowFilter shows as a blank box.
        const auto amount = ucTextBox::Castka(txtCastka(i)->text(), vb::MoneyText::Places::Four);
        *celkem[i] = amount ? QVariant::fromValue(*amount) : QVariant();
    }
    m_Filter->VarSymbol = m_VS->Text();
    m_Filter->Dodavatel = m_Dodavatel->currentIndex() < 0 ? QVariant() : m_Dodavatel->currentData();
    m_Filter->Popis = m_Popis->Text();
    // Reverses the lookup in ShowFilter: no selection gives an empty text, and the number 202503
    // gives "202503".
    const auto obdobi = [](QComboBox* combo) {
        const QVariant data = combo->currentIndex() < 0 ? QVariant() : combo->currentData();
        return data.isValid() ? QString::number(data.toInt()) : QString();
    };
    m_Filter->ObdobiOd = obdobi(cboObdobi(0));
    m_Filter->ObdobiDo = obdobi(cboObdobi(1));
}

// Does nothing unless the answer is Yes. The boxes of this class are emptied here one by one, and
// VyprazdniPodminky is called for those of the base class.
void frmNakladyFilter::cmdClear_Click()
{
    if (prompt::msgBox(QStringLiteral("Zrušit podmínky výběru ?"), prompt::Buttons::YesNo, prompt::Icon::Question,
                       QStringLiteral("Podmínky výběru"))
        != prompt::Answer::Yes)
        return;
    for (auto& pair : m_Datum)
        for (ucDateBox* box : pair)
            box->setText(QString());
    m_VS->setText(QString());
    m_Popis->setText(QString());
    m_Dodavatel->setCurrentIndex(-1);
    VyprazdniPodminky();
    // Comes after VyprazdniPodminky, so the dialog ends up requiring all conditions together
    // whatever that call leaves.
    chkPodminka()->setChecked(true);
    cmdVyber()->setFocus();
}
