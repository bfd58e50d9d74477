/*
 * Builds the form for one flat type and lets OK confirm only when both the code and the
 * description are filled in. Nothing is stored here: the texts stay in the fields, and CloseStyle
 * tells the opener whether to use them.
 */
#include "KVR/codebooks/frmTypyBytuKodyDlg.h"

#include "KVR/session/cFieldKeys.h"
#include "platform/core/prompt/Prompt.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmTypyBytuKodyDlg::frmTypyBytuKodyDlg(QWidget* parent) : CodeBookDialog(parent)
{
    setObjectName(QStringLiteral("frmTypyBytuKodyDlg"));
    setWindowTitle(QStringLiteral("Typ bytu"));
    m_txtKod = new QLineEdit(this);
    m_txtKod->setObjectName(QStringLiteral("txtKod"));
    // QLineEdit applies the limit to text set from code as well, so a longer code would already be
    // cut when the field is filled.
    m_txtKod->setMaxLength(10);
    m_txtKod->setAlignment(Qt::AlignCenter);
    m_txtKod->setFixedWidth(90);
    m_txtNazev = new QLineEdit(this);
    m_txtNazev->setObjectName(QStringLiteral("txtNazev"));
    m_txtNazev->setMaxLength(50);
    m_txtPoznamka = new QPlainTextEdit(this);
    m_txtPoznamka->setObjectName(QStringLiteral("txtPoznamka"));
    // Tab moves on to the next control instead of being typed into the note.
    m_txtPoznamka->setTabChangesFocus(true);
    for (QWidget* field : {static_cast<QWidget*>(m_txtKod), static_cast<QWidget*>(m_txtNazev), static_cast<QWidget*>(m_txtPoznamka)})
        cFieldKeys::Install(field, cFieldKeys::Mode::Text);
    m_cmdOK = OKButton("cmdOK", QStringLiteral("OK"));
    auto* cmdStorno = StornoButton("cmdStorno");

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Kód"), this), 0, 0);
    grid->addWidget(m_txtKod, 0, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("Popis:"), this), 1, 0);
    grid->addWidget(m_txtNazev, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Poznámka:"), this), 2, 0, 1, 2);
    grid->addWidget(m_txtPoznamka, 3, 0, 1, 2);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(cmdStorno);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 4, 1);
    resize(440, 230);
    // Freezes the size set on the line before, so the order of the two calls matters.
    setFixedSize(size());

    connect(m_cmdOK, &QPushButton::clicked, this, &frmTypyBytuKodyDlg::cmdOK_Click);
}

// The checks run in field order and stop at the first failure: with both fields empty only the
// code is reported. The focus then goes to the field concerned, and the dialog stays open because
// Confirm() is not reached. The note may be empty.
void frmTypyBytuKodyDlg::cmdOK_Click()
{
    // Compared as typed: a text of blanks passes.
    const auto refuse = [this](const char* text, QWidget* field) {
        prompt::msgBox(QString::fromUtf8(text), prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Typ bytu"));
        field->setFocus();
    };
    if (m_txtKod->text().isEmpty())
        refuse("Musí být zadán kód typu bytu !", m_txtKod);
    else if (m_txtNazev->text().isEmpty())
        refuse("Musí být zadán popis typu bytu !", m_txtNazev);
    else
        Confirm();
}
