/*
 * Shows a memo as plain text in a fixed-size OK/Storno dialog; the opener sets the text before
 * showing it and reads it back afterwards.
 */
#include "KVR/passports/frmMemoField.h"

#include "KVR/passports/TwipsRect.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTextEdit>

frmMemoField::frmMemoField(QWidget* parent)
    : cOkStornoDialog(QStringLiteral("frmMemoField"), QStringLiteral("Poznámka"), false, parent), rtbMemo(new QTextEdit(this))
{
    rtbMemo->setObjectName(QStringLiteral("rtbMemo"));
    // Formatted text pasted from elsewhere loses its formatting, in keeping with toPlainText and
    // setPlainText.
    rtbMemo->setAcceptRichText(false);
    rtbMemo->setTabChangesFocus(true);
    rtbMemo->installEventFilter(this);
    rtbMemo->setGeometry(TwipsRect(120, 120, 5895, 2535));
    cmdOK->setGeometry(TwipsRect(3480, 2760, 1215, 375));
    cmdStorno->setGeometry(TwipsRect(4800, 2760, 1215, 375));
    setFixedSize(TwipsRect(0, 0, 6120, 3210).size());
}

QString frmMemoField::Poznamka() const
{
    return rtbMemo->toPlainText();
}

void frmMemoField::setPoznamka(const QString& value)
{
    rtbMemo->setPlainText(value);
}

bool frmMemoField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == rtbMemo && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true swallows the key, so no line break is typed. Modifiers are not looked at,
        // so Shift+Enter moves on too. Line breaks already in the text are kept.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return cOkStornoDialog::eventFilter(watched, event);
}
