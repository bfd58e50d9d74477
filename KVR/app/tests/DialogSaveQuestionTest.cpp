// The record dialogs a clerk types into, each filled as its opener fills it: Storno, Escape and
// the close box of a dialog holding typing ask "Uložit změny?"; Storno keeps the dialog with what
// was typed, Ne drops it, Ano confirms it as OK does, and a refused OK keeps it open. A dialog
// opened and left untouched closes without a question.
#include "KVR/app/frmMain.h"
#include "KVR/codebooks/frmCiselnikKonstrukceDlg.h"
#include "KVR/codebooks/frmSIPOKodyNew.h"
#include "KVR/codebooks/frmTypyBytuKodyDlg.h"
#include "KVR/codebooks/frmVlivPolohyMistnostiDlg.h"
#include "KVR/costs/frmNakladyDlgItem.h"
#include "KVR/datafiles/frmMoznosti.h"
#include "KVR/datafiles/frmMoznostiUcetDlg.h"
#include "KVR/datafiles/modMoznosti.h"
#include "KVR/datafiles/frmPripojeniDatProperty.h"
#include "KVR/inspections/frmRevizePolozka.h"
#include "KVR/inspections/frmRevizeTypyDlg.h"
#include "KVR/persons/frmDokumentyDlg.h"
#include "KVR/rent/frmDruhySluzebDlg.h"
#include "KVR/rent/frmNajemnePolozkaItem.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/settlement/frmVyuctovaniZaverkaInfo.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVR/testsupport/PersonRegisterFixture.h"
#include "KVRVystupy/inspections/cRevizePolozkyItem.h"
#include "KVRVystupy/inspections/cRevizeTypyItem.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverkaItem.h"
#include "KVRZaklad/core/cBankovniUctyItem.h"
#include "KVRZaklad/costs/cNakladyPolozkyItem.h"
#include "KVRZaklad/persons/cDokumentyItem.h"
#include "KVRZaklad/rent/cDruhySluzebItem.h"
#include "KVRZaklad/rent/cNajemnePolozkaItem.h"
#include "KVRZaklad/rent/cSipoKodyItem.h"
#include "KVRZaklad/units/cKonstrukceTypyItem.h"
#include "KVRZaklad/units/cVlivPolohyMistnostiItem.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/testsupport/ScriptedPrompt.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace persontest {

namespace {

// The tests compare the whole list of shown texts with this one, so a question asked twice during
// one closing fails too.
const QString kOtazka = QStringLiteral("Uložit změny?");
// Typed at the end of what the box holds: "Výtah" becomes "Výtah znovu". Both the box and the
// stored value are checked against that sum.
const QString kPsano = QStringLiteral(" znovu");

// A dialog as its opener filled it, and what the opener reads of the typed box once it closed.
struct Opened {
    // Owned through the base class. A bare pointer to the dialog captured by `stored` stays valid
    // while this member holds it, since moving the unique_ptr does not move the dialog.
    std::unique_ptr<QDialog> dialog;
    // Also called before any typing, to learn the value that Ne must leave. Where it captures a
    // shared item, it keeps that item alive as long as the dialog is being used.
    std::function<QString()> stored;
};

// Declared ahead because DialogCase names the fixture in its opener's signature, while the fixture
// itself returns a vector of DialogCase.
class DialogSaveQuestion;

// One row of the table that the tests walk through. `open` builds a new dialog on each call, so a
// closing is never tried on a dialog that an earlier one has already changed.
struct DialogCase {
    const char* name;
    // The Qt object name, looked up by findChild. It may belong to a composite control; Input then
    // finds the line edit inside it.
    const char* field;   // the box the clerk types into
    std::function<Opened(DialogSaveQuestion&)> open;
    // The object name of the cancelling button. A row that ends after its opener gets this
    // default; the room position dialog overrides it with "cmdClose".
    const char* storno = "cmdStorno";
};

// Takes the concrete dialog type by deduction and converts the pointer to unique_ptr<QDialog>, so
// that the openers can keep using the derived class's own setters until the last line.
template <class Dialog>
Opened Item(std::unique_ptr<Dialog> dialog, std::function<QString()> stored)
{
    return {std::move(dialog), std::move(stored)};
}

// Finds the widget that really receives keys. A line edit or plain text edit is returned as it is;
// for another control, such as an editable combo box, it is the line edit inside. The result is
// null when the name is not found or nothing editable lies within, and OpenAndType passes that
// null on to the test's ASSERT.
QWidget* Input(QDialog& Dialog, const char* Field)
{
    auto* box = Dialog.findChild<QWidget*>(QLatin1String(Field));
    if (!box || qobject_cast<QLineEdit*>(box) || qobject_cast<QPlainTextEdit*>(box))
        return box;
    return box->findChild<QLineEdit*>();
}

// Gives an empty text for null as well as for another kind of widget, because qobject_cast returns
// null for both. A missing box is therefore not reported here but by the ASSERT after OpenAndType.
QString TextOf(const QWidget* Box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(Box))
        return line->text();
    const auto* text = qobject_cast<const QPlainTextEdit*>(Box);
    return text ? text->toPlainText() : QString();
}

// Adds the typing and the table of dialogs to PersonRegister, whose database, agenda and main
// window some openers need. Cases is static, so the openers receive the running fixture as an
// argument.
class DialogSaveQuestion : public PersonRegister {
protected:
    // The dialog shown, typed into; null when its box is not there.
    QWidget* OpenAndType(Opened& Open, const DialogCase& Case)
    {
        // By now the opener has filled the dialog, so whatever changes after this point is the
        // clerk's typing and has to raise the question.
        Open.dialog->show();
        QWidget* box = Input(*Open.dialog, Case.field);
        if (!box)
            return nullptr;
        box->setFocus();
        // Moves the cursor behind the filled text and drops a selection, so the typing is appended
        // and does not replace anything. In a plain text edit End goes to the end of the line,
        // hence the filled texts must have one line.
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, kPsano);
        return box;
    }

    // The openers read the result in different ways. Most fill an item and read it back, since OK
    // writes the box into it. Dialogs without an item are read through CloseStyle, and the
    // settings through the agenda's properties. A new row needs a filled text box and a value that
    // changes on OK but not on Ne.
    static std::vector<DialogCase> Cases()
    {
        return {
            {"Druh položky", "txtNazev",
             [](DialogSaveQuestion&) {
                 // Shared between the dialog and the reading lambda, so the name can still be read
                 // once the dialog has closed.
                 auto druh = std::make_shared<cDruhySluzebItem>();
                 druh->setKod(QStringLiteral("05"));
                 druh->setNazev(QStringLiteral("Výtah"));
                 auto d = std::make_unique<frmDruhySluzebDlg>();
                 d->setDruhSluzby(druh);
                 return Item(std::move(d), [druh] { return druh->Nazev(); });
             }},
            {"Typ bytu", "txtNazev",
             [](DialogSaveQuestion&) {
                 auto d = std::make_unique<frmTypyBytuKodyDlg>();
                 d->txtKod()->setText(QStringLiteral("2+1"));
                 d->txtNazev()->setText(QStringLiteral("Dva pokoje s kuchyní"));
                 // Taken before the move, which leaves d empty.
                 const frmTypyBytuKodyDlg* typ = d.get();
                 // This dialog has no item: its caller reads the boxes, and only if CloseStyle is
                 // 1. The value is thus empty before the typing and after Ne, and "Dva pokoje s
                 // kuchyní znovu" after Ano.
                 return Item(std::move(d), [typ] { return typ->CloseStyle() == 1 ? typ->txtNazev()->text() : QString(); });
             }},
            {"Položka předpisu", "txtNazev",
             [](DialogSaveQuestion& f) {
                 auto polozka = std::make_shared<cNajemnePolozkaItem>();
                 polozka->setNazev(QStringLiteral("Vodné"));
                 polozka->setCastka(vb::Currency::fromUnits(350));
                 // An id looked up in the test database, limited to kinds in use, so the row does
                 // not rely on a fixed number.
                 polozka->setDruhSluzby(f.scalar(QStringLiteral("SELECT Min(ID) FROM DruhySluzeb WHERE [Use]")).toInt());
                 auto d = std::make_unique<frmNajemnePolozkaItem>(*f.agenda, f.window->KVRAppl().SIPOKody(), f.window.get());
                 d->setNajemnePolozka(polozka);
                 return Item(std::move(d), [polozka] { return polozka->Nazev(); });
             }},
            {"Konstrukční prvek", "txtNazev",
             [](DialogSaveQuestion&) {
                 auto prvek = std::make_shared<cKonstrukceTypyItem>();
                 prvek->setNazev(QStringLiteral("Střecha"));
                 auto d = std::make_unique<frmCiselnikKonstrukceDlg>();
                 d->setPrvekItem(prvek);
                 return Item(std::move(d), [prvek] { return prvek->Nazev(); });
             }},
            {"Vliv polohy místnosti", "txtPoznamka",
             [](DialogSaveQuestion&) {
                 auto vliv = std::make_shared<cVlivPolohyMistnostiItem>();
                 vliv->setOchlSteny(1);
                 vliv->setKoeficient(1.1f);
                 vliv->setPoznamka(QStringLiteral("rohová"));
                 auto d = std::make_unique<frmVlivPolohyMistnostiDlg>();
                 d->setVlivPolohyItem(vliv);
                 return Item(std::move(d), [vliv] { return vliv->Poznamka(); });
             },
             "cmdClose"},
            {"Kód SIPO", "txtNazev",
             [](DialogSaveQuestion&) {
                 auto kod = std::make_shared<cSipoKodyItem>();
                 kod->setKod(QStringLiteral("112"));
                 kod->setNazev(QStringLiteral("Nájemné"));
                 // No store is set here, and Ano is expected to accept the dialog.
                 // AnoWhoseStoreFailsKeepsTheDialogWithTheTyping sets one that refuses.
                 auto d = std::make_unique<frmSIPOKodyNew>();
                 d->setSIPOKodyItem(kod);
                 return Item(std::move(d), [kod] { return kod->Nazev(); });
             }},
            {"Položka nákladů", "txtPopis",
             [](DialogSaveQuestion& f) {
                 auto polozka = std::make_shared<cNakladyPolozkyItem>();
                 polozka->setPopis(QStringLiteral("Oprava střechy"));
                 polozka->setCastka(vb::Currency::fromUnits(1500));
                 polozka->setPasport(f.scalar(QStringLiteral("SELECT Min(Pasport) FROM Najemce")).toInt());
                 auto d = std::make_unique<frmNakladyDlgItem>(*f.agenda, f.window.get());
                 // The dialog has to exist before the item is complete: the kind comes from the
                 // first entry of its own combo box. setPolozka follows, so the dialog is filled
                 // with a kind it can show.
                 polozka->setDruhSluzby(d->cboDruhSluzby()->itemData(0).toInt());
                 d->setPolozka(polozka);
                 return Item(std::move(d), [polozka] { return polozka->Popis(); });
             }},
            {"Záznam o provedené revizi", "txtProtokol",
             [](DialogSaveQuestion&) {
                 auto revize = std::make_shared<cRevizePolozkyItem>();
                 revize->setDatumRevize(QDate(2026, 3, 2));
                 revize->setDatumPristi(QDate(2027, 3, 2));
                 revize->setProtokol(QStringLiteral("R 12/2026"));
                 auto d = std::make_unique<frmRevizePolozka>();
                 d->setPolozkaRevize(revize);
                 return Item(std::move(d), [revize] { return revize->Protokol(); });
             }},
            {"Typ zařízení", "txtNazev",
             [](DialogSaveQuestion&) {
                 auto typ = std::make_shared<cRevizeTypyItem>();
                 typ->setNazev(QStringLiteral("Kotel"));
                 typ->setLhuta(12);
                 auto d = std::make_unique<frmRevizeTypyDlg>();
                 d->setRevizeItem(typ);
                 return Item(std::move(d), [typ] { return typ->Nazev(); });
             }},
            {"Vložený dokument", "txtPopis",
             [](DialogSaveQuestion& f) {
                 auto dokument = std::make_shared<cDokumentyItem>();
                 dokument->setPopis(QStringLiteral("Nájemní smlouva"));
                 auto d = std::make_unique<frmDokumentyDlg>();
                 d->setDokumentItem(dokument, f.db->DatabaseName());
                 return Item(std::move(d), [dokument] { return dokument->Popis(); });
             }},
            {"Bankovní účet", "txtNazevUctu",
             [](DialogSaveQuestion&) {
                 auto ucet = std::make_shared<cBankovniUctyItem>();
                 ucet->setUcet(QStringLiteral("19-1234567899"));
                 ucet->setSmerovyKod(QStringLiteral("0100"));
                 ucet->setNazevUctu(QStringLiteral("Provozní účet"));
                 auto d = std::make_unique<frmMoznostiUcetDlg>();
                 // The dialog gets a bare pointer here. The shared_ptr captured by the lambda
                 // below is what keeps the account alive, so `stored` must not be dropped while
                 // the dialog is still in use.
                 d->setUcetItem(ucet.get());
                 return Item(std::move(d), [ucet] { return ucet->NazevUctu(); });
             }},
            {"Závěrka vyúčtování", "txtZpracoval",
             [](DialogSaveQuestion&) {
                 auto zaverka = std::make_shared<cVyuctovaniZaverkaItem>();
                 zaverka->setZpracoval(QStringLiteral("Nováková"));
                 auto d = std::make_unique<frmVyuctovaniZaverkaInfo>();
                 // A bare pointer again, kept valid by the capture in the next line.
                 d->setZaverkaItem(zaverka.get());
                 return Item(std::move(d), [zaverka] { return zaverka->Zpracoval(); });
             }},
            {"Nastavení", "txtObecne0",
             [](DialogSaveQuestion& f) {
                 std::unique_ptr<frmMoznosti> d(modMoznosti::Create(f.agenda.get(), f.window.get(), true));
                 // Unlike the items, these properties belong to the fixture's agenda and outlive
                 // the dialog. After Ano the changed name stays there for the next opening, which
                 // is why the tests read the starting text anew for each dialog.
                 cPropertyFields* nastaveni = f.agenda->DataProperties();
                 return Item(std::move(d), [nastaveni] { return nastaveni->Value(QStringLiteral("NazevKVR")).toString(); });
             }},
            {"Vlastnosti databáze", "txtNazev",
             [](DialogSaveQuestion& f) {
                 auto d = std::make_unique<frmPripojeniDatProperty>();
                 d->setNazev(QStringLiteral("Ukázková správa"));
                 d->setLocation(f.db->DatabaseName());
                 const frmPripojeniDatProperty* vlastnosti = d.get();
                 // Read as in the flat type row: empty unless CloseStyle is 1, so a dropped dialog
                 // gives the same value as an unopened one.
                 return Item(std::move(d),
                             [vlastnosti] { return vlastnosti->CloseStyle() == 1 ? vlastnosti->Nazev() : QString(); });
             }},
        };
    }
};

} // namespace

// Storno, Escape and the close box each ask; Storno keeps the dialog with the typing, Ne closes
// it leaving the opener what it had.
TEST_F(DialogSaveQuestion, EachClosingOfADialogWithTypingAsksAndNeDropsTheTyping)
{
    // The three ways share one signature so that the loop can treat them alike, each using the
    // arguments it needs. Escape is sent to the text box, where the clerk's focus is, and has to
    // reach the dialog from there.
    const struct {
        const char* how;
        std::function<void(QDialog*, QWidget*, const char*)> close;
    } closings[] = {
        {"Storno", [](QDialog* d, QWidget*, const char* storno) { d->findChild<QPushButton*>(QLatin1String(storno))->click(); }},
        {"Escape", [](QDialog*, QWidget* box, const char*) { QTest::keyClick(box, Qt::Key_Escape); }},
        {"the close box", [](QDialog* d, QWidget*, const char*) { d->close(); }},
    };
    for (const DialogCase& c : Cases()) {
        for (const auto& closing : closings) {
            SCOPED_TRACE(std::string(c.name) + " / " + closing.how);
            // A new dialog for each pair of case and closing, as the second closing below ends it.
            Opened open = c.open(*this);
            // Read before the typing; afterwards the box could no longer show what the opener had
            // put there.
            const QString before = TextOf(Input(*open.dialog, c.field));
            const QString stored = open.stored();
            QWidget* box = OpenAndType(open, c);
            ASSERT_TRUE(box);
            kvrtest::prompt().clear();
            // The answer must be waiting before the closing starts, because the question is asked
            // and answered inside that call.
            kvrtest::prompt().answer(prompt::Answer::Cancel);
            closing.close(open.dialog.get(), box, c.storno);
            EXPECT_EQ(kvrtest::prompt().texts(), QStringList{kOtazka});
            // An ASSERT, since the second closing makes no sense on a dialog that is already gone.
            ASSERT_TRUE(open.dialog->isVisible()) << "Storno keeps the dialog";
            EXPECT_EQ(TextOf(box), before + kPsano);
            kvrtest::prompt().clear();
            kvrtest::prompt().answer(prompt::Answer::No);
            // The same closing on the same dialog again: Storno must have left the typing marked
            // as unsaved, or this time no question would come.
            closing.close(open.dialog.get(), box, c.storno);
            EXPECT_EQ(kvrtest::prompt().texts(), QStringList{kOtazka});
            EXPECT_FALSE(open.dialog->isVisible());
            // Compared with Accepted and not with Rejected, as openers care whether the dialog was
            // confirmed, and another result code would also count as not confirmed.
            EXPECT_NE(open.dialog->result(), QDialog::Accepted);
            EXPECT_EQ(open.stored(), stored) << "Ne drops the typing";
        }
    }
}

// Ano confirms the dialog with what was typed; untouched, Storno asks nothing.
TEST_F(DialogSaveQuestion, AnoConfirmsTheTypingAndAnUntouchedDialogClosesWithoutAQuestion)
{
    for (const DialogCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        Opened open = c.open(*this);
        const QString before = TextOf(Input(*open.dialog, c.field));
        QWidget* box = OpenAndType(open, c);
        ASSERT_TRUE(box);
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(prompt::Answer::Yes);
        // The cancelling button is used on purpose: Ano has to turn a cancelled dialog into a
        // confirmed one, with Accepted as its result.
        open.dialog->findChild<QPushButton*>(QLatin1String(c.storno))->click();
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{kOtazka});
        EXPECT_FALSE(open.dialog->isVisible());
        EXPECT_EQ(open.dialog->result(), QDialog::Accepted);
        // For an item filled with "Kotel" this expects "Kotel znovu": the text went through the
        // dialog's own OK into what the opener reads.
        EXPECT_EQ(open.stored(), before + kPsano);

        // Opened and filled anew. The opener's setters change the boxes too, and this shows that
        // such filling does not count as typing.
        Opened untouched = c.open(*this);
        untouched.dialog->show();
        // No answer is prepared, since no question may come; the text list is emptied so that the
        // one from Ano above is not counted.
        kvrtest::prompt().clear();
        untouched.dialog->findChild<QPushButton*>(QLatin1String(c.storno))->click();
        EXPECT_TRUE(kvrtest::prompt().texts().isEmpty()) << kvrtest::prompt().texts().join(u'|').toStdString();
        EXPECT_FALSE(untouched.dialog->isVisible());
        EXPECT_NE(untouched.dialog->result(), QDialog::Accepted);
    }
}

// Ano on a dialog whose OK refuses what was typed says why and keeps the dialog with the typing.
TEST_F(DialogSaveQuestion, AnoWhoseStoreFailsKeepsTheDialogWithTheTyping)
{
    auto kod = std::make_shared<cSipoKodyItem>();
    kod->setKod(QStringLiteral("112"));
    kod->setNazev(QStringLiteral("Nájemné"));
    frmSIPOKodyNew d;
    d.setSIPOKodyItem(kod);
    // Stands for a save that fails: it tells the reason itself and returns false. The message goes
    // through prompt::msgBox, so the scripted prompt records it beside the question.
    d.setStore([] {
        prompt::msgBox(QStringLiteral("Záznam nelze uložit."), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                       QStringLiteral("Chyba"));
        return false;
    });
    d.show();
    d.txtNazev()->setFocus();
    QTest::keyClick(d.txtNazev(), Qt::Key_End);
    QTest::keyClicks(d.txtNazev(), kPsano);
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    d.cmdStorno()->click();
    // The order counts: first the question, then the reason for the refusal. A second question
    // after the failed save would make the list longer and fail.
    EXPECT_EQ(kvrtest::prompt().texts(), (QStringList{kOtazka, QStringLiteral("Záznam nelze uložit.")}));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.txtNazev()->text(), QStringLiteral("Nájemné") + kPsano);
    // The refused text may stay in the box but not in the item: the caller's record still reads
    // "Nájemné" while the dialog shows "Nájemné znovu".
    EXPECT_EQ(kod->Nazev(), QStringLiteral("Nájemné"));
}

} // namespace persontest
