/*
 * Sets application-wide defaults through static Qt calls and shared services.
 */
#include "KVR/shell/AppSetup.h"

#include "KVR/shell/AppVersion.h"
#include "KVR/shell/HouseIcon.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/prompt/QtPrompt.h"

#include <QApplication>
#include <QLocale>

namespace AppSetup {

void SetUp()
{
    QApplication::setApplicationName(AppVersion::Title());
    QApplication::setWindowIcon(HouseIcon::Icon());
    // QLocale objects made without arguments from here on are Czech; ones constructed earlier keep
    // the locale they had.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    home::programFolder();
    prompt::setService(std::make_shared<prompt::QtPrompt>());
}

} // namespace AppSetup
