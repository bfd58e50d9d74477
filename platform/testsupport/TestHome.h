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
// An object that lives as long as the running test: a timer or connection a test makes with it
// as its context ends with the test, so nothing of one test runs in the next.
QObject* caseScope();

// Installs the above around every test (registered by the test main).
class Environment : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override;
    void OnTestEnd(const ::testing::TestInfo&) override;
};

} // namespace kvrtest
