#pragma once
// A notice under a list: its text wraps, and a long one scrolls within a few lines instead of
// taking the list's room. Hidden while it has no text.
#include <QScrollArea>

class QLabel;

class cUpozorneniBox : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int Radky = 4;

    cUpozorneniBox(const QString& Name, QWidget* parent);

    QLabel* Label() const { return m_Label; }
    // Shows the text, or hides the notice for an empty one.
    void Zobraz(const QString& Text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Vyska();

    QLabel* m_Label;
};
