#pragma once

// CCmdTarget: the base of objects that receive commands; its message handling comes with the windows.

#include "framework/Object.h"

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)

public:
    CCmdTarget() = default;
};
