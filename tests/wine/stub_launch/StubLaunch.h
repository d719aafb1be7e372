#pragma once

// What the tests and the stub programs (a browser, a mail program and a help viewer) agree on.
//
// A stub started by the module writes, beside its own .exe, a file <name>.launch in UTF-16:
// the first line "show=<n>" (the show command it was given, or "show=none"), then its whole
// command line. The file appears complete at once (it is written aside and then renamed).

inline constexpr const wchar_t* kStubBrowserFileName = L"StubBrowser.exe";
inline constexpr const wchar_t* kStubMailFileName = L"StubMail.exe";
inline constexpr const wchar_t* kStubHelpViewerFileName = L"StubHelpViewer.exe";
inline constexpr const wchar_t* kStubRecordExtension = L".launch";
