#include "KVR/codebooks/frmCiselnikKonstrukceDlg.h"

#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/units/cKonstrukceTypyItem.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

frmCiselnikKonstrukceDlg::frmCiselnikKonstrukceDlg(QWidget* parent) : CodeBookDialog(parent)
{
    setObjectName(QStringLiteral("frmCiselnikKonstrukceDlg"));
    setWindowTitle(QStringLiteral("Konstrukční prvek"));
    const auto box = [this](const char* name, int maxLength) {
        auto* b = new ucTextBox(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setMaxLength(maxLength);
        return b;
    };
    m_txtNazev = box("txtNazev", 100);
    m_txtJednotka = box("txtJednotka", 20);
    m_txtJednotka->setAlignment(2);
    m_txtPoradi = box("txtPoradi", 0);
    m_txtPoradi->setNumericOnly(true);
    m_txtPoradi->setAlignment(2);
    m_txtPoznamka = new QPlainTextEdit(this);
    m_txtPoznamka->setObjectName(QStringLiteral("txtPoznamka"));
    m_txtPoznamka->setTabChangesFocus(true);
    m_cmdOK = OKButton("cmdOK", QStringLiteral("O&K"));
    auto* cmdStorno = StornoButton("cmdStorno");

    auto* grid = new QGridLayout(this);
    const auto label = [&](const char* text, QWidget* buddy, int row) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setBuddy(buddy);
        grid->addWidget(l, row, 0, Qt::AlignTop);
        grid->addWidget(buddy, row, 1);
    };
    label("&Název:", m_txtNazev, 0);
    label("&Jednotka:", m_txtJednotka, 1);
    label("&Pořadí:", m_txtPoradi, 2);
    label("Poznámka:", m_txtPoznamka, 3);
    m_txtJednotka->setFixedWidth(110);
    m_txtPoradi->setFixedWidth(70);
    grid->setAlignment(m_txtJednotka, Qt::AlignLeft);
    grid->setAlignment(m_txtPoradi, Qt::AlignLeft);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(cmdStorno);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 4, 1);
    resize(500, 250);
    setFixedSize(size());

    connect(m_cmdOK, &QPushButton::clicked, this, &frmCiselnikKonstrukceDlg::cmdOK_Click);
}

frmCiselnikKonstrukceDlg::~frmCiselnikKonstrukceDlg() = default;

void frmCiselnikKonstrukceDlg::setPrvekItem(std::shared_ptr<cKonstrukceTypyItem> value)
{
    m_Item = std::move(value);
    if (!m_Item)
        return;
    m_txtNazev->setText(m_Item->Nazev());
    m_txtJednotka->setText(m_Item->Jednotka());
    m_txtPoradi->setText(QString::number(m_Item->Poradi()));
    m_txtPoznamka->setPlainText(m_Item->Poznamka());
}

void frmCiselnikKonstrukceDlg::cmdOK_Click()
{
    const auto refuse = [this](const char* text, QWidget* field) {
        prompt::msgBox(QString::fromUtf8(text), prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Kontrola dat"));
        field->setFocus();
    };
    if (m_txtNazev->Text().isEmpty()) {
        refuse("Musí být uveden konstrukčního prvku !", m_txtNazev);
        return;
    }
    // The number rounds halves to even; one outside the 16-bit range is refused, not wrapped.
    const double poradi = std::nearbyint(m_txtPoradi->NumericValue(2).toDouble());
    if (poradi < -32768 || poradi > 32767) {
        refuse("Pořadí musí být celé číslo od -32768 do 32767 !", m_txtPoradi);
        return;
    }
    if (m_Item) {
        m_Item->setNazev(m_txtNazev->Text());
        m_Item->setJednotka(m_txtJednotka->Text());
        m_Item->setPoradi(int(poradi));
        m_Item->setPoznamka(m_txtPoznamka->toPlainText());
    }
    Confirm();
}
