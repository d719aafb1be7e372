#include "presentation/PictureScaling.h"

#include <algorithm>
#include <cstddef>

namespace {
constexpr std::uint32_t kOne = 1u << 16; // fixed point, 16 bits of fraction

// Where a target row or column samples the source: the two neighbours and the weight of the second.
struct Sample {
    int first;
    int second;
    std::uint32_t weight;
};

std::vector<Sample> SamplesFor(int sourceLength, int targetLength)
{
    std::vector<Sample> samples(static_cast<std::size_t>(targetLength));
    for (int i = 0; i < targetLength; ++i)
    {
        // The centre of target pixel i, in source pixels, less half a pixel.
        const std::int64_t centre = (static_cast<std::int64_t>(2 * i + 1) * sourceLength * kOne) /
                                        (2 * static_cast<std::int64_t>(targetLength)) -
                                    kOne / 2;
        const std::int64_t clamped =
            std::clamp<std::int64_t>(centre, 0, static_cast<std::int64_t>(sourceLength - 1) * kOne);
        const int first = static_cast<int>(clamped >> 16);
        samples[static_cast<std::size_t>(i)] = {first, std::min(first + 1, sourceLength - 1),
                                                static_cast<std::uint32_t>(clamped & (kOne - 1))};
    }
    return samples;
}

// One channel of a (1 - w) + b w rounded to the nearest, written as a + (b - a) w: one 32-bit
// multiplication, exact because a is whole.
template <int Shift>
std::uint32_t BlendChannel(std::uint32_t a, std::uint32_t b, std::int32_t weight)
{
    const auto ca = static_cast<std::int32_t>((a >> Shift) & 0xFF);
    const auto cb = static_cast<std::int32_t>((b >> Shift) & 0xFF);
    return static_cast<std::uint32_t>(ca + (((cb - ca) * weight + static_cast<std::int32_t>(kOne / 2)) >> 16)) << Shift;
}

std::uint32_t Blend(std::uint32_t a, std::uint32_t b, std::uint32_t weight)
{
    // A weight of 0 gives a itself.
    if (weight == 0)
        return a;
    const auto w = static_cast<std::int32_t>(weight);
    return BlendChannel<0>(a, b, w) | BlendChannel<8>(a, b, w) | BlendChannel<16>(a, b, w) | BlendChannel<24>(a, b, w);
}
} // namespace

std::vector<std::uint32_t> ScalePictureRows(const PictureRowReader& readRow, int width, int height, int targetWidth,
                                            int targetHeight)
{
    if (width <= 0 || height <= 0 || targetWidth <= 0 || targetHeight <= 0 || !readRow)
        return {};
    const std::vector<Sample> columns = SamplesFor(width, targetWidth);
    const std::vector<Sample> rows = SamplesFor(height, targetHeight);
    // The two source rows a target row blends, read once while consecutive target rows share them.
    std::vector<std::uint32_t> buffers(2 * static_cast<std::size_t>(width));
    std::uint32_t* held[2] = {buffers.data(), buffers.data() + width};
    int heldRow[2] = {-1, -1};
    const auto source = [&](int y) -> const std::uint32_t* {
        for (int i = 0; i < 2; ++i)
        {
            if (heldRow[i] == y)
                return held[i];
        }
        // Replace the row that is not the other one asked for now: rows only go down.
        const int slot = heldRow[0] < heldRow[1] ? 0 : 1;
        readRow(y, held[slot]);
        heldRow[slot] = y;
        return held[slot];
    };
    std::vector<std::uint32_t> target(static_cast<std::size_t>(targetWidth) * static_cast<std::size_t>(targetHeight));
    std::uint32_t* out = target.data();
    for (const Sample& row : rows)
    {
        const std::uint32_t* upper = source(row.first);
        // A row that falls on a source row (every row when the heights are equal) needs no vertical
        // blend, which would give the upper row's pixels unchanged.
        if (row.weight == 0)
        {
            for (const Sample& column : columns)
                *out++ = Blend(upper[column.first], upper[column.second], column.weight);
            continue;
        }
        const std::uint32_t* lower = source(row.second);
        for (const Sample& column : columns)
        {
            const std::uint32_t top = Blend(upper[column.first], upper[column.second], column.weight);
            const std::uint32_t bottom = Blend(lower[column.first], lower[column.second], column.weight);
            *out++ = Blend(top, bottom, row.weight);
        }
    }
    return target;
}

std::vector<std::uint32_t> ScalePicture(const std::vector<std::uint32_t>& source, int width, int height,
                                        int targetWidth, int targetHeight)
{
    if (width <= 0 || height <= 0 || targetWidth <= 0 || targetHeight <= 0 ||
        source.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return {};
    if (width == targetWidth && height == targetHeight)
        return source;
    return ScalePictureRows(
        [&](int y, std::uint32_t* row) {
            const auto first = source.begin() + static_cast<std::ptrdiff_t>(y) * width;
            std::copy(first, first + width, row);
        },
        width, height, targetWidth, targetHeight);
}
