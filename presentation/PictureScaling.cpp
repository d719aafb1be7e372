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

std::uint32_t Blend(std::uint32_t a, std::uint32_t b, std::uint32_t weight)
{
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
    {
        const std::uint32_t ca = (a >> shift) & 0xFF;
        const std::uint32_t cb = (b >> shift) & 0xFF;
        out |= ((ca * (kOne - weight) + cb * weight + kOne / 2) >> 16) << shift;
    }
    return out;
}
} // namespace

std::vector<std::uint32_t> ScalePicture(const std::vector<std::uint32_t>& source, int width, int height,
                                        int targetWidth, int targetHeight)
{
    if (width <= 0 || height <= 0 || targetWidth <= 0 || targetHeight <= 0 ||
        source.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return {};
    const std::vector<Sample> columns = SamplesFor(width, targetWidth);
    const std::vector<Sample> rows = SamplesFor(height, targetHeight);
    std::vector<std::uint32_t> target(static_cast<std::size_t>(targetWidth) * static_cast<std::size_t>(targetHeight));
    std::size_t out = 0;
    for (const Sample& row : rows)
    {
        const std::uint32_t* upper =
            source.data() + static_cast<std::size_t>(row.first) * static_cast<std::size_t>(width);
        const std::uint32_t* lower =
            source.data() + static_cast<std::size_t>(row.second) * static_cast<std::size_t>(width);
        for (const Sample& column : columns)
        {
            const std::uint32_t top = Blend(upper[column.first], upper[column.second], column.weight);
            const std::uint32_t bottom = Blend(lower[column.first], lower[column.second], column.weight);
            target[out++] = Blend(top, bottom, row.weight);
        }
    }
    return target;
}
