// Shows the access-key gallery's dialog in a UI language, with the keys the language's assigner
// gives, for screenshots:
//   access_key_gallery [--language CODE] [--shown-file PATH] [--close-file PATH]
// The shown file receives "x y width height" of the dialog's client area once the keys are
// assigned and painted; the dialog closes when the close file appears (or after a minute).

#include "access_key/AccessKeyDialog.h"
#include "support/GalleryOptions.h"

#include "framework/DllStartup.h"
#include "application/ModuleLanguage.h"
#include "application/QuorlWinApp.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr UINT_PTR kPollTimer = 1;

class CGalleryDialog : public CAccessKeyDialog {
public:
    CGalleryDialog(std::wstring shownFile, std::wstring closeFile)
        : m_shownFile(std::move(shownFile)), m_closeFile(std::move(closeFile))
    {
        SetRunWhenShown(true);
    }

protected:
    BOOL OnInitDialog() override
    {
        CAccessKeyDialog::OnInitDialog();
        SetWindowPos(nullptr, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        SetTimer(kPollTimer, 100);
        return TRUE;
    }

    void OnTimer(UINT_PTR /*id*/)
    {
        ++m_ticks;
        if (m_ticks == 3 && HasAssignedKeys())
        {
            ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            WriteShown();
        }
        if (m_ticks > 600 ||
            (!m_closeFile.empty() && ::GetFileAttributesW(m_closeFile.c_str()) != INVALID_FILE_ATTRIBUTES))
            EndDialog(IDOK);
    }

    DECLARE_MESSAGE_MAP()

private:
    void WriteShown() const
    {
        if (m_shownFile.empty())
            return;
        // The client area: without a window manager the frame is not drawn.
        RECT r{};
        ::GetClientRect(m_hWnd, &r);
        ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(&r), 2);
        if (FILE* file = _wfopen(m_shownFile.c_str(), L"w"))
        {
            std::fprintf(file, "%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
            std::fclose(file);
        }
    }

    std::wstring m_shownFile;
    std::wstring m_closeFile;
    int m_ticks = 0;
};

BEGIN_MESSAGE_MAP(CGalleryDialog, CAccessKeyDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const GalleryOptions options = ReadGalleryOptions(argc, argv);
    AfxWinInit(::GetModuleHandleW(nullptr));
    CQuorlWinApp app(L"Access Key Gallery");
    if (app.GetSession() == nullptr)
        return 2;
    app.GetSession()->SetDictionaryResourceId(kModuleDictionaryResourceId);
    if (!SetModuleLanguage(LanguageFromCode(options.language)))
        return 3;
    CGalleryDialog dialog(options.shownFile, options.closeFile);
    return dialog.DoModal() == IDOK ? 0 : 1;
}
