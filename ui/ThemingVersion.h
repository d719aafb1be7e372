#pragma once

/// Tells whether a Windows version has visual styles: 5.1 and later.
bool IsVisualStylesVersion(unsigned major, unsigned minor) noexcept;
