#pragma once

// The command line the screenshot galleries share: --language CODE, --shown-file PATH and
// --close-file PATH, and any other argument as a flag of the gallery's own.

#include <string>
#include <vector>

struct GalleryOptions {
    /// The language code, narrowed (non-ASCII characters become "?").
    std::string language = "ENG";
    std::wstring shownFile;
    std::wstring closeFile;
    std::vector<std::wstring> flags;

    bool Has(const std::wstring& flag) const
    {
        for (const std::wstring& f : flags)
        {
            if (f == flag)
                return true;
        }
        return false;
    }
};

inline GalleryOptions ReadGalleryOptions(int argc, wchar_t** argv)
{
    GalleryOptions options;
    for (int i = 1; i < argc; ++i)
    {
        const std::wstring arg = argv[i];
        if (arg == L"--language" && i + 1 < argc)
        {
            options.language.clear();
            for (const wchar_t* c = argv[++i]; *c != L'\0'; ++c)
                options.language += static_cast<char>(*c < 0x80 ? *c : '?');
        }
        else if (arg == L"--shown-file" && i + 1 < argc)
        {
            options.shownFile = argv[++i];
        }
        else if (arg == L"--close-file" && i + 1 < argc)
        {
            options.closeFile = argv[++i];
        }
        else
        {
            options.flags.push_back(arg);
        }
    }
    return options;
}
