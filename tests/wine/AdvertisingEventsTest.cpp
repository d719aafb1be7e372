// Posting advertising events inside the test's own process: what the exports hand to the active
// session, seen through a receiver that records every event.

#include "advertising/AdvertisingSessionList.h"

#include "brenthax_events.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace {
class RecordingReceiver : public CAdvertisingEventReceiver {
public:
    RecordingReceiver() { JoinAdvertisingSessionList(this); }
    ~RecordingReceiver() override { LeaveAdvertisingSessionList(this); }
    RecordingReceiver(const RecordingReceiver&) = delete;
    RecordingReceiver& operator=(const RecordingReceiver&) = delete;

    bool TryAddReceiverReference() noexcept override
    {
        if (dying)
            return false;
        ++references;
        return true;
    }
    void ReleaseReceiverReference() noexcept override { --references; }
    void Enqueue(const AdvertisingEvent& event) override { events.push_back(event); }

    std::vector<AdvertisingEvent> events;
    int references = 1;
    bool dying = false;
};

std::vector<std::int32_t> ParametersOf(const AdvertisingEvent& event)
{
    return {event.parameters[0], event.parameters[1], event.parameters[2], event.parameters[3]};
}

// Runs first: the process's first event takes serial 0 although no session receives it.
TEST(AdvertisingEvents, SerialsCountEveryPostedEventFromZero)
{
    PostAdvertisingEvent(6, 1, -1, -1, -1, -1, "Dropped");
    RecordingReceiver receiver;
    PostAdvertisingEvent(6, 2, -1, -1, -1, -1, "First kept");
    PostAdvertisingEvent(9, 3, -1, -1, -1, -1, "Second kept");
    ASSERT_EQ(receiver.events.size(), 2u);
    EXPECT_EQ(receiver.events[0].serial, 1u);
    EXPECT_EQ(receiver.events[1].serial, 2u);
    EXPECT_EQ(receiver.references, 1);
}

TEST(AdvertisingEvents, ShortFormsFillTheMissingParametersWithMinusOne)
{
    const struct {
        const char* form;
        std::function<void()> post;
        std::vector<std::int32_t> parameters;
    } cases[] = {
        {"all four", [] { PostAdvertisingEvent(6, 10, 1, 2, 3, 4, "x"); }, {1, 2, 3, 4}},
        {"parameter 4", [] { PostAdvertisingEventParam4(6, 11, 44, "x"); }, {-1, -1, -1, 44}},
        {"parameters 1 to 3", [] { PostAdvertisingEventParams1To3(6, 12, 11, 22, 33, "x"); }, {11, 22, 33, -1}},
        {"C++ parameter 4", [] { PostAdvertisingEvent(6, 13, 45, "x"); }, {-1, -1, -1, 45}},
        {"C++ parameters 1 to 3", [] { PostAdvertisingEvent(6, 14, 7, 8, 9, "x"); }, {7, 8, 9, -1}},
    };
    RecordingReceiver receiver;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.form);
        receiver.events.clear();
        c.post();
        ASSERT_EQ(receiver.events.size(), 1u);
        EXPECT_EQ(ParametersOf(receiver.events[0]), c.parameters);
        EXPECT_EQ(receiver.events[0].type, 6);
    }
}

TEST(AdvertisingEvents, NamesAreCopiedAtOnceInThePostersCodePage)
{
    RecordingReceiver receiver;
    std::string text = "W\xF6rterbuch";
    PostAdvertisingEvent(6, 1, -1, text.c_str());
    text.assign(text.size(), '?');
    PostAdvertisingEvent(6, 2, -1, nullptr);
    PostAdvertisingEvent(6, 3, -1, std::string(400, 'n').c_str());
    PostAdvertisingEvent(6, 4, -1, "");
    const std::vector<std::wstring> expected = {L"W\u00F6rterbuch", L"", std::wstring(260, L'n'), L""};
    ASSERT_EQ(receiver.events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(receiver.events[i].itemName, expected[i]) << "event " << i;
}

TEST(AdvertisingEvents, OnlyALiveActiveReceiverGetsEvents)
{
    RecordingReceiver older;
    RecordingReceiver active;
    PostAdvertisingEvent(6, 1, -1, "to the newest");
    EXPECT_EQ(active.events.size(), 1u);
    EXPECT_TRUE(older.events.empty());
    EXPECT_TRUE(IsActiveAdvertisingSession(&active));

    // A receiver whose last reference is gone is being torn down: its events are dropped.
    active.dying = true;
    PostAdvertisingEvent(6, 2, -1, "to no one");
    EXPECT_EQ(active.events.size(), 1u);
    EXPECT_TRUE(older.events.empty());
    EXPECT_EQ(active.references, 1);

    ActivateAdvertisingSession(&older);
    PostAdvertisingEvent(6, 3, -1, "to the activated one");
    EXPECT_EQ(older.events.size(), 1u);
    EXPECT_EQ(older.references, 1);
    EXPECT_EQ(GetAdvertisingSessionCount(), 2);
}
} // namespace
