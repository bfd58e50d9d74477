#pragma once
// One handler's place on one event. Dropping the handle leaves the handler connected, so that a
// listener that lives as long as the event need not keep it; EntityConnections ends a window's.
#include <functional>

class EntityConnection {
public:
    EntityConnection() = default;
    explicit EntityConnection(std::function<void()> disconnect) : m_Disconnect(std::move(disconnect)) { }

    // Takes the handler off: a Raise already walking skips it too. Once more, or after the
    // event has gone, it does nothing.
    void Disconnect();

private:
    std::function<void()> m_Disconnect;
};
