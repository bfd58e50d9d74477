/*
 * Lets the user edit text attributes that may each be set, cleared or left undecided. A caller
 * fills in the values as QVariants, shows the dialog, then reads CloseStyle and the same values
 * back; a null QVariant stands for a greyed box or an empty indent field in both directions. Each
 * indent pairs a text box in centimetres with a scroll bar in tenths, and a change in one is
 * carried over to the other. The two index boxes exclude each other when clicked and are read
 * together as one offset.
 */
#include "KVR/reports/frmRTFReportDlg.h"

#include "platform/core/vb/VbFormat.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

frmRTFReportDlg::frmRTFReportDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Vlastnosti textu"));
    auto* font = new QGroupBox(QStringLiteral("Písmo"), this);
    font->setObjectName(QStringLiteral("Frame1"));
    auto* fontLayout = new QGridLayout(font);
    chkBold = addCheck(QStringLiteral("chkBold"), QStringLiteral("tučné"));
    chkItalic = addCheck(QStringLiteral("chkItalic"), QStringLiteral("kurzíva"));
    chkUnderline = addCheck(QStringLiteral("chkUnderline"), QStringLiteral("podtržené"));
    chkStrikeThru = addCheck(QStringLiteral("chkStrikeThru"), QStringLiteral("přeškrtnuté"));
    chkSuperscript = addCheck(QStringLiteral("chkSuperscript"), QStringLiteral("horní index"));
    chkSubscript = addCheck(QStringLiteral("chkSubscript"), QStringLiteral("dolní index"));
    const QList<QCheckBox*> fontBoxes{chkBold, chkItalic, chkUnderline, chkStrikeThru, chkSuperscript, chkSubscript};
    // Three boxes to a column: index 4, chkSuperscript, lands in row 4 % 3 = 1 of column 4 / 3 =
    // 1.
    for (int i = 0; i < fontBoxes.size(); ++i)
        fontLayout->addWidget(fontBoxes[i], i % 3, i / 3);

    auto* indents = new QGroupBox(QStringLiteral("Odsazení"), this);
    indents->setObjectName(QStringLiteral("Frame2"));
    auto* indentLayout = new QGridLayout(indents);
    m_Hanging = addIndent(QStringLiteral("HangingIndent"), true);
    m_Left = addIndent(QStringLiteral("LeftIndent"), false);
    m_Right = addIndent(QStringLiteral("RightIndent"), false);
    const QStringList labels{QStringLiteral("předsazení:"), QStringLiteral("levý okraj:"), QStringLiteral("pravý okraj:")};
    // The copies share the widgets by pointer. Qt parents own the widgets, so an IndentField can
    // be copied and dropped freely.
    const QList<IndentField> fields{m_Hanging, m_Left, m_Right};
    for (int i = 0; i < fields.size(); ++i) {
        auto* label = new QLabel(labels[i], indents);
        label->setBuddy(fields[i].box);
        indentLayout->addWidget(label, i, 0);
        indentLayout->addWidget(fields[i].box, i, 1);
        indentLayout->addWidget(fields[i].upDown, i, 2);
    }
    // addCheck parents the box to the dialog; adding it to the group's layout moves it under the
    // group, where the recursive search of check() still finds it.
    chkBullet = addCheck(QStringLiteral("chkBullet"), QStringLiteral("odrážky"));
    indentLayout->addWidget(chkBullet, 3, 0, 1, 3);

    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto* storno = buttons->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
    storno->setObjectName(QStringLiteral("cmdStorno"));
    connect(ok, &QPushButton::clicked, this, &frmRTFReportDlg::confirm);
    connect(storno, &QPushButton::clicked, this, &frmRTFReportDlg::reject);

    auto* columns = new QHBoxLayout;
    columns->addWidget(font);
    columns->addWidget(indents);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);

    // The clicked signal comes from the user and not from setCheckState, so the setters do not set
    // off the exclusion. The handler of addCheck was connected earlier and runs first.
    connect(chkSuperscript, &QCheckBox::clicked, this, [this]() { indexClicked(chkSuperscript, chkSubscript); });
    connect(chkSubscript, &QCheckBox::clicked, this, [this]() { indexClicked(chkSubscript, chkSuperscript); });
}

// Qt steps a three-state box from greyed to checked, so the first click on an undecided box gives
// a yes; the handler then leaves it two states for the clicks that follow.
QCheckBox* frmRTFReportDlg::addCheck(const QString& name, const QString& caption)
{
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(name);
    // The user only checks and unchecks; the greyed state is the program's.
    connect(box, &QCheckBox::clicked, box, [box]() { box->setTristate(false); });
    return box;
}

// Box and scroll bar both start at 0. The bar counts tenths of a centimetre: its value 15 writes
// 1.5 into the box, and its first range of 20 ends at 2 cm until a wider indent raises it.
frmRTFReportDlg::IndentField frmRTFReportDlg::addIndent(const QString& name, bool numericOnly)
{
    IndentField field;
    field.box = new QLineEdit(indentText(0), this);
    field.box->setObjectName(QStringLiteral("txt") + name);
    field.box->setFixedWidth(70);
    field.box->setAlignment(Qt::AlignRight);
    field.box->setProperty("numericOnly", numericOnly);
    field.box->installEventFilter(this);
    field.upDown = new QScrollBar(Qt::Vertical, this);
    field.upDown->setObjectName(QStringLiteral("upd") + name);
    field.upDown->setRange(0, 20);
    field.upDown->setSingleStep(1);
    field.upDown->setPageStep(1);
    field.upDown->setInvertedAppearance(true);   // the upper arrow adds
    field.upDown->setInvertedControls(false);
    field.upDown->setFixedSize(16, field.box->sizeHint().height());
    connect(field.upDown, &QScrollBar::valueChanged, field.box,
            [box = field.box](int tenths) { box->setText(indentText(tenths / 10.0)); });
    // Captured by value, because this local struct is gone by the time the signal comes.
    connect(field.box, &QLineEdit::editingFinished, this, [field]() { validateIndent(field); });
    return field;
}

bool frmRTFReportDlg::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Queued, so that the selection is made after the box has handled the focus and the mouse
    // press that may have brought it; made at once, it would be cleared by that press.
    if (box && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
    if (box && event->type() == QEvent::KeyPress && box->property("numericOnly").toBool()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrow keys carry no text and Backspace a control character, so both pass. Only typing is
        // checked here: pasted letters reach the box and are left to readIndent.
        const QString text = key->text();
        static const QRegularExpression allowed(QStringLiteral("^[0-9.,\\-]$"));
        if (!text.isEmpty() && text.at(0).isPrint() && !allowed.match(text).hasMatch())
            return true;   // letters cannot be typed into the hanging indent
    }
    return QDialog::eventFilter(watched, event);
}

// One decimal, as the scroll bars count tenths. readIndent has to read this text back, unit
// included.
QString frmRTFReportDlg::indentText(double centimetres)
{
    return vb::Format(centimetres, QStringLiteral("#0.0")) + QStringLiteral(" cm");
}

// Greyed comes back as an empty QVariant, the same value that makes SetCheckValue grey the box.
QVariant frmRTFReportDlg::GetCheckValue(const QCheckBox* box)
{
    switch (box->checkState()) {
    case Qt::Checked: return true;
    case Qt::Unchecked: return false;
    default: return QVariant();
    }
}

void frmRTFReportDlg::SetCheckValue(QCheckBox* box, const QVariant& value)
{
    if (!value.isValid() || value.isNull()) {
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
        return;
    }
    box->setTristate(false);
    // Any number but 0 checks the box, so -1 counts as true; toBool adds values without a number,
    // such as the text "true".
    box->setCheckState(value.toDouble() != 0 || value.toBool() ? Qt::Checked : Qt::Unchecked);
}

QVariant frmRTFReportDlg::TextBold() const { return GetCheckValue(chkBold); }
void frmRTFReportDlg::setTextBold(const QVariant& value) { SetCheckValue(chkBold, value); }
QVariant frmRTFReportDlg::TextItalic() const { return GetCheckValue(chkItalic); }
void frmRTFReportDlg::setTextItalic(const QVariant& value) { SetCheckValue(chkItalic, value); }
QVariant frmRTFReportDlg::TextUnderline() const { return GetCheckValue(chkUnderline); }
void frmRTFReportDlg::setTextUnderline(const QVariant& value) { SetCheckValue(chkUnderline, value); }
QVariant frmRTFReportDlg::TextStrikeThru() const { return GetCheckValue(chkStrikeThru); }
void frmRTFReportDlg::setTextStrikeThru(const QVariant& value) { SetCheckValue(chkStrikeThru, value); }
QVariant frmRTFReportDlg::Bullet() const { return GetCheckValue(chkBullet); }
void frmRTFReportDlg::setBullet(const QVariant& value) { SetCheckValue(chkBullet, value); }

// A checked box decides before a greyed one is looked at, so null needs a greyed box and none
// checked.
QVariant frmRTFReportDlg::TextCharOffset() const
{
    if (chkSuperscript->checkState() == Qt::Checked)
        return 100;
    if (chkSubscript->checkState() == Qt::Checked)
        return -80;
    if (chkSuperscript->checkState() == Qt::PartiallyChecked || chkSubscript->checkState() == Qt::PartiallyChecked)
        return QVariant();
    return 0;
}

void frmRTFReportDlg::setTextCharOffset(const QVariant& value)
{
    m_Updating = true;
    if (!value.isValid() || value.isNull()) {
        SetCheckValue(chkSuperscript, QVariant());
        SetCheckValue(chkSubscript, QVariant());
    } else if (value.toDouble() > 0) {
        SetCheckValue(chkSuperscript, true);
    } else if (value.toDouble() < 0) {
        SetCheckValue(chkSubscript, true);
    }
    m_Updating = false;
}

void frmRTFReportDlg::indexClicked(QCheckBox* clicked, QCheckBox* other)
{
    if (m_Updating)
        return;
    // With both boxes greyed, a click on chkSuperscript checks it and clears chkSubscript, and the
    // offset reads 100. A click on chkSubscript then clears chkSuperscript, and it reads -80.
    if (clicked->checkState() == Qt::Checked || other->checkState() == Qt::PartiallyChecked)
        SetCheckValue(other, false);
}

// Takes the number at the start of the text and ignores the rest: "1,5 cm" becomes "1.5 cm", the
// match captures "1.5" and 1.5 is returned. An empty box stays null and is not read as 0.
QVariant frmRTFReportDlg::readIndent(const IndentField& field)
{
    const QString text = field.box->text();
    if (text.isEmpty())
        return QVariant();
    static const QRegularExpression number(QStringLiteral("^\\s*([-+]?[0-9]*\\.?[0-9]*)"));
    const QString digits = number.match(QString(text).replace(QLatin1Char(','), QLatin1Char('.'))).captured(1);
    return digits.toDouble();   // text without a number reads 0
}

void frmRTFReportDlg::writeIndent(const IndentField& field, const QVariant& value)
{
    if (!value.isValid() || value.isNull()) {
        field.box->clear();
        return;
    }
    // The maximum has to grow before setValue, which would otherwise cut the value to the old
    // range: 2.5 cm gives 25 tenths against a first maximum of 20.
    const int tenths = int(std::nearbyint(value.toDouble() * 10));
    if (tenths > field.upDown->maximum())
        field.upDown->setMaximum(tenths);   // a wider indent keeps its value
    // Keeps the bar from writing its own tenths, held at 0 or above, into the box, which gets its
    // text from the value itself below.
    const QSignalBlocker quiet(field.upDown);
    field.upDown->setValue(qMax(0, tenths));
    field.box->setText(indentText(value.toDouble()));
}

void frmRTFReportDlg::validateIndent(const IndentField& field)
{
    if (field.box->text().isEmpty()) {
        field.upDown->setValue(0);
        return;
    }
    // "1,25" gives 12.5, which rounds to 12 and is shown as 1.2; "-3" gives -30 and is raised to
    // 0.
    int tenths = int(std::nearbyint(readIndent(field).toDouble() * 10));   // halves to even
    tenths = qMax(0, tenths);
    if (tenths > field.upDown->maximum())
        field.upDown->setMaximum(tenths);
    field.upDown->setValue(tenths);
    // Written here as well, because the bar sends no signal when its value stays the same and a
    // typed "1,2" would then keep its bare form.
    field.box->setText(indentText(tenths / 10.0));
}

QVariant frmRTFReportDlg::HangingIndent() const { return readIndent(m_Hanging); }
void frmRTFReportDlg::setHangingIndent(const QVariant& value) { writeIndent(m_Hanging, value); }
QVariant frmRTFReportDlg::Indent() const { return readIndent(m_Left); }
void frmRTFReportDlg::setIndent(const QVariant& value) { writeIndent(m_Left, value); }
QVariant frmRTFReportDlg::RightIndent() const { return readIndent(m_Right); }
void frmRTFReportDlg::setRightIndent(const QVariant& value) { writeIndent(m_Right, value); }

// Looks through all descendants by object name, such as "chkBold" here, or "txtLeftIndent" and
// "updLeftIndent" in the two methods below; an unknown name gives a null pointer.
QCheckBox* frmRTFReportDlg::check(const QString& name) const
{
    return findChild<QCheckBox*>(name);
}

QLineEdit* frmRTFReportDlg::indentBox(const QString& name) const
{
    return findChild<QLineEdit*>(name);
}

QScrollBar* frmRTFReportDlg::upDown(const QString& name) const
{
    return findChild<QScrollBar*>(name);
}

// Tidies just the box that still has the focus, as editingFinished serves a box that is left. An
// empty one is passed over and so still reads as null.
void frmRTFReportDlg::confirm()
{
    // The box being edited is read as leaving it would read it.
    for (const IndentField& field : {m_Hanging, m_Left, m_Right})
        if (field.box->hasFocus() && !field.box->text().isEmpty())
            validateIndent(field);
    m_CloseStyle = 1;
    hide();
    setResult(QDialog::Accepted);
    done(QDialog::Accepted);
}

// Storno and Esc both end here, while confirm goes straight to done() and so keeps its 1.
void frmRTFReportDlg::reject()
{
    m_CloseStyle = 2;
    QDialog::reject();
}

void frmRTFReportDlg::closeEvent(QCloseEvent* event)
{
    m_CloseStyle = 2;
    QDialog::closeEvent(event);
}
