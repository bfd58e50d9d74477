// The agenda's change notice: only the listeners of the kind hear it, in the order they came,
// and a window that is gone hears nothing more.
#include "KVR/session/cAgenda.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(AgendaZmeny, ReachesTheListenersOfItsKindInOrder)
{
    cAgenda agenda;
    QObject first;
    QObject second;
    QStringList heard;
    const auto note = [&](const char* who) {
        return [&heard, who](qint32 ID, qint32 Vazba) { heard << QStringLiteral("%1 %2/%3").arg(who).arg(ID).arg(Vazba); };
    };
    agenda.Zmeny().Sleduj(enmZmena::Najemnik, &second, note("second"));
    agenda.Zmeny().Sleduj(enmZmena::Najemnik, &first, note("first"));
    agenda.Zmeny().Sleduj(enmZmena::Predpis, &first, note("prescription"));
    agenda.OznamZmenu(enmZmena::Najemnik, 12);
    EXPECT_EQ(heard, (QStringList{"second 12/0", "first 12/0"}));
    heard.clear();
    agenda.OznamZmenu(enmZmena::Predpis, 3, 40);
    agenda.OznamZmenu(enmZmena::Revize, 3);
    EXPECT_EQ(heard, QStringList{"prescription 3/40"});
}

TEST(AgendaZmeny, AClosedWindowHearsNothingMore)
{
    cAgenda agenda;
    QMdiArea area;
    area.show();
    auto* window = new QWidget;
    QMdiSubWindow* frame = area.addSubWindow(window);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->show();
    int heard = 0;
    agenda.Zmeny().Sleduj(enmZmena::Najemnik, window, [&](qint32, qint32) { ++heard; });
    agenda.OznamZmenu(enmZmena::Najemnik, 1);
    EXPECT_EQ(heard, 1);
    const QPointer<QWidget> alive = window;
    frame->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(alive);
    agenda.OznamZmenu(enmZmena::Najemnik, 2);
    EXPECT_EQ(heard, 1);
}

} // namespace
