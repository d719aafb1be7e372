/*
 * Walks the length-prefixed strings from the start, since no index gives their offsets.
 */
#include "language/StringTableBlock.h"

bool ReadStringTableEntry(const std::uint16_t* block, std::size_t count, unsigned position, std::wstring& out)
{
    if (block == nullptr || position > 15)
        return false;
    std::size_t at = 0;
    for (unsigned skipped = 0; skipped < position; ++skipped) {
        // Testing at first keeps the subtraction from wrapping: with count 5 and at 2, a length of
        // 3 exceeds the 2 units left.
        if (at >= count || block[at] > count - at - 1)
            return false;
        at += 1 + block[at];
    }
    if (at >= count || block[at] > count - at - 1)
        return false;
    const std::size_t length = block[at];
    out.assign(block + at + 1, block + at + 1 + length);
    return true;
}
