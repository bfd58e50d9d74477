/*
 * Builds the flat's card on top of the common unit card: the basic data page, the area buttons and
 * the transfer of values between the boxes and the flat record. ZobrazZakladni carries the record
 * into the boxes and UlozZakladni carries the edits back, while the tenant is shown read-only and
 * changed through a separate history editor. Edits in the boxes report through SetChanged. The
 * record's own change signals refresh single rows of the card. The list of types is read when the
 * page is displayed, the list of sizes on the first focus of its box.
 */
#include "KVR/passports/frmPasportBytu.h"

#include "KVR/passports/TwipsRect.h"
#include "KVR/passports/modPasportKarta.h"
#include "KVR/session/cAgenda.h"
#include "KVR/storage/DataFilesLog.h"
#include "KVRControls/controls/LeaveCheck.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportBytu.h"
#include "KVRZaklad/persons/cNajemce.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbDate.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>

frmPasportBytu::frmPasportBytu(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : frmPasportJednotky(Main, Agenda, true, parent)
{
    // The form is built in this constructor's body, since a virtual call made while the base is
    // still being constructed would not reach the overrides of this class.
    BuildForm();
}

void frmPasportBytu::BuildZakladni(QWidget* Zakladni)
{
    // The labels are wider than the designed twips: Linux fonts need the room.
    const auto label = [&](const char* text, int left, int top, int width) {
        auto* caption = new QLabel(QString::fromUtf8(text), Zakladni);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The caption sits 15 twips lower than its box and is 30 shorter, which centres both on
        // one line: for top 240 the caption spans 255 to 510 and the box 240 to 525.
        caption->setGeometry(TwipsRect(left, top + 15, width, 255));
    };
    // Returns the box with its own type, so that creating, naming, placing and assigning it to a
    // member fit into one expression.
    const auto place = [&](auto* box, const char* name, int left, int top, int width, int height = 285) {
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(TwipsRect(left, top, width, height));
        return box;
    };
    label("Název:", 45, 240, 940);
    txtNazev = place(new QLineEdit(Zakladni), "txtNazev", 1000, 240, 3000);
    txtNazev->setMaxLength(50);
    label("Číslo pasportu:", 4560, 240, 1400);
    txtCislo = place(new QLineEdit(Zakladni), "txtCislo", 6000, 240, 1455);
    // The validator limits the characters, not their order, so a text such as "1-2" can still be
    // typed. Whether the whole is a number is decided on leaving the box.
    txtCislo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,\\-]*")), txtCislo));
    label("Uživatel:", 45, 600, 940);
    txtNajemce = place(new QLineEdit(Zakladni), "txtNajemce", 1000, 600, 3000);
    txtNajemce->setReadOnly(true);
    txtNajemce->setMaxLength(50);
    txtNajemce->setToolTip(QStringLiteral("Uživatel bytu - nájemce:"));
    cmdNajemce = place(new QPushButton(QStringLiteral("..."), Zakladni), "cmdNajemce", 4015, 600, 285);
    cmdNajemce->setToolTip(QStringLiteral("Upravit evidenci uživatel bytu (nájemců)"));
    label("Číslo bytu:", 4560, 600, 1400);
    txtCisloBytu = place(new QLineEdit(Zakladni), "txtCisloBytu", 6000, 600, 1455);
    txtCisloBytu->setToolTip(QStringLiteral("Číslo bytu"));
    // The type's code and name need the width of the name box; the size moves below the form.
    label("Typ bytu:", 45, 960, 940);
    cboTypBytu = place(new QComboBox(Zakladni), "cboTypBytu", 1000, 960, 3000, 315);
    cmdTypBytu = place(new QPushButton(QStringLiteral("..."), Zakladni), "cmdTypBytu", 4015, 960, 285);
    cmdTypBytu->setToolTip(QStringLiteral("Aktualizace seznamu typů bytů"));
    label("Forma bytu:", 4560, 960, 1400);
    cboFormaBytu = place(new QComboBox(Zakladni), "cboFormaBytu", 6000, 960, 1455, 315);
    // The position of an entry is what FormaIndex and FormaBytu translate, so the order of the two
    // texts must agree with them.
    cboFormaBytu->addItems({QStringLiteral("samostatný"), QStringLiteral("rozdělený")});
    cboFormaBytu->setCurrentIndex(-1);
    label("Velikost bytu:", 4560, 1380, 1400);
    cboVelikostBytu = place(new QComboBox(Zakladni), "cboVelikostBytu", 6000, 1380, 1455, 315);
    cboVelikostBytu->setEditable(true);
    auto* skupina = place(new QPushButton(QStringLiteral("Skupina"), Zakladni), "Command2", 120, 1800, 855, 315);
    skupina->setEnabled(false);
    place(new QLineEdit(Zakladni), "Text1", 1080, 1800, 6375);

    // The order is set by hand because it differs from the order of creation: the tenant and its
    // button come before the number of the passport.
    const QList<QWidget*> order{txtNazev, txtNajemce, cmdNajemce, txtCislo, txtCisloBytu, cboTypBytu,
                                cmdTypBytu, cboFormaBytu, cboVelikostBytu};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // An editable combo box has an inner line edit that receives the typing, so the filter watches
    // both of them.
    for (QWidget* box : {static_cast<QWidget*>(txtNazev), static_cast<QWidget*>(txtCislo),
                         static_cast<QWidget*>(txtCisloBytu), static_cast<QWidget*>(cboTypBytu),
                         static_cast<QWidget*>(cboFormaBytu), static_cast<QWidget*>(cboVelikostBytu),
                         static_cast<QWidget*>(cboVelikostBytu->lineEdit())})
        box->installEventFilter(this);

    // The signals are connected after the boxes have been set up, so the initial items and limits
    // do not count as edits.
    for (QLineEdit* box : {txtNazev, txtCislo, txtCisloBytu})
        connect(box, &QLineEdit::textChanged, this, [this] { SetChanged(); });
    connect(cboVelikostBytu, &QComboBox::editTextChanged, this, [this] { SetChanged(); });
    connect(cboFormaBytu, &QComboBox::currentIndexChanged, this, [this] { SetChanged(); });
    connect(cboTypBytu, &QComboBox::currentIndexChanged, this, [this] {
        // The closed box may be too narrow for the code and name of a type; the tooltip shows the
        // text in full.
        cboTypBytu->setToolTip(cboTypBytu->currentText());
        SetChanged();
    });
    connect(cmdNajemce, &QPushButton::clicked, this, [this] { OtevriHistorii(modPasportJednotky::enmEditor::Najemce); });
    connect(cmdTypBytu, &QPushButton::clicked, this, [this] { cmdTypBytu_Click(); });
    // An empty number is accepted here and stored as 0 by UlozZakladni.
    LeaveCheck::Attach(
        txtCislo, [this] { return txtCislo->text().isEmpty() || vb::IsNumeric(QVariant(txtCislo->text())); },
        [] {
            prompt::msgBox(QStringLiteral("Musí být zadána číselná hodnota !"), prompt::Buttons::Ok,
                           prompt::Icon::Exclamation, QStringLiteral("Pasport bytu"));
        });
}

void frmPasportBytu::BuildPlocha(QWidget* Plocha)
{
    cmdPlocha = new QPushButton(QStringLiteral("Načíst"), Plocha);
    cmdPlocha->setObjectName(QStringLiteral("cmdPlocha"));
    cmdPlocha->setToolTip(QStringLiteral("Vypočte plochy z evidence místností"));
    cmdPlocha->setGeometry(TwipsRect(3240, 240, 855, 645));
    cmdMistnosti = new QPushButton(QStringLiteral("Definice"), Plocha);
    cmdMistnosti->setObjectName(QStringLiteral("cmdMistnosti"));
    cmdMistnosti->setToolTip(QStringLiteral("Otevře definici místností"));
    cmdMistnosti->setGeometry(TwipsRect(3240, 960, 855, 645));
    connect(cmdPlocha, &QPushButton::clicked, this, [this] { cmdPlocha_Click(); });
    connect(cmdMistnosti, &QPushButton::clicked, this, [this] { OtevriHistorii(modPasportJednotky::enmEditor::Mistnosti); });
}

std::shared_ptr<PasportUnitRecord> frmPasportBytu::Jednotka(cPasport& Pasport)
{
    return Pasport.PasportBytu();
}

cPasportBytu& frmPasportBytu::Zaznam() const
{
    // The cast is unchecked: m_Jednotka must already be set and must hold a flat record before any
    // method that reads or writes the boxes runs.
    return static_cast<cPasportBytu&>(*m_Jednotka);
}

// The card names who rents the flat today, as its title and the tree do, not a tenant from a later day.
void frmPasportBytu::NastavNajemce(bool Zadny)
{
    QFont font = txtNajemce->font();
    // Italics mark a flat without a tenant named today. That covers both a caller that found no
    // tenant and tenancies of which none applies today, whatever text is then put in the box.
    font.setItalic(Zadny || JmenovanyDnes().isEmpty());
    txtNajemce->setFont(font);
    txtNajemce->setText(m_Pasport->NajemceObj()->JmenovanyKeDniItem(vb::Date()));
    // Opened, the card keeps the title its opener gave; a change of the tenancies renames it.
    if (!m_Loading)
        setWindowTitle(TitulekKarty(txtNajemce->text()));
}

void frmPasportBytu::ZobrazZakladni()
{
    const cPasportBytu& byt = Zaznam();
    txtNazev->setText(byt.Nazev());
    NastavNajemce(vb::isNullOrEmpty(m_Pasport->Najemce()));
    txtCislo->setText(QString::number(byt.Cislo()));
    txtCisloBytu->setText(byt.CisloBytu());
    // The button's handler also does the first filling: it reads the types and selects the one
    // stored in the record.
    cmdTypBytu_Click();
    cboVelikostBytu->setEditText(byt.VelikostBytu());
    cboFormaBytu->setCurrentIndex(modPasportJednotky::FormaIndex(byt.FormaBytu()));
}

void frmPasportBytu::ZobrazNajemce()
{
    // After a change of the tenancies the collection itself is asked, so removing the last one
    // switches the box to italics.
    NastavNajemce(m_Pasport->NajemceObj()->Count() == 0);
}

void frmPasportBytu::UlozZakladni()
{
    cPasportBytu& byt = Zaznam();
    // The passport number is kept as a whole number. The empty text is handled apart, so it never
    // reaches the conversion.
    byt.setCislo(txtCislo->text().isEmpty() ? 0 : vb::CLng(QVariant(txtCislo->text())));
    byt.setCisloBytu(txtCisloBytu->text());
    // The record's present form goes in together with the index, so the translation knows the
    // earlier value as well as the choice.
    byt.setFormaBytu(modPasportJednotky::FormaBytu(cboFormaBytu->currentIndex(), byt.FormaBytu()));
    // The type is stored by the ID kept with the list entry, not by its position, which may change
    // whenever the list is read again. No selection is stored as 0.
    byt.setTypBytu(cboTypBytu->currentIndex() >= 0 ? cboTypBytu->currentData().toInt() : 0);
    byt.setVelikostBytu(cboVelikostBytu->currentText());
}

QString frmPasportBytu::Nazev() const
{
    return txtNazev->text();
}

QString frmPasportBytu::CisloJednotky() const
{
    return txtCisloBytu->text();
}

void frmPasportBytu::ConnectJednotka()
{
    cPasportBytu& byt = Zaznam();
    // The handler keeps a bare pointer to the key, which is sound for string literals because they
    // live as long as the program; a key from a temporary string would not last until the signal
    // comes.
    const auto row = [this](const char* key) { return Guarded([this, key] { ObnovRadek(QString::fromLatin1(key)); }); };
    byt.FormaNajemnehoChanged.Connect(row("FORMANAJMU"));
    byt.KategorieChanged.Connect(row("KATEGORIE"));
    byt.NajemneSlevyChanged.Connect(row("SLEVY"));
    byt.NajemZakladniChanged.Connect(row("ZAKLADNINAJEM"));
    byt.VybaveniBytuChanged.Connect(row("VYBAVENIBYTU"));
}

void frmPasportBytu::cmdTypBytu_Click()
{
    const cBusyCursor busy(this);
    cboTypBytu->clear();
    // The selection is taken from the record and not from the box, so reading the list again
    // returns to the stored type if another choice has not been written yet.
    const int stored = Zaznam().TypBytu();
    int selected = -1;
    for (const auto& typ : modPasportJednotky::TypyBytu(m_Agenda.DataDBConnection())) {
        // The count before adding is the index the new entry will get: with two types already in
        // the list, the third is number 2.
        if (typ.ID == stored)
            selected = cboTypBytu->count();
        cboTypBytu->addItem(typ.Text, typ.ID);
    }
    // Adding the first entry to an empty combo box selects it, so the index must be set even when
    // it is -1; otherwise a flat without a known type would show the first one.
    cboTypBytu->setCurrentIndex(selected);
}

void frmPasportBytu::cmdPlocha_Click()
{
    // The question protects an area already entered; with the first area box empty the calculation
    // starts at once.
    if (!txtPlocha[0]->Text().isEmpty()
        && prompt::msgBox(QStringLiteral("Aktualizovat velikost podlahové plochy ?"), prompt::Buttons::YesNo,
                          prompt::Icon::Question, QStringLiteral("Podlahová plocha"))
               != prompt::Answer::Yes)
        return;
    VypocetPlochyBytu();
}

void frmPasportBytu::NactiVelikosti()
{
    // The sizes are read once per card, and not before the user enters the box, so opening the
    // card does not wait for them.
    if (m_Velikosti)
        return;
    const cBusyCursor busy(this);
    datafiles::Trap(Zdroj("cboVelikostBytu_GotFocus"), false, [&] {
        // Adding items to an empty box selects the first one and overwrites the visible text, so
        // the text is remembered here and put back afterwards.
        const QString text = cboVelikostBytu->currentText();
        const bool loading = m_Loading;
        m_Loading = true;
        cboVelikostBytu->addItems(Zaznam().VelikostiBytu());
        cboVelikostBytu->setEditText(text);
        m_Loading = loading;
        m_Velikosti = true;
        return true;
    }, true);
}

bool frmPasportBytu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // Enter works like Tab in the watched boxes. Returning true ends the event here, so the
        // box itself does not handle the key as well.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn) {
        if (watched == cboVelikostBytu || watched == cboVelikostBytu->lineEdit())
            NactiVelikosti();
        // Focus on the size box is redirected to its line edit. The other two combo boxes give
        // null here, as they have no text to select.
        QLineEdit* box = watched == cboVelikostBytu ? cboVelikostBytu->lineEdit() : qobject_cast<QLineEdit*>(watched);
        // The selection waits until the current event is finished, because the mouse press that
        // brought the focus would otherwise set the cursor and clear it. The box is the timer's
        // context, so nothing runs once it is destroyed.
        if (box && box != txtCislo)
            QTimer::singleShot(0, box, [box] {
                // The focus may have moved on before the timer fires; a box already left stays
                // unselected.
                if (box->hasFocus())
                    box->selectAll();
            });
    }
    // Focus events are passed on after the extra work, so the base class and the box still receive
    // them.
    return frmPasportJednotky::eventFilter(watched, event);
}
