#pragma once

// The trace file of the UI-language choice, c:\temp\debug.txt, for the language tests: each test
// starts with the folder present (or absent) and no trace, and the folder goes again when the tests
// made it.

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tracefile {
inline const wchar_t* const kFolder = L"c:\\temp";
inline const wchar_t* const kPath = L"c:\\temp\\debug.txt";

inline bool FolderExists()
{
    const DWORD attributes = ::GetFileAttributesW(kFolder);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

/// Makes the folder present with no trace in it; true when this call created the folder.
inline bool StartWithFolder()
{
    ::DeleteFileW(kPath);
    return ::CreateDirectoryW(kFolder, nullptr) != FALSE;
}

/// Removes the trace and the folder; false when the folder holds other files and stays.
inline bool StartWithoutFolder()
{
    ::DeleteFileW(kPath);
    return ::RemoveDirectoryW(kFolder) != FALSE || !FolderExists();
}

/// Returns the trace's lines (without their CR LF ends); none when there is no file.
inline std::vector<std::string> Lines()
{
    std::ifstream file("c:\\temp\\debug.txt", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::vector<std::string> lines;
    std::string all = text.str();
    for (std::size_t start = 0; start < all.size();)
    {
        const std::size_t end = all.find("\r\n", start);
        lines.push_back(all.substr(start, end - start));
        start = end == std::string::npos ? all.size() : end + 2;
    }
    return lines;
}

/// Restores the state before the tests: the trace goes, and the folder when created is set.
inline void Finish(bool created)
{
    ::DeleteFileW(kPath);
    if (created)
        ::RemoveDirectoryW(kFolder);
}
} // namespace tracefile
