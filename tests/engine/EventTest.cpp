/*
 * Checks the order in which an event's listeners run and what takes them out: the destruction of
 * their owner or a call to RemoveListeners. A listener added without an owner is affected by
 * neither.
 */
#include <gtest/gtest.h>

#include "engine/Event.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class Owner : public ComponentT<Owner> {
public:
    CK_CLASS_NAME(Owner);
};

using EventTest = testing_support::EngineTest;

TEST_F(EventTest, ListenersRunInOrderAndThoseOfDestroyedOwnersAreSkipped) {
    Event e;
    std::vector<std::string> order;
    auto* a = world().CreateObject("a")->AddComponent<Owner>();
    auto* b = world().CreateObject("b")->AddComponent<Owner>();
    e.AddListener([&] { order.push_back("a"); }, a);
    e.AddListener([&] { order.push_back("free"); });
    e.AddListener([&] { order.push_back("b"); }, b);
    e.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "free", "b"}));
    Destroy(a->gameObject());  // outside a tick: at once
    order.clear();
    e.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"free", "b"}));
    EXPECT_EQ(e.ListenerCount(), 2u);
    e.RemoveListeners(b);
    order.clear();
    e.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"free"}));
}

TEST_F(EventTest, ListenersAddedWhileRaisingWaitForTheNextRaise) {
    Event e;
    int later = 0;
    // The second raise runs the outer listener again and so adds another inner one. That one has
    // to wait as well, which is why later ends at 1 and not 2.
    e.AddListener([&] { e.AddListener([&] { ++later; }); });
    e.Invoke();
    EXPECT_EQ(later, 0);
    e.Invoke();
    EXPECT_EQ(later, 1);
}

}  // namespace
}  // namespace engine
