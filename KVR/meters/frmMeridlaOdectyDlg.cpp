/*
 * Edits one reading of a meter and stores it through a callback before closing. The opener sets
 * the meter first, which decides whether the single period or the from-to pair is shown, then
 * optionally an existing reading, then the store. Updating the date proposes the periods. OK
 * checks the fields from top to bottom, stops at the first refusal, creates the reading if none
 * was given, and closes only when the store reports success.
 */
#include "KVR/meters/frmMeridlaOdectyDlg.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/meters/MeridlaTexty.h"
#include "KVR/session/cFieldKeys.h"
#include "KVR/technical/cEvidenceDialog.h"
#include "KVR/windowparts/ucObdobi.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/costs/ZuctovaciObdobi.h"
#include "KVRZaklad/costs/cMeridlaHodnotyItem.h"
#include "KVRZaklad/costs/cMeridlaItem.h"
#include "platform/core/vb/DateFormat.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString kOdectyDlgCaption = QStringLiteral("Hodnota odečtu");

} // namespace

frmMeridlaOdectyDlg::frmMeridlaOdectyDlg(QWidget* parent)
    : cOkStornoDialog(QStringLiteral("frmMeridlaOdectyDlg"), kOdectyDlgCaption, false, parent)
{
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    auto* odecet = new QGroupBox(QStringLiteral("Odečet"), this);
    odecet->setObjectName(QStringLiteral("fraOdecet"));
    m_Datum = new ucDateBox(odecet);
    m_Datum->setObjectName(QStringLiteral("txtDatum"));
    m_Datum->setMaxLength(10);
    m_Value = new ucTextBox(odecet);
    m_Value->setObjectName(QStringLiteral("txtHodnota"));
    m_Value->setAlignment(1);
    m_Value->setNumericOnly(true);
    m_Value->setRequired(true);
    m_PocStav = new QCheckBox(QStringLiteral("Počáteční stav:"), odecet);
    m_PocStav->setObjectName(QStringLiteral("chkPocStav"));
    // Right-to-left layout puts the box after its caption, in line with the other labelled fields.
    m_PocStav->setLayoutDirection(Qt::RightToLeft);
    auto* g = new QGridLayout(odecet);
    g->addWidget(new QLabel(QStringLiteral("Datum odečtu:"), odecet), 0, 0);
    g->addWidget(m_Datum, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Odečtená hodnota:"), odecet), 1, 0);
    g->addWidget(m_Value, 1, 1);
    g->addWidget(m_PocStav, 2, 0, 1, 2, Qt::AlignLeft);

    m_fraOdecetObdobi = new QGroupBox(QStringLiteral("Použít za"), this);
    m_fraOdecetObdobi->setObjectName(QStringLiteral("fraOdecetObdobi"));
    m_OdecetObdobi = new ucObdobi(m_fraOdecetObdobi);
    m_OdecetObdobi->setObjectName(QStringLiteral("utxOdecetObdobi"));
    auto* p1 = new QHBoxLayout(m_fraOdecetObdobi);
    p1->addWidget(new QLabel(QStringLiteral("období:"), m_fraOdecetObdobi));
    p1->addWidget(m_OdecetObdobi, 1);

    m_fraObdobi = new QGroupBox(QStringLiteral("Zúčtovací období"), this);
    m_fraObdobi->setObjectName(QStringLiteral("fraObdobi"));
    m_ObdobiOd = new ucObdobi(m_fraObdobi);
    m_ObdobiOd->setObjectName(QStringLiteral("utxObdobiOd"));
    m_ObdobiDo = new ucObdobi(m_fraObdobi);
    m_ObdobiDo->setObjectName(QStringLiteral("utxObdobiDo"));
    auto* p2 = new QGridLayout(m_fraObdobi);
    p2->addWidget(new QLabel(QStringLiteral("od:"), m_fraObdobi), 0, 0);
    p2->addWidget(m_ObdobiOd, 0, 1);
    p2->addWidget(new QLabel(QStringLiteral("do:"), m_fraObdobi), 1, 0);
    p2->addWidget(m_ObdobiDo, 1, 1);
    // Both frames stay hidden until setMeridlo picks one. Without a meter neither is shown, and
    // the period checks in accept are then skipped.
    m_fraOdecetObdobi->hide();
    m_fraObdobi->hide();

    m_Poznamka = new QLineEdit(this);
    m_Poznamka->setObjectName(QStringLiteral("txtPoznamka"));
    // The casts give both list members one type; a braced list of two different pointer types
    // would not compile in this loop.
    for (QWidget* field : {static_cast<QWidget*>(m_Poznamka), static_cast<QWidget*>(m_PocStav)})
        cFieldKeys::Install(field, cFieldKeys::Mode::Text);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdStorno);
    auto* layout = new QGridLayout(this);
    layout->addWidget(odecet, 0, 0);
    // Both period frames take the same place.
    layout->addWidget(m_fraOdecetObdobi, 1, 0);
    layout->addWidget(m_fraObdobi, 1, 0);
    layout->addWidget(new QLabel(QStringLiteral("Poznámka:"), this), 2, 0);
    layout->addWidget(m_Poznamka, 3, 0);
    layout->addLayout(buttons, 4, 0);
    connect(m_Datum, &ucDateBox::AfterUpdate, this, &frmMeridlaOdectyDlg::DatumAfterUpdate);
    setFixedWidth(330);
}

frmMeridlaOdectyDlg::~frmMeridlaOdectyDlg() = default;

void frmMeridlaOdectyDlg::setMeridlo(std::shared_ptr<cMeridlaItem> value)
{
    m_Meridlo = std::move(value);
    if (!m_Meridlo)
        return;
    // Exactly one frame is shown: the from-to pair for a meter read per period, the single period
    // for every other method.
    const bool zaObdobi = m_Meridlo->MetodaOdectu() == kvrMeridlaMetodaOdectu_Obdobi;
    m_fraObdobi->setVisible(zaObdobi);
    m_fraOdecetObdobi->setVisible(!zaObdobi);
}

void frmMeridlaOdectyDlg::setHodnota(std::shared_ptr<cMeridlaHodnotyItem> value)
{
    m_Hodnota = std::move(value);
    if (!m_Hodnota)
        return;
    const QVariant odecet = m_Hodnota->Odecet();
    // A missing date, or a stored value that is no date, leaves the box empty, and OK then asks
    // for one.
    m_Datum->setText(vb::isNullOrEmpty(odecet) || !vb::IsDate(odecet)
                         ? QString()
                         : vb::DateFormat::shortDate(vb::CDate(odecet).date()));
    m_Value->setText(MeridlaTexty::Cislo(m_Hodnota->Hodnota()));
    m_PocStav->setChecked(m_Hodnota->PrvniHodnota());
    m_Poznamka->setText(m_Hodnota->Poznamka());
    // All three period boxes are filled whichever frame is shown, so a hidden value is written
    // back by accept and not blanked.
    m_OdecetObdobi->setObdobi(m_Hodnota->OdecetObdobi());
    m_ObdobiOd->setObdobi(m_Hodnota->ObdobiOd());
    m_ObdobiDo->setObdobi(m_Hodnota->ObdobiDo());
}

// Replaces all three periods, also ones entered by hand, each time the date box reports an update
// with a valid date. An empty date leaves them as they are.
void frmMeridlaOdectyDlg::DatumAfterUpdate()
{
    const QVariant datum = m_Datum->Value();
    if (datum.isNull())
        return;
    // The month the reading closes, and the twelve months ending with it.
    const QDate date = datum.toDate();
    const auto [od, az] = ZuctovaciObdobi::NavrhProtokolu(date);
    m_OdecetObdobi->setObdobi(cMeridlaHodnotyItem::ObdobiOdectu(date));
    m_ObdobiOd->setObdobi(od);
    m_ObdobiDo->setObdobi(az);
}

void frmMeridlaOdectyDlg::accept()
{
    // Opened for reading: nothing is checked or stored.
    if (ForReading())
        return;
    const QVariant datum = m_Datum->Value();
    if (datum.isNull()) {
        cEvidenceDialog::Refuse(m_Datum, QStringLiteral("Musí být zadán datum odečtu stavu měřidla !"), QStringLiteral("Odečet"));
        return;
    }
    // Only the frame on screen is checked, so a hidden period may stay empty and is stored that
    // way.
    if (m_fraOdecetObdobi->isVisible() && m_OdecetObdobi->Obdobi().isEmpty()) {
        cEvidenceDialog::Refuse(m_OdecetObdobi, QStringLiteral("Musí být zadáno období použití odečtené hodnoty !"),
                                kOdectyDlgCaption);
        return;
    }
    if (m_fraObdobi->isVisible() && m_ObdobiOd->Obdobi().isEmpty()) {
        cEvidenceDialog::Refuse(m_ObdobiOd, QStringLiteral("Musí být zadáno počáteční období pro odečtenou hodnotu !"),
                                kOdectyDlgCaption);
        return;
    }
    if (m_fraObdobi->isVisible() && m_ObdobiDo->Obdobi().isEmpty()) {
        cEvidenceDialog::Refuse(m_ObdobiDo, QStringLiteral("Musí být zadáno koncové období pro odečtenou hodnotu !"),
                                kOdectyDlgCaption);
        return;
    }
    // An empty box is a reading of 0; a text that is no number never becomes one.
    const QString typed = m_Value->Text().trimmed();
    // Three outcomes: an empty or blank box gives 0, a readable number gives its value, and other
    // text gives no value and is refused below.
    const std::optional<double> number = typed.isEmpty() ? std::optional<double>(0.0) : vb::TryCDbl(typed);
    // The limit lies just under the largest float, because the value is narrowed to float when it
    // is set: 1e39 is refused here, before the conversion could overflow. The comparison is
    // written negated so that NaN, for which every comparison is false, is refused too.
    if (!number || !(std::abs(*number) <= 3.4e38)) {
        cEvidenceDialog::Refuse(m_Value, QStringLiteral("Hodnota odečtu musí být číslo !"), kOdectyDlgCaption);
        return;
    }
    if (typed.isEmpty())
        m_Value->setText(QStringLiteral("0"));
    // Reached only after all checks, so a refused OK creates nothing. If the store then fails, the
    // new object stays in m_Hodnota and the next OK fills the same one again. Without a meter the
    // reading gets meter ID 0.
    if (!m_Hodnota) {
        m_Hodnota = std::make_shared<cMeridlaHodnotyItem>();
        m_Hodnota->setMeridlo(m_Meridlo ? m_Meridlo->ID() : 0);
    }
    // The writing of the fields is handed to Commit as a function together with the reading, so
    // that cDialogStore runs the filling and the opener's store as one step. Fields added to the
    // dialog belong inside this function.
    const bool stored = m_Store.Commit(m_Hodnota.get(), [&] {
        m_Hodnota->setOdecet(datum.toDate());
        m_Hodnota->setHodnota(float(*number));
        m_Hodnota->setPrvniHodnota(m_PocStav->isChecked());
        m_Hodnota->setPoznamka(m_Poznamka->text());
        m_Hodnota->setOdecetObdobi(m_OdecetObdobi->Obdobi());
        m_Hodnota->setObdobiOd(m_ObdobiOd->Obdobi());
        m_Hodnota->setObdobiDo(m_ObdobiDo->Obdobi());
    });
    // A failed store returns before the base accept, which keeps the dialog open with the typed
    // values for another try.
    if (!stored)
        return;
    cOkStornoDialog::accept();
}
