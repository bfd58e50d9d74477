#include "KVR/windowparts/cUpozorneniBox.h"

#include <QLabel>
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
    Vyska();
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
