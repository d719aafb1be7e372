#pragma once

// The demo host's advertising policy: a class of the host itself, served with CoRegisterClassObject
// and named in the registry for as long as the demo runs, as a product would do it.

#include <windows.h>

#include <string>

/// Registers the demo's policy class for this process and names it as the module's provider;
/// undoes both when it goes.
class DemoPolicyRegistration {
public:
    explicit DemoPolicyRegistration(std::wstring productName);
    ~DemoPolicyRegistration();
    DemoPolicyRegistration(const DemoPolicyRegistration&) = delete;
    DemoPolicyRegistration& operator=(const DemoPolicyRegistration&) = delete;

    bool registered() const { return m_cookie != 0; }

private:
    DWORD m_cookie = 0;
};
