#pragma once

#include "language/LanguageId.h"
#include "language/Serializable.h"

#include <cstddef>
#include <map>
#include <string>

/// The translations of one source text: a language's text as stored, in that language's code page.
class LanguageTextMap final : public ISerializable
{
public:
    using Map = std::map<LanguageId, std::string>;

    /// Stores the count and each pair in order, or loads pairs, keeping the first text of a language.
    void Serialize(IArchive& archive) override;

    /// Adds a text unless the language (by code) already has one; tells whether it was added.
    bool Add(LanguageId language, std::string text);

    /// Returns the text of the language (by code), or null when it has none.
    const std::string* Find(const LanguageId& language) const;

    /// Returns the number of languages.
    std::size_t GetCount() const { return m_texts.size(); }

    /// Returns the pairs in code order.
    const Map& GetTexts() const { return m_texts; }

private:
    Map m_texts;
};
