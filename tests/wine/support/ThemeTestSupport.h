#pragma once

// Helpers of the theme tests: a pixel canvas, the classic look of the prefix for a child process,
// and plain windows to paint for.

#include "support/TestRegistry.h"

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace themetest {

/// A 32-bit top-down DIB selected into a memory DC, for reading back what was drawn.
class Canvas {
public:
    Canvas(int width, int height) : m_width(width), m_height(height)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        m_dc = ::CreateCompatibleDC(nullptr);
        m_bitmap = ::CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_bits), nullptr, 0);
        m_old = ::SelectObject(m_dc, m_bitmap);
        m_oldFont = ::SelectObject(m_dc, ::GetStockObject(DEFAULT_GUI_FONT));
        Fill(RGB(255, 255, 255));
    }
    ~Canvas()
    {
        ::SelectObject(m_dc, m_oldFont);
        ::SelectObject(m_dc, m_old);
        ::DeleteObject(m_bitmap);
        ::DeleteDC(m_dc);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc() const { return m_dc; }
    RECT rect() const { return {0, 0, m_width, m_height}; }

    void Fill(COLORREF colour)
    {
        ::GdiFlush();
        for (int i = 0; i < m_width * m_height; ++i)
            m_bits[i] = ToPixel(colour);
    }
    /// The colour at a point as a COLORREF.
    COLORREF At(int x, int y) const
    {
        ::GdiFlush();
        const std::uint32_t p = m_bits[y * m_width + x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    std::vector<std::uint32_t> Pixels() const
    {
        ::GdiFlush();
        std::vector<std::uint32_t> pixels(m_bits, m_bits + m_width * m_height);
        for (auto& p : pixels)
            p &= 0xFFFFFF;
        return pixels;
    }
    /// Number of pixels whose colour differs from the given one.
    int CountNot(COLORREF colour) const
    {
        int count = 0;
        for (std::uint32_t p : Pixels())
            count += p != ToPixel(colour);
        return count;
    }
    int CountOf(COLORREF colour) const { return m_width * m_height - CountNot(colour); }

private:
    static std::uint32_t ToPixel(COLORREF c)
    {
        return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    }

    int m_width;
    int m_height;
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
    HGDIOBJ m_oldFont = nullptr;
    std::uint32_t* m_bits = nullptr;
};

/// A top-level window that is destroyed with the scope.
class TestWindow {
public:
    explicit TestWindow(const wchar_t* className = L"BUTTON", DWORD style = WS_POPUP | BS_OWNERDRAW)
        : m_window(::CreateWindowExW(0, className, L"Test", style, 0, 0, 120, 30, nullptr, nullptr,
                                     ::GetModuleHandleW(nullptr), nullptr))
    {}
    ~TestWindow()
    {
        if (m_window != nullptr)
            ::DestroyWindow(m_window);
    }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;
    HWND get() const { return m_window; }

private:
    HWND m_window;
};

inline constexpr const wchar_t* kThemeManagerKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager";

/// Removes the prefix's visual style (the value DllName) for the scope; processes started meanwhile
/// get the classic look. The value comes back in the destructor.
class ScopedClassicLook {
public:
    ScopedClassicLook()
    {
        framework::CRegKey key;
        if (::RegOpenKeyExW(HKEY_CURRENT_USER, kThemeManagerKey, 0, KEY_QUERY_VALUE, key.put()) == ERROR_SUCCESS)
        {
            wchar_t value[MAX_PATH * 2] = {};
            DWORD size = sizeof value - sizeof(wchar_t);
            DWORD type = REG_NONE;
            if (::RegQueryValueExW(key.get(), L"DllName", nullptr, &type, reinterpret_cast<BYTE*>(value), &size) ==
                    ERROR_SUCCESS &&
                type == REG_SZ)
                m_saved = value;
        }
        testreg::DeleteValue(HKEY_CURRENT_USER, kThemeManagerKey, L"DllName");
    }
    ~ScopedClassicLook()
    {
        if (m_saved)
            testreg::SetString(HKEY_CURRENT_USER, kThemeManagerKey, L"DllName", *m_saved);
    }
    ScopedClassicLook(const ScopedClassicLook&) = delete;
    ScopedClassicLook& operator=(const ScopedClassicLook&) = delete;

    bool HadStyle() const { return m_saved.has_value(); }

private:
    std::optional<std::wstring> m_saved;
};

inline constexpr const wchar_t* kChildVariable = L"BRENTHAX_THEME_CHILD";

/// Tells whether this process is a child started by RunChild.
inline bool IsChild()
{
    wchar_t value[8] = {};
    return ::GetEnvironmentVariableW(kChildVariable, value, 8) > 0;
}

/// Runs this program again with the arguments and the child marker set; returns its exit code, or -1
/// when it could not be started or did not end in a minute.
inline int RunChild(const std::wstring& arguments)
{
    wchar_t path[MAX_PATH * 2] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH * 2);
    std::wstring command = L"\"" + std::wstring(path) + L"\" " + arguments;
    ::SetEnvironmentVariableW(kChildVariable, L"1");
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const BOOL started =
        ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process);
    ::SetEnvironmentVariableW(kChildVariable, nullptr);
    if (!started)
        return -1;
    DWORD code = static_cast<DWORD>(-1);
    if (::WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0)
        ::GetExitCodeProcess(process.hProcess, &code);
    else
        ::TerminateProcess(process.hProcess, 1);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

} // namespace themetest
