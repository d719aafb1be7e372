#pragma once

// One control of a dialog as the access-key assigner sees it: what was read of its window, the key
// it was given and the text to write back. Windows are opaque handles here; the Windows side reads
// them into the record before a run and writes the texts back after it.

#include <cstdint>
#include <string>
#include <string_view>

/// An opaque window handle (an HWND on Windows).
using AccessKeyWindow = void*;

/// The record's flag bits.
enum AccessKeyFlag : std::uint32_t {
    kAccessKeyVisible = 1,  ///< visible when marked
    kAccessKeyTextSet = 2,  ///< a new text (and key) was set
    kAccessKeyNeedsKey = 4, ///< the control needs a key
};

/// The kinds of control, from the window class and style.
enum AccessKeyKind : int {
    kAccessKeyOther = 0,
    kAccessKeyPushButton = 1,
    kAccessKeyGroupBox = 2,
    kAccessKeyCheckBox = 3,
    kAccessKeyRadioButton = 4,
    kAccessKeyComboBox = 5,
    kAccessKeyEdit = 6,
    kAccessKeyStatic = 7,
    kAccessKeyDateTimePicker = 8,
    kAccessKeyListView = 9,
    kAccessKeyListBox = 10,
    kAccessKeyComboBoxEx = 11,
};

/// Returns the kind of a window of the class (compared without regard to case) and style. The button
/// tests look at single bits of the button type, in the order group box, radio button, check box;
/// a static counts only when it shows its text with "&" as a marker.
int GetAccessKeyKind(std::wstring_view className, std::uint32_t style) noexcept;

/// Tells whether the assigner may change the text of a control of the kind (buttons and statics).
bool IsAccessKeyTextKind(int kind) noexcept;

/// Tells whether a control of the kind takes its key through a label before it.
bool IsLabelledAccessKeyKind(int kind) noexcept;

struct AccessKeyControl {
    explicit AccessKeyControl(AccessKeyWindow control) : window(control) {}

    /// Returns a copy of the key (one lower-case character, or empty).
    std::wstring GetKey() const { return key; }
    /// Makes text both the old and the new text.
    void SetTexts(const std::wstring& text);
    /// Sets the new text and the key, and flags that they were set.
    void SetNewTextAndKey(const std::wstring& text, const std::wstring& newKey);
    /// Writes the new text into the window when it differs from the old text (Windows side).
    void ApplyText() const;

    AccessKeyWindow window = nullptr;
    std::uint32_t flags = 0;
    int kind = kAccessKeyOther;
    std::uint32_t style = 0;
    std::wstring className;
    std::wstring key;
    std::wstring oldText;
    std::wstring newText;

    // What a run needs of the window besides its texts, read with them.
    AccessKeyWindow parent = nullptr;
    AccessKeyWindow previous = nullptr; ///< the window before it in z-order
    bool shown = false;                 ///< the window and its ancestors are visible
};
