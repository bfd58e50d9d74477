#include "KVR/app/cFontWarmUp.h"

#include <fontconfig/fontconfig.h>

// FcInit is safe on any thread; the first caller's configuration becomes the current one, and
// Qt's own call at the first font then returns at once.
cFontWarmUp::cFontWarmUp() : m_Thread([this] { m_Read = FcInit() == FcTrue; }) {}

cFontWarmUp::~cFontWarmUp()
{
    Wait();
}

bool cFontWarmUp::Wait()
{
    if (m_Thread.joinable())
        m_Thread.join();
    return m_Read;
}
