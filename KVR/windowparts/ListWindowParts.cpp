/*
 * Gives list windows their record navigation, searching and sorting over a recordset, and places
 * child windows in the main window's MDI area. A search starts with FindCriteria, whose result
 * goes to FindFirst; the criterion FindFirst stores through its Kept pointer is what FindNext
 * continues with, so the caller has to hold it between the calls. Cards and reports are registered
 * in MultiForms under a key, and FocusCard finds a card again by that key. The functions keep no
 * state of their own.
 */
#include "KVR/windowparts/ListWindowParts.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/windowparts/IFindOwner.h"
#include "KVR/windowparts/cListFrame.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/twips/Twips.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>

namespace ListWindowParts {

namespace {

void SearchInfo(const QString& text)
{
    prompt::msgBox(text, prompt::Buttons::Ok, prompt::Icon::Information, QStringLiteral("Vyhledávání"));
}

} // namespace

QWidget* NavigationStrip(QWidget* Owner, std::function<cADODBRecordset*()> Rows, QList<QToolButton*>* Buttons,
                         QLabel** Status)
{
    // The buttons are appended to the caller's list in the order first, previous, next, last.
    auto* strip = new QWidget(Owner);
    strip->setObjectName(QStringLiteral("picStatBox"));
    strip->setFixedHeight(twips::toPixels(300));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const auto button = [&](const char* name, QStyle::StandardPixmap picture, void (*move)(cADODBRecordset&)) {
        auto* b = new QToolButton(strip);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(Owner->style()->standardIcon(picture));
        b->setFixedSize(twips::toPixels(345), twips::toPixels(300));
        // Rows and move are captured by copy because the click comes long after this function has
        // returned. The recordset is asked for at each click, so one replaced meanwhile is still
        // the one moved; a null one makes the click do nothing.
        QObject::connect(b, &QToolButton::clicked, Owner, [Rows, move] {
            if (cADODBRecordset* rs = Rows())
                move(*rs);
        });
        *Buttons << b;
        row->addWidget(b);
    };
    button("cmdFirst", QStyle::SP_MediaSkipBackward, [](cADODBRecordset& rs) { rs.MoveFirst(); });
    button("cmdPrevious", QStyle::SP_MediaSeekBackward, [](cADODBRecordset& rs) { rs.MovePrevious(); });
    auto* label = new QLabel(strip);
    label->setObjectName(QStringLiteral("lblStatus"));
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::StyledPanel);
    row->addWidget(label, 1);
    *Status = label;
    button("cmdNext", QStyle::SP_MediaSeekForward, [](cADODBRecordset& rs) { rs.MoveNext(true); });
    button("cmdLast", QStyle::SP_MediaSkipForward, [](cADODBRecordset& rs) { rs.MoveLast(); });
    return strip;
}

QString StatusText(cADODBRecordset* Rows)
{
    // A null recordset counts as position -1 and shares the text for no current row with any
    // position of 0 or less. Position 3 of 12 reads "Záznam: 3 / 12".
    const int position = Rows ? Rows->AbsolutePosition() : -1;
    return position <= 0 ? QStringLiteral("žádný záznam")
                        : QStringLiteral("Záznam: %1 / %2").arg(position).arg(Rows->RecordCount());
}

QStringList FindCriteria(const IFindOwner& Owner, const QString& FindText, const QString& FieldName,
                         const std::function<QString(const QString& Field, const QString& Text)>& Criterion)
{
    // A named field gives one criterion. With an empty name, an owner with three columns gives
    // three, in column order, and that order decides which column FindFirst tries first.
    if (!FieldName.isEmpty())
        return {Criterion(FieldName, FindText)};
    QStringList criteria;
    for (int i = 0; i < Owner.FindColumnCount(); ++i)
        criteria << Criterion(Owner.FindColumnDataField(i), FindText);
    return criteria;
}

bool FindFirst(cADODBRecordset& Rows, const QStringList& Criteria, bool OneColumn, QString* Kept)
{
    const cBusyCursor busy;
    bool found = false;
    // Columns take precedence over rows: a match for the first criterion in row 9 wins over a
    // match for the second in row 2. Kept is set before the search, so after a hit it holds the
    // criterion that matched, and FindNext stays with that column.
    for (const QString& criteria : Criteria) {
        *Kept = criteria;
        if (Rows.RecordCount() <= 0)
            continue;
        // A criterion without a hit leaves the recordset at its end, so each one has to start
        // again from the first row.
        Rows.MoveFirst();
        // The 0 lets the search test the current row too; FindNext passes 1 to step past the row
        // it stands on.
        Rows.Find(criteria, 0, 1);
        found = !Rows.isEOF();
        if (found)
            break;
    }
    if (!found) {
        Rows.MoveFirst();
        SearchInfo(OneColumn ? QStringLiteral("Záznam nebyl nalezen !")
                             : QStringLiteral("Nebyl nalezen žádný odpovídající záznam !"));
    }
    return found;
}

bool FindNext(cADODBRecordset& Rows, const QString& Kept)
{
    if (Rows.isEOF() || Kept.isEmpty())
        return false;
    const cBusyCursor busy;
    Rows.Find(Kept, 1, 1);
    // Running off the end would leave no current row, so the list is put on its last row before
    // the message.
    if (Rows.isEOF()) {
        Rows.MoveLast();
        SearchInfo(QStringLiteral("Nebyl nalezen žádný další vyhovující záznam !"));
        return false;
    }
    return true;
}

void SortBy(cADODBRecordset& Rows, const QString& Field, bool Descending, const QString& Window)
{
    const cBusyCursor busy;
    if (!Rows.setSort(Descending ? Field + QStringLiteral(" DESC") : Field))
        modUtils::WriteLog(QStringLiteral("KVR.%1.Sorting: %2 - %3")
                               .arg(Window)
                               .arg(Rows.CallError().number)
                               .arg(Rows.CallError().description),
                           true, 48);
}

bool RemoveSort(cADODBRecordset& Rows)
{
    // An unsorted list returns here and is spared the new query.
    if (Rows.Sort().isEmpty())
        return false;
    const cBusyCursor busy;
    Rows.setSort(QString());
    Rows.Requery();
    return true;
}

std::function<void(QWidget*)> FindPlacer(IMainWindow& Main)
{
    // Main is captured by reference, so it must outlive the returned function.
    return [&Main](QWidget* dialog) {
        QMdiSubWindow* sub = Main.MdiArea()->addSubWindow(dialog, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        sub->setAttribute(Qt::WA_DeleteOnClose);
    };
}

bool FocusCard(IMainWindow& Main, const QString& Key)
{
    QWidget* card = Main.MultiForms().Item(Key);
    if (!card)
        return false;
    // A card placed in the workspace has its subwindow as parent, and that frame is what gets
    // restored and activated. A card without a parent stands for itself and only receives the
    // focus.
    QWidget* frame = card->parentWidget() ? card->parentWidget() : card;
    if (frame->isMinimized())
        frame->showNormal();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame))
        Main.MdiArea()->setActiveSubWindow(sub);
    card->setFocus();
    return true;
}

bool ShowCard(IMainWindow& Main, QWidget* Card, const QString& Key, bool OfAgenda)
{
    QMdiSubWindow* sub = Main.MdiArea()->addSubWindow(Card, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // Closing deletes the frame and the card with it, so callers must not keep a plain pointer to
    // the card beyond that.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    Card->setAttribute(Qt::WA_DeleteOnClose);
    Main.MultiForms().Add(Key, QString(), Card);
    Card->show();
    Main.MdiArea()->setActiveSubWindow(sub);
    // With OfAgenda false the read-only step is not run at all and the result is false.
    return OfAgenda && cReadOnlyCard::Apply(Main, Card);
}

void CloseFrame(QWidget* Window)
{
    // A subwindow asks its inner widget to close first, so a window that refuses to close also
    // keeps its frame open.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(Window->parentWidget()))
        sub->close();
    else
        Window->close();
}

void EscapePresses(QWidget* Window, QAbstractButton* Button)
{
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), Window);
    // The shortcut acts only while the focus is inside this window, so Escape in another child
    // window does not press this button. A disabled button ignores the click.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(esc, &QShortcut::activated, Button, &QAbstractButton::click);
}

void ShowReportWindow(IMainWindow& Main, QWidget* Report, const QString& Key)
{
    QMdiSubWindow* sub = Main.MdiArea()->addSubWindow(Report);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    Report->setAttribute(Qt::WA_DeleteOnClose);
    Main.MultiForms().Add(Key, QString(), Report);
    // The factor applies to width and height alike: a 1000 by 700 viewport gives an 800 by 560
    // frame.
    sub->resize(Main.MdiArea()->viewport()->size() * 0.8);
    Report->show();
    Main.MdiArea()->setActiveSubWindow(sub);
}

QWidget* OpenWindow(IMainWindow& Main, const QMetaObject& Class, const QString& Name)
{
    // The list comes in order of creation by default, so of several matching windows the oldest is
    // returned. A frame may hold no widget, hence the null test.
    for (QMdiSubWindow* sub : Main.MdiArea()->subWindowList()) {
        QWidget* window = sub->widget();
        if (window && window->metaObject()->inherits(&Class) && (Name.isEmpty() || window->objectName() == Name))
            return window;
    }
    return nullptr;
}

cListFrame* OpenList(IMainWindow& Main, cCommandName Name)
{
    // The cast relies on OpenWindow having checked the class. The list is matched by its object
    // name, which must therefore equal the command's name.
    return static_cast<cListFrame*>(OpenWindow(Main, cListFrame::staticMetaObject, Name.ToString()));
}

} // namespace ListWindowParts
