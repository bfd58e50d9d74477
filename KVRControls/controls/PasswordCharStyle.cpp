/*
 * Answers the password character hint with m_Mask and leaves other hints to the base style.
 */
#include "KVRControls/controls/PasswordCharStyle.h"

#include <QApplication>

// The base goes by name because QProxyStyle would take ownership of a style passed by pointer.
PasswordCharStyle::PasswordCharStyle(QChar mask, QObject* owner)
    : QProxyStyle(QApplication::style()->name()), m_Mask(mask)
{
    setParent(owner);
}

int PasswordCharStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                 QStyleHintReturn* returnData) const
{
    if (hint == SH_LineEdit_PasswordCharacter)
        return m_Mask.unicode();
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
