#include "KVRZaklad/core/bulk/SideBySide.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

// What a run raised, empty when it raised nothing.
std::string Raised(const std::function<void()>& Beside, const std::function<void()>& Here)
{
    try {
        SideBySide::Run(Beside, Here);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return {};
}

} // namespace

// Both pieces run to their end, the one beside on another thread, whichever of them fails; a
// failure here is the one raised when both fail.
TEST(SideBySide, BothRunAndTheFailureHereComesFirst)
{
    const auto fail = [](const char* what) { return [what] { throw std::runtime_error(what); }; };
    const std::function<void()> fine = [] {};
    struct Case {
        const char* name;
        std::function<void()> beside;
        std::function<void()> here;
        std::string raised;
    };
    const Case cases[] = {
        {"neither fails", fine, fine, ""},
        {"beside fails", fail("beside"), fine, "beside"},
        {"here fails", fine, fail("here"), "here"},
        {"both fail", fail("beside"), fail("here"), "here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::atomic<int> ran{0};
        std::thread::id besideThread;
        const auto beside = [&] {
            besideThread = std::this_thread::get_id();
            ++ran;
            c.beside();
        };
        const auto here = [&] {
            ++ran;
            c.here();
        };
        EXPECT_EQ(Raised(beside, here), c.raised);
        EXPECT_EQ(ran, 2);
        EXPECT_NE(besideThread, std::this_thread::get_id());
    }
}

// Without a thread both run here in turn, Here first, unless an in-turn way is given.
TEST(SideBySide, WithoutAThreadTheyRunHereInTurn)
{
    const SideBySide::WithoutThreads none;
    std::string order;
    const auto here = [&] {
        EXPECT_EQ(order, "");
        order += "here,";
    };
    SideBySide::Run([&] { order += "beside"; }, here);
    EXPECT_EQ(order, "here,beside");
    order.clear();
    SideBySide::Run([&] { order += "beside"; }, here, [&] { order += "in turn"; });
    EXPECT_EQ(order, "in turn");
}
