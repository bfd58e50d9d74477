/*
 * Keeps the first accounting year in one file-wide variable, which stays 1999 until FixYearBegin
 * replaces it from the settings; the last year is asked of the accounting link on each call.
 */
#include "KVR/helpers/modStartup.h"

#include "KVR/helpers/modAPI.h"
#include "KVRZaklad/accounting/cAccountingLink.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"

#include <algorithm>

namespace modStartup {

namespace {

constexpr int kFirstYear = 1995;
constexpr int kDefaultYearBegin = 1999;
int g_YearBegin = kDefaultYearBegin;

} // namespace

int ConfigLong(const QString& name, int defaultValue)
{
    const QVariant value = modAPI::GetRegSetting(modAPI::ConfigKey, name, defaultValue);
    bool ok = false;
    const int number = vb::CStr(value).toInt(&ok);
    return ok ? number : defaultValue;
}

int YearBegin()
{
    return g_YearBegin;
}

int YearEnd()
{
    return cAccountingLink::LastSourceYear();
}

int ReadYearBegin()
{
    // A missing or non-numeric setting becomes 1999 before the limits apply, and 1990 becomes
    // 1995. std::clamp requires that YearEnd() is not below 1995.
    return std::clamp(ConfigLong(QStringLiteral("YearBegin"), kDefaultYearBegin), kFirstYear, YearEnd());
}

void FixYearBegin()
{
    g_YearBegin = ReadYearBegin();
}

void ShowNotAvailable()
{
    prompt::msgBox(QStringLiteral("Požadovaná funkce není z důvodu jejího vývoje k dispozici !"), prompt::Buttons::Ok,
                   prompt::Icon::Information, QStringLiteral("Tomvik - vývoj"));
}

bool InIDE()
{
    return false;
}

} // namespace modStartup
