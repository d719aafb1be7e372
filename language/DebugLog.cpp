#include "language/DebugLog.h"

#include <cstdio>
#include <memory>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

} // namespace

void DebugLog(std::string_view line) noexcept
{
    // Opening for appending creates a missing file but never a missing folder; text mode ends the
    // line with a carriage return and a line feed.
    const std::unique_ptr<std::FILE, FileCloser> file(::_wfopen(kDebugLogPath, L"a"));
    if (!file)
        return;
    std::fwrite(line.data(), 1, line.size(), file.get());
    std::fputc('\n', file.get());
}
