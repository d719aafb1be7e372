// Console probe of the locale formatter, to check a locale by hand or from a script:
//   locale_format_probe.exe [--thread-locale LCID] REQUEST...
// with the LCID in hexadecimal and each request one of
//   date T | time T | datemask | timemask | number TEXT DIGITS | fields A B C | duration A B C
//   parsedate TEXT T | parsetime TEXT T
// (T a time value in seconds since 1970 UTC). Each request is answered by one UTF-8 line: the
// result code, a tab and the text (for the parses, the new time value).

#include "framework/String.h"
#include "framework/Time.h"
#include "language/LocaleFormat.h"

#include <windows.h>
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

void WriteLine(int result, const std::wstring& text)
{
    std::wstring line = std::to_wstring(result) + L"\t" + text + L"\n";
    const int length =
        ::WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), bytes.data(), length, nullptr,
                          nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

int Number(const wchar_t* text)
{
    return static_cast<int>(std::wcstol(text, nullptr, 10));
}

CTime TimeValue(const wchar_t* text)
{
    return CTime(std::wcstoll(text, nullptr, 10));
}

using Answer = int (*)(const CLocaleFormat& format, wchar_t** args, CString& text);

int ParseAnswer(int result, const CTime& time, CString& text)
{
    text = std::to_wstring(time.GetTime()).c_str();
    return result;
}

// Each request with the number of arguments it takes.
const struct {
    const wchar_t* name;
    int arguments;
    Answer answer;
} kRequests[] = {
    {L"date", 1, [](const CLocaleFormat& f, wchar_t** a, CString& t) { return f.FormatDate(TimeValue(a[0]), t); }},
    {L"time", 1, [](const CLocaleFormat& f, wchar_t** a, CString& t) { return f.FormatTime(TimeValue(a[0]), t); }},
    {L"datemask", 0, [](const CLocaleFormat& f, wchar_t**, CString& t) { return f.FormatDateMask(t); }},
    {L"timemask", 0, [](const CLocaleFormat& f, wchar_t**, CString& t) { return f.FormatTimeMask(t); }},
    {L"number", 2,
     [](const CLocaleFormat& f, wchar_t** a, CString& t) {
         t = a[0];
         return f.FormatNumber(t, Number(a[1]));
     }},
    {L"fields", 3,
     [](const CLocaleFormat& f, wchar_t** a, CString& t) {
         return f.FormatTimeFields(Number(a[0]), Number(a[1]), Number(a[2]), t);
     }},
    {L"duration", 3,
     [](const CLocaleFormat& f, wchar_t** a, CString& t) {
         return f.FormatDurationFields(Number(a[0]), Number(a[1]), Number(a[2]), t);
     }},
    {L"parsedate", 2,
     [](const CLocaleFormat& f, wchar_t** a, CString& t) {
         CTime time = TimeValue(a[1]);
         return ParseAnswer(f.ParseDate(a[0], time), time, t);
     }},
    {L"parsetime", 2,
     [](const CLocaleFormat& f, wchar_t** a, CString& t) {
         CTime time = TimeValue(a[1]);
         return ParseAnswer(f.ParseTime(a[0], time), time, t);
     }},
};

// Answers the request at args[0] with a formatter made for it; returns how many arguments it
// took, 0 for an unknown or incomplete one.
int AnswerRequest(wchar_t** args, int left)
{
    for (const auto& request : kRequests)
    {
        if (std::wcscmp(args[0], request.name) != 0 || left <= request.arguments)
            continue;
        const CLocaleFormat format;
        CString text;
        const int result = request.answer(format, args + 1, text);
        WriteLine(result, text.GetStdString());
        return request.arguments + 1;
    }
    return 0;
}

} // namespace

int main()
{
    // Lines end in LF alone, for scripts.
    _setmode(_fileno(stdout), _O_BINARY);
    int count = 0;
    wchar_t** args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!args)
        return 2;
    int i = 1;
    if (i + 1 < count && std::wstring(args[i]) == L"--thread-locale")
    {
        if (!::SetThreadLocale(static_cast<LCID>(std::wcstoul(args[i + 1], nullptr, 16))))
        {
            std::fwprintf(stderr, L"the thread locale %ls cannot be set\n", args[i + 1]);
            ::LocalFree(args);
            return 2;
        }
        i += 2;
    }
    int status = 0;
    while (i < count)
    {
        const int taken = AnswerRequest(args + i, count - i);
        if (taken == 0)
        {
            std::fwprintf(stderr, L"unknown or incomplete request: %ls\n", args[i]);
            status = 2;
            break;
        }
        i += taken;
    }
    std::fflush(stdout);
    ::LocalFree(args);
    return status;
}
