#pragma once

// Topic URLs for the kit's link controls from the module's advertising center, with COM started
// on the calling thread for as long as the lookup needs it.

#include "framework/ComPtr.h"

#include "brenthax.h"

#include <cstdint>
#include <optional>
#include <string>

/// COM for one piece of work on the calling thread: started when first needed; ended with the
/// scope only when this scope's start succeeded, so the thread's state is as before.
class CComUseScope {
public:
    CComUseScope() noexcept = default;
    ~CComUseScope();
    CComUseScope(const CComUseScope&) = delete;
    CComUseScope& operator=(const CComUseScope&) = delete;

    /// Starts COM (single-threaded apartment) unless this scope already did.
    void Ensure() noexcept;

private:
    bool m_started = false;
};

/// Resolves web-link topics through one advertising-center object, made in-process at the first
/// topic and released with the resolver.
class CCenterLinkResolver {
public:
    CCenterLinkResolver() noexcept = default;
    CCenterLinkResolver(const CCenterLinkResolver&) = delete;
    CCenterLinkResolver& operator=(const CCenterLinkResolver&) = delete;

    /// Returns the topic's URL in the module's current UI language, none when it cannot be had.
    std::optional<std::wstring> Resolve(std::int32_t topic);
    /// Returns the topic's URL in a language (null: empty), none when it cannot be had.
    std::optional<std::wstring> Resolve(std::int32_t topic, const wchar_t* language);

private:
    // Declared first: COM ends only after the center is released.
    CComUseScope m_com;
    CComPtr<IBrenthax> m_center;
};
