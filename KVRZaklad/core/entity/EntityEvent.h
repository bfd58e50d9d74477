#pragma once
// One event of a collection: every connected handler runs, in the order connected, before
// Raise returns. Connect answers the handler's connection: kept (EntityConnections) it can
// take the handler off; dropped, the handler stays as long as the event.
#include "KVRZaklad/core/entity/EntityConnection.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

template <class... Args>
class EntityEvent {
public:
    using Handler = std::function<void(Args...)>;

    EntityEvent() = default;
    // Connections point at this event's handlers: a copy would share or lose them.
    EntityEvent(const EntityEvent&) = delete;
    EntityEvent& operator=(const EntityEvent&) = delete;

    EntityConnection Connect(Handler handler)
    {
        auto slot = std::make_shared<Slot>(Slot{std::move(handler)});
        m_Slots->push_back(slot);
        // Weak both: the event may go before its connection.
        return EntityConnection([list = std::weak_ptr<Slots>(m_Slots), weak = std::weak_ptr<Slot>(slot)] {
            const auto taken = weak.lock();
            if (!taken)
                return;
            taken->connected = false;   // also for a walk that holds it still
            if (const auto held = list.lock())
                std::erase(*held, taken);
        });
    }
    // How many handlers are connected.
    int Count() const { return static_cast<int>(m_Slots->size()); }
    void Raise(Args... args) const
    {
        // A copy, so that a handler may connect another without upsetting the walk; one taken
        // off by an earlier handler of the walk (its window closed) does not run.
        const Slots walk = *m_Slots;
        for (const auto& slot : walk)
            if (slot->connected)
                slot->handler(args...);
    }

private:
    struct Slot {
        Handler handler;
        bool connected = true;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    std::shared_ptr<Slots> m_Slots = std::make_shared<Slots>();
};
