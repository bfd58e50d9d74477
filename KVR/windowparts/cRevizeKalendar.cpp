/*
 * Lends one popup calendar to several date boxes in turn. Attach ties a box's request to Show,
 * which remembers that box, and a pick in the calendar then goes through Write to the box
 * remembered last.
 */
#include "KVR/windowparts/cRevizeKalendar.h"

#include "KVRControls/controls/ucDateBox.h"
#include "platform/widgets/twips/Twips.h"

#include <QCalendarWidget>

cRevizeKalendar::cRevizeKalendar(QWidget* Window, bool RightAligned)
    : QObject(Window), m_Window(Window), m_RightAligned(RightAligned)
{
}

void cRevizeKalendar::Attach(ucDateBox* Box)
{
    connect(Box, &ucDateBox::ShowMonthView, this, [this, Box] { Show(Box); });
}

void cRevizeKalendar::Show(ucDateBox* Box)
{
    // Made at the first request and reused, so its signals are connected once; Write finds the
    // current box through m_Box.
    if (!m_Calendar) {
        m_Calendar = new QCalendarWidget(m_Window);
        m_Calendar->setObjectName(QStringLiteral("MonthView1"));
        m_Calendar->setWindowFlags(Qt::Popup);
        connect(m_Calendar, &QCalendarWidget::clicked, this, [this](const QDate& date) { Write(date, false); });
        connect(m_Calendar, &QCalendarWidget::activated, this, [this](const QDate& date) { Write(date, true); });
    }
    m_Box = Box;
    const QVariant value = Box->Value();
    // A box without a valid date leaves the calendar's selection as it was.
    if (value.canConvert<QDate>() && value.toDate().isValid())
        m_Calendar->setSelectedDate(value.toDate());
    const QSize size = m_Calendar->sizeHint();
    // A popup is placed in screen coordinates, just under the box. Right-aligned, a box 100 wide
    // and a calendar 250 wide give left = -150, so their right edges meet.
    const int left = m_RightAligned ? Box->width() - size.width() : twips::toPixels(60);
    m_Calendar->setGeometry(QRect(Box->mapToGlobal(QPoint(left, Box->height())), size));
    m_Calendar->show();
    m_Calendar->setFocus();
}

bool cRevizeKalendar::IsOpen() const
{
    return m_Calendar && m_Calendar->isVisible();
}

bool cRevizeKalendar::Close()
{
    if (!IsOpen())
        return false;
    m_Calendar->hide();
    // The guarded pointer is null once the box has been destroyed.
    if (m_Box)
        m_Box->setFocus();
    return true;
}

void cRevizeKalendar::Write(const QDate& Date, bool Back)
{
    if (m_Box)
        m_Box->setValue(Date);
    if (Back)
        Close();
}

ucDateBox* cRevizeKalendar::Box() const
{
    return m_Box;
}
