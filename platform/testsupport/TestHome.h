#pragma once
// Every test runs with KVR_HOME in a fresh temporary folder and a scripted prompt.
#include "platform/testsupport/ScriptedPrompt.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace kvrtest {

// The temporary program folder of the running test.
QString home();
// A path inside it.
QString path(const QString& name);
// The scripted prompt installed for the running test.
ScriptedPrompt& prompt();

// Installs the above around every test (registered by the test main).
class Environment : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override;
    void OnTestEnd(const ::testing::TestInfo&) override;
};

} // namespace kvrtest
