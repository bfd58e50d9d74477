#pragma once
// What a child window of the main window may offer to the toolbar and the document menus.
// Every member is optional: the defaults answer "not offered", which the main window treats
// as a failed call and then applies its own fallback.
#include <QString>
#include <optional>

class MainFormChild {
public:
    static constexpr int Handled = 6;
    static constexpr int NotHandled = 7;

    virtual ~MainFormChild() = default;
    // The key of a toolbar button, or "SAVE", "PREVIEW", "PRINT"; 6 handled, 7 not handled.
    virtual std::optional<int> MainFormAction(const QString& /*Key*/) { return std::nullopt; }
    // A popup-menu item code; false when not offered.
    virtual bool MainFormMenuAction(int /*Code*/) { return false; }
    virtual bool HotKeyF5() { return false; }
    virtual bool HotKeyF3() { return false; }
    virtual bool HotkeyF8() { return false; }
    virtual bool HotKeyF7() { return false; }
    virtual bool ReportPreview() { return false; }
    virtual bool ReportPrint() { return false; }
    virtual bool DefaultSize() { return false; }
    // A card that holds values the clerk changed and did not save.
    virtual bool HasUnsavedChanges() const { return false; }
    // The clerk chose to drop those changes: the card closes without asking again.
    virtual void DiscardChanges() { }
};
