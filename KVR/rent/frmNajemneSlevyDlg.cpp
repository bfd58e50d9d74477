/*
 * Edits one discount or surcharge of the base rent. Fill puts a record into the boxes, Checks
 * refuses incomplete or out-of-range input, and Write copies the boxes back into the record. The
 * chosen kind steers the rest: it sets the label and the caption, and it decides which limit
 * KontrolaProcenta applies to the percentage.
 */
#include "KVR/rent/frmNajemneSlevyDlg.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/rent/cNajemZakladniVypocet.h"
#include "KVR/session/cFieldKeys.h"
#include "KVRControls/controls/LeaveCheck.h"
#include "KVRControls/controls/MaskEdBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/rent/cNajemneSlevyItem.h"
#include "KVRZaklad/rent/enmNajemneSlevyUrceni.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kSlevyDlgSingle = 4;

} // namespace

frmNajemneSlevyDlg::frmNajemneSlevyDlg(QWidget* parent)
    : cUnitRecordDialog(QStringLiteral("frmNajemneSlevyDlg"), QStringLiteral("Sleva (přirážka) z nájemného"), parent)
{
    auto* horni = new QWidget(this);
    auto* grid = new QGridLayout(horni);
    grid->setContentsMargins(0, 0, 0, 0);
    m_Popis = new ucTextBox(horni);
    m_Popis->setObjectName(QStringLiteral("txtPopis"));
    m_Popis->setMaxLength(50);   // what NajemneSlevy.Popis holds
    m_lblProcento = new QLabel(QStringLiteral("Sleva:"), horni);
    m_lblProcento->setObjectName(QStringLiteral("lblProcento"));
    m_Procento = new ucTextBox(horni);
    m_Procento->setObjectName(QStringLiteral("txtProcento"));
    m_Procento->setNumericOnly(true);
    m_Procento->setAlignment(1);
    m_Procento->setFixedWidth(75);
    m_Urceni = new QComboBox(horni);
    m_Urceni->setObjectName(QStringLiteral("cboUrcenSlevy"));
    // Each entry carries its kind number as item data. The handlers, the check and Write read that
    // data and not the position in the list, so the entries may be reordered or reworded without
    // changing what is stored.
    m_Urceni->addItem(QStringLiteral("sleva za kvalitu"), int(kvrNajemneSlevyUrceni_SlevaZaKvalitu));
    m_Urceni->addItem(QStringLiteral("úprava za polohu"), int(kvrNajemneSlevyUrceni_UpravaZaPolohu));
    m_Urceni->addItem(QStringLiteral("obchodní přirážka"), int(kvrNajemneSlevyUrceni_ObchodniPrirazka));
    cFieldKeys::Install(m_Urceni, cFieldKeys::Mode::Combo);
    auto* urceni = new QLabel(QStringLiteral("&Určení:"), horni);
    urceni->setBuddy(m_Urceni);
    grid->addWidget(new QLabel(QStringLiteral("Popis:"), horni), 0, 0);
    grid->addWidget(m_Popis, 0, 1, 1, 5);
    grid->addWidget(m_lblProcento, 1, 0);
    grid->addWidget(m_Procento, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("%"), horni), 1, 2);
    grid->addWidget(urceni, 1, 3, Qt::AlignRight);
    grid->addWidget(m_Urceni, 1, 4, 1, 2);
    grid->setColumnStretch(5, 1);
    QGridLayout* layout = LayOut(1);
    layout->addWidget(horni, 0, 0, 1, 3);
    setTabOrder(m_Popis, m_Procento);
    setTabOrder(m_Procento, m_Urceni);
    TabsFrom(m_Urceni);

    // The first entry became current while the list was being filled, before this connection
    // existed, so the handler is called once by hand to set the label and the caption.
    connect(m_Urceni, &QComboBox::currentIndexChanged, this, &frmNajemneSlevyDlg::cboUrcenSlevy_Click);
    cboUrcenSlevy_Click();
    // The check lies on the box's own edit field, where the focus is.
    LeaveCheck::Attach(
        m_Procento->findChild<QLineEdit*>(), [this] { return KontrolaProcenta().isEmpty(); },
        [this] { prompt::msgBox(KontrolaProcenta(), prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Slevy")); });
    m_Popis->setFocus();
    resize(440, 230);
}

void frmNajemneSlevyDlg::cboUrcenSlevy_Click()
{
    // Only the discount for quality counts as a "Sleva"; both other kinds are worded as a
    // surcharge.
    const bool sleva = m_Urceni->currentData().toInt() == kvrNajemneSlevyUrceni_SlevaZaKvalitu;
    m_lblProcento->setText(sleva ? QStringLiteral("Sleva:") : QStringLiteral("Přirážka:"));
    setWindowTitle(sleva ? QStringLiteral("Sleva z nájemného") : QStringLiteral("Přirážka k nájemnému"));
}

cUnitRecordDialog::ItemPtr frmNajemneSlevyDlg::NewItem() const
{
    return std::make_shared<cNajemneSlevyItem>();
}

void frmNajemneSlevyDlg::Fill(cEntityItem& Item)
{
    const auto& sleva = static_cast<const cNajemneSlevyItem&>(Item);
    modUtils::Log().Frame(QStringLiteral("frmNajemneSlevyDlg.NajemneSlevyItem[Set]"), [&] {
        m_Popis->setText(sleva.Popis());
        m_Procento->setText(vb::CStr(QVariant::fromValue(sleva.Procento())));
        // An unknown kind shows the first entry; the click follows even when the entry stays.
        m_Urceni->setCurrentIndex(std::max(0, m_Urceni->findData(sleva.UrceniSlevy())));
        cboUrcenSlevy_Click();
        FillPlati(Item);
    });
}

bool frmNajemneSlevyDlg::Checks()
{
    if (m_Popis->Text().isEmpty())
        return Refuse(m_Popis, QStringLiteral("Musí být uvedeno popis slevy !"), QStringLiteral("Slevy"));
    // Blank and non-numeric text is refused here first, so the range check below works on a
    // number.
    if (!vb::IsNumeric(QVariant(m_Procento->Text())) || m_Procento->Text().trimmed().isEmpty())
        return Refuse(m_Procento, QStringLiteral("Musí být uvedeno procento slevy !"), QStringLiteral("Slevy"));
    // The check on leaving the box is not enough by itself: the kind can be changed after the
    // percentage was accepted, and the limit depends on the kind. The same check therefore runs
    // again here against the kind now chosen.
    if (const QString mimo = KontrolaProcenta(); !mimo.isEmpty())
        return Refuse(m_Procento, mimo, QStringLiteral("Slevy"));
    return CheckPlatiOd(QStringLiteral("Slevy"));
}

// Both boxes are read at the time of the call, so the answer fits the current kind. The kind less
// one is the zero-based row: kind 1 asks for row 0 and kind 3 for row 2.
QString frmNajemneSlevyDlg::KontrolaProcenta() const
{
    // The kinds 1 to 3 are the rows of the base rent's adjustments.
    return cNajemZakladniVypocet::KontrolaUpravy(m_Urceni->currentData().toInt() - 1, m_Procento->Text());
}

void frmNajemneSlevyDlg::Write(cEntityItem& Item)
{
    auto& sleva = static_cast<cNajemneSlevyItem&>(Item);
    sleva.setPopis(m_Popis->Text());
    sleva.setProcento(m_Procento->NumericValue(kSlevyDlgSingle).toFloat());
    // A record whose kind matched no entry was shown with the first one by Fill, and gets that
    // entry's kind here unless another was picked.
    sleva.setUrceniSlevy(m_Urceni->currentData().toInt());
    WritePlati(Item);
}
