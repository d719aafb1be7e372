#pragma once

// A test's own application of the module, translating with the dictionary the test program carries
// at the module dictionary's resource id. Each test starts without a chosen language (the first one
// set switches to the dictionary) and without HKEY_CURRENT_USER\SOFTWARE\Quorl, and ends in English.

#include "support/TestRegistry.h"

#include "framework/DllStartup.h"
#include "application/ModuleLanguage.h"
#include "application/QuorlWinApp.h"

#include <gtest/gtest.h>

class DictionaryAppFixture : public ::testing::Test {
protected:
    explicit DictionaryAppFixture(const wchar_t* appName) : m_app(appName) {}

    void SetUp() override
    {
        testreg::DeleteTree(HKEY_CURRENT_USER, L"SOFTWARE\\Quorl");
        ASSERT_TRUE(AfxWinInit(::GetModuleHandleW(nullptr)));
        m_app.SetRegistryKey(L"Quorl");
        m_app.GetSession()->SetDictionaryResourceId(kModuleDictionaryResourceId);
        GetModuleLanguageLock().Set(0);
    }
    void TearDown() override
    {
        SetLanguage("ENG");
        testreg::DeleteTree(HKEY_CURRENT_USER, L"SOFTWARE\\Quorl");
    }
    static void SetLanguage(const char* code) { ASSERT_TRUE(SetModuleLanguage(LanguageFromCode(code))) << code; }

    CQuorlWinApp m_app;
};
