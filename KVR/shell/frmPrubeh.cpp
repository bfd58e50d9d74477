/*
 * Draws a percentage as a bar and hands the user's wish to stop back to the running work.
 * setPrubeh ties the window to one sender; each report then goes through OnProcenta, which has
 * FilledWidth turn the percentage into a width, SetFilled draw it, lets events run and answers
 * with m_Cancel. OnStorno sets that flag while events run, so a click can take effect in the very
 * report being handled.
 */
#include "KVR/shell/frmPrubeh.h"
#include "platform/widgets/twips/Twips.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/shell/cPrubehEvent.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

// The bar m_Source is a child of the track m_Target, so its geometry counts from the track's
// corner, and m_Target must stay declared before it in the class.
frmPrubeh::frmPrubeh(QWidget* parent)
    : QDialog(parent),
      m_Coment(new QLabel(QStringLiteral("Label1"), this)),
      m_Target(new QFrame(this)),
      m_Source(new QFrame(m_Target)),
      m_Storno(new QPushButton(QStringLiteral("Storno"), this))
{
    setObjectName(QStringLiteral("frmPrubeh"));
    setWindowTitle(QStringLiteral("Průběh zpracování"));
    setFixedSize(twips::toPixels(7020), twips::toPixels(1725));
    m_Coment->setObjectName(QStringLiteral("lblComent"));
    m_Coment->setGeometry(twips::toPixels(120), twips::toPixels(120), twips::toPixels(6735), twips::toPixels(195) + 4);
    m_Target->setObjectName(QStringLiteral("pctTarget"));
    m_Target->setGeometry(twips::toPixels(120), twips::toPixels(480), twips::toPixels(6735), twips::toPixels(495));
    m_Target->setFrameShape(QFrame::Box);
    m_Target->setAutoFillBackground(true);
    m_Target->setBackgroundRole(QPalette::Base);
    m_Source->setObjectName(QStringLiteral("shpSource"));
    m_Source->setAutoFillBackground(true);
    m_Source->setBackgroundRole(QPalette::Highlight);
    m_Storno->setObjectName(QStringLiteral("cmdStorno"));
    m_Storno->setGeometry(twips::toPixels(2820), twips::toPixels(1200), twips::toPixels(1335), twips::toPixels(375));
    connect(m_Storno, &QPushButton::clicked, this, &frmPrubeh::OnStorno);
    SetFilled(0);
}

void frmPrubeh::setLabelCaption(const QString& value)
{
    m_Coment->setText(value);
}

void frmPrubeh::setCancelButton(bool value)
{
    m_Storno->setEnabled(value);
}

void frmPrubeh::setPrubeh(cPrubehEvent* value)
{
    // Cutting the old link first means that setting the same object twice leaves one connection,
    // not two. The QPointer is null once a sender has been destroyed.
    if (m_Prubeh)
        disconnect(m_Prubeh, nullptr, this, nullptr);
    m_Prubeh = value;
    if (m_Prubeh)
        connect(m_Prubeh, &cPrubehEvent::Procenta, this, &frmPrubeh::OnProcenta);
}

int frmPrubeh::FilledWidth(int trackTwips, int procenta)
{
    // At 50 percent a track of 6735 twips gives 3367.5, rounded to 3368.
    return modUtils::Round(double(trackTwips) * procenta / 100.0, 0).toInt();
}

void frmPrubeh::OnProcenta(int procenta, bool& cancel)
{
    m_Procento = procenta;
    SetFilled(FilledWidth(m_Target->width() * twips::PerPixel, procenta));
    // Lets the window repaint and a click on "Storno" arrive.
    QCoreApplication::processEvents();
    // Must be read after the events have run. Nothing resets the flag, so after one click each
    // later report is answered with cancel too.
    cancel = m_Cancel;
}

void frmPrubeh::OnStorno()
{
    m_Cancel = true;
    SetFilled(0);
}

void frmPrubeh::SetFilled(int twips)
{
    // The parameter shares its name with the namespace; a name before "::" is not looked up among
    // variables, so both can be used here.
    m_Source->setGeometry(0, 0, twips::toPixels(twips), m_Target->height());
    m_Source->setVisible(twips > 0);
}
