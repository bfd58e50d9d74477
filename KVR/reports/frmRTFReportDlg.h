#pragma once
// "Vlastnosti textu": bold, italic, underline, strike-through, superscript or subscript,
// hanging, left and right indents (centimetres) and bullets of the selected text. Each
// attribute may be undecided (Null): a greyed box or an empty indent field, left untouched.
#include <QDialog>
#include <QVariant>

class QCheckBox;
class QLineEdit;
class QScrollBar;

class frmRTFReportDlg : public QDialog {
    Q_OBJECT
public:
    explicit frmRTFReportDlg(QWidget* parent = nullptr);

    // 1 confirmed, 2 cancelled.
    int CloseStyle() const { return m_CloseStyle; }
    QVariant TextBold() const;
    void setTextBold(const QVariant& value);
    QVariant TextItalic() const;
    void setTextItalic(const QVariant& value);
    QVariant TextUnderline() const;
    void setTextUnderline(const QVariant& value);
    QVariant TextStrikeThru() const;
    void setTextStrikeThru(const QVariant& value);
    QVariant Bullet() const;
    void setBullet(const QVariant& value);
    // 100 superscript, -80 subscript, 0 neither, Null undecided.
    QVariant TextCharOffset() const;
    void setTextCharOffset(const QVariant& value);
    QVariant HangingIndent() const;
    void setHangingIndent(const QVariant& value);
    QVariant Indent() const;
    void setIndent(const QVariant& value);
    QVariant RightIndent() const;
    void setRightIndent(const QVariant& value);

    // For the tests and the window: the controls by their names.
    QCheckBox* check(const QString& name) const;
    QLineEdit* indentBox(const QString& name) const;
    QScrollBar* upDown(const QString& name) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct IndentField {
        QLineEdit* box = nullptr;
        QScrollBar* upDown = nullptr;
    };
    static QVariant GetCheckValue(const QCheckBox* box);
    static void SetCheckValue(QCheckBox* box, const QVariant& value);
    QCheckBox* addCheck(const QString& name, const QString& caption);
    IndentField addIndent(const QString& name, bool numericOnly);
    static QVariant readIndent(const IndentField& field);
    static void writeIndent(const IndentField& field, const QVariant& value);
    static void validateIndent(const IndentField& field);
    static QString indentText(double centimetres);
    void indexClicked(QCheckBox* clicked, QCheckBox* other);
    void confirm();

    int m_CloseStyle = 2;
    bool m_Updating = false;
    QCheckBox* chkBold;
    QCheckBox* chkItalic;
    QCheckBox* chkUnderline;
    QCheckBox* chkStrikeThru;
    QCheckBox* chkSuperscript;
    QCheckBox* chkSubscript;
    QCheckBox* chkBullet;
    IndentField m_Hanging;
    IndentField m_Left;
    IndentField m_Right;
};
