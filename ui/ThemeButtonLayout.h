#pragma once

// Where the theme button puts its image and its text, and how far its focus rectangle sits inside.

/// A rectangle in the manner of RECT: right and bottom lie outside.
struct LayoutRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const noexcept { return right - left; }
    int Height() const noexcept { return bottom - top; }
    bool IsEmpty() const noexcept { return right <= left || bottom <= top; }
    friend bool operator==(const LayoutRect&, const LayoutRect&) = default;
};

struct LayoutSize {
    int cx = 0;
    int cy = 0;
};

/// What the layout starts from.
struct ThemeButtonLayoutInput {
    LayoutRect client;
    bool hasImage = false; // an image list with an image, and not high contrast
    LayoutSize image;      // size of image 0
    bool hasText = false;  // the window text is not empty
    LayoutSize text;       // extent of the text in the paint's font
    int inset = 4;         // image to near client edge
    int gap = 8;           // image to text
    bool imageOnRight = false;
    bool hideCrampedText = false;
};

/// Image and text rectangles; each stays empty when that part is not drawn.
struct ThemeButtonLayout {
    LayoutRect image;
    LayoutRect text;
    bool showText = false;
};

/// Lays out image and text inside the client rectangle.
ThemeButtonLayout LayOutThemeButton(const ThemeButtonLayoutInput& input) noexcept;

/// Returns how far inside the item rectangle the focus rectangle is drawn: min(3, min(w, h) / 4).
int FocusRectInset(int width, int height) noexcept;
