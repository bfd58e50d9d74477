#pragma once
// Two pieces of work on two different database files, run at the same time: a bulk store writes
// its rows into one file while it marks them in the other. Neither may touch the other's file.
#include <functional>

class SideBySide {
public:
    // Runs Beside on a thread of its own and Here on the calling thread, and returns when both
    // are done. A failure of Here is raised first (it is the one the caller would have met
    // first doing them in turn), else Beside's. When no thread can be started InTurn runs in
    // their place, here (without one: Here, then Beside); two sides that wait on each other
    // need one.
    static void Run(const std::function<void()>& Beside, const std::function<void()>& Here,
                    const std::function<void()>& InTurn = {});

    // While one lives no thread is started, as on a machine that refuses them.
    class WithoutThreads {
    public:
        WithoutThreads();
        ~WithoutThreads();
        WithoutThreads(const WithoutThreads&) = delete;
        WithoutThreads& operator=(const WithoutThreads&) = delete;
    };
};
