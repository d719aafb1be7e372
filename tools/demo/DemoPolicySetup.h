#pragma once

// The demo host's set-up of its policy provider: the DLL's class registration, the module's
// setting that names it, and the answers it gives, all undone when the demo ends.

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

/// What the demo's policy answers.
struct DemoPolicyAnswers {
    std::wstring productName = L"Vexo Starter";
    std::vector<std::pair<std::wstring, DWORD>> numbers; // OffersAllowed, PrefersTrayOffer, Value116, ...
};

/// Registers DemoPolicy.dll (beside the demo) as the module's provider with answers; undoes it when it goes.
class DemoPolicyRegistration {
public:
    explicit DemoPolicyRegistration(const DemoPolicyAnswers& answers);
    ~DemoPolicyRegistration();
    DemoPolicyRegistration(const DemoPolicyRegistration&) = delete;
    DemoPolicyRegistration& operator=(const DemoPolicyRegistration&) = delete;

    bool registered() const { return m_registered; }

private:
    bool m_registered = false;
};
