#pragma once
// The period field: a year and a month typed side by side, read and written as one period
// "YYYYMM" (month 0: the whole year). Digits only; the year is checked when it is complete
// and when it is left, the month when it is left, and AfterUpdate follows a change once the
// month box is left.
#include <QVariantMap>
#include <QWidget>

class QLabel;
class QLineEdit;

class ucObdobi : public QWidget {
    Q_OBJECT
public:
    // Which box an event comes from.
    enum { IndexRok = 1, IndexMesic = 2 };

    explicit ucObdobi(QWidget* parent = nullptr);
    ~ucObdobi() override;

    quint32 BackColor() const { return m_BackColor; }
    void setBackColor(quint32 value);
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool value);
    quint32 ForeColor() const { return m_ForeColor; }
    void setForeColor(quint32 value);
    bool Locked() const;
    void setLocked(bool value);

    // The year as a number; 0 when the box holds none.
    int ObdobiRok() const;
    void setObdobiRok(int value);
    // The month as a number held within 0 to 12; 0 when the box holds none.
    int ObdobiMesic() const;
    void setObdobiMesic(int value);
    // "YYYYMM" of a valid year and month (an empty month counts as 0), else "".
    QString Obdobi() const;
    // Six digits fill the year and the month box; anything else empties both.
    void setObdobi(const QString& value);
    int ObdobiLng() const;

    // The design settings in the host's property store (BackColor, Enabled, ForeColor, Locked):
    // a missing or unreadable key keeps the current value; a default is not written.
    void ReadProperties(const QVariantMap& bag);
    void WriteProperties(QVariantMap& bag) const;

    QLineEdit* txtRok() const { return m_Rok; }
    QLineEdit* txtMesic() const { return m_Mesic; }

    // The first and the last year the field accepts.
    static int FirstYear() { return 1990; }
    static int LastYear();

signals:
    void AfterUpdate();
    void Click(int Index);
    void DblClick(int Index);
    void Change(int Index);
    void KeyDown(int& KeyCode, int& Shift, int Index);
    void KeyPress(int& KeyAscii, int Index);
    void KeyUp(int& KeyCode, int& Shift, int Index);
    void MouseDown(int Button, int Shift, float X, float Y, int Index);
    void MouseMove(int Button, int Shift, float X, float Y, int Index);
    void MouseUp(int Button, int Shift, float X, float Y, int Index);
    // A stored property was set (the host then knows its settings changed).
    void PropertyChanged(const QString& Name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int IndexOf(QObject* box) const;
    bool KeyPressed(QLineEdit* box, QKeyEvent* event);
    void KeyReleased(QLineEdit* box, QKeyEvent* event);
    void MouseEvent(QLineEdit* box, QEvent* event);
    void FocusLeft(QLineEdit* box, QFocusEvent* event);
    void FocusChanged(QWidget* old, QWidget* now);
    bool ProverRok();
    void ValidateRok();
    void ValidateMesic();
    void Warn(const QString& text, const QString& title) const;
    void Refocus(QLineEdit* box);
    void ApplyColors();

    QLineEdit* m_Rok;
    QLabel* m_Label;
    QLineEdit* m_Mesic;
    quint32 m_BackColor;
    quint32 m_ForeColor;
    bool m_Changed = false;
    bool m_Refocusing = false;
};
