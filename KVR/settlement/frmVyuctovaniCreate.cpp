/*
 * Shows how far the build of a settlement has come, driven by the engine through
 * IVyuctovaniPrubeh. The steps are counted in m_Value and the bar follows with a delay, so the two
 * may differ until Ukaz brings them together.
 */
#include "KVR/settlement/frmVyuctovaniCreate.h"

#include "platform/widgets/twips/Twips.h"

#include <QApplication>
#include <QListWidget>
#include <QProgressBar>
#include <QScreen>

frmVyuctovaniCreate::frmVyuctovaniCreate()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_lstVystup(new QListWidget(this))
    , m_pbState(new QProgressBar(this))
{
    using twips::toPixels;
    setWindowTitle(QStringLiteral("Vytvoření vyúčtování"));
    setFixedSize(toPixels(7680), toPixels(2535));
    m_lstVystup->setGeometry(toPixels(120), toPixels(120), toPixels(7455), toPixels(1815));
    m_pbState->setGeometry(toPixels(120), toPixels(2040), toPixels(7455), toPixels(375));
    m_pbState->setTextVisible(false);
    setMaxValue(0);
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmVyuctovaniCreate::setMaxValue(int value)
{
    // A range of 0..0 would make the bar a busy indicator.
    m_pbState->setRange(0, value > 0 ? value : 1);
    m_Value = 0;
    Ukaz();
}

// Steps beyond the maximum are ignored: after setMaxValue(3) a fourth call changes nothing. After
// setMaxValue(0) the range is 0 to 1, so a single step fills the bar.
void frmVyuctovaniCreate::ValueInc()
{
    if (m_Value >= m_pbState->maximum())
        return;
    ++m_Value;
    // The bar paints itself at once when it moves: a step of hundreds would paint hundreds of times.
    if (m_Ukazano.due(m_Value == m_pbState->maximum()))
        Ukaz();
}

void frmVyuctovaniCreate::Ukaz()
{
    m_pbState->setValue(m_Value);
    m_Ukazano.shown();
}

void frmVyuctovaniCreate::setStatus(const QString& value)
{
    m_lstVystup->addItem(value);
    m_lstVystup->setCurrentRow(m_lstVystup->count() - 1);
    m_lstVystup->scrollToItem(m_lstVystup->currentItem());
    m_lstVystup->clearSelection();
    // ValueInc may have left the bar behind the count, so it catches up with every new line.
    Ukaz();
    // The build holds the thread; without this call the new line would wait for its end to be
    // painted.
    QApplication::processEvents();
    repaint();
}

QStringList frmVyuctovaniCreate::Lines() const
{
    QStringList lines;
    for (int i = 0; i < m_lstVystup->count(); ++i)
        lines << m_lstVystup->item(i)->text();
    return lines;
}

int frmVyuctovaniCreate::Value() const
{
    return m_Value;
}

int frmVyuctovaniCreate::Maximum() const
{
    return m_pbState->maximum();
}
