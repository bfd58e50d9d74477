/*
 * Checks the welcome dialog, the splash and the about box by clicking their real buttons and
 * reading back what they show and store. The welcome dialog and its tests share the settings under
 * registry::configKey(): a test may plant a value before it builds the dialog, and it reads the
 * setting again after the click. The splash and about texts are compared with strings put together
 * from AppVersion, so they follow the build.
 */
#include "KVR/app/frmAbout.h"
#include "KVR/app/frmSplash.h"
#include "KVR/app/frmWelcomeStartup.h"
#include "KVR/helpers/AppVersion.h"

#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/testsupport/TestHome.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The default of -99 stands for a value that is not in the store, so a test can tell that apart
// from a stored 0.
qint32 setting(const char* name, qint32 missing = -99)
{
    return registry::Store::instance().getLong(registry::configKey(), QString::fromLatin1(name), missing);
}

TEST(WelcomeStartup, FirstStartOffersTheNewPrescriptions)
{
    frmWelcomeStartup dialog;
    EXPECT_TRUE(dialog.optAction(0)->isChecked());
    dialog.cmdOK()->click();
    EXPECT_EQ(dialog.SelectedAction(), 1);
    EXPECT_EQ(setting("WelcomeStartupLast"), 1);
}

TEST(WelcomeStartup, TheLastChoiceIsPreselectedAndAnUnknownOneIsNot)
{
    // The stored number counts from one and optAction() from zero: 3 preselects optAction(2), and
    // a click on optAction(1) stores 2.
    registry::Store::instance().setDword(registry::configKey(), "WelcomeStartupLast", 3);
    {
        frmWelcomeStartup dialog;
        EXPECT_TRUE(dialog.optAction(2)->isChecked());
        dialog.optAction(1)->click();
        dialog.cmdOK()->click();
        EXPECT_EQ(dialog.SelectedAction(), 2);
        EXPECT_EQ(setting("WelcomeStartupLast"), 2);
    }
    // No option has the number 7, so none of the four is checked, OK gives 0 and the stored 7 is
    // left alone.
    registry::Store::instance().setDword(registry::configKey(), "WelcomeStartupLast", 7);
    frmWelcomeStartup dialog;
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(dialog.optAction(i)->isChecked());
    dialog.cmdOK()->click();
    EXPECT_EQ(dialog.SelectedAction(), 0);
    EXPECT_EQ(setting("WelcomeStartupLast"), 7);
}

TEST(WelcomeStartup, TheShowNextBoxIsStoredAtOnceAndCancelGivesNothing)
{
    frmWelcomeStartup dialog;
    dialog.show();
    dialog.chkShowNext()->click();
    EXPECT_EQ(setting("NotWelcomeStartup"), 1);
    dialog.chkShowNext()->click();
    EXPECT_EQ(setting("NotWelcomeStartup"), 0);
    EXPECT_EQ(dialog.cmdStorno()->text(), "Zavří&t");
    dialog.cmdStorno()->click();
    EXPECT_EQ(dialog.SelectedAction(), 0);
    dialog.show();
    dialog.close();
    EXPECT_EQ(dialog.SelectedAction(), 0);
    EXPECT_EQ(setting("WelcomeStartupLast"), -99);
}

TEST(StartWindows, VersionTextsComeFromTheBuild)
{
    const QString version = QStringLiteral("%1.%2").arg(AppVersion::Major()).arg(AppVersion::Minor());
    frmSplash splash;
    EXPECT_EQ(splash.VersionLabel(), "Verze " + version);
    const QString date = AppVersion::BuildDate().toString(QStringLiteral("d.M.yyyy"));
    ASSERT_TRUE(AppVersion::BuildDate().isValid());
    EXPECT_EQ(splash.BuildLabel(), QStringLiteral("Build %1 z %2").arg(AppVersion::Revision()).arg(date));
    splash.setMessage("probíhá údržba souboru sestav ...");
    EXPECT_EQ(splash.Message(), "probíhá údržba souboru sestav ...");
    frmAbout about;
    EXPECT_EQ(about.VersionText(), QStringLiteral("Verze %1.%2 z %3").arg(version).arg(AppVersion::Revision()).arg(date));
    EXPECT_EQ(about.windowTitle(), "O aplikaci Kaveron");
    // The about box is not shown here, so isVisible() would be false for any child; isVisibleTo()
    // tells whether the button itself is hidden.
    EXPECT_FALSE(about.cmdSystemInfo()->isVisibleTo(&about));
    EXPECT_TRUE(about.Description().startsWith("Program vede evidenci pasportů domů"));
}

TEST(StartWindows, AKeyClosesTheSplash)
{
    frmSplash splash;
    splash.Show();
    QTest::keyClick(&splash, Qt::Key_Space);
    EXPECT_FALSE(splash.isVisible());
}

} // namespace
