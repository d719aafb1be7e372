#pragma once

// A fixture for tests that write under one key of the current user: the key goes before and after
// each test, so that no test sees what another left behind.

#include "support/TestRegistry.h"

#include <gtest/gtest.h>

namespace testreg {
/// The current user's key of every Quorl product, the one most tests reset.
inline constexpr const wchar_t* kQuorlKeyPath = L"SOFTWARE\\Quorl";

class UserKeyFixture : public ::testing::Test {
protected:
    explicit UserKeyFixture(const wchar_t* path = kQuorlKeyPath) : m_path(path) {}

    void SetUp() override { DeleteTree(HKEY_CURRENT_USER, m_path); }
    void TearDown() override { DeleteTree(HKEY_CURRENT_USER, m_path); }

private:
    const wchar_t* m_path;
};
} // namespace testreg
