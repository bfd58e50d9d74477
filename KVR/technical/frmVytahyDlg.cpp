#include "KVR/technical/frmVytahyDlg.h"

#include "KVR/helpers/modAPI.h"
#include "KVRControls/controls/ucTextBox.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/widgets/twips/Twips.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kVytahyDlgTop = QStringLiteral("VytahyDlgTop");
const QString kVytahyDlgLeft = QStringLiteral("VytahyDlgLeft");

int StoredTwips(const QString& Name, int Default)
{
    return vb::TryCDbl(modAPI::GetRegSetting(registry::formsKey(), Name, Default)).value_or(Default);
}

} // namespace

frmVytahyDlg::frmVytahyDlg(QWidget* parent) : cEvidenceDialog(QStringLiteral("frmVytahyDlg"), QStringLiteral("Výtah"), parent)
{
    m_Oznaceni = new ucTextBox(this);
    m_Oznaceni->setObjectName(QStringLiteral("txtOznaceni"));
    m_Oznaceni->setMaxLength(50);
    auto* frame = new QGroupBox(QStringLiteral("Typ výtahu"), this);
    frame->setObjectName(QStringLiteral("fraTypVytahu"));
    auto* types = new QVBoxLayout(frame);
    const QString captions[] = {QStringLiteral("&osobní"), QStringLiteral("&nákladní")};
    for (int i = 0; i < 2; ++i) {
        m_Typ[i] = new QRadioButton(captions[i], frame);
        m_Typ[i]->setObjectName(QStringLiteral("optTypVytahu%1").arg(i + 1));
        types->addWidget(m_Typ[i]);
    }
    m_Typ[0]->setChecked(true);
    auto* note = new QPlainTextEdit(this);
    note->setObjectName(QStringLiteral("txtPoznamka"));
    note->setTabChangesFocus(true);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Označení:"), this), 0, 0);
    layout->addWidget(m_Oznaceni, 0, 1, 1, 2);
    layout->addWidget(frame, 1, 0, 2, 1);
    layout->addWidget(BuildPoznamkaLabel(), 1, 1, 1, 2);
    layout->addWidget(note, 2, 1, 1, 2);
    layout->addWidget(cmdOK, 3, 1);
    layout->addWidget(cmdStorno, 3, 2);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(2, 1);
    setPoznamkaBox(note);
    resize(360, 190);
    move(twips::toPixels(StoredTwips(kVytahyDlgLeft, 2085)), twips::toPixels(StoredTwips(kVytahyDlgTop, 1140)));
}

frmVytahyDlg::~frmVytahyDlg() = default;

int frmVytahyDlg::TypVytahu() const
{
    return m_Typ[0]->isChecked() ? 1 : 2;
}

void frmVytahyDlg::setTypVytahu(int value)
{
    m_Typ[value == 1 ? 0 : 1]->setChecked(true);
}

void frmVytahyDlg::done(int result)
{
    SavePosition();
    cEvidenceDialog::done(result);
}

void frmVytahyDlg::SavePosition()
{
    if (isMinimized())
        return;
    modAPI::SaveRegValue(registry::formsKey(), kVytahyDlgTop, twips::fromPixels(pos().y()), modAPI::REG_DWORD);
    modAPI::SaveRegValue(registry::formsKey(), kVytahyDlgLeft, twips::fromPixels(pos().x()), modAPI::REG_DWORD);
}
