/*
 * Drives the prompt functions against the test home's prompt, which takes answers, inputs and file
 * names in advance and records what was shown. A last test checks that program paths follow the
 * test home.
 */
#include "platform/testsupport/TestHome.h"
#include "platform/core/prompt/Prompt.h"

#include "platform/core/home/ProgramFolder.h"

using prompt::Answer;
using prompt::Buttons;

TEST(Prompt, ScriptedAnswersComeInOrderAndTextsAreKept)
{
    auto& p = kvrtest::prompt();
    // The two answers differ, so handing them out in the wrong order would fail both expectations
    // below.
    p.answer(Answer::No);
    p.answer(Answer::Yes);
    EXPECT_FALSE(prompt::ask(QStringLiteral("Uložit ?")));
    EXPECT_TRUE(prompt::ask(QStringLiteral("Smazat ?")));
    prompt::error(QStringLiteral("Nelze načíst pasport bytu !"));
    // The error box is recorded third, after both questions, and needs no scripted answer: the
    // unexpected count stays at 0.
    ASSERT_EQ(p.shown().size(), 3u);
    EXPECT_EQ(p.shown()[2].title, QStringLiteral("Chyba"));
    EXPECT_EQ(p.shown()[2].icon, prompt::Icon::Exclamation);
    EXPECT_EQ(p.unexpected(), 0);
}

TEST(Prompt, UnscriptedQuestionTakesDefaultButtonAndIsCounted)
{
    auto& p = kvrtest::prompt();
    EXPECT_EQ(prompt::msgBox(QStringLiteral("?"), Buttons::YesNo, prompt::Icon::Question, {}, 2), Answer::No);
    EXPECT_EQ(prompt::service().inputBox(QStringLiteral("Zadej"), {}, {}), std::nullopt);
    // The message box and the input box each went unscripted, which makes two.
    EXPECT_EQ(p.unexpected(), 2);
}

TEST(Prompt, ScriptedInputsAndFiles)
{
    auto& p = kvrtest::prompt();
    p.input(QStringLiteral("202401"));
    p.file(kvrtest::path(QStringLiteral("a.txt")));
    EXPECT_EQ(prompt::service().inputBox(QStringLiteral("Období"), {}, {}), QStringLiteral("202401"));
    EXPECT_EQ(prompt::service().openFileName({}), kvrtest::path(QStringLiteral("a.txt")));
}

TEST(ProgramFolder, FollowsKvrHome)
{
    EXPECT_EQ(home::programFolder(), kvrtest::home());
    EXPECT_EQ(home::programFile(QStringLiteral("KVR.LOG")), kvrtest::home() + QStringLiteral("/KVR.LOG"));
}
