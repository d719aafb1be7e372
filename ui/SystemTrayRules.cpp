/*
 * Works out animation steps, the notification area's rectangle and bounded text copies from the
 * arguments alone, with no system calls and no state kept between calls.
 */
#include "ui/SystemTrayRules.h"

namespace tray {

std::size_t NextAnimationIndex(std::size_t index, std::size_t count) noexcept
{
    if (count == 0)
        return 0;
    // With three icons, 1 gives 2 and 2 gives 0; an index left beyond a shortened list gives 0 as
    // well.
    const std::size_t next = index + 1;
    return next >= count ? 0 : next;
}

bool AnimationExpired(std::uint64_t startMs, std::uint64_t nowMs, std::uint32_t duration) noexcept
{
    if (duration == 0)
        return false;
    // Without this test the unsigned difference would wrap to a huge span and end the animation at
    // once.
    if (nowMs < startMs)
        return false;
    const double elapsedSeconds = static_cast<double>(nowMs - startMs) / 1000.0;
    // Strictly longer: with a duration of 10, the animation goes on at 10000 ms and ends at 10001
    // ms.
    return elapsedSeconds > static_cast<double>(duration);
}

Rect FindTrayRect(const TrayScreen& screen)
{
    if (screen.trayWindow)
    {
        Rect rect = *screen.trayWindow;
        for (const TrayChildWindow& child : screen.children)
        {
            if (child.kind == TrayChild::kNotifyArea)
            {
                // Replaces the whole bar's rectangle; a clock later in the list then trims this
                // one and ends the search.
                rect = child.rect;
            }
            else if (child.kind == TrayChild::kClock)
            {
                // A clock above the area's bottom edge (a tall, vertical taskbar) trims from the
                // top; one beside it trims from the right.
                if (child.rect.top < rect.bottom - 5)
                    rect.top = child.rect.top;
                else
                    rect.right = child.rect.left;
                break;
            }
        }
        return rect;
    }
    if (screen.taskbar)
    {
        const Rect& bar = screen.taskbar->rect;
        switch (screen.taskbar->edge)
        {
        case TaskbarEdge::kTop:
        case TaskbarEdge::kBottom:
            // A bottom bar of (0, 1040, 1920, 1080) gives (1820, 1040, 1904, 1080).
            return {bar.right - 100, bar.top, bar.right - 16, bar.bottom};
        case TaskbarEdge::kLeft:
        case TaskbarEdge::kRight:
            return {bar.left, bar.bottom - 100, bar.right - 16, bar.bottom - 16};
        }
    }
    Rect rect = screen.workArea;
    rect.left = rect.right - 150;
    rect.top = rect.bottom - 30;
    return rect;
}

void CopyWholeCharacters(wchar_t* destination, std::size_t capacity, const wchar_t* source) noexcept
{
    if (destination == nullptr || capacity == 0)
        return;
    std::size_t length = 0;
    if (source != nullptr)
    {
        // Keeps one unit for the terminator: capacity 4 takes "abc" from "abcdef".
        while (length + 1 < capacity && source[length] != L'\0')
            ++length;
        // Cut before a lead surrogate whose trail did not fit.
        if (length > 0 && source[length] != L'\0')
        {
            const auto last = static_cast<std::uint32_t>(source[length - 1]);
            if (last >= 0xD800 && last <= 0xDBFF)
                --length;
        }
        for (std::size_t i = 0; i < length; ++i)
            destination[i] = source[i];
    }
    destination[length] = L'\0';
}

} // namespace tray
