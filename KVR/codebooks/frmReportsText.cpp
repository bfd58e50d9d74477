#include "KVR/codebooks/frmReportsText.h"

#include "KVR/shell/CommandNames.h"
#include "KVR/windowparts/ChildFrame.h"

#include <QShowEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

frmReportsText::frmReportsText(QWidget* parent) : QWidget(parent)
{
    setObjectName(cmd::frmReportsText);
    setWindowTitle(QStringLiteral("Texty sestav"));
    auto* lstSestava = new QListWidget(this);
    lstSestava->setObjectName(QStringLiteral("lstSestava"));
    auto* lstPolozka = new QListWidget(this);
    lstPolozka->setObjectName(QStringLiteral("lstPolozka"));
    auto* txtPopis = new QLineEdit(this);
    txtPopis->setObjectName(QStringLiteral("txtPopis"));
    auto* txtText = new QPlainTextEdit(this);
    txtText->setObjectName(QStringLiteral("txtText"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Sestavy:"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Položky:"), this), 0, 1);
    grid->addWidget(lstSestava, 1, 0);
    grid->addWidget(lstPolozka, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Popis:"), this), 2, 0, 1, 2);
    grid->addWidget(txtPopis, 3, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Text:"), this), 4, 0, 1, 2);
    grid->addWidget(txtText, 5, 0, 1, 2);
    resize(560, 420);
}

void frmReportsText::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        PlaceFrame(this, QSize(), true);
}
