/*
 * Arranges the conditions for choosing received payments on top of a shared conditions dialog. The
 * base supplies the house, unit, payer, period and amount boxes; the document and the two dates
 * are added here. The constructor puts them into frames, hands the layout to the base and finally
 * calls Nacti with the period query. Clearing asks first, then empties the boxes of both classes.
 */
#include "KVR/payments/frmPrijatePlatbyFilter.h"

#include "KVR/persons/cPredpisPickers.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVRControls/controls/ucDateBox.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

frmPrijatePlatbyFilter::frmPrijatePlatbyFilter(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cPodminkyDialog(Main, QStringLiteral("frmPrijatePlatbyFilter"), QStringLiteral("KVR.frmPrijatePlatbyFilter"), parent),
      m_Doklad(new QLineEdit(this)), m_Datum{new ucDateBox(this), new ucDateBox(this)}
{
    const cBusyCursor busy;
    setWindowTitle(QStringLiteral("Přijaté platby - podmínky výběru"));
    setWindowIcon(ToolButtonIcon(QStringLiteral("FILTEREDIT"), style()));
    m_Doklad->setObjectName(QStringLiteral("txtDoklad"));
    // Index 0 is the lower end of the date range and 1 the upper, as in the base's pairs; the
    // names become txtDatum0 and txtDatum1.
    for (int i = 0; i < 2; ++i)
        m_Datum[i]->setObjectName(QStringLiteral("txtDatum%1").arg(i));
    Pickers().setWarnTitle(QStringLiteral("Přijatá platba"));
    auto* frames = new QVBoxLayout;
    frames->addWidget(Ramecek(QStringLiteral("Objekt"), {{QStringLiteral("dům:"), cboDum()}, {QStringLiteral("objekt:"), cboObjekt()}}));
    frames->addWidget(Ramecek(QStringLiteral("Nájemce / doklad"),
                              {{QStringLiteral("Nájemce:"), cboNajemnik()}, {QStringLiteral("Doklad:"), m_Doklad}}));
    auto* rozsahy = new QHBoxLayout;
    rozsahy->addWidget(Ramecek(QStringLiteral("Období"), {{QStringLiteral("od:"), cboObdobi(0)}, {QStringLiteral("do:"), cboObdobi(1)}}));
    rozsahy->addWidget(Ramecek(QStringLiteral("Přijatá částka"), {{QStringLiteral("od:"), txtCastka(0)}, {QStringLiteral("do:"), txtCastka(1)}},
                               QStringLiteral("Kč")));
    rozsahy->addWidget(Ramecek(QStringLiteral("Datum platby"), {{QStringLiteral("od:"), m_Datum[0]}, {QStringLiteral("do:"), m_Datum[1]}}));
    frames->addLayout(rozsahy);
    Rozvrzeni(frames);
    connect(cmdClear(), &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    // Offers only periods that occur among the payments, once each and in rising order.
    Nacti(Agenda, QStringLiteral("SELECT DISTINCT PrijatePlatby.Obdobi FROM PrijatePlatby WHERE PrijatePlatby.Obdobi Is Not Null "
                                 "ORDER BY PrijatePlatby.Obdobi;"));
}

void frmPrijatePlatbyFilter::cmdClear_Click()
{
    // Anything but Yes leaves the conditions untouched.
    if (prompt::msgBox(QStringLiteral("Zrušit podmínky výběru ?"), prompt::Buttons::YesNo, prompt::Icon::Question,
                       QStringLiteral("Podmínky výběru"))
        != prompt::Answer::Yes)
        return;
    // The boxes added here are emptied here and the rest by VyprazdniPodminky, so a new box in
    // this class needs its own line.
    for (ucDateBox* box : m_Datum)
        box->setText(QString());
    m_Doklad->clear();
    VyprazdniPodminky();
    cmdVyber()->setFocus();
}
