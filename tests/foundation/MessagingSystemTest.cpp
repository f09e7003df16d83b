/*
 * Checks the message bus: attaching and detaching handlers by message kind, immediate delivery
 * through TriggerMessage, and queued delivery in the bus's step of a frame. Listeners write
 * "label:kind" into one shared list, so a test can compare who was called and in which order. A
 * handler returns true to stop the message from going further. Several tests rerun SetUp and
 * TearDown in a loop to give each case a bus without the handlers of the round before.
 */
#include "foundation/MessagingSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/CustomMessage.h"
#include "foundation/ItemUpgradeMessage.h"
#include "support/EngineFixture.h"

namespace {

// Points at the running test's list; it is null outside a test, so listeners may only be called
// between SetUp and TearDown.
std::vector<std::string>* gCalls = nullptr;

struct Listener {
    std::string label;
    bool handles = false;
    MessagingSystem* bus = nullptr;
    bool OnMessage(const BaseMessage& m) {
        gCalls->push_back(label + ":" + m.name);
        return handles;
    }
    // Records nothing and never handles, so it can be attached as a second method of the same
    // object without changing the recorded calls.
    bool Other(const BaseMessage&) { return false; }
    // Queues a custom message once, from inside a delivery.
    bool Requeue(const BaseMessage& m) {
        gCalls->push_back(label + ":" + m.name);
        // Only the upgrade message queues another, so the custom one it adds cannot start a chain.
        if (m.name == "ItemUpgradeMessage") bus->QueueMessage(std::make_unique<CustomMessage>(1, 0.5f));
        return false;
    }
    MessageHandlerDelegate Handler() { return MessageHandlerDelegate::Bind<&Listener::OnMessage>(this); }
};

class MessagingSystemTest : public testing_support::EngineTest {
protected:
    std::vector<std::string> calls;
    MessagingSystem* bus = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        gCalls = &calls;
        bus = MessagingSystem::Instance();
    }
    void TearDown() override {
        gCalls = nullptr;
        EngineTest::TearDown();
    }
    void QueueUpgrades(int n) {
        for (int i = 0; i < n; ++i)
            EXPECT_TRUE(bus->QueueMessage(std::make_unique<ItemUpgradeMessage>(0, i, engine::Vec3{})));
    }
};

TEST_F(MessagingSystemTest, HandlersRunInOrderUntilOneHandlesTheMessage) {
    for (bool firstHandles : {true, false}) {
        SetUp();
        Listener a{"A", firstHandles}, b{"B"};
        EXPECT_TRUE(bus->AttachListener<ItemUpgradeMessage>(a.Handler()));
        EXPECT_TRUE(bus->AttachListener<ItemUpgradeMessage>(b.Handler()));
        // The result is true in both rounds, so it tells that the kind had listeners, not that one
        // of them handled the message.
        EXPECT_TRUE(bus->TriggerMessage(ItemUpgradeMessage(1, 2, {3, 4, 0})));
        std::vector<std::string> want{"A:ItemUpgradeMessage"};
        if (!firstHandles) want.push_back("B:ItemUpgradeMessage");
        EXPECT_EQ(calls, want);
        // SetUp does not empty this member, so the next round would otherwise start with these
        // entries.
        calls.clear();
        TearDown();
    }
}

TEST_F(MessagingSystemTest, AHandlerIsAttachedOnceAndIdentifiedByObjectAndMethod) {
    Listener a{"A"}, b{"B"};
    EXPECT_TRUE(bus->AttachListener<CustomMessage>(a.Handler()));
    EXPECT_FALSE(bus->AttachListener<CustomMessage>(a.Handler()));
    EXPECT_TRUE(bus->AttachListener<CustomMessage>(b.Handler()));
    // Same object but another method, so it counts as a different handler and is accepted.
    EXPECT_TRUE(bus->AttachListener<CustomMessage>(MessageHandlerDelegate::Bind<&Listener::Other>(&a)));
    bus->TriggerMessage(CustomMessage(1, 2));
    EXPECT_EQ(calls, (std::vector<std::string>{"A:CustomMessage", "B:CustomMessage"}));

    EXPECT_TRUE(bus->DetachListener<CustomMessage>(a.Handler()));
    EXPECT_FALSE(bus->DetachListener<CustomMessage>(a.Handler()));
    // The handler is still attached, but to the other kind, so there is nothing to detach here.
    EXPECT_FALSE(bus->DetachListener<ItemUpgradeMessage>(b.Handler()));
}

TEST_F(MessagingSystemTest, KindsAreExactClassNames) {
    Listener base{"Base"};
    bus->AttachListener<BaseMessage>(base.Handler());
    engine::LogCapture log;
    // ItemUpgradeMessage derives from BaseMessage, yet a listener for the base does not receive
    // it.
    EXPECT_FALSE(bus->TriggerMessage(ItemUpgradeMessage(0, 0, {})));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.Contains("MessagingSystem:\tMessage\t\"ItemUpgradeMessage\"\thas\tno\tlisteners!"));
    EXPECT_FALSE(bus->QueueMessage(std::make_unique<ItemUpgradeMessage>(0, 0, engine::Vec3{})));
    EXPECT_EQ(log.Lines().size(), 1u);  // queueing a kind without listeners drops it silently
}

TEST_F(MessagingSystemTest, AMissingKindIsLoggedAndChangesNothing) {
    Listener a{"A"};
    engine::LogCapture log;
    EXPECT_FALSE(bus->AttachListener("", a.Handler()));
    EXPECT_FALSE(bus->DetachListener("", a.Handler()));
    ASSERT_EQ(log.Lines().size(), 2u);
    // The whole text is compared, tabs included, so a change of spacing in the message fails here.
    EXPECT_EQ(log.Lines()[0].text,
              "MessagingSystem: AttachListener failed due to no message\ttype specified");
    EXPECT_EQ(log.Lines()[1].text,
              "MessagingSystem: DetachListener failed due to no\tmessage type specified");
}

TEST_F(MessagingSystemTest, QueuedMessagesAreDeliveredPerFrameUnderTheBudget) {
    struct Case {
        const char* what;
        float budget;
        float timeScale;
        size_t deliveredInOneFrame;
    };
    // Each message is charged one frame's scaled delta, not measured time, and delivery stops once
    // the sum exceeds the budget. At 1/60 s the eleventh message goes out at a sum of 10/60 =
    // 0.166667, just under 0.16667, and the twelfth would be at 0.1833. With a time scale of 0 the
    // sum never grows.
    const Case cases[] = {
        {"no budget", 0, 1, 20},
        {"a delta of 0.1 s: 0, 0.1, then 0.2 stops", 0.16667f, 6, 2},
        {"sixty frames a second", 0.16667f, 1, 11},
        {"time scale 0 delivers everything", 0.16667f, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Listener a{"A"};
        bus->AttachListener<ItemUpgradeMessage>(a.Handler());
        bus->SetMaxQueueProcessingTime(c.budget);
        engine::Time::timeScale = c.timeScale;
        QueueUpgrades(20);
        EXPECT_TRUE(calls.empty());  // nothing before the bus's step
        Tick();
        EXPECT_EQ(calls.size(), c.deliveredInOneFrame);
        // What the budget cut off stays queued rather than being dropped.
        EXPECT_EQ(bus->QueuedCount(), 20 - c.deliveredInOneFrame);
        calls.clear();
        TearDown();
    }
}

TEST_F(MessagingSystemTest, HandlersMayQueueAndDetachDuringADelivery) {
    Listener a{"A"}, b{"B"};
    a.bus = b.bus = bus;
    bus->SetMaxQueueProcessingTime(0);
    bus->AttachListener<ItemUpgradeMessage>(MessageHandlerDelegate::Bind<&Listener::Requeue>(&a));
    // Must be attached before the tick: queueing a kind that never had a listener drops the
    // message, and the one sent by Requeue would be lost.
    bus->AttachListener<CustomMessage>(b.Handler());
    QueueUpgrades(1);
    Tick();  // the message queued inside the delivery goes out in the same step
    EXPECT_EQ(calls, (std::vector<std::string>{"A:ItemUpgradeMessage", "B:CustomMessage"}));

    // A handler that detaches a later one: the later one is not called.
    struct Detacher {
        MessagingSystem* bus;
        Listener* victim;
        bool Run(const BaseMessage&) {
            bus->DetachListener<CustomMessage>(victim->Handler());
            return false;
        }
    } detacher{bus, &b};
    // Detached and attached again so that it stands after the detacher; ahead of it, it would be
    // called before being removed.
    bus->DetachListener<CustomMessage>(b.Handler());
    bus->AttachListener<CustomMessage>(MessageHandlerDelegate::Bind<&Detacher::Run>(&detacher));
    bus->AttachListener<CustomMessage>(b.Handler());
    calls.clear();
    bus->TriggerMessage(CustomMessage(0, 0));
    EXPECT_TRUE(calls.empty());

    // The key stays with an empty list: queued messages still go, to nobody, without a line.
    bus->DetachListener<CustomMessage>(MessageHandlerDelegate::Bind<&Detacher::Run>(&detacher));
    engine::LogCapture log;
    // Accepted because the kind once had listeners, unlike a kind that never had one, for which
    // QueueMessage returns false.
    EXPECT_TRUE(bus->QueueMessage(std::make_unique<CustomMessage>(0, 0)));
    Tick();
    EXPECT_EQ(bus->QueuedCount(), 0u);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(MessagingSystemTest, TheBusSurvivesSceneLoads) {
    Listener a{"A"};
    bus->AttachListener<CustomMessage>(a.Handler());
    world().RegisterScene("Other", [] {});
    world().LoadScene("Other");
    Tick();
    EXPECT_EQ(MessagingSystem::Instance(), bus);
    // The same pointer alone would not show that the handlers were kept; this delivery does.
    EXPECT_TRUE(bus->TriggerMessage(CustomMessage(0, 0)));
    EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
