/*
 * Builds the dialog shared by records that have a kind and an area, with wording and object names
 * taken from the Texts a derived class passes in. The constructor fills the kinds and lays out its
 * own frame beside the fields and buttons of the base class; Checks then refuses a missing kind
 * before the validity is looked at.
 */
#include "KVR/technical/cDruhDlg.h"

#include "KVR/helpers/modResourceUtil.h"
#include "KVR/session/cFieldKeys.h"
#include "KVRZaklad/units/modTechnickeUdaje.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>

cDruhDlg::cDruhDlg(const Texts& texts, QWidget* parent)
    : cEvidenceDialog(texts.Name, texts.Caption, parent), m_Texts(texts)
{
    auto* frame = new QGroupBox(texts.Caption, this);
    frame->setObjectName(QStringLiteral("Frame1"));
    m_Druh = new QComboBox(frame);
    m_Druh->setObjectName(texts.ComboName);
    m_Druh->setToolTip(texts.ComboTip);
    const QStringList druhy = modTechnickeUdaje::Druhy(modResourceUtil::LoadResString(texts.Resource));
    // Each item carries its list position as data, so the third kind has code 2. Reordering the
    // kinds in the string table would change what stored codes mean.
    for (int code = 0; code < druhy.size(); ++code)
        m_Druh->addItem(druhy[code], code);
    m_Druh->setCurrentIndex(0);
    cFieldKeys::Install(m_Druh, cFieldKeys::Mode::Text);
    m_Plocha = new QLineEdit(frame);
    m_Plocha->setObjectName(QStringLiteral("txtPlocha"));
    m_Plocha->setToolTip(texts.AreaTip);
    m_Plocha->setFixedWidth(60);
    AreaBox(m_Plocha);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(m_Druh, 0, 0, 1, 5);
    // Column 3 of the area row stays free, and derived classes reach this grid through AreaRow.
    m_AreaRow = grid;
    grid->addWidget(new QLabel(texts.AreaLabel, frame), 1, 0);
    grid->addWidget(m_Plocha, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("m2"), frame), 1, 2);
    grid->setColumnStretch(4, 1);

    auto* layout = new QGridLayout(this);
    layout->addWidget(frame, 0, 0, 1, 3);
    layout->addWidget(BuildPlati(), 1, 0, 3, 1);
    layout->addWidget(BuildPoznamkaLabel(), 1, 1, 1, 2);
    layout->addWidget(BuildPoznamka(), 2, 1, 1, 2);
    layout->addWidget(cmdOK, 3, 1);
    layout->addWidget(cmdStorno, 3, 2);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(2, 1);
    resize(376, 223);
}

bool cDruhDlg::Checks()
{
    // An empty list of kinds leaves the index at -1, which ends here too.
    if (m_Druh->currentIndex() < 0)
        return Refuse(m_Druh, m_Texts.MissingKind, m_Texts.Caption);
    return CheckPlatiOd(m_Texts.Caption);
}
