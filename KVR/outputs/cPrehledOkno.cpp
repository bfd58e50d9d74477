/*
 * Gives an overview window its common frame: a passport tree on the left, the derived window's
 * widgets on the right and the link to the main window's print keys. Derived constructors call
 * setTisk, Rozloz and VytvorStrom. After that the document area's activation signal drives
 * ActivationChanged, which asks MaTisk and sets the keys through SetToolbarPrintPreview. Print
 * requests come back through ReportPreview and ReportPrint to Tiskni, and closing lets the tree go
 * and turns the keys off.
 */
#include "KVR/outputs/cPrehledOkno.h"

#include "KVR/outputs/cPrehledStrom.h"
#include "KVR/reports/ReportService.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/windowparts/cPasportTree.h"
#include "platform/widgets/fit/ColumnFit.h"
#include "platform/widgets/twips/Twips.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

cPrehledOkno::cPrehledOkno(IMainWindow& Main, cAgenda& Agenda, const QString& Name, QWidget* parent)
    : QWidget(parent), m_Main(Main), m_Agenda(Agenda), m_Tree(new QTreeWidget(this))
{
    setObjectName(Name);
    setAttribute(Qt::WA_DeleteOnClose);
    m_Tree->setObjectName(QStringLiteral("tvwDomy"));
    m_Tree->setHeaderHidden(true);
    connect(m_Main.MdiArea(), &QMdiArea::subWindowActivated, this, [this] { ActivationChanged(); });
}

cPrehledOkno::~cPrehledOkno()
{
    // A window deleted without being closed lets its tree go here. The tree widget still exists at
    // this point, since Qt deletes child widgets in the base class destructor.
    cPrehledStrom::Uvolni(m_TreeControl);
}

void cPrehledOkno::VytvorStrom(int Uroven, bool Zaskrtavani, bool& Nacteno)
{
    m_TreeControl = cPrehledStrom::Vytvor(m_Agenda, m_Tree, objectName(), this, Uroven, Zaskrtavani, Nacteno);
    // As wide as the names shown, up to half of the document area; an unfolded branch widens it.
    fit::ColumnFit::FollowPane(
        *m_Tree, twips::toPixels(3255), [this] { return m_Main.MdiArea()->width() / 2; },
        [this](int Width) { m_Tree->setFixedWidth(Width); });
}

void cPrehledOkno::Rozloz(std::initializer_list<QWidget*> Vpravo)
{
    m_Tree->setFixedWidth(twips::toPixels(3255));
    auto* right = new QVBoxLayout;
    // Only the last widget gets stretch 1. With an empty list the body never runs, so end() - 1 is
    // not read.
    for (QWidget* widget : Vpravo)
        right->addWidget(widget, widget == *(Vpravo.end() - 1) ? 1 : 0);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_Tree);
    layout->addLayout(right, 1);
}

void cPrehledOkno::UvolniMisto(int Chybi)
{
    // Chybi is in pixels. With a usual width of 217 and a tree of 400, 100 missing gives 300,
    // while 300 missing stops at 217; a result that would widen the tree is ignored.
    const int width = qMax(twips::toPixels(3255), m_Tree->width() - Chybi);
    if (width < m_Tree->width())
        m_Tree->setFixedWidth(width);
}

QWidget* cPrehledOkno::RadekObdobi(QWidget* Od, QWidget* Do, std::initializer_list<QWidget*> Tlacitka)
{
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    const std::pair<QWidget*, QString> boxes[] = {{Od, QStringLiteral("Období od:")}, {Do, QStringLiteral("Období do:")}};
    for (int i = 0; i < 2; ++i) {
        QWidget* box = boxes[i].first;
        box->setObjectName(QStringLiteral("txtDatum%1").arg(i));
        auto* label = new QLabel(boxes[i].second, header);
        label->setObjectName(QStringLiteral("lblObdobi%1").arg(i));
        label->setBuddy(box);
        row->addWidget(label);
        row->addWidget(box);
    }
    for (QWidget* button : Tlacitka)
        row->addWidget(button);
    row->addStretch();
    return header;
}

void cPrehledOkno::ActivationChanged()
{
    QMdiSubWindow* active = m_Main.MdiArea()->activeSubWindow();
    const bool now = active && active->widget() == this;
    // The signal comes for switches between other windows too, so only a change of this window's
    // own state goes on to the toolbar and Aktivace.
    if (now == m_Active)
        return;
    m_Active = now;
    SetToolbarPrintPreview(now && MaTisk());
    Aktivace(now);
}

void cPrehledOkno::setTisk(QPushButton* Tlacitko)
{
    // Set before the button is looked at, so a window without its own button still prints from the
    // toolbar.
    m_Tiskne = true;
    m_TiskButton = Tlacitko;
    if (!Tlacitko)
        return;
    Tlacitko->setEnabled(false);
    connect(Tlacitko, &QPushButton::clicked, this, [this] { ReportPreview(); });
}

bool cPrehledOkno::ReportPreview()
{
    if (!m_Tiskne)
        return MainFormChild::ReportPreview();
    Tiskni(Zobrazeni::Nahled);
    return true;
}

bool cPrehledOkno::ReportPrint()
{
    if (!m_Tiskne)
        return MainFormChild::ReportPrint();
    Tiskni(Zobrazeni::Tisk);
    return true;
}

void cPrehledOkno::SetToolbarPrintPreview(bool Enabled)
{
    if (!m_Tiskne)
        return;
    m_Main.SetToolBar(QStringLiteral("PREVIEW"), Enabled);
    m_Main.SetToolBar(QStringLiteral("PRINT"), Enabled);
    if (m_TiskButton)
        m_TiskButton->setEnabled(Enabled);
}

void cPrehledOkno::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_Placed)
        return;
    // Only the first show places the frame; hiding and showing it again leaves it where the user
    // put it.
    m_Placed = true;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        Umisti(*frame);
}

void cPrehledOkno::Umisti(QMdiSubWindow& Ramec)
{
    Ramec.setGeometry(QRect(QPoint(0, 0), m_Main.MdiArea()->viewport()->size()));
}

void cPrehledOkno::closeEvent(QCloseEvent* event)
{
    cPrehledStrom::Uvolni(m_TreeControl);
    SetToolbarPrintPreview(false);
    Aktivace(false);
    event->accept();
}
