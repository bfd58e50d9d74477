#pragma once
// The side banner of wizard-like windows: a picture along the left edge filled with a vertical
// gradient from StartColor at the bottom towards EndColor at the top, with the caption written
// upwards in the picture's own font.
#include <QColor>
#include <QPointer>
#include <QString>

class QDialog;
class QLabel;
class QLayout;

class cSideLogo {
public:
    cSideLogo();

    QString Caption() const { return m_Caption; }
    void setCaption(const QString& value) { m_Caption = value; }
    // The picture drawn on; nothing is drawn while it is unset.
    void setDrawingObject(QLabel* value) { m_Surface = value; }
    QLabel* DrawingObject() const { return m_Surface; }
    // OLE colours; a new value redraws at once when a picture is set.
    quint32 StartColor() const { return m_StartColor; }
    void setStartColor(quint32 value);
    quint32 EndColor() const { return m_EndColor; }
    void setEndColor(quint32 value);

    // Paints the banner; a picture under one pixel high or wide draws nothing.
    void Draw();

    // The wizard windows' picture for the banner, Width pixels wide with its caption's bold font
    // (its resizes go to the owner's event filter), and their layout: the banner on the left, the
    // content over the buttons on the right.
    static QLabel* Banner(QDialog* Owner, int Width = 56, int PointSize = 18, bool Italic = false);
    static void Rozvrzeni(QDialog* Owner, QLabel* Banner, QLayout* Obsah, QLayout* Tlacitka);

private:
    void SetColor(quint32& stored, QColor& components, quint32 value);
    void PaintBands(class QPainter& painter, int width, int height) const;
    void PaintCaption(QPainter& painter, int height) const;

    QString m_Caption;
    QPointer<QLabel> m_Surface;
    quint32 m_StartColor = 0;
    quint32 m_EndColor = 0;
    QColor m_Start;
    QColor m_End;
};
