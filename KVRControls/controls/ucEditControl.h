#pragma once
// What the text box and the date box share: one inner edit field that fills the control, Enter
// moving on like Tab, the whole text selected on entry, the key and mouse events passed on in
// the windows' terms, and one AfterUpdate when an edited value leaves the field after its check.
//
// A control on the same form that the focus moves to makes the field validate unless its dynamic
// property "CausesValidation" is false, as the windows' buttons that must not check (Storno) set it.
#include <QFont>
#include <QString>
#include <QWidget>

class QFocusEvent;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;
class MaxLengthValidator;
class PropertyBag;
struct StoredProperty;

class ucEditControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Appearance READ Appearance WRITE setAppearance)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(QFont Font READ Font WRITE setFont)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE setMaxLength)

public:
    // The name of the dynamic property by which a widget declines to make others validate.
    static constexpr const char* CausesValidationProperty = "CausesValidation";

    enum ucEnumAppearance { Flat = 0, ThreeD = 1 };
    enum ucEnumBorderStyle { None = 0, FixedSingle = 1 };

    int Appearance() const { return m_Appearance; }
    void setAppearance(int value);
    uint BackColor() const { return m_BackColor; }
    void setBackColor(uint value);
    int BorderStyle() const { return m_BorderStyle; }
    void setBorderStyle(int value);
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool value);
    QFont Font() const;
    void setFont(const QFont& value);
    // Run time only: false (error 383 logged) while the window is designed.
    bool FontBold() const;
    bool setFontBold(bool value);
    bool FontItalic() const;
    bool setFontItalic(bool value);
    uint ForeColor() const { return m_ForeColor; }
    void setForeColor(uint value);
    int MaxLength() const;
    void setMaxLength(int value);

    // Whether the hosting window runs (true) or is designed; taken from the host on loading.
    bool RunMode() const { return m_RunMode; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void AfterUpdate();
    void Click();
    void DblClick();
    void Change();
    void KeyDown(qint16& KeyCode, qint16& Shift);
    void KeyPress(qint16& KeyAscii);
    void KeyUp(qint16& KeyCode, qint16& Shift);
    // Button 1 left, 2 right, 4 middle; Shift as for keys; X and Y in twips of the field.
    void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void MouseUp(qint16 Button, qint16 Shift, float X, float Y);
    // A stored property changed, so the host saves the control's settings again.
    void PropertyChanged(const QString& name);

protected:
    ucEditControl(QLineEdit* edit, QWidget* parent);

    QLineEdit* Edit() const { return m_Edit; }
    // Tells the host, except while the stored properties are being loaded.
    void Notify(const QString& name);
    // Loading takes the host's mode first and ends with no pending update.
    void LoadStored(const PropertyBag& bag, const QList<StoredProperty>& properties);
    // The least height of the control in twips; a lower control is made this high.
    void setMinimumHeightTwips(int value);
    // Selects the whole text when there is any.
    void SelectWholeText();

    // The check when the field is left: true lets the focus go.
    virtual bool CheckOnLeave() = 0;
    // Tells the user why the field could not be left; the focus is already back in it.
    virtual void RefuseLeave() = 0;
    // Whether a change the check did not see is still reported when the focus leaves.
    virtual bool ReportsUnchecked() const = 0;
    // The control's own handling before the window's handlers see the key.
    virtual void OnKeyDown(qint16& /*keyCode*/, qint16 /*shift*/) { }
    virtual void OnKeyPress(qint16& /*keyAscii*/) { }
    virtual void OnKeyUp(qint16& /*keyCode*/, qint16 /*shift*/) { }
    // The field's context-menu request; true when the control answered it itself.
    virtual bool OnContextMenu() { return false; }
    virtual int MinimumHeightTwips() const { return 285; }

    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HandleKeyPress(QKeyEvent* event);
    void HandleKeyRelease(QKeyEvent* event);
    void HandleFocusIn(QFocusEvent* event);
    void HandleFocusOut(QFocusEvent* event);
    bool HandleMouse(QMouseEvent* event);
    void ApplyColors();
    bool SetFontStyle(const QString& where, bool bold, bool value);

    QLineEdit* m_Edit;
    MaxLengthValidator* m_MaxLength;
    int m_Appearance = ThreeD;
    uint m_BackColor;
    int m_BorderStyle = FixedSingle;
    uint m_ForeColor;
    bool m_PendingUpdate = false;
    bool m_Entered = false;       // the field took the focus and has not yet given it up
    bool m_Restoring = false;     // the focus comes back after a refused leave
    bool m_RunMode = true;
    bool m_Loading = false;
};
