// Code that throws while an event is handled abandons its command with a Czech message naming it
// (the menu item, the button, else the window), the whole error line goes to the log, and the
// program goes on.
#include "KVR/shell/cCommandGuard.h"
#include "KVR/testsupport/TestTexts.h"
#include "platform/core/vberror/VbError.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A window whose handling of an event fails, as a command's code with a damaged value would.
class FailingWindow : public QWidget {
protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw vb::VbError(vb::err::Overflow);
        return QWidget::event(e);
    }
};

} // namespace

TEST(CommandGuard, ACommandThatThrowsIsAbandonedWithAMessageNamingIt)
{
    QMenu menu;
    QAction* payments = menu.addAction(QStringLiteral("&Přijaté platby"));
    payments->setObjectName(QStringLiteral("mnuNajemnePlatby"));
    menu.setActiveAction(payments);
    QPushButton save(QStringLiteral("&Uložit"));
    save.setObjectName(QStringLiteral("cmdUlozit"));
    QWidget window;
    window.setObjectName(QStringLiteral("frmNajemnici"));
    QWidget field(&window);
    const struct {
        QObject* receiver;
        std::function<bool()> work;
        const char* shown;
        const char* logged;
    } cases[] = {
        {&menu, [] () -> bool { throw vb::VbError(vb::err::Overflow); },
         "Příkaz „Přijaté platby“ se nepodařilo dokončit: Přetečení. Příkaz byl přerušen, program pracuje dál; co bylo "
         "uloženo, zůstalo uloženo.\n\n(KVR.mnuNajemnePlatby, chyba 6)",
         "KVR.mnuNajemnePlatby: 6 - Příkaz „Přijaté platby“ se nepodařilo dokončit: Přetečení."},
        {payments, [] () -> bool { throw vb::VbError(3049, QStringLiteral("Záznam tabulky PrijatePlatby nelze načíst.")); },
         "Příkaz „Přijaté platby“ se nepodařilo dokončit: Záznam tabulky PrijatePlatby nelze načíst. Příkaz byl přerušen",
         "KVR.mnuNajemnePlatby: 3049 - "},
        {&save, [] () -> bool { throw std::runtime_error("vector::at"); },
         "Příkaz „Uložit“ se nepodařilo dokončit: vector::at. Příkaz byl přerušen", "KVR.cmdUlozit: 51 - "},
        {&field, [] () -> bool { throw 42; }, "Příkaz se nepodařilo dokončit: neznámá chyba programu.",
         "KVR.frmNajemnici: 51 - "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        kvrtest::prompt().clear();
        EXPECT_FALSE(cCommandGuard::Deliver(c.receiver, c.work));
        ASSERT_EQ(kvrtest::shownTexts().size(), 1);
        EXPECT_TRUE(kvrtest::shownTexts().front().startsWith(QString::fromUtf8(c.shown))) << kvrtest::shownTexts().front().toStdString();
        EXPECT_TRUE(kvrtest::logText().contains(QString::fromUtf8(c.logged))) << kvrtest::logText().toStdString();
    }
    // What does not throw is delivered as it is.
    kvrtest::prompt().clear();
    EXPECT_TRUE(cCommandGuard::Deliver(&save, [] { return true; }));
    EXPECT_TRUE(kvrtest::shownTexts().isEmpty());
}

// An event whose handler throws, delivered through the application as its loop delivers it.
TEST(CommandGuard, AnEventWhoseHandlerThrowsLeavesTheWindowWorking)
{
    FailingWindow window;
    window.setObjectName(QStringLiteral("frmPrijatePlatby"));
    kvrtest::prompt().clear();
    QEvent failing(QEvent::User);
    EXPECT_FALSE(cCommandGuard::Deliver(&window, [&] { return QApplication::instance()->notify(&window, &failing); }));
    ASSERT_EQ(kvrtest::shownTexts().size(), 1);
    EXPECT_TRUE(kvrtest::shownTexts().front().startsWith(QStringLiteral("Příkaz se nepodařilo dokončit: Přetečení.")));
    EXPECT_TRUE(kvrtest::logText().contains(QStringLiteral("KVR.frmPrijatePlatby: 6 - Příkaz se nepodařilo dokončit")));
    window.setWindowTitle(QStringLiteral("Přijaté platby"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Přijaté platby"));
}
