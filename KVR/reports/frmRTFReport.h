#pragma once
// "Sestava": a plain-text report shown for editing, formatting, saving (RTF or plain text)
// and printing. Another window builds the text and appends it with AddText.
#include "KVR/reports/cRTFReportFont.h"

#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QTextEdit;
class QToolBar;
class QToolButton;
class QPrinter;
class ReportWindowHost;
class RtfSelection;

class frmRTFReport : public QWidget {
    Q_OBJECT
public:
    // Shows the print dialog; false when the user cancels. `selection` presets "selection only".
    using PrintDialog = std::function<bool(QPrinter& printer, bool selection, QWidget* parent)>;

    explicit frmRTFReport(QWidget* parent = nullptr);
    ~frmRTFReport() override;

    QString MultiFormID() const { return m_MultiFormID; }
    void setMultiFormID(const QString& value) { m_MultiFormID = value; }
    void setDefaultFont(std::shared_ptr<cRTFReportFont> font);
    void setHost(ReportWindowHost* host) { m_Host = host; }

    void AddText(const QString& Text, const cRTFReportFont* Font = nullptr, bool Paragraf = false);
    void ReportPrint();
    void SaveReport();
    void StartMove();
    void ClearReport();

    QTextEdit* rtfTextBox() const { return m_Text; }
    QToolButton* button(const QString& key) const;
    QComboBox* cboFontName() const { return m_FontName; }
    QComboBox* cboFontSize() const { return m_FontSize; }
    // Bold, italic, underline of the selection: the button pressed, and whether it is mixed.
    bool isMixed(const QString& key) const;
    static void setPrintDialog(PrintDialog dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A report opens at its beginning, wherever its building left the cursor.
    void showEvent(QShowEvent* event) override;

private:
    QToolButton* addButton(const QString& key, const QString& text, const QString& tooltip);
    void buttonClicked(const QString& key);
    void toggle(const QString& key);
    void selectionChanged();
    void showToggle(const QString& key, const QVariant& state);
    void ShowTextProperties();
    void applyCharOffset(const QVariant& dialogOffset);

    QString m_MultiFormID;
    std::shared_ptr<cRTFReportFont> m_DefaultFont;
    ReportWindowHost* m_Host = nullptr;
    QToolBar* m_Toolbar;
    QTextEdit* m_Text;
    QComboBox* m_FontName;
    QComboBox* m_FontSize;
    std::unique_ptr<RtfSelection> m_Selection;
    bool m_Shown = false;
};
