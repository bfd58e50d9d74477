#include "KVR/app/AppSetup.h"

#include "KVR/helpers/AppVersion.h"
#include "KVR/windowparts/HouseIcon.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/fit/WindowFit.h"
#include "platform/widgets/prompt/QtPrompt.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace AppSetup {

bool LoadQtTranslation()
{
    // Qt's own dialogs (files, colours, printing) speak Czech as the program does.
    auto* translator = new QTranslator(qApp);
    if (translator->load(QLocale(QLocale::Czech, QLocale::CzechRepublic), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

void SetUp()
{
    QApplication::setApplicationName(AppVersion::Title());
    QApplication::setWindowIcon(HouseIcon::Icon());
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    LoadQtTranslation();
    home::programFolder();
    prompt::setService(std::make_shared<prompt::QtPrompt>());
    // Layouts in twips were made for narrower fonts: grids and windows are fitted as they show.
    fit::WindowFit::Install();
}

} // namespace AppSetup
