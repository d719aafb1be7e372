#pragma once

// The notification-area icon's pure rules: the animation's step and end, the rectangle the
// notification area takes on screen, and the bounded copies of its texts.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tray {

/// A screen rectangle, as the system's RECT.
struct Rect {
    long left = 0;
    long top = 0;
    long right = 0;
    long bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// The index the animation shows next: one past index, wrapping to 0 at count (0 for no icons).
std::size_t NextAnimationIndex(std::size_t index, std::size_t count) noexcept;

/// Whether an animation started at startMs (a monotonic millisecond clock) has run longer than
/// duration seconds at nowMs. Duration 0 never ends by time; 0xFFFFFFFF runs for 136 years.
bool AnimationExpired(std::uint64_t startMs, std::uint64_t nowMs, std::uint32_t duration) noexcept;

/// What GetTrayWndRect sees of the taskbar window's children, in their order.
enum class TrayChild { kNotifyArea, kClock, kOther };

struct TrayChildWindow {
    TrayChild kind = TrayChild::kOther;
    Rect rect;
};

/// The edge the taskbar sits at, as the shell's ABE_ values.
enum class TaskbarEdge { kLeft = 0, kTop = 1, kRight = 2, kBottom = 3 };

struct TaskbarPosition {
    TaskbarEdge edge = TaskbarEdge::kBottom;
    Rect rect;
};

/// What is known of the screen for finding the notification area; each part is used only when
/// the ones before it are missing.
struct TrayScreen {
    std::optional<Rect> trayWindow; // the taskbar window, with its children below
    std::vector<TrayChildWindow> children;
    std::optional<TaskbarPosition> taskbar; // the shell's answer for the taskbar's position
    Rect workArea;                          // the last resort
};

/// The rectangle of the notification area on screen.
Rect FindTrayRect(const TrayScreen& screen);

/// Copies source into destination of capacity units (at least 1), cut to at most capacity - 1
/// units without splitting a surrogate pair, and always terminated. A null source copies nothing.
void CopyWholeCharacters(wchar_t* destination, std::size_t capacity, const wchar_t* source) noexcept;

} // namespace tray
