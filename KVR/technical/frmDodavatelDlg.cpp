#include "KVR/technical/frmDodavatelDlg.h"

#include "KVR/helpers/modStartup.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cFieldKeys.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVRControls/controls/LeaveCheck.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

frmDodavatelDlg::frmDodavatelDlg(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cEvidenceDialog(QStringLiteral("frmDodavatelDlg"), QStringLiteral("Dodavatel"), parent), m_Main(Main), m_Agenda(Agenda)
{
    m_Adresa = new QComboBox(this);
    m_Adresa->setObjectName(QStringLiteral("dcboAdresa"));
    m_Adresa->setEditable(true);
    m_Adresa->setInsertPolicy(QComboBox::NoInsert);
    m_Adresa->setCompleter(nullptr);
    cFieldKeys::Install(m_Adresa, cFieldKeys::Mode::Text);
    LeaveCheck::Attach(m_Adresa, [this] { return dcboAdresa_Validate(); });
    m_Detail = new QPushButton(QStringLiteral("..."), this);
    m_Detail->setObjectName(QStringLiteral("cmdAdresaDetail"));
    m_Detail->setToolTip(QStringLiteral("Karta adresy"));
    m_Detail->setAutoDefault(false);
    m_Detail->setFixedWidth(28);
    m_Detail->setProperty("CausesValidation", false);
    connect(m_Detail, &QPushButton::clicked, this, &frmDodavatelDlg::cmdAdresaDetail_Click);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Dodavatel:"), this), 0, 0);
    layout->addWidget(m_Adresa, 0, 1, 1, 2);
    layout->addWidget(m_Detail, 0, 3);
    layout->addWidget(BuildPlati(), 1, 0, 3, 1);
    layout->addWidget(BuildPoznamkaLabel(), 1, 1, 1, 3);
    layout->addWidget(BuildPoznamka(), 2, 1, 1, 3);
    layout->addWidget(cmdOK, 3, 1);
    layout->addWidget(cmdStorno, 3, 2, 1, 2);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(2, 1);
    resize(400, 170);

    // Every address by name; the list keeps each one's ID.
    m_rsAdresar = std::make_unique<cADODBRecordset>();
    m_rsAdresar->setSource(m_Agenda.DataDBName());
    m_rsAdresar->setMainConnection(m_Agenda.DataDBConnection());
    m_rsAdresar->setsDataMember(QStringLiteral("Adresar"));
    m_rsAdresar->OpenRecordset(QStringLiteral("SELECT Adresar.* FROM Adresar ORDER BY Nazev;"), adoOpenStatic,
                               adoLockOptimistic);
    if (m_rsAdresar->State() != 0) {
        // By field, then row: the IDs and the names.
        const QList<QVariantList> columns =
            m_rsAdresar->GetRows(-1, QVariant(), QVariantList{QStringLiteral("ID"), QStringLiteral("Nazev")});
        for (int row = 0; columns.size() == 2 && row < columns[0].size(); ++row) {
            const QVariant nazev = columns[1].value(row);
            m_Adresa->addItem(vb::isNull(nazev) ? QString() : nazev.toString(), columns[0].value(row));
        }
    }
    m_Adresa->setCurrentIndex(-1);
}

frmDodavatelDlg::~frmDodavatelDlg()
{
    CloseAdresar();
}

QVariant frmDodavatelDlg::AdresaID() const
{
    const int index = m_Adresa->currentIndex();
    if (index < 0 || m_Adresa->currentText() != m_Adresa->itemText(index))
        return {};
    const QVariant id = m_Adresa->itemData(index);
    return vb::isNull(id) || vb::CStr(id).isEmpty() ? QVariant() : QVariant(vb::CLng(id));
}

void frmDodavatelDlg::setAdresaID(const QVariant& value)
{
    if (!value.isValid() || vb::isNull(value))
        return;
    const std::optional<double> id = vb::TryCDbl(value);
    for (int i = 0; id && i < m_Adresa->count(); ++i) {
        if (vb::TryCDbl(m_Adresa->itemData(i)) == id) {
            m_Adresa->setCurrentIndex(i);
            return;
        }
    }
}

bool frmDodavatelDlg::dcboAdresa_Validate()
{
    const QString typed = m_Adresa->currentText();
    if (typed.isEmpty() || AdresaID().isValid())
        return true;
    // The typed text is a plain beginning of a name: no quote, % or _ has a meaning of its own.
    for (int i = 0; i < m_Adresa->count(); ++i) {
        if (m_Adresa->itemText(i).startsWith(typed, Qt::CaseInsensitive)) {
            m_Adresa->setCurrentIndex(i);
            return true;
        }
    }
    prompt::msgBox(QStringLiteral("Musí být zvolena adresa z evidence !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                   QStringLiteral("Dodavatel"));
    return false;
}

void frmDodavatelDlg::cmdAdresaDetail_Click()
{
    const QVariant id = AdresaID();
    if (!id.isValid())
        return;
    // The address card belongs to the code books; it opens when they provide it.
    std::unique_ptr<QWidget> card(cCommandRegistry::instance().Contains(cmd::frmAdresyDetail)
                                      ? cCommandRegistry::instance().Create(cmd::frmAdresyDetail, m_Main)
                                      : nullptr);
    auto* dialog = qobject_cast<QDialog*>(card.get());
    if (!dialog) {
        modStartup::ShowNotAvailable();
        return;
    }
    // Over the supplier's dialog, not over the main window.
    dialog->setParent(this, dialog->windowFlags());
    dialog->setProperty("RecordID", id);
    dialog->exec();
}

bool frmDodavatelDlg::Checks()
{
    if (!AdresaID().isValid())
        return Refuse(m_Adresa, QStringLiteral("Musí být vybrána adresa z adresáře !"), QStringLiteral("Dodavatel"));
    return CheckPlatiOd(QStringLiteral("Dodavatel"));
}

void frmDodavatelDlg::done(int result)
{
    CloseAdresar();
    cEvidenceDialog::done(result);
}

void frmDodavatelDlg::CloseAdresar()
{
    if (m_rsAdresar)
        m_rsAdresar->CloseMe();
    m_rsAdresar.reset();
}
