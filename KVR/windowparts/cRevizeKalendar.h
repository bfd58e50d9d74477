#pragma once
// One QCalendarWidget popup for several ucDateBox fields of a window: clicked() sets the box's
// value, activated() sets it and closes the popup; setValue is not a textEdited change.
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
