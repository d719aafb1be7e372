#pragma once

// Resampling of the offer dialogs' background picture, done once per size in our own code: the
// platform's halftone stretch of the same picture took most of a dialog's first showing.

#include <cstdint>
#include <vector>

/// Returns the picture of width x height 32-bit pixels (four 8-bit channels, rows in order) at
/// targetWidth x targetHeight, each pixel the bilinear blend of the four source pixels around its
/// centre: smooth for the moderate enlargements and reductions that screen densities ask for.
/// Gives an empty picture when a size is not positive or the source does not hold width x height pixels.
std::vector<std::uint32_t> ScalePicture(const std::vector<std::uint32_t>& source, int width, int height,
                                        int targetWidth, int targetHeight);
