#pragma once
// The property page "Společná nastavení" of the date box: the masked-edit settings and Required
// of the first selected date box.
#include <QList>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class ucDateBox;

class ucDateBoxGeneral : public QWidget {
    Q_OBJECT
public:
    explicit ucDateBoxGeneral(QWidget* parent = nullptr);

    static QString Caption() { return QStringLiteral("Společná nastavení"); }

    // The selection changed: the page shows the first selected date box.
    void SelectionChanged(const QList<ucDateBox*>& selectedControls);
    // Writes the page into the first selected date box, through its own setters.
    void ApplyChanges();
    // The page was edited since it was filled or applied.
    bool Changed() const { return m_Changed; }

signals:
    void PageChanged();

private:
    QCheckBox* AddCheckBox(const char* name, int left, int top);
    QLineEdit* AddTextBox(const char* name, const char* label, int top);
    void MarkChanged();
    ucDateBox* FirstSelected() const;

    QCheckBox* m_AllowPrompt;
    QCheckBox* m_AutoTab;
    QLineEdit* m_Format;
    QLineEdit* m_PromptChar;
    QCheckBox* m_PromptInclude;
    QCheckBox* m_Required;
    QList<QPointer<ucDateBox>> m_Selected;
    bool m_Filling = false;
    bool m_Changed = false;
};
