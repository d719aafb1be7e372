#pragma once

// The frame of the screenshot galleries: a dialog that reports its client area to a "shown" file
// once it has painted and closes when a "close" file appears (or after a minute), and the reading
// of those two files from the command line (--shown-file PATH, --close-file PATH).

#include "framework/Dialog.h"
#include "framework/MessageMap.h"

#include <windows.h>

#include <cstdio>
#include <string>

struct GalleryFiles {
    std::wstring shown;
    std::wstring close;
    /// The options as given, to hand on to a child process.
    std::wstring passed;
};

/// Reads --shown-file and --close-file from the command line.
inline GalleryFiles ReadGalleryFiles(int argc, wchar_t** argv)
{
    GalleryFiles files;
    for (int i = 1; i + 1 < argc; ++i)
    {
        const std::wstring arg = argv[i];
        if (arg == L"--shown-file" || arg == L"--close-file")
        {
            (arg == L"--shown-file" ? files.shown : files.close) = argv[++i];
            files.passed += L" " + arg + L" \"" + argv[i] + L"\"";
        }
    }
    return files;
}

class CGalleryDialog : public CDialog {
public:
    CGalleryDialog(UINT templateId, GalleryFiles files) : CDialog(templateId), m_files(std::move(files)) {}

protected:
    /// Puts the dialog in its place and starts polling.
    void StartGallery()
    {
        SetWindowPos(nullptr, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        SetTimer(kPollTimer, 100);
    }
    /// Runs just before the dialog reports itself shown.
    virtual void BeforeShown() {}

    void OnTimer(UINT_PTR /*id*/)
    {
        ++m_ticks;
        if (m_ticks == 3)
        {
            BeforeShown();
            WriteShown();
        }
        if (m_ticks > 600 ||
            (!m_files.close.empty() && ::GetFileAttributesW(m_files.close.c_str()) != INVALID_FILE_ATTRIBUTES))
            EndDialog(IDOK);
    }

    DECLARE_MESSAGE_MAP()

private:
    static constexpr UINT_PTR kPollTimer = 1;

    void WriteShown()
    {
        if (m_files.shown.empty())
            return;
        // The client area: without a window manager the frame is not drawn.
        RECT r{};
        GetClientRect(&r);
        ClientToScreen(&r);
        if (FILE* file = _wfopen(m_files.shown.c_str(), L"w"))
        {
            std::fprintf(file, "%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
            std::fclose(file);
        }
    }

    GalleryFiles m_files;
    int m_ticks = 0;
};

// Defined once per gallery program, which includes this header once.
BEGIN_MESSAGE_MAP(CGalleryDialog, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()
