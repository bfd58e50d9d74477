// cutcheck [--screen WxH] [--agenda FILE] [--list] [--all] [--dialogs] [--payment AMOUNT]
// [--prescribe AMOUNT] [--shots FOLDER]: opens every window that the menus, the
// toolbar, the cards and the lists reach on the sample agenda (or a copy of FILE, such as the
// large agenda of samplegen --large) on an offscreen screen of the given size (1024x768 by
// default), then the dialogs with amounts with their rows (a payment of seven figures among
// them), and lists for each window how many texts are cut and whether it lies outside the
// screen or the work area; --list names every cut text, --all names the clean windows too,
// --shots FOLDER saves a picture of each window there as the screen shows it (run under Xvfb to see the desktop's frames),
// --dialogs opens only the dialogs with amounts, --payment types another payment into them,
// --prescribe adds a receivable of the amount to the payer they show first. Exit 1 when
// anything is found.
#include "KVR/app/AllWindows.h"
#include "KVR/app/AppSetup.h"
#include "KVR/app/MainMenuTable.h"
#include "KVR/app/MainToolbarTable.h"
#include "KVR/app/frmMain.h"
#include "KVR/passports/modPasportKarty.h"
#include "KVR/session/cAgenda.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/widgets/fit/CutTextCheck.h"
#include "tools/cutcheck/lib/MoneyDialogs.h"
#include "tools/samplegen/lib/SampleAgenda.h"
#include "tools/shots/WidgetShot.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <cstdio>
#include <cstring>

namespace {

struct Options {
    QByteArray Screen = "1024x768";
    QString Agenda;
    bool List = false;
    bool All = false;
    bool DialogsOnly = false;
    QString Payment = QStringLiteral("1 234 567,89");
    QString Prescription;
    QString Shots;
};

Options parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--screen") && i + 1 < argc)
            options.Screen = argv[++i];
        else if (!std::strcmp(argv[i], "--agenda") && i + 1 < argc)
            options.Agenda = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(argv[i], "--list"))
            options.List = true;
        else if (!std::strcmp(argv[i], "--all"))
            options.All = true;
        else if (!std::strcmp(argv[i], "--dialogs"))
            options.DialogsOnly = true;
        else if (!std::strcmp(argv[i], "--payment") && i + 1 < argc)
            options.Payment = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(argv[i], "--prescribe") && i + 1 < argc)
            options.Prescription = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(argv[i], "--shots") && i + 1 < argc)
            options.Shots = QString::fromLocal8Bit(argv[++i]);
    }
    return options;
}

// The offscreen platform with one screen of the asked size, unless another platform is set.
void useScreen(const QTemporaryDir& dir, const QByteArray& size)
{
    const QList<QByteArray> parts = size.split('x');
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (parts.size() != 2 || (!platform.isEmpty() && platform != "offscreen"))
        return;
    QFile config(dir.filePath(QStringLiteral("screen.json")));
    config.open(QIODevice::WriteOnly);
    config.write("{ \"screens\": [ { \"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": " + parts[0]
                 + ", \"height\": " + parts[1] + ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ], "
                 "\"windowFrameMargins\": true }");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
}

class Walk {
public:
    Walk(frmMain& main, const Options& options)
        : m_Main(main), m_List(options.List), m_All(options.All), m_Shots(options.Shots)
    {
        // Modal windows run their own loop: they are looked at and closed from a timer.
        m_Modal.setInterval(40);
        QObject::connect(&m_Modal, &QTimer::timeout, [this] { modal(); });
        m_Modal.start();
    }

    void Menus()
    {
        for (const MenuItemDef& item : MainMenuItems()) {
            const bool window = item.Open == enmMenuOpen::Single || item.Open == enmMenuOpen::Child
                || item.Open == enmMenuOpen::Dialog || (item.Open == enmMenuOpen::Own && !item.Window.IsEmpty());
            if (window && !item.Window.IsEmpty())
                run(item.Name, [&] {
                    m_Main.RunMenuCommand(item.Name);
                    preview();
                });
        }
    }

    void Toolbar()
    {
        for (const ToolButtonDef& button : MainToolButtons()) {
            QAction* action = m_Main.ToolButton(button.Key);
            if (action && action->isEnabled() && isWindowButton(button.Key))
                run(QStringLiteral("toolbar ") + button.Key, [&] { m_Main.ToolbarClick(button.Key); });
        }
    }

    // The first building's, flat's and space's cards.
    void Cards()
    {
        const auto db = m_Main.Agenda() ? m_Main.Agenda()->DAODataDB() : nullptr;
        if (!db)
            return;
        for (int type : {1, 2, 3}) {
            const auto rs = db->OpenRecordset(
                QStringLiteral("SELECT ID, Caption FROM Pasporty WHERE PasportType = %1 ORDER BY ID").arg(type), 4);
            if (!rs || rs->isEOF())
                continue;
            const qint32 id = rs->value(0).toInt();
            const QString caption = rs->value(1).toString();
            run(QStringLiteral("card %1").arg(caption), [&] {
                type == 1 ? modPasportKarty::OtevriPasportDomu(m_Main, id, caption)
                          : type == 2 ? modPasportKarty::OtevriPasportBytu(m_Main, id, caption, 0) : modPasportKarty::OtevriPasportProstoru(m_Main, id, caption, 0);
            });
        }
    }

    // The dialogs whose lists hold amounts, with their rows: the busiest symbol's prescriptions
    // and the payer's payment (of seven figures unless told), the reminders, the busiest
    // device's inspections.
    void MoneyDialogs(const QString& payment)
    {
        // They are modal dialogs looked at while they are open: the timer would close them.
        m_Modal.stop();
        m_Origin = QStringLiteral("dialogs with rows");
        const QStringList missing = moneydialogs::Open(m_Main, payment, [this](const QString& name, QWidget& window) {
            m_Seen.insert(&window);
            report(name, window, false, moneydialogs::ColumnFaults(window, name));
        });
        m_Modal.start();
        for (const QString& line : missing) {
            ++m_Faulty;
            std::printf("%-28s not opened: %s\n", "dialogs with rows", qPrintable(line));
        }
    }

    // The main window and what its start showed.
    void Start()
    {
        report(QStringLiteral("frmMain"), m_Main);
        for (QMdiSubWindow* sub : m_Main.MdiArea()->subWindowList())
            look(sub->widget() ? sub->widget()->objectName() : QStringLiteral("?"), *sub, 1);
        closeNew({}, {});
    }

    int Views() const { return m_Views; }
    int Faulty() const { return m_Faulty; }
    int Cuts() const { return m_Cuts; }
    int Outside() const { return m_Outside; }

private:
    static bool isWindowButton(const QString& key)
    {
        // The buttons that write, print or delete are left alone.
        static const QSet<QString> skip{QStringLiteral("SAVE"), QStringLiteral("PRINT"), QStringLiteral("DELETE"),
                                        QStringLiteral("EXIT"), QStringLiteral("PREVIEW")};
        return !skip.contains(key);
    }

    // The report preview of a list window that offers one: a printout window, a preview dialog,
    // or the choice of reports.
    void preview()
    {
        QAction* button = m_Main.ToolButton(QStringLiteral("PREVIEW"));
        if (!button || !button->isEnabled())
            return;
        shots::settle();
        const QString origin = m_Origin;
        m_Origin += QStringLiteral(" PREVIEW");
        m_Main.ToolbarClick(QStringLiteral("PREVIEW"));
        shots::settle();
        m_Origin = origin;
    }

    void run(const QString& what, const std::function<void()>& command)
    {
        const auto subs = m_Main.MdiArea()->subWindowList();
        const auto tops = QApplication::topLevelWidgets();
        m_Origin = what;
        command();
        shots::settle();
        closeNew(subs, tops, 1);
    }

    // Looks at the windows that came since the lists, then closes them.
    void closeNew(const QList<QMdiSubWindow*>& subs, const QWidgetList& tops, int depth = 1)
    {
        for (QMdiSubWindow* sub : m_Main.MdiArea()->subWindowList()) {
            if (subs.contains(sub))
                continue;
            QPointer<QMdiSubWindow> kept(sub);
            if (!m_Seen.contains(sub))
                look(sub->widget() ? sub->widget()->objectName() : QStringLiteral("?"), *sub, depth);
            if (kept)
                kept->close();
            shots::settle();
        }
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (tops.contains(top) || !top->isVisible() || top == &m_Main || top->isModal() || top->inherits("QMenu"))
                continue;
            QPointer<QWidget> kept(top);
            if (!m_Seen.contains(top))
                look(top->objectName(), *top, depth);
            if (kept)
                kept->close();
            shots::settle();
        }
    }

    void look(const QString& name, QWidget& window, int depth)
    {
        m_Seen.insert(&window);
        shots::settle();
        report(name, window);
        if (depth >= 3)
            return;
        QPointer<QWidget> kept(&window);
        openFromLists(window, depth, {});
        // Looked at again once its cards are closed: what they change on it shows now.
        if (kept)
            report(name + QStringLiteral(" (po kartě)"), *kept, true);
        if (kept)
            visitTabs(name, *kept);
        if (kept)
            visitNodes(name, *kept, depth);
        if (kept)
            pressOpeners(*kept, depth);
    }

    // A clerk's double-click on the row: the cards and dialogs it opens are looked at and closed.
    // False when the view went away with it.
    bool openRow(QAbstractItemView& view, const QModelIndex& index, int depth)
    {
        const QRect rect = view.visualRect(index);
        if (!index.isValid() || !rect.isValid())
            return true;
        const auto subs = m_Main.MdiArea()->subWindowList();
        const auto tops = QApplication::topLevelWidgets();
        QPointer<QAbstractItemView> kept(&view);
        view.setCurrentIndex(index);
        // The windows that want a click first get one.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, rect.center());
        shots::settle();
        closeNew(subs, tops, depth + 1);
        return !kept.isNull();
    }

    // Double-clicks rows of every list of the window but the one left out: the first `rows` of
    // them, and the last one too (a list's first and last rows are often of different kinds).
    void openFromLists(QWidget& window, int depth, const QAbstractItemView* leftOut, int rows = 1)
    {
        for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
            if (view == leftOut || !view->isVisible() || !view->model() || view->model()->rowCount() == 0
                || view->inherits("QHeaderView"))
                continue;
            const int column = firstShown(*view).column();
            const int count = view->model()->rowCount();
            QList<int> chosen;
            for (int row = 0; row < std::min(rows, count); ++row)
                chosen << row;
            if (count > rows)
                chosen << count - 1;
            // Opening a row may rebuild the list: each row is asked of the model afresh.
            for (int row : chosen) {
                if (column < 0 || row >= view->model()->rowCount())
                    break;
                view->scrollTo(view->model()->index(row, column));
                if (!openRow(*view, view->model()->index(row, column), depth))
                    return;
            }
        }
    }

    // Every page of the window's tab strips is shown in turn and checked; the first is shown again.
    void visitTabs(const QString& name, QWidget& window)
    {
        for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
            if (!tabs->isVisible())
                continue;
            const int first = tabs->currentIndex();
            for (int page = 0; page < tabs->count(); ++page) {
                if (page == first || !tabs->isTabEnabled(page) || !tabs->isTabVisible(page))
                    continue;
                tabs->setCurrentIndex(page);
                shots::settle();
                if (!fit::CutTextCheck::Texts(window).isEmpty())
                    report(name + QStringLiteral(" > ") + tabs->tabText(page).remove(u'&'), window);
            }
            tabs->setCurrentIndex(first);
            shots::settle();
        }
    }

    // A card's tree of groups (a tree without a header): every group is chosen in turn, what it
    // shows is checked, and the rows it lists are opened.
    void visitNodes(const QString& name, QWidget& window, int depth)
    {
        QPointer<QWidget> kept(&window);
        for (QTreeView* tree : window.findChildren<QTreeView*>()) {
            if (!tree->isVisible() || !tree->isHeaderHidden() || !tree->model() || tree->model()->rowCount() < 1)
                continue;
            QPointer<QTreeView> keptTree(tree);
            QModelIndex node = tree->model()->index(0, 0);
            for (int n = 0; n < kNodes && node.isValid(); ++n) {
                const QString caption = node.data().toString();
                tree->setCurrentIndex(node);
                if (const QRect rect = tree->visualRect(node); rect.isValid())
                    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
                // Branches are unfolded one at a time, as a clerk does: a lazy tree fills them then.
                tree->expand(node);
                shots::settle();
                if (!kept || !keptTree)
                    return;
                if (!fit::CutTextCheck::Texts(window).isEmpty())
                    report(name + QStringLiteral(" > ") + caption, window);
                openFromLists(window, depth, tree, kRowsPerNode);
                if (!kept || !keptTree)
                    return;
                node = tree->indexBelow(node);
            }
        }
    }

    // Buttons that open a window of their own: those whose caption ends with an ellipsis, and the
    // few the cards name without one.
    void pressOpeners(QWidget& window, int depth)
    {
        static const QSet<QString> openers{QStringLiteral("cmdSpolubydlici")};
        QPointer<QWidget> kept(&window);
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            const QString text = button->text().trimmed();
            const bool opens = openers.contains(button->objectName()) || text.endsWith(QStringLiteral("...")) || text.endsWith(u'…');
            if (!opens || !button->isVisible() || !button->isEnabled())
                continue;
            const auto subs = m_Main.MdiArea()->subWindowList();
            const auto tops = QApplication::topLevelWidgets();
            button->click();
            shots::settle();
            closeNew(subs, tops, depth + 1);
            if (!kept)
                return;
        }
    }

    // The first row's first cell with room on the screen (key columns are kept zero wide).
    static QModelIndex firstShown(const QAbstractItemView& view)
    {
        for (int column = 0; column < view.model()->columnCount(); ++column) {
            const QModelIndex index = view.model()->index(0, column);
            if (view.visualRect(index).width() > 0)
                return index;
        }
        return {};
    }

    void modal()
    {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || m_InModal)
            return;
        m_InModal = true;
        if (!m_Seen.contains(window)) {
            m_Seen.insert(window);
            report(window->objectName(), *window);
        }
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->QDialog::done(QDialog::Rejected);
        else
            window->close();
        m_InModal = false;
    }

    // The cut texts of the window, the cells of its lists' last rows among them: a list shows
    // its first rows, the newest (often the widest) stand last.
    static QList<fit::CutText> cutsOf(const QWidget& window)
    {
        QList<fit::CutText> cuts = fit::CutTextCheck::Texts(window);
        for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
            if (!view->isVisible() || !view->model() || view->model()->rowCount() == 0 || view->inherits("QHeaderView")
                || inChildWindow(*view, window))
                continue;
            // Scrolled back where it was: a dialog shows the row of its largest amounts.
            const int shown = view->verticalScrollBar()->value();
            view->scrollToBottom();
            shots::settle();
            for (const fit::CutText& cut : fit::CutTextCheck::ViewTexts(*view))
                if (cut.Kind == QLatin1String("cell"))
                    cuts.append(cut);
            view->verticalScrollBar()->setValue(shown);
        }
        shots::settle();
        return cuts;
    }

    static bool inChildWindow(const QWidget& widget, const QWidget& window)
    {
        for (const QWidget* up = widget.parentWidget(); up && up != &window; up = up->parentWidget())
            if (qobject_cast<const QMdiSubWindow*>(up))
                return true;
        return false;
    }

    // The window as the screen shows it, with its frame and whatever it left unpainted, not as
    // it would paint itself afresh.
    static QPixmap shotOf(const QWidget& window)
    {
        const QRect frame = window.isWindow() ? window.frameGeometry() : QRect(window.mapToGlobal(QPoint(0, 0)), window.size());
        QScreen* screen = window.screen();
        return screen ? screen->grabWindow(0, frame.x() - screen->geometry().x(), frame.y() - screen->geometry().y(),
                                           frame.width(), frame.height())
                      : const_cast<QWidget&>(window).grab();
    }

    // One line per window (`again`: only when something is found); with --list every cut text
    // under it, and the faults of its lists found besides (`more`).
    void report(const QString& name, const QWidget& window, bool again = false, const QStringList& more = {})
    {
        const QList<fit::CutText> cuts = cutsOf(window);
        const bool outside = fit::CutTextCheck::Outside(window);
        if (again && cuts.isEmpty() && !outside && more.isEmpty())
            return;
        ++m_Views;
        if (!m_Shots.isEmpty())
            shotOf(window).save(QStringLiteral("%1/%2-%3.png").arg(m_Shots).arg(m_Views, 3, 10, QLatin1Char('0'))
                                    .arg(QString(name).replace(QStringLiteral(" > "), QStringLiteral(" - "))));
        if (cuts.isEmpty() && !outside && more.isEmpty()) {
            if (m_All)
                std::printf("%-28s    -       (%s: %s)\n", qPrintable(name), qPrintable(m_Origin), qPrintable(window.windowTitle()));
            return;
        }
        ++m_Faulty;
        m_Cuts += static_cast<int>(cuts.size() + more.size());
        m_Outside += outside ? 1 : 0;
        std::printf("%-28s %4lld cut%s  (%s: %s)\n", qPrintable(name), static_cast<long long>(cuts.size() + more.size()),
                    outside ? "  OUTSIDE" : "", qPrintable(m_Origin), qPrintable(window.windowTitle()));
        if (!m_List)
            return;
        for (const QString& line : more)
            std::printf("    %s\n", qPrintable(line));
        for (const fit::CutText& cut : cuts)
            std::printf("    %-7s %-32s %4d > %4d  %s\n", qPrintable(cut.Kind), qPrintable(cut.Widget), cut.Need, cut.Have,
                        qPrintable(cut.Text.left(60)));
        if (outside) {
            const QRect r = window.frameGeometry();
            std::printf("    window at %d,%d %dx%d\n", r.x(), r.y(), r.width(), r.height());
        }
    }

    // Groups of a card's tree chosen, and rows of the list each group shows opened.
    static constexpr int kNodes = 40;
    static constexpr int kRowsPerNode = 12;

    frmMain& m_Main;
    bool m_List;
    bool m_All;
    QString m_Shots;
    QTimer m_Modal;
    bool m_InModal = false;
    QSet<const QWidget*> m_Seen;
    QString m_Origin = QStringLiteral("start");
    int m_Views = 0;
    int m_Faulty = 0;
    int m_Cuts = 0;
    int m_Outside = 0;
};

bool openAgenda(const QTemporaryDir& home, const QString& source)
{
    const QString path = home.filePath(QStringLiteral("Ukazka.mdb"));
    QString error;
    if (source.isEmpty() ? !samplegen::VytvorUkazku(path, samplegen::SampleSize::Small(), &error)
                         : !QFile::copy(source, path)) {
        std::fprintf(stderr, "%s\n", qPrintable(error.isEmpty() ? QStringLiteral("cannot copy ") + source : error));
        return false;
    }
    registry::Store::instance().setString(registry::configKey(), QStringLiteral("LastKVRData"), path);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parse(argc, argv);
    QTemporaryDir home;
    useScreen(home, options.Screen);
    shots::SampleHome(home);
    QApplication app(argc, argv);
    AppSetup::SetUp();
    prompt::setService(nullptr);
    AllWindows::Register();
    if (!openAgenda(home, options.Agenda))
        return 2;
    frmMain main;
    if (!main.Load() || !main.Agenda())
        return 2;
    main.Show();
    shots::settle();
    Walk walk(main, options);
    if (!options.DialogsOnly) {
        walk.Start();
        walk.Menus();
        walk.Toolbar();
        walk.Cards();
    }
    if (!options.Prescription.isEmpty() && !moneydialogs::Prescribe(main, options.Prescription)) {
        std::fprintf(stderr, "cannot prescribe %s\n", qPrintable(options.Prescription));
        return 2;
    }
    walk.MoneyDialogs(options.Payment);
    std::printf("%d windows looked at on a %s screen, %d with a cut text or outside: %d cut texts, %d windows outside\n",
                walk.Views(), options.Screen.constData(), walk.Faulty(), walk.Cuts(), walk.Outside());
    return walk.Faulty() ? 1 : 0;
}
