/*
 * Shows help pages in a single window with a contents list, a search tab and a browser with
 * history. The static Zobraz functions work out a page, from a name, a context number or the
 * widget in use, and all go through Zobraz, which creates or reuses the window. ZobrazStranku
 * alone sets the browser's source, and the sourceChanged handler then marks the chapter, so links
 * and the back button keep the list in step too. Hledej fills the results and remembers the words
 * that otevriNalezenou marks in the opened page.
 */
#include "KVR/shell/frmNapoveda.h"

#include "KVR/shell/modNapoveda.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

// Becomes null by itself when the window is deleted, which closing it causes, so the next Zobraz
// builds a new one.
QPointer<frmNapoveda> frmNapoveda::s_Okno;

namespace {

// Put before a page name to form the browser's address and cut off again to get the name back:
// "qrc:/help/page.htm" stands for "page.htm".
const QString kPrefix = QStringLiteral("qrc:/help/");

// Constructing the item with the list appends it and makes the list its owner. The page name goes
// into UserRole, where the click and key handlers read it.
QListWidgetItem* polozka(const modNapoveda::Kapitola& chapter, QListWidget* list)
{
    auto* item = new QListWidgetItem(chapter.Nazev, list);
    item->setData(Qt::UserRole, chapter.Stranka);
    return item;
}

// Null when the application has no main window; the help window then opens without an owner.
QMainWindow* hlavniOkno()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(top); main && !qobject_cast<frmNapoveda*>(top))
            return main;
    return nullptr;
}

} // namespace

frmNapoveda::frmNapoveda(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmNapoveda"));
    setWindowTitle(QStringLiteral("Nápověda Kaveron"));
    setAttribute(Qt::WA_DeleteOnClose);
    // An open help window must not keep the application running once its other windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_Prohlizec = new QTextBrowser(this);
    m_Prohlizec->setObjectName(QStringLiteral("txtStranka"));
    m_Prohlizec->setOpenExternalLinks(true);

    auto* tools = new QToolBar(this);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* back = tools->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Zpět"));
    back->setObjectName(QStringLiteral("cmdZpet"));
    back->setShortcut(QKeySequence::Back);
    // Back and forward stay disabled until the browser reports history in that direction.
    back->setEnabled(false);
    QAction* forward = tools->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Vpřed"));
    forward->setObjectName(QStringLiteral("cmdVpred"));
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    QAction* home = tools->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("Obsah"));
    home->setObjectName(QStringLiteral("cmdObsah"));
    connect(back, &QAction::triggered, m_Prohlizec, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, m_Prohlizec, &QTextBrowser::forward);
    connect(home, &QAction::triggered, this, [this] { ZobrazStranku(modNapoveda::ObsahStranka()); });
    connect(m_Prohlizec, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_Prohlizec, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    m_Obsah = new QListWidget(this);
    m_Obsah->setObjectName(QStringLiteral("lstObsah"));
    // Long chapter names wrap rather than hide behind a scroll bar.
    m_Obsah->setWordWrap(true);
    // A little room between the chapters, so a wrapped name reads as one.
    m_Obsah->setSpacing(2);
    m_Obsah->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const modNapoveda::Kapitola& chapter : modNapoveda::Kapitoly())
        polozka(chapter, m_Obsah);
    // Where the platform activates items on a single click, this and the next connection both
    // fire. The second does nothing, as ZobrazStranku skips a page already shown.
    connect(m_Obsah, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ZobrazStranku(item->data(Qt::UserRole).toString()); });
    connect(m_Obsah, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ZobrazStranku(item->data(Qt::UserRole).toString()); });

    auto* searchPage = new QWidget(this);
    m_Hledat = new QLineEdit(searchPage);
    m_Hledat->setObjectName(QStringLiteral("txtHledat"));
    m_Hledat->setPlaceholderText(QStringLiteral("hledaná slova"));
    m_Hledat->setClearButtonEnabled(true);
    auto* find = new QPushButton(QStringLiteral("&Najít"), searchPage);
    find->setObjectName(QStringLiteral("cmdNajit"));
    m_Nalezene = new QListWidget(searchPage);
    m_Nalezene->setObjectName(QStringLiteral("lstNalezene"));
    m_Nalezene->setWordWrap(true);
    m_Nalezene->setSpacing(2);
    m_Nalezene->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* line = new QHBoxLayout;
    line->addWidget(m_Hledat, 1);
    line->addWidget(find);
    auto* searchLayout = new QVBoxLayout(searchPage);
    searchLayout->setContentsMargins(4, 4, 4, 4);
    searchLayout->addLayout(line);
    searchLayout->addWidget(m_Nalezene, 1);
    connect(find, &QPushButton::clicked, this, [this] { Hledej(m_Hledat->text()); });
    connect(m_Hledat, &QLineEdit::returnPressed, this, [this] { Hledej(m_Hledat->text()); });
    connect(m_Nalezene, &QListWidget::itemActivated, this, &frmNapoveda::otevriNalezenou);
    connect(m_Nalezene, &QListWidget::itemClicked, this, &frmNapoveda::otevriNalezenou);
    // Arrow keys through either list show the page under them.
    connect(m_Nalezene, &QListWidget::currentItemChanged, this, [this] {
        // The current item also changes when Hledej refills the list; without the focus test that
        // could open a page nobody chose.
        if (m_Nalezene->hasFocus())
            otevriNalezenou();
    });
    connect(m_Obsah, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item && m_Obsah->hasFocus())
            ZobrazStranku(item->data(Qt::UserRole).toString());
    });

    m_Karty = new QTabWidget(this);
    m_Karty->setObjectName(QStringLiteral("tabNapoveda"));
    // The order of the tabs matters: contents is 0 and search is 1, the index used by the handler
    // below and by Hledej.
    m_Karty->addTab(m_Obsah, QStringLiteral("&Obsah"));
    m_Karty->addTab(searchPage, QStringLiteral("&Hledat"));
    // The search tab is for typing.
    connect(m_Karty, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 1)
            m_Hledat->setFocus();
    });

    auto* split = new QSplitter(this);
    split->addWidget(m_Karty);
    split->addWidget(m_Prohlizec);
    // Extra width goes to the page, while the lists keep theirs.
    split->setStretchFactor(1, 1);
    split->setSizes({240, 580});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(split, 1);
    resize(820, 600);
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    // The contents list follows the page shown.
    connect(m_Prohlizec, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
        // The fragment is dropped so that a link to a place within a page still marks that page's
        // chapter.
        const QString source = url.toString(QUrl::RemoveFragment);
        const QString page = source.startsWith(kPrefix) ? source.mid(kPrefix.size()) : QString();
        // Setting the row would otherwise run the list's own currentItemChanged handler, which
        // asks for the page again when the list has the focus.
        const QSignalBlocker quiet(m_Obsah);
        // A page that is not among the chapters leaves nothing selected.
        m_Obsah->clearSelection();
        for (int row = 0; row < m_Obsah->count(); ++row)
            if (m_Obsah->item(row)->data(Qt::UserRole).toString() == page)
                m_Obsah->setCurrentRow(row);
    });
}

void frmNapoveda::ZobrazStranku(const QString& Stranka)
{
    // An empty name or a page without text falls back to the contents page, so callers may pass on
    // a failed lookup as it is.
    const QString page = modNapoveda::Text(Stranka).isEmpty() ? modNapoveda::ObsahStranka() : Stranka;
    // Setting the same page again would lose the reader's place in it.
    if (this->Stranka() != page)
        m_Prohlizec->setSource(QUrl(kPrefix + page));
}

// Empty before the first page is set and for a source outside the help pages.
QString frmNapoveda::Stranka() const
{
    const QString source = m_Prohlizec->source().toString(QUrl::RemoveFragment);
    return source.startsWith(kPrefix) ? source.mid(kPrefix.size()) : QString();
}

void frmNapoveda::Hledej(const QString& Slova)
{
    // Needed for calls that don't come from the search box, so the box shows what was searched.
    m_Hledat->setText(Slova);
    // Kept apart from the box, so that typing after a search does not change which word gets
    // marked in its results.
    m_Slova = Slova.simplified();
    m_Nalezene->clear();
    m_Karty->setCurrentIndex(1);
    const QList<modNapoveda::Kapitola> found = modNapoveda::Hledej(Slova);
    for (const modNapoveda::Kapitola& page : found)
        polozka(page, m_Nalezene);
    // A search for blanks alone leaves the list empty, without the message.
    if (found.isEmpty() && !m_Slova.isEmpty()) {
        auto* none = new QListWidgetItem(QStringLiteral("Nic nenalezeno."), m_Nalezene);
        // Without flags the line can be neither selected nor activated. It also carries no page,
        // which otevriNalezenou checks.
        none->setFlags(Qt::NoItemFlags);
    }
}

void frmNapoveda::otevriNalezenou()
{
    QListWidgetItem* item = m_Nalezene->currentItem();
    if (!item || item->data(Qt::UserRole).toString().isEmpty())
        return;
    ZobrazStranku(item->data(Qt::UserRole).toString());
    // The first place of the first word, marked.
    const QString first = m_Slova.section(u' ', 0, 0);
    // find searches onward from the cursor, which may stand behind an earlier hit if the page was
    // already open. From the start, searching "teplá voda" marks the first "teplá"; without a
    // match the cursor stays at the top.
    m_Prohlizec->moveCursor(QTextCursor::Start);
    if (!first.isEmpty())
        m_Prohlizec->find(first);
}

frmNapoveda* frmNapoveda::Okno()
{
    return s_Okno;
}

frmNapoveda* frmNapoveda::Zobraz(const QString& Stranka)
{
    // A modal dialog blocks the other windows, so help is owned by the dialog while one is open
    // and stays usable.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = hlavniOkno();
    if (s_Okno && s_Okno->parentWidget() != owner) {
        // Under another owner it would wait behind the modal dialog in use.
        s_Okno->hide();
        // Deletion is deferred, so the pointer is cleared by hand; otherwise it would still name
        // the old window and no new one would be made below.
        s_Okno->deleteLater();
        s_Okno = nullptr;
    }
    if (!s_Okno) {
        s_Okno = new frmNapoveda(owner);
        // At the top right of the screen, whole, leaving the window in use beside it visible.
        if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
            const QRect free = screen->availableGeometry();
            // The margin leaves room for the window frame. On a free area of 800 by 600 the window
            // shrinks from 820 by 600 to 784 by 552. Size and place are set only for a new window,
            // so one that is reused stays where the user put it.
            s_Okno->resize(s_Okno->size().boundedTo(free.size() - QSize(16, 48)));
            s_Okno->move(free.right() - s_Okno->width() - 8, free.top());
        }
    }
    s_Okno->ZobrazStranku(Stranka);
    s_Okno->show();
    s_Okno->raise();
    s_Okno->activateWindow();
    return s_Okno;
}

// A context number without a page ends at the contents page, through ZobrazStranku.
frmNapoveda* frmNapoveda::ZobrazTema(int Context)
{
    return Zobraz(modNapoveda::Stranka(Context));
}

// Walks from the widget up through its parents and returns the first page found, so the nearest
// widget with help wins. Null gives an empty result.
QString frmNapoveda::StrankaOkna(const QWidget* Okno)
{
    for (const QWidget* w = Okno; w; w = w->parentWidget()) {
        // The main window stands for the child window in use.
        if (const auto* main = qobject_cast<const QMainWindow*>(w))
            if (const auto* mdi = qobject_cast<const QMdiArea*>(main->centralWidget())) {
                const QMdiSubWindow* sub = mdi->activeSubWindow();
                // No child window may be active, for instance while another window has the focus.
                // The history order ends with the one activated last.
                if (!sub && !mdi->subWindowList(QMdiArea::ActivationHistoryOrder).isEmpty())
                    sub = mdi->subWindowList(QMdiArea::ActivationHistoryOrder).last();
                // The ancestor test stops endless recursion: the call below starts inside this
                // child window and climbs back to the same main window, where the test fails and
                // the walk goes on with the main window's own names.
                if (sub && sub->widget() && !sub->isAncestorOf(Okno))
                    return StrankaOkna(sub->widget());
            }
        // The object name comes first, then the class names from the most derived up to QObject,
        // so a widget can be matched by its name or by any class it inherits.
        QStringList names{w->objectName()};
        for (const QMetaObject* meta = w->metaObject(); meta; meta = meta->superClass())
            names << QString::fromLatin1(meta->className());
        const QString page = modNapoveda::StrankaOkna(names);
        if (!page.isEmpty())
            return page;
    }
    return {};
}

frmNapoveda* frmNapoveda::ZobrazOkno(const QWidget* Okno)
{
    return Zobraz(StrankaOkna(Okno));
}

frmNapoveda* frmNapoveda::ZobrazOknoVPouziti()
{
    QWidget* window = QApplication::activeModalWidget();
    if (!window) {
        window = QApplication::activeWindow();
        // Asked for from the help window itself, help shows its contents page.
        if (qobject_cast<frmNapoveda*>(window))
            return Zobraz(modNapoveda::ObsahStranka());
    }
    if (!window)
        window = hlavniOkno();
    // Starting at the focused widget lets a single field or frame have a page of its own. Without
    // any window, start is null and the contents page appears.
    QWidget* start = window && window->focusWidget() ? window->focusWidget() : window;
    return Zobraz(StrankaOkna(start));
}
