#pragma once

// The order in which the module's own global objects are built when it loads; the runtime
// destroys them in the reverse order. Lower numbers are built first.

#define BRENTHAX_INIT_ORDER(step) __attribute__((init_priority(1000 + (step))))

enum : int {
    kInitComModule = 1,
    kInitApplication = 2,
    kInitOfferSerialList = 3,
    kInitModuleLanguageLock = 4,
    // The "TaskbarCreated" message id and the notification area's owner popup.
    kInitNotificationArea = 5,
    kInitAdvertisingSessionList = 6,
    // After the advertising session list, before the language and dictionary globals.
    kInitAccessKeyAssigners = 7,
};
