// The command registry is one for the whole program, and the cases register the windows and
// actions they need: each case starts from the registry the program started with, so a case
// that wants a command missing does not find one a case before it registered.
#include "KVR/shell/cCommandRegistry.h"

#include <gtest/gtest.h>

namespace {

class CommandRegistryPerCase : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { m_Start = cCommandRegistry::instance(); }
    void OnTestEnd(const ::testing::TestInfo&) override { cCommandRegistry::instance() = m_Start; }

private:
    cCommandRegistry m_Start;
};

const bool commandRegistryPerCase = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new CommandRegistryPerCase);
    return true;
}();

} // namespace
