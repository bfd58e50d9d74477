#pragma once
// One code book of the agenda's cache: empty until its first request, then the one shared
// collection until it is closed.
#include <functional>
#include <memory>

template <class T>
class CodeBookSlot {
public:
    using Loader = std::function<bool(T&)>;

    // The held collection, or a new one read by the loader. With DropFailed a collection whose
    // load failed is not kept (null comes back, the next request tries again).
    std::shared_ptr<T> Get(const Loader& load, bool DropFailed = false)
    {
        if (m_Item)
            return m_Item;
        auto item = std::make_shared<T>();
        const bool loaded = load(*item);
        if (!loaded && DropFailed) {
            Detach(*item);
            return nullptr;
        }
        m_Item = std::move(item);
        return m_Item;
    }
    bool IsEmpty() const { return !m_Item; }
    // Empties the collection and detaches it from the data file before letting it go.
    void Close()
    {
        if (!m_Item)
            return;
        Detach(*m_Item);
        m_Item.reset();
    }
    // Lets the collection go as it is.
    void Release() { m_Item.reset(); }

private:
    static void Detach(T& item)
    {
        item.Clear();
        if constexpr (requires { item.setConnection(nullptr); })
            item.setConnection(nullptr);
        if constexpr (requires { item.setDAODB(nullptr); })
            item.setDAODB(nullptr);
    }

    std::shared_ptr<T> m_Item;
};
