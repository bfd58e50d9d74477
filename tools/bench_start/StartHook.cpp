// The part of bench_start loaded into the program (LD_PRELOAD): it notes when the C library
// starts the program (every library loaded, relocated and initialised) and when main() begins,
// and once the Qt application is made it watches the rest through a StartWatch.
#include "tools/bench_start/StartWatch.h"

#include <QCoreApplication>
#include <dlfcn.h>

namespace {

using MainFunction = int (*)(int, char**, char**);
using StartFunction = int (*)(MainFunction, int, char**, void (*)(), void (*)(), void (*)(), void*);

MainFunction g_Main = nullptr;

int timedMain(int argc, char** argv, char** env)
{
    StartWatch::Mark("main");
    return g_Main(argc, argv, env);
}

void watchStart()
{
    if (qEnvironmentVariableIsSet(StartWatch::ReportVariable))
        new StartWatch(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchStart)

extern "C" __attribute__((visibility("default"))) int __libc_start_main(MainFunction main, int argc, char** argv,
                                                                       void (*init)(), void (*fini)(),
                                                                       void (*rtldFini)(), void* stackEnd)
{
    StartWatch::Mark("libraries");
    const auto start = reinterpret_cast<StartFunction>(dlsym(RTLD_NEXT, "__libc_start_main"));
    g_Main = main;
    return start(timedMain, argc, argv, init, fini, rtldFini, stackEnd);
}
