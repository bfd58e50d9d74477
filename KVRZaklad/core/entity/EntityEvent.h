#pragma once
// One event of a collection: every connected handler runs, in the order connected, before
// Raise returns.
#include <functional>
#include <vector>

template <class... Args>
class EntityEvent {
public:
    using Handler = std::function<void(Args...)>;

    void Connect(Handler handler) { m_Handlers.push_back(std::move(handler)); }
    void Raise(Args... args) const
    {
        // A copy, so that a handler may connect another without upsetting the walk.
        const auto handlers = m_Handlers;
        for (const Handler& handler : handlers)
            handler(args...);
    }

private:
    std::vector<Handler> m_Handlers;
};
