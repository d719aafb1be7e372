#include "framework/CodeModule.h"

#include "framework/ModuleState.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace framework {

HINSTANCE GetCodeModule() noexcept
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

HINSTANCE GetResourceModule() noexcept
{
    HINSTANCE resources = AfxGetResourceHandle();
    return resources != nullptr ? resources : GetCodeModule();
}

}  // namespace framework
