#pragma once

// Resampling of the offer dialogs' background picture, done once per size in our own code: the
// platform's halftone stretch of the same picture took most of a dialog's first showing.

#include <cstdint>
#include <functional>
#include <vector>

/// Returns the picture of width x height 32-bit pixels (four 8-bit channels, rows in order) at
/// targetWidth x targetHeight, each pixel the bilinear blend of the four source pixels around its
/// centre: smooth for the moderate enlargements and reductions that screen densities ask for.
/// Gives an empty picture when a size is not positive or the source does not hold width x height pixels.
std::vector<std::uint32_t> ScalePicture(const std::vector<std::uint32_t>& source, int width, int height,
                                        int targetWidth, int targetHeight);

/// Reads source row y (0 is the top) of a picture into row, which holds the picture's width.
using PictureRowReader = std::function<void(int y, std::uint32_t* row)>;

/// ScalePicture over a source read a row at a time, each row when first needed: a picture stored
/// in another form is resampled without a whole 32-bit copy of it. Gives an empty picture when a
/// size is not positive.
std::vector<std::uint32_t> ScalePictureRows(const PictureRowReader& readRow, int width, int height, int targetWidth,
                                            int targetHeight);
