#pragma once
// The style of a field that hides what is typed behind a character of the window's choice.
#include <QProxyStyle>

class PasswordCharStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit PasswordCharStyle(QChar mask, QObject* owner);

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

private:
    QChar m_Mask;
};
