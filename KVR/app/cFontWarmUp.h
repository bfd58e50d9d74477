#pragma once
// Reads the font configuration (its XML files and the font caches) on a thread of its own while
// the start makes the application and its first windows: the first text drawn then finds it
// read instead of waiting for it. Joined when the program ends.
#include <thread>

class cFontWarmUp {
public:
    cFontWarmUp();
    ~cFontWarmUp();
    cFontWarmUp(const cFontWarmUp&) = delete;
    cFontWarmUp& operator=(const cFontWarmUp&) = delete;

    // Waits until the configuration is read; whether it was.
    bool Wait();

private:
    bool m_Read = false;   // before the thread, which sets it
    std::thread m_Thread;
};
