/*
 * Edits one title to a unit: its kind, the share in common ownership, the period and a note. The
 * kind governs the share box through ShareRule, which runs on each change of the selection and
 * closes the box at "0" for anyone but an owner or co-owner. Fill loads the record, Checks tests
 * the share and the start, and Write copies the values back. The kind travels as the code kept in
 * the list entry's data, not as its position.
 */
#include "KVR/passports/frmVztahNajemceKBytuDlg.h"

#include "KVR/session/cFieldKeys.h"
#include "KVRControls/controls/MaskEdBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/persons/cVztahNajemceKBytuItem.h"
#include "KVRZaklad/persons/enmVztahNajemceKBytu.h"
#include "platform/core/vb/VbFormat.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <limits>

namespace {

const QString kVztahTitle = QStringLiteral("Vztah nájemce k bytu");

bool VztahOwnsShare(int code)
{
    return code == kvrVztahNajemce_Vlastnik || code == kvrVztahNajemce_Spoluvlastnik;
}

} // namespace

frmVztahNajemceKBytuDlg::frmVztahNajemceKBytuDlg(QWidget* parent)
    : cUnitRecordDialog(QStringLiteral("frmVztahNajemceKBytuDlg"), kVztahTitle, parent)
{
    m_Vztah = new QComboBox(this);
    m_Vztah->setObjectName(QStringLiteral("cboVztahNajemce"));
    // An empty record serves only to name the codes, so the choices here and the rows of the list
    // window take their wording from the same VztahPopis.
    const cVztahNajemceKBytuItem texts;
    for (int code : {kvrVztahNajemce_Neurceno, kvrVztahNajemce_Najemce, kvrVztahNajemce_Podnajem,
                     kvrVztahNajemce_Drustevnik, kvrVztahNajemce_Vlastnik, kvrVztahNajemce_Spoluvlastnik})
        m_Vztah->addItem(texts.VztahPopis(code), code);
    cFieldKeys::Install(m_Vztah, cFieldKeys::Mode::Text);
    m_PodilLabel = new QLabel(QStringLiteral("Podíl na společném vlastnictví:"), this);
    m_Podil = new ucTextBox(this);
    m_Podil->setObjectName(QStringLiteral("txtVlastnickyPodil"));
    m_Podil->setAlignment(1);
    m_Podil->setNumericOnly(true);
    m_Podil->setOwnLocalMenu(false);
    m_Podil->setToolTip(QStringLiteral("Podíl na společném vlastnictví objektu (SVJ)"));
    m_Podil->setFixedWidth(85);
    // Connected only after the label and the share box exist, because ShareRule uses both.
    connect(m_Vztah, &QComboBox::currentIndexChanged, this, [this] { ShareRule(); });
    m_Vztah->setCurrentIndex(0);
    // The first entry is already current once the list has been filled, so setting index 0 sends
    // no signal; this call brings the share box into its starting state.
    ShareRule();

    auto* layout = new QGridLayout(this);
    auto* label = new QLabel(QStringLiteral("Vztah nájemce k bytu:"), this);
    label->setBuddy(m_Vztah);
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_Vztah, 0, 1, 1, 2);
    layout->addWidget(cmdOK, 0, 3);
    layout->addWidget(m_PodilLabel, 1, 0);
    layout->addWidget(m_Podil, 1, 1);
    layout->addWidget(cmdStorno, 1, 3);
    layout->addWidget(BuildPlati(), 2, 0, 2, 1);
    layout->addWidget(BuildPoznamkaLabel(), 2, 1, 1, 3);
    layout->addWidget(BuildPoznamka(), 3, 1, 1, 3);
    layout->setColumnStretch(2, 1);
    setTabOrder(m_Vztah, m_Podil);
    TabsFrom(m_Podil);
    resize(500, 170);
}

void frmVztahNajemceKBytuDlg::ShareRule()
{
    // With nothing selected, currentData is invalid and converts to 0; the index test keeps that
    // from ever counting as an owner's code.
    const bool owns = VztahOwnsShare(m_Vztah->currentData().toInt()) && m_Vztah->currentIndex() >= 0;
    m_PodilLabel->setEnabled(owns);
    m_Podil->setEnabled(owns);
    if (!owns)
        m_Podil->setText(QStringLiteral("0"));
}

bool frmVztahNajemceKBytuDlg::Checks()
{
    // A share beyond a single-precision number is no number for the record.
    const double podil = m_Podil->NumericValue(5).toDouble();
    // Tested on the double before Write narrows the share to a float: 1e39 exceeds the float limit
    // of about 3.4e38 and is refused.
    if (std::abs(podil) > double(std::numeric_limits<float>::max()))
        return Refuse(m_Podil, QStringLiteral("Musí být zadána platná číselná hodnota !"), QStringLiteral("Číslo"));
    if (podil < 0)
        return Refuse(m_Podil, QStringLiteral("Podíl na společném vlastnictví nesmí být záporný !"), kVztahTitle);
    // The collection places and ends the records by their start: one is required.
    return CheckPlatiOd(kVztahTitle);
}

void frmVztahNajemceKBytuDlg::Fill(cEntityItem& Item)
{
    auto& vztah = static_cast<cVztahNajemceKBytuItem&>(Item);
    // The kind goes in before the share, because changing it may run ShareRule and put "0" in the
    // box; in the reverse order a stored share could be lost. A code not in the list gives index
    // -1, no selection.
    m_Vztah->setCurrentIndex(m_Vztah->findData(vztah.Vztah()));
    m_Podil->setText(vb::Format(QVariant(double(vztah.VlastnickyPodil())), QStringLiteral("Standard")));
    FillPlati(Item);
}

void frmVztahNajemceKBytuDlg::Write(cEntityItem& Item)
{
    auto& vztah = static_cast<cVztahNajemceKBytuItem&>(Item);
    // A stored code that is none of the six stays as it is while no kind is chosen.
    if (m_Vztah->currentIndex() >= 0)
        vztah.setVztah(m_Vztah->currentData().toInt());
    // Read from the box even when it is disabled: a kind changed to a tenant has already set it to
    // "0", so no former share remains.
    vztah.setVlastnickyPodil(m_Podil->NumericValue(4).toFloat());
    WritePlati(Item);
}

// Gives the base an empty record of the type that Fill and Write cast to; another type would break
// those unchecked casts.
cUnitRecordDialog::ItemPtr frmVztahNajemceKBytuDlg::NewItem() const
{
    return std::make_shared<cVztahNajemceKBytuItem>();
}
