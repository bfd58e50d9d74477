// The agenda passes on its connection's change notices: only the listeners of the kind hear
// them, in the order they came, a window that is gone hears nothing more, and another
// connection's notices stay away; a re-read asked for by many notices runs once, soon.
#include "KVR/session/cAgenda.h"
#include "KVRdata/access/cConnection.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <gtest/gtest.h>

namespace {

// An agenda over a connection of its own: told outside a transaction, a notice goes at once.
struct AgendaOverConnection {
    AgendaOverConnection() { agenda.setDataDBConnection(connection); }
    void Oznam(enmZmena Druh, qint32 ID, qint32 Vazba = 0) const { EntityNotifier::Oznam(connection, Druh, ID, Vazba); }

    std::shared_ptr<cConnection> connection = std::make_shared<cConnection>();
    cAgenda agenda;
};

TEST(AgendaZmeny, ReachesTheListenersOfItsKindInOrder)
{
    AgendaOverConnection over;
    cAgenda& agenda = over.agenda;
    QObject first;
    QObject second;
    QStringList heard;
    const auto note = [&](const char* who) {
        return [&heard, who](qint32 ID, qint32 Vazba) { heard << QStringLiteral("%1 %2/%3").arg(who).arg(ID).arg(Vazba); };
    };
    agenda.Zmeny().Sleduj(enmZmena::Najemnik, &second, note("second"));
    agenda.Zmeny().Sleduj(enmZmena::Najemnik, &first, note("first"));
    agenda.Zmeny().Sleduj(enmZmena::Predpis, &first, note("prescription"));
    over.Oznam(enmZmena::Najemnik, 12);
    EXPECT_EQ(heard, (QStringList{"second 12/0", "first 12/0"}));
    heard.clear();
    over.Oznam(enmZmena::Predpis, 3, 40);
    over.Oznam(enmZmena::Revize, 3);
    EXPECT_EQ(heard, QStringList{"prescription 3/40"});
    heard.clear();
    // Another data file's connection, and this agenda's after it let its connection go.
    EntityNotifier::Oznam(std::make_shared<cConnection>(), enmZmena::Najemnik, 13);
    agenda.setDataDBConnection(nullptr);
    over.Oznam(enmZmena::Najemnik, 14);
    EXPECT_TRUE(heard.isEmpty());
}

TEST(AgendaZmeny, AClosedWindowHearsNothingMore)
{
    AgendaOverConnection over;
    cAgenda& agenda = over.agenda;
    QMdiArea area;
    area.show();
    auto* window = new QWidget;
    QMdiSubWindow* frame = area.addSubWindow(window);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->show();
    int heard = 0;
    agenda.Zmeny().Sleduj(enmZmena::Najemnik, window, [&](qint32, qint32) { ++heard; });
    over.Oznam(enmZmena::Najemnik, 1);
    EXPECT_EQ(heard, 1);
    const QPointer<QWidget> alive = window;
    frame->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(alive);
    over.Oznam(enmZmena::Najemnik, 2);
    EXPECT_EQ(heard, 1);
}

// Many notices of the kinds watched make one run when control returns to the event loop; one
// of another kind none; a listener gone before the loop returns none.
TEST(AgendaZmeny, AReReadAskedManyTimesRunsOnceSoon)
{
    AgendaOverConnection over;
    auto listener = std::make_unique<QObject>();
    int runs = 0;
    over.agenda.Zmeny().SledujJednou({enmZmena::Platba, enmZmena::Platby}, listener.get(), [&] { ++runs; });
    struct Case {
        QList<enmZmena> told;
        int runs;
    };
    const Case cases[] = {
        {{enmZmena::Platba, enmZmena::Platba, enmZmena::Platby, enmZmena::Revize}, 1},
        {{enmZmena::Revize, enmZmena::Najemnik}, 0},
        {{enmZmena::Platby}, 1},
    };
    for (const Case& c : cases) {
        runs = 0;
        for (const enmZmena druh : c.told)
            over.Oznam(druh, 1);
        EXPECT_EQ(runs, 0);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(runs, c.runs);
    }
    runs = 0;
    over.Oznam(enmZmena::Platba, 2);
    listener.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);
}

} // namespace
