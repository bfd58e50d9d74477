/*
 * Supplies what the card of a non-residential space adds to the common unit card: three text
 * fields, the unit record and the transfer between the two. The base class drives it through the
 * overridden methods. ZobrazZakladni and UlozZakladni reach the record through Prostor(), so
 * m_Jednotka must be set before either runs.
 */
#include "KVR/passports/frmPasportProstor.h"

#include "KVR/passports/TwipsRect.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportProstor.h"
#include "platform/core/vb/VbConvert.h"

#include <QLabel>
#include <QPushButton>

frmPasportProstor::frmPasportProstor(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : frmPasportJednotky(Main, Agenda, false, parent)
{
    // Called here, not in the base constructor, where virtual calls could not yet reach this
    // class's BuildZakladni.
    BuildForm();
}

void frmPasportProstor::BuildZakladni(QWidget* Zakladni)
{
    const auto field = [&](const char* label, const char* name, int labelLeft, int left, int top, int width) {
        auto* caption = new QLabel(QString::fromUtf8(label), Zakladni);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The caption ends 60 twips before its box: for "Název:" it starts at 45 and is 840 - 45 -
        // 60 = 735 wide.
        caption->setGeometry(TwipsRect(labelLeft, top + 15, left - labelLeft - 60, 255));
        auto* box = new ucTextBox(Zakladni);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(TwipsRect(left, top, width, 285));
        connect(box, &ucTextBox::Change, this, [this] { SetChanged(); });
        return box;
    };
    txtNazev = field("Název:", "txtNazev", 45, 840, 360, 3135);
    txtNazev->setMaxLength(50);
    txtCislo = field("Číslo pasportu:", "txtCislo", 3900, 5400, 360, 2055);
    txtCislo->setNumericOnly(true);
    txtCisloProstoru = field("Číslo nebytového prostoru:", "txtCisloProstoru", 2700, 5400, 720, 1335);
    txtCisloProstoru->setMaxLength(20);
    for (const char* name : {"Skupina", "Poznámka"}) {
        auto* hidden = new QPushButton(QString::fromUtf8(name), Zakladni);
        hidden->setObjectName(name[0] == 'S' ? QStringLiteral("cmdSkupina") : QStringLiteral("cmdPoznamka"));
        hidden->setGeometry(TwipsRect(name[0] == 'S' ? 120 : 1080, 1200, 855, 315));
        hidden->hide();
    }
    setTabOrder(txtNazev, txtCislo);
    setTabOrder(txtCislo, txtCisloProstoru);
}

std::shared_ptr<PasportUnitRecord> frmPasportProstor::Jednotka(cPasport& Pasport)
{
    return Pasport.PasportProstor();
}

cPasportProstor& frmPasportProstor::Prostor() const
{
    // The cast is unchecked. It holds because Jednotka() hands the base class the passport's
    // PasportProstor().
    return static_cast<cPasportProstor&>(*m_Jednotka);
}

void frmPasportProstor::ZobrazZakladni()
{
    const cPasportProstor& prostor = Prostor();
    txtNazev->setText(prostor.Nazev());
    txtCislo->setText(QString::number(prostor.Cislo()));
    txtCisloProstoru->setText(prostor.CisloProstoru());
}

void frmPasportProstor::UlozZakladni()
{
    cPasportProstor& prostor = Prostor();
    // An empty number field is stored as 0 and never reaches CLng. The name is not written here;
    // it is handed out through Nazev().
    prostor.setCislo(txtCislo->Text().isEmpty() ? 0 : vb::CLng(QVariant(txtCislo->Text())));
    prostor.setCisloProstoru(txtCisloProstoru->Text());
}

QString frmPasportProstor::Nazev() const
{
    return txtNazev->Text();
}

QString frmPasportProstor::CisloJednotky() const
{
    return txtCisloProstoru->Text();
}
