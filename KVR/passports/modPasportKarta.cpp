/*
 * Turns a tree of passport values into widgets and takes edits back. Groups become tree nodes and
 * plain values list rows; the way back is text, a node's backslash path under kTagRole and a row's
 * value name under Qt::UserRole. An edit runs from the path to the value, through the editor of
 * its type, into setValue and last into the row. No state is kept here: it sits in the widgets,
 * the cPasport, the caller's Active flag and the main window's register of open windows, which is
 * asked before a window is made and told after it is shown.
 */
#include "KVR/passports/modPasportKarta.h"

#include "KVR/helpers/modStartup.h"
#include "KVR/passports/frmHodnotaBoolean.h"
#include "KVR/passports/frmMemoField.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/IPasportDomuEvidence.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/storage/DataFilesLog.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportValue.h"
#include "KVRZaklad/passports/cPasportValues.h"
#include "KVRZaklad/passports/modPasportHodnoty.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include "KVR/passports/TwipsRect.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>
#include <algorithm>

namespace modPasportKarta {

namespace {

// Null and empty become an empty text here, so vb::CStr is not called for them.
QString CaptionText(const QVariant& value)
{
    return vb::isNullOrEmpty(value) ? QString() : vb::CStr(value);
}

// Starts from the tree's font so that only the weight differs; a row outside a tree falls back on
// the application's font.
void Bold(QTreeWidgetItem* row)
{
    QFont bold = row->treeWidget() ? row->treeWidget()->font() : QFont();
    bold.setBold(true);
    row->setFont(0, bold);
    row->setFont(1, bold);
}

// A new value with the text its row will show. Inside an optional it keeps two cases apart:
// nullopt leaves the value alone, while a Zmena holding a null value empties it.
struct Zmena {
    QVariant value;
    QString text;
};

// The input box for numbers, money, dates and texts; nullopt when nothing changes.
std::optional<Zmena> ZeVstupu(const cPasportValue& Value, const QString& Caption, const Titulky& Texty)
{
    const VarType_Const type = Value.ValueTyp();
    const auto answer = prompt::service().inputBox(modPasportHodnoty::Prompt(Caption, Value.Rozmer()),
                                                   type == kvrDouble ? Texty.TitulekDouble : Texty.Titulek,
                                                   modPasportHodnoty::Proposal(Value.Value(), type));
    const auto result = modPasportHodnoty::Prijmi(type, answer);
    // A text the type cannot take ends the edit after the message; the box is not offered again.
    if (result.stav == modPasportHodnoty::Vysledek::SpatnyFormat) {
        prompt::msgBox(QStringLiteral("Zadaná hodnota nemá platný formát !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                       QStringLiteral("Chyba"));
        return std::nullopt;
    }
    if (result.stav == modPasportHodnoty::Vysledek::Beze)
        return std::nullopt;
    return Zmena{result.value, result.text};
}

// Expects kvrBoolean or kvrMemo, as ZadejObecnouHodnotu lets through: whatever is not Boolean is
// edited as a memo. A CloseStyle other than 1 drops the entry.
std::optional<Zmena> ZDialogu(QWidget* Parent, const cPasportValue& Value)
{
    if (Value.ValueTyp() == kvrBoolean) {
        frmHodnotaBoolean dialog(Parent);
        dialog.setValue(Value.Value());
        dialog.exec();
        if (dialog.CloseStyle() != 1)
            return std::nullopt;
        return Zmena{dialog.Value(), modPasportHodnoty::BooleanText(dialog.Value())};
    }
    frmMemoField dialog(Parent);
    dialog.setPoznamka(CaptionText(Value.Value()));
    dialog.exec();
    if (dialog.CloseStyle() != 1)
        return std::nullopt;
    // The memo may come back as null, which is still a change; the row then shows an empty text.
    const QVariant memo = modPasportHodnoty::MemoValue(dialog.Poznamka());
    return Zmena{memo, vb::isNull(memo) ? QString() : memo.toString()};
}

} // namespace

// Appends without clearing Tree, so a second call would double the nodes. A hidden group is
// skipped together with its subgroups, even shown ones.
void NactiSkupiny(QTreeWidget* Tree, const cPasportValues& Values, QTreeWidgetItem* Parent)
{
    for (const auto& value : Values) {
        if (value->ValueTyp() != kvrGroup || !value->Show())
            continue;
        auto* node = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(Tree);
        node->setText(0, CaptionText(value->Caption()));
        node->setData(0, Qt::UserRole, value->Name());
        // Set before the recursion, which builds on it: under a node tagged "A\B" a group C gets
        // "A\B\C". A Parent handed in from outside needs its tag too, or the paths below it start
        // with a bare backslash.
        node->setData(0, kTagRole, Parent ? Parent->data(0, kTagRole).toString() + u'\\' + value->Name() : value->Name());
        if (value->Values())
            NactiSkupiny(Tree, *value->Values(), node);
    }
}

// The node is appended at the end, so it must be added after NactiSkupiny to stand last.
void PridejRevize(QTreeWidget* Tree)
{
    auto* revize = new QTreeWidgetItem(Tree, {QStringLiteral("Technická zařízení")});
    revize->setData(0, Qt::UserRole, kRevize);
    revize->setData(0, kTagRole, kRevize);
}

void NaplnRadky(QTreeWidget* List, const cPasportValues& Values, const std::function<QString(const cPasportValue&)>& Text)
{
    // This deletes the old rows; a pointer got earlier from Radek is no longer valid.
    List->clear();
    QList<QTreeWidgetItem*> rows;
    for (const auto& value : Values) {
        if (value->ValueTyp() == kvrGroup || !value->Show())
            continue;
        auto* row = new QTreeWidgetItem;
        row->setData(0, Qt::UserRole, value->Name());
        row->setText(0, CaptionText(value->Caption()));
        row->setText(1, Text(*value));
        rows << row;
        if (value->Update()) {
            // The list's font is taken directly, because the row is not in the list yet and Bold
            // would find no tree to ask.
            QFont bold = List->font();
            bold.setBold(true);
            row->setFont(0, bold);
            row->setFont(1, bold);
        }
    }
    List->addTopLevelItems(rows);
    // Comes after the rows are in, since it measures what the list holds.
    SirkaHodnot(List);
}

void SirkaHodnot(QTreeWidget* List)
{
    // A value wider than the rest of the list first takes the captions' spare width, then widens
    // its column: the list scrolls rather than cut it.
    const auto* view = static_cast<const QAbstractItemView*>(List);
    // Asked through the base class, where sizeHintForColumn is public. With a viewport of 300,
    // captions set to 180 but needing 120, and values needing 150, the captions shrink to 150 and
    // the values fit. With values needing 220 the captions stop at 120, 180 is left, and the
    // column is set to 220.
    const int need = view->sizeHintForColumn(1);
    const int captions = std::max(view->sizeHintForColumn(0), List->viewport()->width() - need);
    if (need > List->viewport()->width() - List->columnWidth(0) && captions < List->columnWidth(0))
        List->setColumnWidth(0, captions);
    const int rest = List->viewport()->width() - List->columnWidth(0);
    // Stretching must be off before the width is set, as a stretched last column follows the
    // viewport instead.
    List->header()->setStretchLastSection(need <= rest);
    if (need > rest)
        List->setColumnWidth(1, need);
}

// Compares keys exactly, case included, and returns the first match. The row stays the list's
// property.
QTreeWidgetItem* Radek(const QTreeWidget* List, const QString& Key)
{
    for (int i = 0; i < List->topLevelItemCount(); ++i)
        if (List->topLevelItem(i)->data(0, Qt::UserRole).toString() == Key)
            return List->topLevelItem(i);
    return nullptr;
}

// False leaves the font as it is, so a bold row stays bold until NaplnRadky rebuilds the list.
void OznacRadek(QTreeWidgetItem* Row, const QString& Text, bool Bold_)
{
    Row->setText(1, Text);
    if (Bold_)
        Bold(Row);
}

// Path must name an existing value, and Row must be that value's row: its caption goes into the
// input box. A type with no editor ends like a cancelled one.
bool ZadejObecnouHodnotu(QWidget* Parent, cPasport& Pasport, const QString& Path, QTreeWidgetItem* Row,
                         const Titulky& Texty)
{
    return datafiles::Trap(Texty.Zdroj, false, [&] {
        const auto value = Pasport.ValueObject(Path);
        const VarType_Const type = value->ValueTyp();
        std::optional<Zmena> zmena;
        if (modPasportHodnoty::UsesInputBox(type))
            zmena = ZeVstupu(*value, Row->text(0), Texty);
        else if (type == kvrBoolean || type == kvrMemo)
            zmena = ZDialogu(Parent, *value);
        if (!zmena)
            return false;
        value->setValue(zmena->value);
        OznacRadek(Row, zmena->text, true);
        return true;
    }, true);
}

void PosunDelic(QWidget* Form, QWidget* Delic, QWidget* Strom, const QList<QWidget*>& Seznamy, int NewLeft)
{
    constexpr int kMinTreeLeft = 1695;
    constexpr int kMinListWidth = 3135;
    const int inner = twips::fromPixels(Form->width());
    const int delic = twips::fromPixels(Delic->width());
    // A position out of range is refused, not moved to the limit. With inner 9000 and a splitter
    // of 60, NewLeft 5685 leaves the lists exactly 3135 and is refused; 5684 passes.
    if (NewLeft <= kMinTreeLeft || inner - NewLeft - delic - 120 <= kMinListWidth)
        return;
    Delic->move(twips::toPixels(NewLeft), Delic->y());
    // The tree's own x is taken off, so its right edge meets the splitter. For NewLeft 3000 in the
    // same form the lists start at 3060 and are 5820 wide, with 120 left free at the right.
    Strom->resize(twips::toPixels(NewLeft - twips::fromPixels(Strom->x())), Strom->height());
    const int listLeft = NewLeft + delic;
    for (QWidget* list : Seznamy)
        list->setGeometry(twips::toPixels(listLeft), list->y(), twips::toPixels(inner - listLeft - 120), list->height());
}

void SetToolbarSavePrintPreview(IMainWindow& Main, bool Enabled)
{
    Main.SetToolBar(QStringLiteral("SAVE"), Enabled);
    // A card prints nothing through the main toolbar: its preview and print stay off.
    for (const char* key : {"PRINT", "PREVIEW"})
        Main.SetToolBar(QString::fromLatin1(key), false);
}

// Acts on a change alone: a card that was inactive and stays so leaves the toolbar untouched when
// two other windows swap. No active window counts as inactive.
void SledujAktivaci(IMainWindow& Main, const QWidget* Card, bool& Active)
{
    const QMdiSubWindow* active = Main.MdiArea()->activeSubWindow();
    const bool now = active && active->widget() == Card;
    if (now != Active) {
        Active = now;
        SetToolbarSavePrintPreview(Main, now);
    }
}

// Save runs after Yes alone, and its failure keeps the card open, as Cancel does.
bool SmiZavrit(bool Changed, const QString& Titulek, const std::function<bool()>& Save)
{
    if (!Changed)
        return true;
    const prompt::Answer answer = prompt::msgBox(QStringLiteral("Uložit změněné hodnoty v pasportu ?"),
                                                 prompt::Buttons::YesNoCancel, prompt::Icon::Question, Titulek);
    return answer == prompt::Answer::No || (answer == prompt::Answer::Yes && Save());
}

void BringForward(QWidget* Window)
{
    // Inside the MDI area the parent is the subwindow, which carries the minimized state; a window
    // without a parent is its own frame.
    QWidget* frame = Window->parentWidget() ? Window->parentWidget() : Window;
    if (frame->isMinimized())
        frame->showNormal();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    Window->setFocus();
}

bool ShowChild(IMainWindow& Main, QWidget* Window, const QString& Kind, const QString& Ident)
{
    QMdiSubWindow* sub = Main.MdiArea()->addSubWindow(Window);
    // Once added, the window belongs to the frame, and both go when closed; the pointer must not
    // be used after that.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    Window->setAttribute(Qt::WA_DeleteOnClose);
    Window->show();
    Main.MdiArea()->setActiveSubWindow(sub);
    Main.MultiForms().Add(Kind, Ident, Window);
    return cReadOnlyCard::Apply(Main, Window);
}

void OtevriEvidenci(IMainWindow& Main, QWidget* Card, cCommandName Window, const QString& Kind, const QString& Ident,
                    qint32 PasportID, const QString& Caption, const QString& Fail, const Evidence& Setup)
{
    // An open window is not reloaded, and Caption and Setup are not applied to it.
    if (QWidget* open = Main.MultiForms().Item(cMultiForms::MakeKey(Kind, Ident))) {
        BringForward(open);
        return;
    }
    const cBusyCursor busy(Card);
    cCommandRegistry& registry = cCommandRegistry::instance();
    QWidget* window = registry.Contains(Window) ? registry.Create(Window, Main) : nullptr;
    // An unregistered window and one without the interface both end as null here; deleting a null
    // pointer does nothing.
    auto* evidence = dynamic_cast<IPasportDomuEvidence*>(window);
    if (!evidence) {
        delete window;
        modStartup::ShowNotAvailable();
        return;
    }
    evidence->setMultiFormID(cMultiForms::MakeKey(Kind, Ident));
    evidence->setPasportID(PasportID);
    if (Setup)
        Setup(*evidence);
    window->setWindowTitle(Caption);
    // Loading comes after the key, the ID and Setup. On failure the window is neither shown nor
    // registered yet, so deleting it is enough.
    if (!evidence->LoadData()) {
        delete window;
        prompt::msgBox(Fail, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Chyba"));
        return;
    }
    ShowChild(Main, window, Kind, Ident);
}

} // namespace modPasportKarta
