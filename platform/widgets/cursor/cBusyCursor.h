#pragma once
// The hourglass while an instance lives: over the whole program, or over one window only.
// Instances nest, each taking back only its own, on an early return or an exception too, and
// in any order (one may end from the event loop while another runs).
// Where the work spans several calls, the owner keeps one (std::optional) for as long as it runs.
#include <QCursor>
#include <QPointer>

class QWidget;

class cBusyCursor {
public:
    // Over the whole program.
    cBusyCursor();
    // Over the window and its children only; the window gets back the cursor it had.
    explicit cBusyCursor(QWidget* Window);
    ~cBusyCursor();
    cBusyCursor(const cBusyCursor&) = delete;
    cBusyCursor& operator=(const cBusyCursor&) = delete;

    // No hourglass of the program while it lives (a question asked, a window the clerk reads
    // in the middle of the work); it comes back after, unless the work has ended meanwhile.
    class Paused {
    public:
        Paused();
        ~Paused();
        Paused(const Paused&) = delete;
        Paused& operator=(const Paused&) = delete;
    };

private:
    // The program's hourglass is one override cursor, shown while any instance lives and
    // nothing pauses it.
    static void Apply();
    static int s_Busy;
    static int s_Paused;
    static bool s_Shown;

    bool m_Program;
    QPointer<QWidget> m_Window;
    bool m_WindowHadCursor = false;
    QCursor m_WindowCursor;
};
