/*
 * Follows an event through the parts of a session: MakeAdvertisingEvent gives it a serial and a
 * bounded name, AdvertisingEventQueue refuses repeats and holds what is pending, and
 * AdvertisingDispatchQueue regroups a batch by kind. Other tests cover the one-row kind table, the
 * never-show string and the rules for flags, messages and event ids. Where order matters, the
 * queue tests set serials by hand, so they do not depend on the running counter.
 */
#include "advertising/AdvertisingEvent.h"
#include "advertising/AdvertisingEventQueue.h"
#include "advertising/AdvertisingSessionRules.h"
#include "advertising/AdvertisingTypeTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// Takes the serial from the caller instead of the counter, so a test can choose gaps, disorder or
// a wrap. Parameters and name keep their defaults.
AdvertisingEvent EventOf(std::int32_t type, std::uint32_t itemId, std::uint32_t serial)
{
    AdvertisingEvent event;
    event.type = type;
    event.itemId = itemId;
    event.serial = serial;
    return event;
}

} // namespace

TEST(AdvertisingTypeTable, OnlyTheMissingFeatureKindHasARow)
{
    const AdvertisingTypeInfo* rows = nullptr;
    int count = 0;
    GetAdvertisingTypeTable(&rows, &count);
    ASSERT_EQ(count, 1);
    // Compares addresses: the caller gets the table itself, not a copy, and the lookup below must
    // likewise return a pointer into it.
    ASSERT_EQ(rows, AdvertisingTypeTable);
    EXPECT_EQ(rows[0].type, 6);
    EXPECT_EQ(rows[0].dialogTemplateId, 0u);
    EXPECT_EQ(rows[0].maxEventsPerDialog, 5u);
    EXPECT_EQ(rows[0].flag, 0u);
    for (const AdvertisingTypeInfo& row : AdvertisingTypeTable)
    {
        EXPECT_EQ(FindAdvertisingTypeInfo(row.type), &row);
        // The value name is derived from the kind, so 6 gives "AT_6". A new row has to keep to
        // this.
        EXPECT_EQ(std::wstring(row.neverShowValueName), L"AT_" + std::to_wstring(row.type));
    }
    // 5 and 7 are the neighbours of the one known kind, and -6 would match if the sign were lost.
    for (std::int32_t unknown : {0, 1, 5, 7, -6, INT_MIN, INT_MAX})
    {
        SCOPED_TRACE(unknown);
        EXPECT_EQ(FindAdvertisingTypeInfo(unknown), nullptr);
        EXPECT_EQ(GetMaxEventsPerDialog(unknown), 0u);
    }
    EXPECT_EQ(GetMaxEventsPerDialog(6), 5u);
}

// An item is held when its whole token, "#" + name + "__", occurs in the value. "Check" is not
// held by "#Spell Check__", because no "#" stands directly before it, and "Spell Check" is not
// held by "#Spell Check Pro__", because "__" does not follow it directly.
TEST(AdvertisingTypeTable, NeverShowValueSuppressesOnlyTheExactToken)
{
    const struct {
        const wchar_t* value;
        const wchar_t* name;
        bool held;
    } cases[] = {
        {L"#Spell Check__", L"Spell Check", true},
        {L"#Thesaurus__#Spell Check__#Fonts__", L"Spell Check", true},
        {L"#spell check__", L"Spell Check", false},     // case counts
        {L"#Spell Check_", L"Spell Check", false},      // token cut short
        {L"Spell Check__", L"Spell Check", false},      // no leading mark
        {L"#Spell Check Pro__", L"Spell Check", false}, // a longer name is another item
        {L"#Spell Check__", L"Check", false},
        {L"", L"Spell Check", false},
        {L"", L"", false},
        {L"#__", L"", true}, // a nameless item has a token too
        {L"#W\u00F6rterbuch__", L"W\u00F6rterbuch", true},
        {L"#\u8F9E\u66F8__", L"\u8F9E\u66F8", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.value) + L" / " + c.name));
        EXPECT_EQ(NeverShowValueHoldsItem(c.value, c.name), c.held);
    }
    EXPECT_EQ(AdvertisingFilterToken(L"Fonts"), L"#Fonts__");
}

TEST(AdvertisingEvent, EventsTakeSuccessiveSerialsAndKeepTheirParameters)
{
    const AdvertisingEvent first = MakeAdvertisingEvent(6, 10, 1, 2, 3, 4, L"Fonts");
    const AdvertisingEvent second = MakeAdvertisingEvent(6, 11, -1, -1, -1, 9, L"");
    // Only the step is checked: the counter's value here can depend on events made by tests that
    // ran earlier in the same process.
    EXPECT_EQ(second.serial, first.serial + 1);
    EXPECT_EQ(first.type, 6);
    EXPECT_EQ(first.itemId, 10u);
    EXPECT_EQ(std::vector<std::int32_t>(first.parameters, first.parameters + 4),
              (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(first.itemName, L"Fonts");
    EXPECT_EQ(second.parameters[3], 9);
    const std::uint32_t session = NextAdvertisingSessionSerial();
    EXPECT_EQ(NextAdvertisingSessionSerial(), session + 1);
}

// The limit is 260 units. With 259 letters and a pair, a plain cut would keep the pair's first
// half as unit 260, so the name ends at 259 instead. With 258 letters the pair fills units 259 and
// 260 exactly, and only the "d" is dropped.
TEST(AdvertisingEvent, NamesAreCutToTheirLimitButNeverInsideAPair)
{
    const std::wstring pair = L"\xD83D\xDE00";
    const struct {
        std::wstring name;
        std::wstring kept;
    } cases[] = {
        {std::wstring(260, L'a'), std::wstring(260, L'a')},
        {std::wstring(261, L'a'), std::wstring(260, L'a')},
        {std::wstring(5000, L'b'), std::wstring(260, L'b')},
        {std::wstring(259, L'c') + pair, std::wstring(259, L'c')},
        {std::wstring(258, L'c') + pair + L"d", std::wstring(258, L'c') + pair},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name.size());
        EXPECT_EQ(BoundAdvertisingItemName(c.name), c.kept);
        // The factory has to apply the same limit, or an overlong name could enter an event there.
        EXPECT_EQ(MakeAdvertisingEvent(6, 1, -1, -1, -1, -1, c.name).itemName, c.kept);
    }
}

// The key is kind and item id together. The serial does not count: (6, 1) is refused the second
// time although its serial changed from 0 to 1.
TEST(AdvertisingEventQueue, APairIsAcceptedOnceUntilCleared)
{
    AdvertisingEventQueue queue;
    EXPECT_TRUE(queue.AcceptPair(EventOf(6, 1, 0)));
    EXPECT_FALSE(queue.AcceptPair(EventOf(6, 1, 1)));
    EXPECT_TRUE(queue.AcceptPair(EventOf(6, 2, 2)));
    EXPECT_TRUE(queue.AcceptPair(EventOf(7, 1, 3))); // same item, other kind
    queue.Push(EventOf(6, 1, 0));
    EXPECT_TRUE(queue.HasItem(1));
    EXPECT_TRUE(queue.HasPending());
    // Has to forget pending events, item ids and accepted pairs alike. If the pairs stayed, the
    // last AcceptPair would refuse (6, 1).
    queue.Clear();
    EXPECT_FALSE(queue.HasItem(1));
    EXPECT_FALSE(queue.HasPending());
    EXPECT_TRUE(queue.AcceptPair(EventOf(6, 1, 4)));
}

TEST(AdvertisingEventQueue, PendingEventsLeaveOldestFirstAndIdsStayUntilCleared)
{
    AdvertisingEventQueue queue;
    // 30, 10, 20 is neither rising nor falling, so the batch, which keeps the order of pushing,
    // cannot be confused with ItemIds, which comes out sorted. Taking the batch empties the
    // pending events but not the ids.
    for (std::uint32_t id : {30u, 10u, 20u})
        queue.Push(EventOf(6, id, id));
    const auto taken = queue.TakePending();
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[0].itemId, 30u);
    EXPECT_EQ(taken[2].itemId, 20u);
    EXPECT_FALSE(queue.HasPending());
    EXPECT_EQ(std::vector<std::uint32_t>(queue.ItemIds().begin(), queue.ItemIds().end()),
              (std::vector<std::uint32_t>{10, 20, 30}));
}

TEST(AdvertisingDispatchQueue, LargerKindsFirstAndOneKindInPostingOrder)
{
    // Enough events of one kind that a heap would hand them out of order.
    const struct {
        std::int32_t type;
        std::uint32_t serial;
    } posted[] = {{6, 0}, {6, 1}, {-3, 2}, {6, 3}, {9, 4}, {6, 5}, {6, 6}, {9, 7}, {6, 8}, {6, 9}, {6, 10}};
    AdvertisingDispatchQueue queue;
    std::deque<AdvertisingEvent> batch;
    for (const auto& p : posted)
        batch.push_back(EventOf(p.type, p.serial + 100, p.serial));
    queue.Add(std::move(batch));

    // Kinds are compared as signed numbers, so -3 comes last; compared as unsigned it would come
    // first. Within kind 6, the serials skip 2, 4 and 7, which went to the other kinds.
    const struct {
        std::int32_t type;
        std::vector<std::uint32_t> serials;
    } expected[] = {{9, {4, 7}}, {6, {0, 1, 3, 5, 6, 8, 9, 10}}, {-3, {2}}};
    for (const auto& e : expected)
    {
        SCOPED_TRACE(e.type);
        ASSERT_FALSE(queue.Empty());
        // Has to be read before the take, since TakeTopType removes the whole kind and TopType
        // would then name the next one.
        EXPECT_EQ(queue.TopType(), e.type);
        std::vector<std::uint32_t> serials;
        for (const AdvertisingEvent& event : queue.TakeTopType())
            serials.push_back(event.serial);
        EXPECT_EQ(serials, e.serials);
    }
    EXPECT_TRUE(queue.Empty());
    // Taking from an empty queue is allowed and gives an empty batch.
    EXPECT_TRUE(queue.TakeTopType().empty());
}

TEST(AdvertisingDispatchQueue, PostingOrderHoldsAcrossTheSerialsWrap)
{
    AdvertisingDispatchQueue queue;
    // 0xFFFFFFFF comes just before 0 once the counter wraps. The item ids number the expected
    // order: comparing serials as plain numbers would give 2, 3, 1. The first batch is also added
    // out of order, so arrival order alone would fail too.
    queue.Add({EventOf(6, 2, 0u), EventOf(6, 1, 0xFFFFFFFFu)});
    queue.Add({EventOf(6, 3, 1u)});
    std::vector<std::uint32_t> items;
    for (const AdvertisingEvent& event : queue.TakeTopType())
        items.push_back(event.itemId);
    EXPECT_EQ(items, (std::vector<std::uint32_t>{1, 2, 3}));
}

// Bit 0x80 takes over the new message 0x555 unless bit 0x02 is set as well. With both, as in 0x82
// or 0xFF, the answer is false and the old 0x400 stays. The mode is overwritten even then, so a
// false answer does not mean unchanged settings.
TEST(AdvertisingSessionRules, StartExStoresTheFlagsAndTheMessageOnlyWithNotifyAlone)
{
    const struct {
        std::uint32_t flags;
        bool stored;
        std::uint32_t message; // the session's message afterwards; it held 0x400 before
    } cases[] = {
        {0x80, true, 0x555}, {0x81, true, 0x555}, {0x82, false, 0x400}, {0x83, false, 0x400}, {0xFF, false, 0x400},
        {0x02, true, 0x400}, {0x01, true, 0x400}, {0x00, true, 0x400},  {0x100, true, 0x400},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.flags);
        AdvertisingSessionSettings settings;
        settings.notifyMessage = 0x400;
        EXPECT_EQ(ApplyStartExFlags(settings, c.flags, 0x555), c.stored);
        EXPECT_EQ(settings.mode, c.flags);
        EXPECT_EQ(settings.notifyMessage, c.message);
    }
}

TEST(AdvertisingSessionRules, StartChoosesTheModeAndDropsNotifications)
{
    AdvertisingSessionSettings settings;
    EXPECT_EQ(settings.mode, 1u);
    ApplyStartExFlags(settings, 0x80, 0x600);
    // Replaces the whole mode rather than adding to it, which is how the 0x80 set just before
    // disappears. The message number stays at 0x600, but with that bit gone the host is not
    // notified.
    ApplyStartMode(settings, true);
    EXPECT_EQ(settings.mode, 2u);
    EXPECT_TRUE(settings.IsAsynchronous());
    EXPECT_FALSE(settings.NotifiesHost());
    ApplyStartMode(settings, false);
    EXPECT_EQ(settings.mode, 1u);
    EXPECT_EQ(settings.notifyMessage, 0x600u);
}

// Each half holds 16 bits. Item 0x12345 loses its leading 1 and becomes 0x2345, so large ids are
// not unique here. Kind -1 fills only the low half with 0xFFFF; its sign must not spill into the
// item.
TEST(AdvertisingSessionRules, NotificationCarriesTypeLowAndItemHigh)
{
    EXPECT_EQ(SessionNotifyLParam(6, 42), 0x002A0006u);
    EXPECT_EQ(SessionNotifyLParam(6, 0x12345), 0x23450006u);
    EXPECT_EQ(SessionNotifyLParam(-1, 1), 0x0001FFFFu);
}

// The count goes in as the room and comes back as the number of ids. The copy is all or nothing:
// room 2 for three ids writes nothing and reports 3, so the caller can retry with enough space.
// Ids are written in rising order, and a negative room counts as too small.
TEST(AdvertisingSessionRules, EventIdsNeedRoomForAllOrReportTheCount)
{
    const std::set<std::uint32_t> ids = {50, 7, 300};
    const struct {
        std::int32_t room;
        EventIdsAnswer answer;
        std::int32_t count;
        std::vector<std::uint32_t> written;
    } cases[] = {
        {3, EventIdsAnswer::Copied, 3, {7, 50, 300, 0, 0}}, {5, EventIdsAnswer::Copied, 3, {7, 50, 300, 0, 0}},
        {2, EventIdsAnswer::TooSmall, 3, {0, 0, 0, 0, 0}},  {0, EventIdsAnswer::TooSmall, 3, {0, 0, 0, 0, 0}},
        {-4, EventIdsAnswer::TooSmall, 3, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.room);
        // Five zeroed slots for three ids reveal both a partial copy and a write past the third.
        std::vector<std::uint32_t> out(5, 0);
        std::int32_t count = c.room;
        EXPECT_EQ(CopyEventIds(ids, out.data(), &count), c.answer);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(out, c.written);
    }
    std::int32_t count = 3;
    std::uint32_t one = 0;
    EXPECT_EQ(CopyEventIds(ids, nullptr, &count), EventIdsAnswer::MissingPointer);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(CopyEventIds(ids, &one, nullptr), EventIdsAnswer::MissingPointer);
    // No ids fit into no room, so this is Copied and not TooSmall.
    count = 0;
    EXPECT_EQ(CopyEventIds({}, &one, &count), EventIdsAnswer::Copied);
    EXPECT_EQ(count, 0);
}
