/*
 * Runs a report window: a text editor under a toolbar, filled by AddText and then edited,
 * formatted, saved or printed by the user. Formatting goes through m_Selection, which acts on the
 * editor's current selection, so code that formats a range first makes it the selection. Toolbar
 * clicks and the Ctrl+B and Ctrl+U keys meet in buttonClicked, which changes the text and then
 * calls selectionChanged to read the state back into the toolbar. An invalid QVariant from
 * m_Selection stands for a selection with mixed values, and the toolbar and the properties dialog
 * both rely on that. A host, when set, is told when the window is activated or closed.
 */
#include "KVR/reports/frmRTFReport.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/reports/ReportWindowHost.h"
#include "KVR/reports/RtfSelection.h"
#include "KVR/reports/frmRTFReportDlg.h"
#include "platform/core/log/CurrentError.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/rtf/RtfWriter.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/rtf/RtfTextDocument.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStyle>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QShowEvent>

namespace {

// The font substitution, the first entry of the font box and the starting format share this one
// name; a different spelling in one of them would miss the substitution.
const QString kReportFont = QStringLiteral("Courier New CE");

// Holds the one print dialog function shared by all report windows. It returns a reference so that
// setPrintDialog can put another function in its place.
frmRTFReport::PrintDialog& printDialog()
{
    static frmRTFReport::PrintDialog dialog = [](QPrinter& printer, bool selection, QWidget* parent) {
        QPrintDialog d(&printer, parent);
        // The choice "selection" is offered even when nothing is selected, so ReportPrint checks
        // for a selection again.
        d.setOption(QAbstractPrintDialog::PrintSelection, true);
        d.setOption(QAbstractPrintDialog::PrintPageRange, false);
        if (selection)
            d.setPrintRange(QAbstractPrintDialog::Selection);
        return d.exec() == QDialog::Accepted;
    };
    return dialog;
}

} // namespace

frmRTFReport::frmRTFReport(QWidget* parent) : QWidget(parent)
{
    // The report font of the system is a fixed-pitch one.
    QFont::insertSubstitution(kReportFont, QStringLiteral("Liberation Mono"));
    setWindowTitle(QStringLiteral("Sestava"));
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    m_Toolbar = new QToolBar(this);
    m_Toolbar->setObjectName(QStringLiteral("tlbRTF"));
    m_Toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_Text = new QTextEdit(this);
    m_Text->setObjectName(QStringLiteral("rtfTextBox"));
    // Pasted text loses its own formatting, so the look of the report stays with what m_Selection
    // sets.
    m_Text->setAcceptRichText(false);
    // Without wrapping, columns lined up with spaces in a fixed-pitch font stay lined up however
    // narrow the window is.
    m_Text->setLineWrapMode(QTextEdit::NoWrap);
    // Needs m_Text, and must exist before the selectionChanged call that ends the constructor.
    m_Selection = std::make_unique<RtfSelection>(m_Text);

    addButton(QStringLiteral("SAVEAS"), QStringLiteral("Uložit"), QStringLiteral("Uložení"));
    addButton(QStringLiteral("PRINT"), QStringLiteral("Tisk"), QStringLiteral("Tisk"));
    addButton(QStringLiteral("CLOSE"), QStringLiteral("Zavřít"), QStringLiteral("Zavřít"));
    m_Toolbar->addSeparator();
    m_FontName = new QComboBox(m_Toolbar);
    m_FontName->setObjectName(QStringLiteral("cboFontName"));
    m_FontName->setToolTip(QStringLiteral("Font"));
    m_FontName->setEditable(true);
    m_FontName->setMinimumContentsLength(16);
    // The report font is put in by hand because the system's list need not hold a name that is
    // merely substituted.
    m_FontName->addItems(QStringList{kReportFont} + QFontDatabase::families());
    m_Toolbar->addWidget(m_FontName);
    m_FontSize = new QComboBox(m_Toolbar);
    m_FontSize->setObjectName(QStringLiteral("cboFontSize"));
    m_FontSize->setToolTip(QStringLiteral("Velikost písma"));
    m_FontSize->setEditable(true);
    for (int size = 8; size <= 72; size += 2)
        m_FontSize->addItem(QString::number(size));
    m_FontSize->setCurrentText(QStringLiteral("10"));
    m_Toolbar->addWidget(m_FontSize);
    m_Toolbar->addSeparator();
    for (const auto& [key, text, tip] : {std::tuple{"FONTBOLD", "B", "Tučné písmo"}, {"FONTITALIC", "I", "Kurzíva"},
                                         {"FONTUNDERLINE", "U", "Podtržené písmo"}}) {
        // The captions and tips hold Czech letters and are read as UTF-8; the keys are plain
        // ASCII.
        QToolButton* b = addButton(QString::fromLatin1(key), QString::fromUtf8(text), QString::fromUtf8(tip));
        b->setCheckable(true);
        QFont f = b->font();
        f.setBold(QLatin1String(key) == QLatin1String("FONTBOLD"));
        f.setItalic(QLatin1String(key) == QLatin1String("FONTITALIC"));
        f.setUnderline(QLatin1String(key) == QLatin1String("FONTUNDERLINE"));
        b->setFont(f);
    }
    m_Toolbar->addSeparator();
    // These three are not an exclusive group: selectionChanged decides which one is pressed, and
    // leaves all three up for mixed alignment.
    for (const auto& [key, text, tip] : {std::tuple{"ALIGNLEFT", "Vlevo", "Zarovnání doleva"},
                                         {"ALIGNCENTER", "Na střed", "Zarovnání na střed"},
                                         {"ALIGNRIGHT", "Vpravo", "Zarovnání doprava"}})
        addButton(QString::fromLatin1(key), QString::fromUtf8(text), QString::fromUtf8(tip))->setCheckable(true);
    m_Toolbar->addSeparator();
    addButton(QStringLiteral("PROPERTY"), QStringLiteral("Vlastnosti"), QStringLiteral("Vlastnosti textu"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_Toolbar);
    layout->addWidget(m_Text);

    // Gives text typed into a still empty report the same font and size that the toolbar shows.
    QTextCharFormat start;
    start.setFontFamilies({kReportFont});
    start.setFontPointSize(10);
    m_Text->setCurrentCharFormat(start);
    m_DefaultFont = std::make_shared<cRTFReportFont>();

    m_Text->installEventFilter(this);
    // Both signals are needed: moving the caret with nothing selected changes the position but no
    // selection.
    connect(m_Text, &QTextEdit::cursorPositionChanged, this, &frmRTFReport::selectionChanged);
    connect(m_Text, &QTextEdit::selectionChanged, this, &frmRTFReport::selectionChanged);
    // `activated` comes from the user's choice alone, so the setCurrentText calls in
    // selectionChanged do not write back into the text. The same holds for the size box.
    connect(m_FontName, &QComboBox::activated, this, [this](int index) {
        m_Selection->setFontName(m_FontName->itemText(index));
        m_Text->setFocus();
    });
    connect(m_FontSize, &QComboBox::activated, this, [this](int index) {
        m_Selection->setFontSize(m_FontSize->itemText(index).toDouble());
        m_Text->setFocus();
    });
    resize(800, 600);
    // Brings the toolbar in line with the empty report. It looks up the format and alignment
    // buttons without a null check, so it must follow their creation.
    selectionChanged();
}

// Defined here, where RtfSelection is a complete type, as its unique_ptr needs for deletion.
frmRTFReport::~frmRTFReport() = default;

// The key becomes the object name by which button() finds the button, so it must be given in upper
// case. The toolbar owns the button.
QToolButton* frmRTFReport::addButton(const QString& key, const QString& text, const QString& tooltip)
{
    auto* b = new QToolButton(m_Toolbar);
    b->setObjectName(key);
    b->setText(text);
    b->setToolTip(tooltip);
    b->setProperty("Tag", key);
    b->setAutoRaise(true);
    m_Toolbar->addWidget(b);
    connect(b, &QToolButton::clicked, this, [this, key]() { buttonClicked(key); });
    return b;
}

// Takes the key in any case; null when no button has it.
QToolButton* frmRTFReport::button(const QString& key) const
{
    return m_Toolbar->findChild<QToolButton*>(key.toUpper());
}

// Reads the mark left by showToggle; false for an unknown key.
bool frmRTFReport::isMixed(const QString& key) const
{
    const QToolButton* b = button(key);
    return b && b->property("mixed").toBool();
}

// Takes effect for every report window, open ones included. The function must not be empty, since
// ReportPrint calls it unchecked.
void frmRTFReport::setPrintDialog(PrintDialog dialog)
{
    printDialog() = std::move(dialog);
}

// Null brings back a fresh default font instead of being stored, because AddText dereferences
// m_DefaultFont when it gets no font of its own.
void frmRTFReport::setDefaultFont(std::shared_ptr<cRTFReportFont> font)
{
    m_DefaultFont = font ? std::move(font) : std::make_shared<cRTFReportFont>();
}

// Appends the text at the end, selects just that stretch and formats it through m_Selection.
// Without `Font` the window's default font applies; `Font` is used during the call and not kept.
void frmRTFReport::AddText(const QString& Text, const cRTFReportFont* Font, bool Paragraf)
{
    QTextCursor cursor(m_Text->document());
    // One edit: the text is laid out once, not again after each of the formats below.
    QTextCursor edit(m_Text->document());
    edit.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    // The break goes in before the text, so on an empty report it leaves a blank first line.
    if (Paragraf)
        cursor.insertBlock();
    // Taken after the break: with "abc" in the report the text starts at 3, or at 4 with
    // `Paragraf`.
    const int p = cursor.position();
    QString text = Text;
    // Each "\n" starts a new paragraph on insertion, so "a\r\nb" gives two paragraphs.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    cursor.insertText(text);
    const cRTFReportFont& font = Font ? *Font : *m_DefaultFont;
    cursor.setPosition(p);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    // The setters below take no range; they work on the editor's selection, so the new text has to
    // become it first.
    m_Text->setTextCursor(cursor);
    m_Selection->setFontName(font.Name.toString());
    m_Selection->setFontSize(font.Size.toDouble());
    m_Selection->setBold(font.Bold.toBool());
    m_Selection->setItalic(font.Italic.toBool());
    m_Selection->setUnderline(font.Underline.toBool());
    m_Selection->setStrikethrough(font.Strikethrough.toBool());
    m_Selection->setBullet(font.Bullet.toBool());
    m_Selection->setHangingIndent(font.HangingIndent.toDouble());
    m_Selection->setIndent(font.Indent.toDouble());
    m_Selection->setRightIndent(font.RightIndent.toDouble());
    m_Selection->setAlignment(font.Alignment.toInt());
    // Drops the selection, or the next key typed would replace the text just added.
    cursor.setPosition(p);
    m_Text->setTextCursor(cursor);
    edit.endEditBlock();
}

// Setting the position without keeping the anchor also clears any selection.
void frmRTFReport::StartMove()
{
    QTextCursor cursor = m_Text->textCursor();
    cursor.setPosition(0);
    m_Text->setTextCursor(cursor);
}

void frmRTFReport::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Show events come again when a hidden or minimized window returns; the flag keeps the
    // reader's place then.
    if (m_Shown)
        return;
    m_Shown = true;
    StartMove();
    m_Text->ensureCursorVisible();
}

// QTextEdit's clear drops the undo history too, so the user cannot bring the old report back with
// undo.
void frmRTFReport::ClearReport()
{
    m_Text->clear();
}

// Prints the whole report, or the selected part when the user picks that in the dialog. Cancelling
// prints nothing.
void frmRTFReport::ReportPrint()
{
    const bool selection = m_Text->textCursor().hasSelection();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    if (!printDialog()(printer, selection, this))
        return;
    QTextDocument whole;
    // Both conditions matter: "selection" picked with nothing selected prints the whole report,
    // not an empty page.
    if (printer.printRange() == QPrinter::Selection && selection) {
        // The fragment carries its formatting into a temporary document, which is then printed by
        // itself.
        QTextCursor(&whole).insertFragment(m_Text->textCursor().selection());
        whole.print(&printer);
    } else {
        m_Text->document()->print(&printer);
    }
}

void frmRTFReport::SaveReport()
{
    prompt::FileDialog dialog;
    dialog.title = QStringLiteral("Uložit sestavu");
    dialog.filter = QStringLiteral("Dokument formátu RTF (*.rtf);;Prostý text (*.txt)");
    QString file = prompt::service().saveFileName(dialog);
    if (file.isEmpty())
        return;
    // "vypis" becomes "vypis.rtf", while "vypis.txt" stays as it is.
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".rtf");
    const cBusyCursor busy;
    modUtils::Log().Frame(QStringLiteral("frmRTFReport.SaveReport"), [&]() {
        // The suffix decides the format, not the filter chosen in the dialog: "a.RTF" is written
        // as RTF, and any suffix other than rtf gives plain text.
        const bool asRtf = QFileInfo(file).suffix().compare(QLatin1String("rtf"), Qt::CaseInsensitive) == 0;
        const QByteArray bytes = asRtf ? rtf::RtfWriter::write(rtf::RtfTextDocument::fromTextDocument(*m_Text->document()))
                                       : m_Text->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toUtf8();
        // QSaveFile writes to a temporary file and replaces the target on commit, so a failed save
        // leaves an earlier file of that name untouched.
        QSaveFile out(file);
        // The order counts: a failed open or a short write stops before commit, and errorString
        // then tells of that step.
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
            kvrlog::CurrentError::raise(75, QStringLiteral("Soubor %1 nelze uložit: %2").arg(file, out.errorString()));
    });
}

// Alignment codes are 0 for left, 1 for right and 2 for centre, the same as selectionChanged
// compares with.
void frmRTFReport::buttonClicked(const QString& key)
{
    const QString k = key.toUpper();
    if (k == QLatin1String("SAVEAS")) SaveReport();
    else if (k == QLatin1String("CLOSE")) close();
    else if (k == QLatin1String("PRINT")) ReportPrint();
    else if (k == QLatin1String("ALIGNLEFT")) m_Selection->setAlignment(0);
    else if (k == QLatin1String("ALIGNCENTER")) m_Selection->setAlignment(2);
    else if (k == QLatin1String("ALIGNRIGHT")) m_Selection->setAlignment(1);
    else if (k.startsWith(QLatin1String("FONT"))) toggle(k);
    else if (k == QLatin1String("PROPERTY")) ShowTextProperties();
    if (k.startsWith(QLatin1String("ALIGN")) || k.startsWith(QLatin1String("FONT")))
        m_Text->setFocus();
    // A click flips a checkable button by itself, whatever the text does. Clicking "Vlevo" on text
    // already aligned left would release the button; this presses it again.
    selectionChanged();
}

// A mixed state is an invalid QVariant, which differs from QVariant(true) just as false does, so
// both lead to setting the format.
void frmRTFReport::toggle(const QString& key)
{
    // Wholly set loses it; lacking it or having it in part gets it wholly.
    if (key == QLatin1String("FONTBOLD"))
        m_Selection->setBold(m_Selection->Bold() != QVariant(true));
    else if (key == QLatin1String("FONTITALIC"))
        m_Selection->setItalic(m_Selection->Italic() != QVariant(true));
    else if (key == QLatin1String("FONTUNDERLINE"))
        m_Selection->setUnderline(m_Selection->Underline() != QVariant(true));
}

// An invalid state means mixed: the button gets a dotted look and keeps its earlier checked state,
// so ask isMixed before trusting isChecked.
void frmRTFReport::showToggle(const QString& key, const QVariant& state)
{
    QToolButton* b = button(key);
    const bool mixed = !state.isValid();
    if (!mixed)
        b->setChecked(state.toBool());
    b->setProperty("mixed", mixed);
    b->setStyleSheet(mixed ? QStringLiteral("QToolButton { background: #d8d8c8; border: 1px dotted #808080; }") : QString());
}

void frmRTFReport::selectionChanged()
{
    // Mixed sizes or fonts leave the box blank instead of showing one of them.
    const QVariant size = m_Selection->FontSize();
    m_FontSize->setCurrentText(size.isValid() ? QString::number(size.toDouble()) : QString());
    const QVariant name = m_Selection->FontName();
    m_FontName->setCurrentText(name.isValid() ? name.toString() : QString());
    // Compared as variants on purpose: toInt would turn an invalid, mixed alignment into 0 and
    // press "Vlevo".
    const QVariant align = m_Selection->Alignment();
    button(QStringLiteral("ALIGNLEFT"))->setChecked(align == QVariant(0));
    button(QStringLiteral("ALIGNRIGHT"))->setChecked(align == QVariant(1));
    button(QStringLiteral("ALIGNCENTER"))->setChecked(align == QVariant(2));
    showToggle(QStringLiteral("FONTBOLD"), m_Selection->Bold());
    showToggle(QStringLiteral("FONTITALIC"), m_Selection->Italic());
    showToggle(QStringLiteral("FONTUNDERLINE"), m_Selection->Underline());
}

// Loads the selection's properties into a modal dialog and writes them back if it closes with
// style 1. The toolbar is refreshed afterwards by buttonClicked.
void frmRTFReport::ShowTextProperties()
{
    frmRTFReportDlg dialog(this);
    dialog.setTextBold(m_Selection->Bold());
    dialog.setTextItalic(m_Selection->Italic());
    dialog.setTextUnderline(m_Selection->Underline());
    dialog.setTextStrikeThru(m_Selection->Strikethrough());
    dialog.setTextCharOffset(m_Selection->CharOffset());
    dialog.setHangingIndent(m_Selection->HangingIndent());
    dialog.setIndent(m_Selection->Indent());
    dialog.setRightIndent(m_Selection->RightIndent());
    dialog.setBullet(m_Selection->Bullet());
    dialog.exec();
    if (dialog.CloseStyle() != 1)
        return;
    // A property left invalid or null in the dialog is skipped, so mixed formatting the user did
    // not settle survives.
    const auto apply = [](const QVariant& value, const auto& set) {
        if (value.isValid() && !value.isNull())
            set(value);
    };
    apply(dialog.TextBold(), [this](const QVariant& v) { m_Selection->setBold(v.toBool()); });
    apply(dialog.TextItalic(), [this](const QVariant& v) { m_Selection->setItalic(v.toBool()); });
    apply(dialog.TextUnderline(), [this](const QVariant& v) { m_Selection->setUnderline(v.toBool()); });
    apply(dialog.TextStrikeThru(), [this](const QVariant& v) { m_Selection->setStrikethrough(v.toBool()); });
    apply(dialog.TextCharOffset(), [this](const QVariant& v) { applyCharOffset(v); });
    apply(dialog.Bullet(), [this](const QVariant& v) { m_Selection->setBullet(v.toBool()); });
    apply(dialog.HangingIndent(), [this](const QVariant& v) { m_Selection->setHangingIndent(v.toDouble()); });
    apply(dialog.Indent(), [this](const QVariant& v) { m_Selection->setIndent(v.toDouble()); });
    apply(dialog.RightIndent(), [this](const QVariant& v) { m_Selection->setRightIndent(v.toDouble()); });
}

// A selection on the baseline is raised by half its height (lowered by a fifth) and shrunk
// to two thirds; one already off the baseline takes the dialog's offset as it is.
void frmRTFReport::applyCharOffset(const QVariant& dialogOffset)
{
    const int d = dialogOffset.toInt();
    // With size 12, a positive offset gives 10 * 12 = 120 and size 8, a negative one -48 and size
    // 8. Text already at 120 fails this test, so confirming the dialog again does not shrink it
    // further.
    if (d != 0 && m_Selection->CharOffset() == QVariant(0)) {
        const QVariant size = m_Selection->FontSize();
        // Mixed sizes count as 10, and the whole selection then gets one size of about 6.7.
        const double s = size.isValid() ? size.toDouble() : 10.0;
        m_Selection->setCharOffset(int(d > 0 ? 10 * s : -4 * s));
        m_Selection->setFontSize(modUtils::Round(2 * s / 3, 1).toDouble());
        return;
    }
    // Also reached for 0, which puts the text on the baseline and leaves its size alone, and for a
    // selection with mixed offsets.
    m_Selection->setCharOffset(d);
}

// Acts on the release of the letter, so Ctrl must still be held at that moment. The event is
// passed on, and the editor receives the key as well.
bool frmRTFReport::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_Text && event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & Qt::ControlModifier) {
            if (key->key() == Qt::Key_B)
                buttonClicked(QStringLiteral("FONTBOLD"));
            else if (key->key() == Qt::Key_U)
                buttonClicked(QStringLiteral("FONTUNDERLINE"));
            else if (key->key() == Qt::Key_P)
                ReportPrint();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The host's PRINT button follows the activation of this window: on when it becomes active, off
// when another one does.
void frmRTFReport::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && m_Host)
        m_Host->SetToolBar(QStringLiteral("PRINT"), isActiveWindow());
    QWidget::changeEvent(event);
}

// Signs the window off at the host, under MultiFormID if it has one. The host is not owned and
// must outlive the window or be cleared with setHost(nullptr).
void frmRTFReport::closeEvent(QCloseEvent* event)
{
    if (m_Host) {
        if (!m_MultiFormID.isEmpty())
            m_Host->RemoveFormInstance(m_MultiFormID);
        m_Host->SetToolBar(QStringLiteral("PRINT"), false);
    }
    m_DefaultFont.reset();
    // The close is accepted without asking about unsaved text.
    event->accept();
}
