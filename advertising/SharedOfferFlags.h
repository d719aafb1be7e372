#pragma once

// The flags every process that has the module loaded shares (a shared data section), and the
// module's once-per-process flags of the host's first start and first exit.

/// Claims the machine's one running tray offer; false when one runs already.
bool ClaimTrayOfferRunning() noexcept;
/// Gives the claim back.
void ReleaseTrayOfferRunning() noexcept;
/// Whether a tray offer runs in any process.
bool IsTrayOfferRunning() noexcept;

/// Switches the automatic offers on or off in every process.
void SetOffersEnabled(bool enabled) noexcept;
/// Whether the automatic offers are on.
bool AreOffersEnabled() noexcept;

/// True for the first caller of the process only: the host's start is acted on once.
bool TakeInitializePending() noexcept;
/// True for the first caller of the process only: the host's exit is acted on once.
bool TakeExitPending() noexcept;
