#pragma once
// An etched separator: a dark line with a white one beside it, 240 twips thick, reaching along
// the whole control.
#include <QWidget>

class ucEtchedLine : public QWidget {
    Q_OBJECT
public:
    QSize sizeHint() const override;

protected:
    // darkColor: the OLE colour of the first line.
    ucEtchedLine(Qt::Orientation orientation, quint32 darkColor, QWidget* parent);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int LengthPixels() const;

    Qt::Orientation m_Orientation;
    quint32 m_DarkColor;
    int m_LineEnd;   // twips: where both lines end
};
