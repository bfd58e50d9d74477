#pragma once
// The masked edit field inside the date box: an edit field with an optional input mask in the
// masked-edit notation (# digit, 9 optional digit, ? letter, A alphanumeric, a optional
// alphanumeric, & any character, C optional character, > < case, \ literal) and a display
// format that gives FormattedText.
#include <QLineEdit>

class MaskEdBox : public QLineEdit {
    Q_OBJECT
public:
    enum ClipModeValue { IncludeLiterals = 0, ExcludeLiterals = 1 };

    explicit MaskEdBox(QWidget* parent = nullptr);

    bool AllowPrompt() const { return m_AllowPrompt; }
    void setAllowPrompt(bool value) { m_AllowPrompt = value; }
    // With a mask: a completely filled field moves the focus on.
    bool AutoTab() const { return m_AutoTab; }
    void setAutoTab(bool value) { m_AutoTab = value; }
    int ClipMode() const { return m_ClipMode; }
    void setClipMode(int value) { m_ClipMode = value; }
    QString Format() const { return m_Format; }
    void setFormat(const QString& value) { m_Format = value; }
    QString Mask() const { return m_Mask; }
    void setMask(const QString& value);
    QString PromptChar() const { return m_PromptChar; }
    void setPromptChar(const QString& value);
    bool PromptInclude() const { return m_PromptInclude; }
    void setPromptInclude(bool value) { m_PromptInclude = value; }

    // The contents; with a mask, prompt characters only when PromptInclude is on.
    QString Text() const;
    // A text that does not fit the mask is refused (false) and the field stays as it was.
    bool setText(const QString& value);
    // The contents laid through Format (unchanged when Format is empty or does not apply).
    QString FormattedText() const;

    // The Qt input mask of a masked-edit mask.
    static QString QtInputMask(const QString& mask, const QString& promptChar);

private:
    void ApplyMask();
    void AutoTabWhenFilled();

    bool m_AllowPrompt = false;
    bool m_AutoTab = false;
    int m_ClipMode = IncludeLiterals;
    // A date as the program writes it everywhere: "15.1.2027", not "15.01.2027".
    QString m_Format = QStringLiteral("d/m/yyyy");
    QString m_Mask;
    QString m_PromptChar = QStringLiteral("_");
    bool m_PromptInclude = false;
};
