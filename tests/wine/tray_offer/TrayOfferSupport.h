#pragma once

// What the tray and exit offer tests share: the application the threads run in, with the module's
// dictionary, and starting a thread class suspended with its fields set.

#include "framework/DllStartup.h"
#include "framework/WinThread.h"
#include "language/LanguageId.h"
#include "application/ModuleLanguage.h"
#include "application/QuorlWinApp.h"
#include "support/TestPolicySetup.h"
#include "support/UserKeyFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace trayoffer {

class OfferThreadFixture : public testreg::UserKeyFixture {
protected:
    void SetUp() override
    {
        testreg::UserKeyFixture::SetUp();
        testpolicy::RemoveTestProvider();
        ASSERT_TRUE(AfxWinInit(::GetModuleHandleW(nullptr)));
        m_app.SetRegistryKey(L"Quorl");
        m_app.GetSession()->SetDictionaryResourceId(kModuleDictionaryResourceId);
        GetModuleLanguageLock().Set(0);
        ASSERT_TRUE(SetModuleLanguage(LanguageFromCode("ENG")));
    }
    void TearDown() override
    {
        testpolicy::RemoveTestProvider();
        testreg::UserKeyFixture::TearDown();
    }

    CQuorlWinApp m_app{L"TrayOfferTest"};
};

/// Makes an object of threadClass (a Thread), lets set fill its fields, and runs it; the test owns the object.
template <class Thread>
std::unique_ptr<Thread> Start(const CRuntimeClass* threadClass, const std::function<void(Thread&)>& set)
{
    std::unique_ptr<Thread> thread(
        static_cast<Thread*>(AfxBeginThread(threadClass, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED)));
    if (thread == nullptr)
        return nullptr;
    thread->m_bAutoDelete = FALSE;
    set(*thread);
    thread->ResumeThread();
    return thread;
}

/// Whether the thread ended within ms, dispatching the caller's messages meanwhile.
inline bool Ended(const CWinThread& thread, DWORD ms = 5000)
{
    const ULONGLONG end = ::GetTickCount64() + ms;
    for (;;)
    {
        if (::MsgWaitForMultipleObjects(1, &thread.m_hThread, FALSE, 20, QS_ALLINPUT) == WAIT_OBJECT_0)
            return true;
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageW(&msg);
        if (::GetTickCount64() >= end)
            return false;
    }
}

} // namespace trayoffer
