#pragma once
// A small stand-alone progress window: a comment line, a bar and "Storno", driven by the
// Procenta reports of a cPrubehEvent.
#include <QDialog>
#include <QPointer>

class QFrame;
class QLabel;
class QPushButton;
class cPrubehEvent;

class frmPrubeh : public QDialog {
    Q_OBJECT
public:
    explicit frmPrubeh(QWidget* parent = nullptr);

    void setLabelCaption(const QString& value);
    void setCancelButton(bool value);
    // The last percentage received.
    int Procento() const { return m_Procento; }
    // The reports this window listens to.
    void setPrubeh(cPrubehEvent* value);

    // The filled part of a track of the given width, in twips, rounded half up.
    static int FilledWidth(int trackTwips, int procenta);

    QFrame* pctTarget() const { return m_Target; }
    QFrame* shpSource() const { return m_Source; }
    QPushButton* cmdStorno() const { return m_Storno; }

private:
    void OnProcenta(int procenta, bool& cancel);
    void OnStorno();
    void SetFilled(int twips);

    QLabel* m_Coment;
    QFrame* m_Target;
    QFrame* m_Source;
    QPushButton* m_Storno;
    QPointer<cPrubehEvent> m_Prubeh;
    int m_Procento = 0;
    bool m_Cancel = false;
};
