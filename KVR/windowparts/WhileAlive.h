#pragma once
// A shared collection of the agenda's cache outlives the window that listens to it and keeps
// its handlers: a handler made here goes quiet once the window's token is gone.
#include <memory>

template <class F>
auto WhileAlive(const std::shared_ptr<bool>& alive, F f)
{
    return [weak = std::weak_ptr<bool>(alive), f](auto&&... args) {
        if (weak.lock())
            f(args...);
    };
}
