#pragma once
// Finds what a clerk cannot read on a window: a text that needs more room than its box, label,
// button or header has, a grid cell shown elided, and a window lying outside the screen or the
// main window's work area. Used by the developer tool that walks every window and by the tests.
#include <QList>
#include <QString>
#include <QStringList>

class QAbstractItemView;
class QWidget;

namespace fit {

struct CutText {
    QString Widget;   // the object name, or its class when unnamed
    QString Kind;     // "label", "box", "button", "header", "cell", "tab", "window"
    QString Text;
    int Need = 0;     // pixels the text takes (of a "window", its content)
    int Have = 0;     // pixels it is given (a child window's room for its content)
};

class CutTextCheck {
public:
    // The property of a view that wraps its long texts on purpose (its rows made high for their
    // lines): a cell whose lines its row holds is whole. Elsewhere a wrapped text counts as cut, a
    // number broken over two lines too.
    static constexpr const char* WrapsTexts = "kvrWrapsTexts";
    // Every cut text among the visible widgets of `window` (its own frame included), and every
    // child window whose content is larger or smaller than the child window shows it.
    static QList<CutText> Texts(const QWidget& window);
    // The cells of the view's visible rows shown elided, and its cut headers.
    static QList<CutText> ViewTexts(const QAbstractItemView& view);
    // True when the window's frame leaves the available screen, or a child window of a
    // multiple-document area leaves the area.
    static bool Outside(const QWidget& window);
    // The views of the window whose header the screen shows otherwise than it paints itself:
    // left unpainted where it grew (the window behind showing through, captions missing). What
    // the program left for its next turns (a fit, the paints it asked) runs first, by turns and
    // not by time, so a slow machine is judged by the same screen as a fast one.
    static QStringList UnpaintedHeaders(const QWidget& window);
};

} // namespace fit
