/*
 * Lays out the condition fields supplied by cPodminkyDialog in titled frames, wires the clearing
 * button and then loads the choices. The fields and their handling belong to the base class; only
 * the arrangement and the source of the periods are set here.
 */
#include "KVR/prescriptions/frmPredpisyArchivFilter.h"


#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmPredpisyArchivFilter::frmPredpisyArchivFilter(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cPodminkyDialog(Main, QStringLiteral("frmPredpisyArchivFilter"), QStringLiteral("KVR.frmPredpisyArchivFilter"), parent)
{
    setWindowTitle(QStringLiteral("Podmínky výběru"));
    auto* frames = new QVBoxLayout;
    frames->addWidget(Ramecek(QStringLiteral("Objekt"), {{QStringLiteral("dům:"), cboDum()}, {QStringLiteral("objekt:"), cboObjekt()}}));
    frames->addWidget(Ramecek(QStringLiteral("Nájemce"), {{QString(), cboNajemnik()}}));
    auto* rozsahy = new QHBoxLayout;
    rozsahy->addWidget(Ramecek(QStringLiteral("Období"), {{QStringLiteral("od:"), cboObdobi(0)}, {QStringLiteral("do:"), cboObdobi(1)}}));
    rozsahy->addWidget(Ramecek(QStringLiteral("Předepsaná částka"),
                               {{QStringLiteral("od:"), txtCastka(0)}, {QStringLiteral("do:"), txtCastka(1)}}));
    frames->addLayout(rozsahy);
    Rozvrzeni(frames);
    // The conditions must be empty before Close(1) ends the dialog, since the caller reads them
    // afterwards.
    connect(cmdClear(), &QPushButton::clicked, this, [this] {
        VyprazdniPodminky();
        Close(1);
    });
    // Grouping gives each period once, in ascending order, however many prescriptions it has.
    Nacti(Agenda, QStringLiteral("SELECT Predpisy.Obdobi From Predpisy GROUP BY Predpisy.Obdobi ORDER BY Predpisy.Obdobi;"));
}
