#pragma once
// The preloads of several entities read under one lock of the file, in force while the object
// lives (see cEntityPreload).
#include <initializer_list>
#include <memory>
#include <vector>

class cConnection;
class cEntityPreload;
struct EntityShape;

class cEntityPreloads {
public:
    cEntityPreloads(const std::shared_ptr<cConnection>& connection, std::initializer_list<const EntityShape*> shapes);
    ~cEntityPreloads();
    cEntityPreloads(const cEntityPreloads&) = delete;
    cEntityPreloads& operator=(const cEntityPreloads&) = delete;

private:
    std::vector<std::unique_ptr<cEntityPreload>> m_Preloads;
};
