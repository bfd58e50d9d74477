#pragma once
// A popup calendar shared by the date boxes of one inspection window. Picking a day fills the
// box; activating it also returns the focus. Filling from here does not count as typing.
#include <QObject>
#include <QPointer>

class QCalendarWidget;
class QWidget;
class ucDateBox;

class cRevizeKalendar : public QObject {
    Q_OBJECT
public:
    // RightAligned: the calendar's right edge on the box's (the record dialog); else 60 twips
    // right of the box's left edge (the device card).
    cRevizeKalendar(QWidget* Window, bool RightAligned);

    void Attach(ucDateBox* Box);
    void Show(ucDateBox* Box);
    bool IsOpen() const;
    // Hides the calendar and gives the focus back to its box; false when it was not open.
    bool Close();
    QCalendarWidget* MonthView() const { return m_Calendar; }
    ucDateBox* Box() const;

private:
    void Write(const QDate& Date, bool Back);

    QWidget* m_Window;
    bool m_RightAligned;
    QCalendarWidget* m_Calendar = nullptr;
    QPointer<ucDateBox> m_Box;
};
