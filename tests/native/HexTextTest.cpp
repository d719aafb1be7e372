#include "advertising/MD5.h"

#include "TextCases.h"

#include <gtest/gtest.h>

TEST(BytesToHexString, EachCharacterGivesItsLowByteInUpperCase)
{
    const TextCase cases[] = {
        {L"", L""},
        {L"abc", L"616263"},
        {L"\x00ff\x0100\x1234", L"FF0034"},  // above 255 only the low byte counts
        {std::wstring(L"a\0z", 3), L"61007A"},  // an embedded null is a character like any other
        {L"\n\xfffe", L"0AFE"},
    };
    ExpectEachConverts(cases, BytesToHexString);
}
