// The dictionary's native measurements beside GNU gettext on the same texts.
//
//   bench_dictionary first ours DICTIONARY CODE      load + one language in this fresh process, in µs
//   bench_dictionary first gettext LOCALEDIR CODE    bindtextdomain + first dgettext, in µs
//   bench_dictionary loops DATADIR CODE SCALE... [benchmark flags]
//                                                    TranslateText and dgettext hits (Google Benchmark)
//
// DATADIR holds the scales written by make_bench_data.py (Nx/Dictionary.bin, keys.txt, locale/).

#include "language/DictionaryArchive.h"
#include "language/DictionaryBlock.h"
#include "language/TranslationTable.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <iconv.h>
#include <libintl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {
constexpr const char* kDomain = "brenthax";

// The code pages of the dictionary's languages, as the platform's conversion would take them.
struct CodePageRow {
    const char* code;
    std::uint32_t codePage;
};
constexpr CodePageRow kCodePages[] = {
    {"CHS", 936},  {"CHT", 950},  {"CSY", 1250}, {"ELL", 1253}, {"HUN", 1250}, {"JPN", 932},  {"KOR", 949},
    {"PLK", 1250}, {"RUS", 1251}, {"SKY", 1250}, {"SLV", 1250}, {"THA", 874},  {"TRK", 1254},
};

std::uint32_t CodePageOf(LanguageId language)
{
    for (const CodePageRow& row : kCodePages)
    {
        if (std::strcmp(row.code, language.GetCode()) == 0)
            return row.codePage;
    }
    return 1252;
}

// A code page as the platform holds it: a table of the characters of single bytes where the code
// page has one byte per character (as the platform's own tables do), else iconv.
struct CodePageConverter {
    iconv_t descriptor = reinterpret_cast<iconv_t>(-1);
    bool singleByte = false;
    wchar_t characters[256] = {};
};

// The converter of each code page, made once.
class Converters {
public:
    Converters() = default;
    Converters(const Converters&) = delete;
    Converters& operator=(const Converters&) = delete;
    ~Converters()
    {
        for (const auto& [codePage, converter] : m_converters)
            iconv_close(converter.descriptor);
    }

    const CodePageConverter* Get(std::uint32_t codePage)
    {
        auto found = m_converters.find(codePage);
        if (found != m_converters.end())
            return &found->second;
        CodePageConverter converter;
        const std::string name = "CP" + std::to_string(codePage);
        converter.descriptor = iconv_open("WCHAR_T", name.c_str());
        if (converter.descriptor == reinterpret_cast<iconv_t>(-1))
            return nullptr;
        converter.singleByte = true;
        for (int byte = 0; byte < 256; ++byte)
        {
            char in[1] = {static_cast<char>(byte)};
            char* from = in;
            std::size_t fromLeft = 1;
            wchar_t out[2] = {};
            char* to = reinterpret_cast<char*>(out);
            std::size_t toLeft = sizeof out;
            iconv(converter.descriptor, nullptr, nullptr, nullptr, nullptr);
            if (iconv(converter.descriptor, &from, &fromLeft, &to, &toLeft) == static_cast<std::size_t>(-1))
            {
                // A lead byte waits for its second byte: a code page of two-byte characters.
                if (errno == EINVAL)
                    converter.singleByte = false;
                out[0] = static_cast<wchar_t>(byte);
            }
            converter.characters[byte] = out[0];
        }
        return &m_converters.emplace(codePage, converter).first->second;
    }

private:
    std::map<std::uint32_t, CodePageConverter> m_converters;
};

// MultiByteToWideChar in the manner the core expects.
int ConvertWithIconv(std::uint32_t codePage, const char* text, int length, wchar_t* wide, int wideLength)
{
    static Converters converters;
    const CodePageConverter* converter = converters.Get(codePage);
    if (converter == nullptr)
        return 0;
    if (converter->singleByte)
    {
        if (wide == nullptr)
            return length;
        if (wideLength < length)
            return 0;
        for (int i = 0; i < length; ++i)
            wide[i] = converter->characters[static_cast<unsigned char>(text[i])];
        return length;
    }
    std::vector<wchar_t> scratch;
    if (wide == nullptr)
    {
        scratch.resize(static_cast<std::size_t>(length) + 1);
        wide = scratch.data();
        wideLength = static_cast<int>(scratch.size());
    }
    char* in = const_cast<char*>(text);
    std::size_t inLeft = static_cast<std::size_t>(length);
    char* out = reinterpret_cast<char*>(wide);
    std::size_t outLeft = static_cast<std::size_t>(wideLength) * sizeof(wchar_t);
    iconv(converter->descriptor, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter->descriptor, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1))
        return 0;
    return wideLength - static_cast<int>(outLeft / sizeof(wchar_t));
}

const TextConversion kConversion{CodePageOf, ConvertWithIconv};

double MicrosecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// The dictionary file mapped as the module's image holds its resource: the platform maps the image
// when it loads the module, before any call into it, and unmaps it when it frees the module. The
// pages are not touched here, so reading them still faults them in where it is timed.
class MappedFile {
public:
    explicit MappedFile(const std::string& path)
    {
        const int file = ::open(path.c_str(), O_RDONLY);
        if (file < 0)
            return;
        struct stat info = {};
        if (::fstat(file, &info) == 0 && info.st_size > 0)
        {
            void* data = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, file, 0);
            if (data != MAP_FAILED)
            {
                m_data = data;
                m_size = static_cast<std::size_t>(info.st_size);
            }
        }
        ::close(file);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile()
    {
        if (m_data != nullptr)
            ::munmap(m_data, m_size);
    }

    const void* GetData() const { return m_data; }
    std::uint32_t GetSize() const { return static_cast<std::uint32_t>(m_size); }

private:
    void* m_data = nullptr;
    std::size_t m_size = 0;
};

// The translations of the mapped dictionary into one language, as the module reads its resource. The
// dictionary is the process's, which the module keeps until it is unloaded.
bool LoadLanguage(const MappedFile& file, const char* code, ProcessDictionary& dictionary, TranslationTable& table)
{
    if (file.GetData() == nullptr)
        return false;
    // As the module does: the resource read in place when it can be, else the whole model.
    const LanguageId language = LanguageFromCode(code);
    bool loaded = dictionary.Load(file.GetData(), file.GetSize(), true) == 1;
    if (const DictionaryBlock* block = dictionary.GetSingleBlock())
        loaded = loaded && BuildTranslationTable(*block, language, table, kConversion);
    else
        loaded = loaded && BuildTranslationTable(dictionary.GetMerged(), language, table, kConversion);
    return loaded;
}

// Makes dgettext answer in the language; a host has set its locale before its first lookup.
void UseLanguage(const char* code)
{
    ::setenv("LANGUAGE", code, 1);
    std::setlocale(LC_ALL, "C.UTF-8");
}

// Makes dgettext look in this folder for the language's catalog.
void UseCatalogs(const std::string& localeDir, const char* code)
{
    UseLanguage(code);
    ::bindtextdomain(kDomain, localeDir.c_str());
}

std::vector<std::string> ReadKeys(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::string> keys;
    for (std::size_t start = 0; start < all.size();)
    {
        const std::size_t end = all.find('\0', start);
        if (end == std::string::npos)
            break;
        keys.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return keys;
}

std::wstring Widen(const std::string& utf8)
{
    std::wstring wide(utf8.size() + 1, L'\0');
    const std::size_t length = std::mbstowcs(wide.data(), utf8.c_str(), wide.size());
    wide.resize(length == static_cast<std::size_t>(-1) ? 0 : length);
    return wide;
}

int FirstOurs(const char* path, const char* code)
{
    // The platform's conversion is ready before a host's first lookup: iconv loads its tables here.
    wchar_t warm[2] = {};
    ConvertWithIconv(1252, "", 1, warm, 2);
    ConvertWithIconv(CodePageOf(LanguageFromCode(code)), "", 1, warm, 2);
    const MappedFile file(path);
    ProcessDictionary dictionary;
    const auto start = std::chrono::steady_clock::now();
    TranslationTable table;
    std::wstring out;
    const bool ok = LoadLanguage(file, code, dictionary, table) && TranslateText(table, L"Special Offer", out);
    const double elapsed = MicrosecondsSince(start);
    if (!ok)
    {
        std::fprintf(stderr, "no %s translation of \"Special Offer\" in %s\n", code, path);
        return 1;
    }
    std::printf("%.3f\n", elapsed);
    return 0;
}

int FirstGettext(const char* localeDir, const char* code)
{
    static const char key[] = "Special Offer";
    UseLanguage(code);
    const auto start = std::chrono::steady_clock::now();
    ::bindtextdomain(kDomain, localeDir);
    const char* text = ::dgettext(kDomain, key);
    const double elapsed = MicrosecondsSince(start);
    if (text == key)
    {
        std::fprintf(stderr, "no %s catalog with \"Special Offer\" under %s\n", code, localeDir);
        return 1;
    }
    std::printf("%.3f\n", elapsed);
    return 0;
}

// The texts of one scale that both translate, cycled through so that no single entry stays hot.
struct Scale {
    std::string folder;
    TranslationTable table;
    std::vector<std::wstring> wideKeys;
    std::vector<std::string> keys;
};

bool PrepareScale(Scale& scale, const std::string& folder, const char* code)
{
    scale.folder = folder;
    ProcessDictionary dictionary;
    if (!LoadLanguage(MappedFile(folder + "/Dictionary.bin"), code, dictionary, scale.table))
        return false;
    UseCatalogs(folder + "/locale", code);
    std::wstring out;
    for (const std::string& key : ReadKeys(folder + "/keys.txt"))
    {
        std::wstring wide = Widen(key);
        if (TranslateText(scale.table, wide.c_str(), out) && ::dgettext(kDomain, key.c_str()) != key.c_str())
        {
            scale.wideKeys.push_back(std::move(wide));
            scale.keys.push_back(key);
        }
    }
    return !scale.keys.empty();
}

int Loops(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (argc < 5)
    {
        std::fprintf(stderr, "usage: bench_dictionary loops DATADIR CODE SCALE...\n");
        return 2;
    }
    const std::string data = argv[2];
    const char* code = argv[3];
    static std::vector<Scale> scales(static_cast<std::size_t>(argc - 4));
    for (int i = 4; i < argc; ++i)
    {
        Scale& scale = scales[static_cast<std::size_t>(i - 4)];
        const std::string name = std::string(argv[i]) + "x";
        if (!PrepareScale(scale, data + "/" + name, code))
        {
            std::fprintf(stderr, "no texts that translate in %s/%s\n", data.c_str(), name.c_str());
            return 1;
        }
        benchmark::RegisterBenchmark(("TranslateText/" + name).c_str(), [&scale](benchmark::State& state) {
            std::wstring out;
            std::size_t next = 0;
            for (auto _ : state)
            {
                benchmark::DoNotOptimize(TranslateText(scale.table, scale.wideKeys[next].c_str(), out));
                next = next + 1 == scale.wideKeys.size() ? 0 : next + 1;
            }
        });
        benchmark::RegisterBenchmark(("dgettext/" + name).c_str(), [&scale, code](benchmark::State& state) {
            UseCatalogs(scale.folder + "/locale", code);
            std::size_t next = 0;
            for (auto _ : state)
            {
                benchmark::DoNotOptimize(::dgettext(kDomain, scale.keys[next].c_str()));
                next = next + 1 == scale.keys.size() ? 0 : next + 1;
            }
        });
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "C.UTF-8");
    if (argc == 5 && std::strcmp(argv[1], "first") == 0 && std::strcmp(argv[2], "ours") == 0)
        return FirstOurs(argv[3], argv[4]);
    if (argc == 5 && std::strcmp(argv[1], "first") == 0 && std::strcmp(argv[2], "gettext") == 0)
        return FirstGettext(argv[3], argv[4]);
    if (argc >= 2 && std::strcmp(argv[1], "loops") == 0)
        return Loops(argc, argv);
    std::fprintf(stderr, "usage: bench_dictionary first ours|gettext PATH CODE | loops DATADIR CODE SCALE...\n");
    return 2;
}
