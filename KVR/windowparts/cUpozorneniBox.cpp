#include "KVR/windowparts/cUpozorneniBox.h"

#include <QLabel>
#include <QResizeEvent>
#include <QTimer>
#include <QScrollBar>

cUpozorneniBox::cUpozorneniBox(const QString& Name, QWidget* parent) : QScrollArea(parent), m_Label(new QLabel(this))
{
    m_Label->setObjectName(Name);
    m_Label->setWordWrap(true);
    m_Label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setWidget(m_Label);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_Label->hide();
    hide();
}

void cUpozorneniBox::Zobraz(const QString& Text)
{
    m_Label->setText(Text);
    m_Label->setVisible(!Text.isEmpty());
    setVisible(!Text.isEmpty());
    Vyska();
}

void cUpozorneniBox::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // Made lower or higher once this resize is over: a resize within it would leave the
    // viewport at the height before, the text's lower lines hidden under the box's edge.
    if (event->size().width() != event->oldSize().width())
        QTimer::singleShot(0, this, [this] { Vyska(); });
}

// As tall as the wrapped text, at most a few lines; the rest is scrolled to.
void cUpozorneniBox::Vyska()
{
    const int most = Radky * m_Label->fontMetrics().lineSpacing() + 2 * m_Label->margin();
    const int need = m_Label->heightForWidth(width());
    const int height = need > most || need < 0 ? most : need;
    if (maximumHeight() != height || minimumHeight() != height)
        setFixedHeight(height);
}
