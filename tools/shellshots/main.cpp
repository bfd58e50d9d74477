// Shows the shell's small controls one by one and saves a picture of each into a folder.
#include "KVR/shell/cProgressBar.h"
#include "KVR/shell/cPrubehEvent.h"
#include "KVR/shell/frmPrubeh.h"
#include "KVR/windowparts/cSideLogo.h"
#include "KVR/windowparts/ucObdobi.h"

#include "tools/shots/WidgetShot.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Set once in main from shots::OutFolder, before the first shot. save() adds the slash itself, so
// the folder is held as OutFolder returns it.
QString g_folder;

// Turns a bare picture name into a path: "ucObdobi" with the folder "out" gives
// "out/ucObdobi.png". The window stays shown afterwards and goes when the calling function's local
// is destroyed.
void save(QWidget& window, const QString& name)
{
    shots::save(window, g_folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void periodForm()
{
    QWidget form;
    form.setWindowTitle(QStringLiteral("Odečet"));
    auto* layout = new QFormLayout(&form);
    auto* od = new ucObdobi(&form);
    auto* doo = new ucObdobi(&form);
    // Gets no setObdobi call, so the picture also shows the control as it looks before a period is
    // set.
    auto* empty = new ucObdobi(&form);
    od->setObdobi(QStringLiteral("202601"));
    doo->setObdobi(QStringLiteral("202612"));
    layout->addRow(QStringLiteral("Období od:"), od);
    layout->addRow(QStringLiteral("Období do:"), doo);
    layout->addRow(QStringLiteral("Odečet za:"), empty);
    layout->addRow(QStringLiteral("Poznámka:"), new QLineEdit(&form));
    form.resize(300, 140);
    save(form, QStringLiteral("ucObdobi"));
}

void progressWindows()
{
    QMainWindow main;
    main.setWindowTitle(QStringLiteral("Kaveron"));
    main.setCentralWidget(new QTextEdit(&main));
    auto* bar = new QProgressBar(&main);
    bar->setMaximumWidth(200);
    main.statusBar()->showMessage(QStringLiteral("Přepočet předpisů ..."));
    // A permanent widget keeps its place at the right end of the status bar, so the message shown
    // on the left does not cover it.
    main.statusBar()->addPermanentWidget(bar);
    cProgressBar progress;
    progress.setControl(bar);
    progress.Activate(40);
    // 25 increments against the 40 given to Activate, so the picture is taken before the count is
    // reached.
    for (int i = 0; i < 25; ++i)
        progress.Increment();
    main.resize(640, 240);
    save(main, QStringLiteral("cProgressBar"));

    frmPrubeh window;
    cPrubehEvent events;
    window.setPrubeh(&events);
    window.setLabelCaption(QStringLiteral("Ukládání vyúčtování ..."));
    // Taken after the event object is attached but before its first Report. The second picture,
    // after Report(65), shows what a report changes in the same window.
    save(window, QStringLiteral("frmPrubeh_empty"));
    events.Report(65);
    save(window, QStringLiteral("frmPrubeh"));
}

void banners()
{
    const struct {
        const char* caption;
        quint32 start;
        // Unsigned because 0x8000000F does not fit a signed 32-bit integer.
        quint32 end;
    } windows[] = {
        {"Kaveron", 0xC000C0, 0x8000000F},         {"Fond oprav", 0xC00000, 0x8000000F},
        {"Upomínky", 0x008000, 0x0000FF},          {"Složenky ČiSoft", 0x008000, 0xE3FFE3},
        {"Odečtové protokoly", 0x400000, 0xFFFFFF}, {"UPOMÍNKY", 0x0000FF, 0xFFFFFF},
    };
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    // Keeps the logos alive until the picture is saved. Declared after row, so they are destroyed
    // before the labels they draw on, which row owns.
    std::vector<std::unique_ptr<cSideLogo>> logos;
    for (const auto& w : windows) {
        auto* picture = new QLabel(&row);
        picture->setFixedSize(48, 360);
        QFont font = picture->font();
        font.setPointSize(16);
        font.setBold(true);
        picture->setFont(font);
        QPalette palette = picture->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        picture->setPalette(palette);
        layout->addWidget(picture);
        auto logo = std::make_unique<cSideLogo>();
        logo->setDrawingObject(picture);
        // The captions are narrow literals with Czech letters, so they must be decoded as UTF-8.
        logo->setCaption(QString::fromUtf8(w.caption));
        logo->setStartColor(w.start);
        logo->setEndColor(w.end);
        logo->Draw();
        logos.push_back(std::move(logo));
    }
    save(row, QStringLiteral("cSideLogo"));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Set before the first widget is built, so that code asking for the default locale finds the
    // Czech one from the start.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    g_folder = shots::OutFolder(argc, argv);
    periodForm();
    progressWindows();
    banners();
    return 0;
}
