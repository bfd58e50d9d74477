#pragma once
// The date field of the program's windows: a masked edit field with date keys (keypad plus and
// minus a day, with Ctrl a month; Ctrl+D or Space today; F4 or a modified Down asks for a
// calendar), Enter moving on, and a check on leaving that refuses a text that is no date and
// rewrites a date in the field's display format, by default the short date the program writes
// dates in everywhere else ("15.1.2027").
#include "KVRControls/controls/ucEditControl.h"

#include <QStringList>
#include <QVariant>

class MaskEdBox;
class PropertyBag;
struct StoredProperty;

class ucDateBox : public ucEditControl {
    Q_OBJECT
    Q_PROPERTY(bool AllowPrompt READ AllowPrompt WRITE setAllowPrompt)
    Q_PROPERTY(bool AutoTab READ AutoTab WRITE setAutoTab)
    Q_PROPERTY(int ClipMode READ ClipMode WRITE setClipMode)
    Q_PROPERTY(QString Format READ Format WRITE setFormat)
    Q_PROPERTY(QString Mask READ Mask WRITE setMask)
    Q_PROPERTY(QString PromptChar READ PromptChar WRITE setPromptChar)
    Q_PROPERTY(bool PromptInclude READ PromptInclude WRITE setPromptInclude)
    Q_PROPERTY(bool Required READ Required WRITE setRequired)
    Q_PROPERTY(QString Text READ Text WRITE setText)

public:
    explicit ucDateBox(QWidget* parent = nullptr);

    bool AllowPrompt() const;
    void setAllowPrompt(bool value);
    bool AutoTab() const;
    void setAutoTab(bool value);
    int ClipMode() const;
    void setClipMode(int value);
    // "dd" day with two digits, "d" without, "mm"/"m" the month likewise, "yyyy" the year.
    QString Format() const;
    void setFormat(const QString& value);
    // Run time only: empty (error 383 logged) while the window is designed.
    QString FormattedText() const;
    QString Mask() const;
    void setMask(const QString& value);
    QString PromptChar() const;
    void setPromptChar(const QString& value);
    bool PromptInclude() const;
    void setPromptInclude(bool value);
    QString Text() const;
    void setText(const QString& value);
    // Stored and edited on the property page; an empty date box always passes its check.
    bool Required() const { return m_Required; }
    void setRequired(bool value);

    // The date of the field: a QDate, or Null when the field is empty or holds no date.
    QVariant Value() const;
    // A date is written in the short date form; Null or Empty empties the field.
    void setValue(const QVariant& value);

    // The property pages a design environment offers, in order.
    static QStringList PropertyPages();

    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

signals:
    // F4, or Down with Shift, Ctrl or Alt: the window shows its calendar.
    void ShowMonthView();

protected:
    bool CheckOnLeave() override;
    void RefuseLeave() override;
    bool ReportsUnchecked() const override { return false; }
    void OnKeyDown(qint16& keyCode, qint16 shift) override;
    void OnKeyPress(qint16& keyAscii) override;
    void OnKeyUp(qint16& keyCode, qint16 shift) override;
    void changeEvent(QEvent* event) override;

private:
    // Wide enough for a whole date (dd.mm.yyyy) in the box's font, whatever the twips said.
    void FitDateWidth();
    // Writes the date in the short date form and selects it.
    void PutDate(const QDate& date);
    static const QList<StoredProperty>& Stored();

    MaskEdBox* m_Box;
    bool m_Required = false;
};
