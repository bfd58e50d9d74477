// Shows the input controls as a window of the program places them, and with a folder argument
// saves a picture of each (the form, the property page, the about box) there and quits.
#include "KVRControls/controls/frmAboutTextBox.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRControls/controls/ucDateBoxGeneral.h"
#include "KVRControls/controls/ucLine.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRControls/controls/ucVLine.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// The controls are created without a parent. The grid has no widget of its own until outer takes
// it in at the end, and only then do the controls in it become children of form, so that call must
// stay.
QWidget* Form()
{
    auto* form = new QWidget;
    form->setWindowTitle(QStringLiteral("Vstupní prvky"));
    auto* outer = new QHBoxLayout(form);
    auto* grid = new QGridLayout;
    int row = 0;
    // Puts the caption and its control on the same grid row; row moves on only in the second call.
    // It is captured by reference, so the rule and the OK button, placed without add, take their
    // rows from the same count.
    const auto add = [&](const char* caption, QWidget* control) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption)), row, 0);
        grid->addWidget(control, row++, 1);
    };
    auto* name = new ucTextBox;
    name->setText(QStringLiteral("Novák Jiří"));
    add("Jméno:", name);
    auto* area = new ucTextBox;
    area->setNumericOnly(true);
    area->setAlignment(1);
    area->setText(QStringLiteral("64,3"));
    add("Plocha (m²):", area);
    auto* locked = new ucTextBox;
    locked->setLocked(true);
    locked->setText(QStringLiteral("jen ke čtení"));
    add("Zamčené:", locked);
    auto* disabled = new ucTextBox;
    disabled->setText(QStringLiteral("nepřístupné"));
    disabled->setEnabled(false);
    add("Nepřístupné:", disabled);
    auto* password = new ucTextBox;
    password->setPasswordChar(QStringLiteral("*"));
    password->setText(QStringLiteral("tajné"));
    add("Heslo:", password);
    auto* line = new ucLine;
    // The rule takes a whole row across both columns: five captioned controls fill rows 0 to 4,
    // the rule gets row 5 and the next date box row 6.
    grid->addWidget(line, row++, 0, 1, 2);
    auto* from = new ucDateBox;
    from->setText(QStringLiteral("01.01.2026"));
    add("Platnost od:", from);
    auto* to = new ucDateBox;
    to->setFormat(QStringLiteral("d/m/yyyy"));
    to->setText(QStringLiteral("31.12.2026"));
    add("Platnost do:", to);
    auto* empty = new ucDateBox;
    add("Datum odečtu:", empty);
    auto* colored = new ucDateBox;
    colored->setBackColor(0x00C0FFFFu);
    colored->setText(QStringLiteral("17.12.2026"));
    add("Zvýrazněné:", colored);
    auto* designed = new ucDateBox;
    designed->setFixedHeight(19);   // the designed 285 twips of a window laid out by position
    designed->setText(QStringLiteral("28.02.2026"));
    add("Výška 285 twips:", designed);
    grid->addWidget(new QPushButton(QStringLiteral("OK")), row++, 1, Qt::AlignRight);
    outer->addLayout(grid);
    outer->addWidget(new ucVLine);
    outer->addWidget(new QLabel(QStringLiteral("Vedle svislé čáry")), 0, Qt::AlignTop);
    return form;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget* form = Form();
    auto* page = new ucDateBoxGeneral;
    auto* pageBox = new ucDateBox(form);
    // The box is a child of form but in no layout, so unless hidden it would appear with the form,
    // over its top left corner.
    pageBox->hide();
    page->SelectionChanged({pageBox});
    auto* about = new frmAboutTextBox;
    form->show();
    page->show();
    about->show();
    if (argc < 2)
        return app.exec();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // The timer can fire only once app.exec() runs, which gives the windows half a second to be
    // laid out and painted before they are grabbed. The captured locals are still alive then,
    // because main is waiting in exec.
    QTimer::singleShot(500, [&] {
        form->grab().save(out.filePath(QStringLiteral("form.png")));
        page->grab().save(out.filePath(QStringLiteral("page.png")));
        about->grab().save(out.filePath(QStringLiteral("about.png")));
        app.quit();
    });
    return app.exec();
}
