/*
 * Checks the contact system on its own, without game objects: proxies are circles or boxes with an
 * owner key, and Step reports which pairs of owners began or stopped overlapping since the last
 * Step. Changes made between steps take effect only at the next one. Events are recorded as short
 * strings, so a whole step can be compared at once, order included. Hand-written cases fix the
 * geometry, the stale ids, the event order and changes made inside callbacks. A random test then
 * compares long runs with a simple model that examines every pair.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/ContactSystem.h"

namespace engine {
namespace {

using Events = std::vector<std::string>;

// The recorder and the expected lists both build their text here and in Exit, so the format itself
// cannot cause a mismatch.
std::string Enter(uint64_t a, uint64_t b) {
    return fmt::format("+{},{}", a, b);
}
// The flags mark which side was destroyed: Exit(1, 2, false, true) gives "-1,2 gone:b".
std::string Exit(uint64_t a, uint64_t b, bool goneA = false, bool goneB = false) {
    return fmt::format("-{},{}{}{}", a, b, goneA ? " gone:a" : "", goneB ? " gone:b" : "");
}

// Records events; optional hooks let a test act from inside a callback.
struct Recorder : ContactSink {
    Events events;
    std::function<void(uint64_t, uint64_t)> onEnter;
    std::function<void(uint64_t, uint64_t)> onExit;
    void OnEnter(uint64_t a, uint64_t b) override {
        // The event is stored before the hook runs, so anything the hook sets off is recorded
        // after its cause.
        events.push_back(Enter(a, b));
        if (onEnter) onEnter(a, b);
    }
    void OnExit(uint64_t a, uint64_t b, bool goneA, bool goneB) override {
        events.push_back(Exit(a, b, goneA, goneB));
        if (onExit) onExit(a, b);
    }
};

// Runs exactly one step with a new recorder, so the result holds the events of that step alone.
Events StepEvents(ContactSystem& contacts) {
    Recorder r;
    contacts.Step(r);
    return r.events;
}

ProxyDef Circle(uint64_t owner, Vec2 at, float radius, int layer = 0) {
    ProxyDef d;
    d.owner = owner;
    d.position = at;
    d.radius = radius;
    d.layer = layer;
    return d;
}

ProxyDef Box(uint64_t owner, Vec2 at, Vec2 half, int layer = 0) {
    // Starts with radius 0, which has no meaning for a box; its size comes from the half extents
    // set below.
    ProxyDef d = Circle(owner, at, 0, layer);
    d.shape = ProxyShape::Box;
    d.halfExtents = half;
    return d;
}

TEST(ContactSystem, ShapesContactOnlyWhenTheyShareInterior) {
    ProxyDef offsetCircle = Circle(1, {0, 0}, 0.5f);
    offsetCircle.offset = {1, 0};
    struct Case {
        const char* name;
        ProxyDef a, b;
        bool contact;
    };
    // The near misses matter most. The offset circle is centred on (1, 0), so the distance is 1
    // against radii of 1.125. The circle off the corner is 0.625 away on each axis, a squared
    // distance of 0.78 against 0.5625, although its bounds overlap the box. The two huge circles
    // are about 1004 apart against radii of 1000, again with overlapping bounds. At 3e6 floats are
    // 0.25 apart, so the offset of 1.5 is still exact.
    const Case cases[] = {
        {"circles overlapping", Circle(1, {0, 0}, 1), Circle(2, {1.5f, 0}, 1), true},
        {"circles touching", Circle(1, {0, 0}, 1), Circle(2, {2, 0}, 1), false},
        {"circles apart", Circle(1, {0, 0}, 1), Circle(2, {0, 2.5f}, 1), false},
        {"offset moves the centre", offsetCircle, Circle(2, {2, 0}, 0.625f), true},
        {"across cell corners at negative coordinates", Circle(1, {-0.05f, -0.05f}, 0.1f),
         Circle(2, {0.05f, 0.05f}, 0.1f), true},
        {"zero radius has no interior", Circle(1, {0, 0}, 0), Circle(2, {0, 0}, 1), false},
        {"same owner never contacts", Circle(7, {0, 0}, 1), Circle(7, {0.5f, 0}, 1), false},
        {"boxes overlapping", Box(1, {0, 0}, {1, 0.5f}), Box(2, {1.5f, 0.75f}, {1, 0.5f}), true},
        {"boxes touching edges", Box(1, {0, 0}, {1, 1}), Box(2, {2, 0}, {1, 1}), false},
        {"circle beside box side", Circle(1, {1.5f, 0}, 0.625f), Box(2, {0, 0}, {1, 1}), true},
        {"circle off box corner", Circle(1, {1.625f, 1.625f}, 0.75f), Box(2, {0, 0}, {1, 1}), false},
        {"circle inside box", Box(1, {0, 0}, {3, 3}), Circle(2, {1, -1}, 0.25f), true},
        {"huge circle over a small one", Circle(1, {0, 0}, 500), Circle(2, {300, -300}, 0.5f), true},
        {"huge circles with overlapping bounds", Circle(1, {0, 0}, 500), Circle(2, {710, 710}, 500), false},
        {"far from the origin", Circle(1, {3e6f, -3e6f}, 1), Circle(2, {3e6f + 1.5f, -3e6f}, 1), true},
    };
    for (const Case& c : cases) {
        ContactSystem contacts;
        contacts.Create(c.a);
        contacts.Create(c.b);
        // A pair is reported with the lower owner first, whichever proxy was created first.
        Events expected;
        if (c.contact)
            expected.push_back(Enter(std::min(c.a.owner, c.b.owner), std::max(c.a.owner, c.b.owner)));
        EXPECT_EQ(StepEvents(contacts), expected) << c.name;
        EXPECT_EQ(contacts.ContactCount(), c.contact ? 1u : 0u) << c.name;
    }
}

TEST(ContactSystem, MovingInAndOutStartsAndEndsContacts) {
    ContactSystem contacts;
    contacts.Create(Circle(1, {0, 0}, 1));
    ProxyId mover = contacts.Create(Circle(2, {5, 0}, 0.5f));
    struct StepCase {
        float x;
        Events expected;
    };
    // The radii add up to 1.5. Crossing from 1.25 through 0 to -1.25 stays inside and gives no
    // events, while -1.5 is exact touching and already counts as a leave. Repeating -1.5 adds
    // nothing.
    const StepCase steps[] = {
        {5, {}},     {1.25f, {Enter(1, 2)}}, {0, {}}, {-1.25f, {}}, {-1.5f, {Exit(1, 2)}},
        {-1.5f, {}}, {0.5f, {Enter(1, 2)}},
    };
    for (const StepCase& s : steps) {
        contacts.SetPosition(mover, {s.x, 0});
        EXPECT_EQ(StepEvents(contacts), s.expected) << "at x=" << s.x;
    }
}

TEST(ContactSystem, TogglesEndContactsAndRestoringStartsThemAtTheNextStep) {
    struct Case {
        const char* name;
        // Applied to the second proxy; restore has to undo end completely, since the same contact
        // is expected to start again.
        std::function<void(ContactSystem&, ProxyId)> end, restore;
    };
    // The layer table is cut with (0, 1) and restored with (1, 0), which works only if the table
    // is symmetric.
    const Case cases[] = {
        {"collider disabled", [](ContactSystem& c, ProxyId p) { c.SetEnabled(p, false); },
         [](ContactSystem& c, ProxyId p) { c.SetEnabled(p, true); }},
        {"object deactivated", [](ContactSystem& c, ProxyId p) { c.SetActive(p, false); },
         [](ContactSystem& c, ProxyId p) { c.SetActive(p, true); }},
        {"moved to a layer that does not meet", [](ContactSystem& c, ProxyId p) { c.SetLayer(p, 2); },
         [](ContactSystem& c, ProxyId p) { c.SetLayer(p, 1); }},
        {"layer table changed", [](ContactSystem& c, ProxyId) { c.SetLayerCollision(0, 1, false); },
         [](ContactSystem& c, ProxyId) { c.SetLayerCollision(1, 0, true); }},
        {"shrunk to nothing", [](ContactSystem& c, ProxyId p) { c.SetRadius(p, 0); },
         [](ContactSystem& c, ProxyId p) { c.SetRadius(p, 1); }},
    };
    for (const Case& c : cases) {
        ContactSystem contacts;
        // Layer 2 is shut off from layer 0 beforehand, so that the case which moves the proxy
        // there ends the contact.
        contacts.SetLayerCollision(0, 2, false);
        contacts.Create(Circle(1, {0, 0}, 1, 0));
        ProxyId p = contacts.Create(Circle(2, {1, 0}, 1, 1));
        ASSERT_EQ(StepEvents(contacts), Events{Enter(1, 2)}) << c.name;
        c.end(contacts, p);
        EXPECT_EQ(contacts.ContactCount(), 1u) << c.name << ": nothing changes before the next Step";
        EXPECT_EQ(StepEvents(contacts), Events{Exit(1, 2)}) << c.name;
        // A second step with no change must stay silent: a leave is reported once.
        EXPECT_EQ(StepEvents(contacts), Events{}) << c.name;
        c.restore(contacts, p);
        EXPECT_EQ(StepEvents(contacts), Events{Enter(1, 2)}) << c.name;
    }
}

TEST(ContactSystem, DestroyedProxyEndsItsContactsAsGone) {
    ContactSystem contacts;
    contacts.Create(Circle(1, {0, 0}, 1));
    ProxyId middle = contacts.Create(Circle(2, {1, 0}, 1));
    // Proxies 1 and 3 are exactly 2 apart, so they only touch. The middle one has contacts on both
    // sides and appears once as the second owner and once as the first.
    contacts.Create(Circle(3, {2, 0}, 1));
    ASSERT_EQ(StepEvents(contacts), (Events{Enter(1, 2), Enter(2, 3)}));

    contacts.Destroy(middle);
    EXPECT_FALSE(contacts.IsValid(middle));
    contacts.SetPosition(middle, {100, 0});  // stale ids are ignored
    contacts.Destroy(middle);
    // The new proxy takes the freed slot; it must not be mistaken for the old one.
    ProxyId again = contacts.Create(Circle(2, {1, 0}, 1));
    // The slot index is reused, yet the ids must differ, which is what lets stale ids be
    // recognised.
    EXPECT_EQ(again.index, middle.index);
    EXPECT_NE(again, middle);
    // The old contacts end as gone and new ones start in the same step, although owner, place and
    // size are unchanged. The gone flag lies on the side where owner 2 stands in each pair.
    EXPECT_EQ(StepEvents(contacts),
              (Events{Exit(1, 2, false, true), Exit(2, 3, true, false), Enter(1, 2), Enter(2, 3)}));
    EXPECT_EQ(contacts.ProxyCount(), 3u);
    EXPECT_EQ(contacts.ContactCount(), 2u);
}

TEST(ContactSystem, LayersThatDoNotMeetNeverContact) {
    ContactSystem contacts;
    // A layer can be barred from meeting itself. Pairs that are not set meet by default, as 10 and
    // 12 do below.
    contacts.SetLayerCollision(10, 10, false);
    contacts.SetLayerCollision(12, 11, false);
    EXPECT_FALSE(contacts.LayersMeet(11, 12));
    EXPECT_TRUE(contacts.LayersMeet(10, 12));
    // Layers outside 0 to 31 are answered with false instead of being used as an index.
    EXPECT_FALSE(contacts.LayersMeet(-1, 0));
    EXPECT_FALSE(contacts.LayersMeet(0, 32));
    contacts.Create(Circle(1, {0, 0}, 1, 10));
    contacts.Create(Circle(2, {0, 0}, 1, 10));
    contacts.Create(Circle(3, {0, 0}, 1, 11));
    contacts.Create(Circle(4, {0, 0}, 1, 12));
    contacts.Create(Circle(5, {0, 0}, 1, 40));  // not a layer: meets nothing
    EXPECT_EQ(StepEvents(contacts), (Events{Enter(1, 3), Enter(1, 4), Enter(2, 3), Enter(2, 4)}));
}

// Events follow the owner keys, never the creation order or the slots proxies landed in.
TEST(ContactSystem, EventOrderFollowsOwnersWithLeavesFirst) {
    const std::vector<uint64_t> owners = {40, 7, 50, 19, 3, 88, 25};  // 50 waits at x=10
    // Builds the same scene with a given creation order and slot layout, and returns the events of
    // two steps joined together. Two runs must agree however these arguments differ.
    auto run = [&](std::vector<uint64_t> creationOrder, int churn) {
        ContactSystem contacts;
        // Freed slots are reused, so churn moves the proxies to other slots.
        std::vector<ProxyId> early;
        // The filler circles stand 10 apart and far from the scene, so they produce no events of
        // their own.
        for (int i = 0; i < churn; ++i)
            early.push_back(contacts.Create(Circle(1000 + i, {50.0f + 10 * i, 50}, 1)));
        // With a churn of 5 this frees places 0, 2 and 4, so some proxies of the scene land in
        // reused slots between live ones.
        for (size_t i = 0; i < early.size(); i += 2)
            contacts.Destroy(early[i]);
        std::map<uint64_t, ProxyId> ids;
        for (uint64_t o : creationOrder)
            ids[o] = contacts.Create(Circle(o, {o == 50 ? 10.0f : 0.0f, 0}, 1));
        Events all = StepEvents(contacts);
        // These three travel together and so keep their contacts with one another; only the pairs
        // with 3, 19 and 40 end.
        for (uint64_t o : {7u, 25u, 88u})
            contacts.SetPosition(ids[o], {10, 0});
        Events moved = StepEvents(contacts);
        all.insert(all.end(), moved.begin(), moved.end());
        return all;
    };
    Events first = run(owners, 0);
    std::vector<uint64_t> reversed(owners.rbegin(), owners.rend());
    EXPECT_EQ(run(reversed, 5), first);
    EXPECT_EQ(first[0], Enter(3, 7));
    EXPECT_EQ(first[1], Enter(3, 19));
    // All 15 pairs at x=0; moving three to x=10 ends the 9 across the split and meets 50 there.
    ASSERT_EQ(first.size(), 15u + 9u + 3u);
    // Leaves fill places 15 to 23 and enters 24 to 26, each group sorted by the lower owner and
    // then by the higher one.
    EXPECT_EQ(first[15], Exit(3, 7));
    EXPECT_EQ(first[23], Exit(40, 88));
    EXPECT_EQ(first[24], Enter(7, 50));
    EXPECT_EQ(first[26], Enter(50, 88));
}

TEST(ContactSystem, CallbacksMayChangeProxiesDuringDelivery) {
    ContactSystem contacts;
    contacts.Create(Circle(1, {0, 0}, 1));
    contacts.Create(Circle(2, {0, 0}, 1));
    ProxyId three = contacts.Create(Circle(3, {0, 0}, 1));
    ProxyId four = contacts.Create(Circle(4, {0, 0}, 1));
    Recorder r;
    // All four circles share one spot, so six enters are due. The hook acts on the first of them,
    // while the other five are still waiting for delivery.
    r.onEnter = [&](uint64_t a, uint64_t b) {
        if (a != 1 || b != 2) return;
        contacts.Destroy(three);           // its pending enters are dropped
        contacts.SetEnabled(four, false);  // its pending enters still come, then leave
        for (uint64_t o = 10; o < 40; ++o)
            contacts.Create(Circle(o, {0, 0}, 1));  // grows storage
        contacts.Step(r);                           // ignored: no nested steps
    };
    contacts.Step(r);
    // Of the five waiting, the three that involve 3 are dropped, and the two with 4 arrive
    // although it is already disabled. The nested step adds nothing, and the proxies created in
    // the hook wait for the next step.
    EXPECT_EQ(r.events, (Events{Enter(1, 2), Enter(1, 4), Enter(2, 4)}));

    r.onEnter = nullptr;
    r.events.clear();
    contacts.Step(r);
    // Guards the two index lookups below. The enters of the 30 new circles follow the leaves, and
    // their number is not checked here.
    ASSERT_GE(r.events.size(), 2u);
    EXPECT_EQ(r.events[0], Exit(1, 4));
    EXPECT_EQ(r.events[1], Exit(2, 4));
    EXPECT_EQ(
        std::count_if(r.events.begin(), r.events.end(), [](const std::string& e) { return e[0] == '-'; }),
        2);  // no leave for the dropped contacts with 3

    // A proxy destroyed by one leave callback is reported gone in the later ones.
    ContactSystem more;
    ProxyId a = more.Create(Circle(1, {0, 0}, 1));
    ProxyId b = more.Create(Circle(2, {0, 0}, 1));
    more.Create(Circle(3, {0, 0}, 1));
    StepEvents(more);
    more.SetActive(a, false);
    Recorder leaves;
    // Runs at every leave, but only the first call destroys anything; later ones pass a stale id,
    // which is ignored.
    leaves.onExit = [&](uint64_t, uint64_t) { more.Destroy(b); };
    more.SetActive(b, false);
    more.Step(leaves);
    // The first leave was sent before b was destroyed, so it carries no flag. The second does not
    // involve b, and the third reports it as gone.
    EXPECT_EQ(leaves.events, (Events{Exit(1, 2), Exit(1, 3), Exit(2, 3, true, false)}));
}

// An independent model of the rules, checked pair by pair.
struct ModelProxy {
    // Links the model entry to its proxy in the system under test; the remaining fields repeat the
    // state that the proxy should have.
    ProxyId id;
    uint64_t owner;
    Vec2 position, offset, half;
    float radius;
    bool box, enabled, active;
    int layer;
};

// Decides a single pair from its present state alone, without cells or history. Layers must lie in
// 0 to 3 because they index the table directly. Owners are not compared, since the scenes below
// give every proxy its own.
bool ModelContact(const ModelProxy& p, const ModelProxy& q, const bool meets[4][4]) {
    if (!p.enabled || !p.active || !q.enabled || !q.active || !meets[p.layer][q.layer]) return false;
    auto extent = [](const ModelProxy& m) { return m.box ? m.half : Vec2{m.radius, m.radius}; };
    Vec2 ep = extent(p), eq = extent(q);
    // A shape without size on either axis has no interior. This also ensures that the lower bound
    // of the clamps below does not exceed the upper one.
    if (ep.x <= 0 || ep.y <= 0 || eq.x <= 0 || eq.y <= 0) return false;
    Vec2 cp = p.position + p.offset, cq = q.position + q.offset;
    // Squared distances avoid a square root, which would round. The strict comparison makes exact
    // touching no contact.
    if (!p.box && !q.box) return (cp - cq).SqrLength() < (p.radius + q.radius) * (p.radius + q.radius);
    if (p.box && q.box) {
        return cp.x - ep.x < cq.x + eq.x && cq.x - eq.x < cp.x + ep.x && cp.y - ep.y < cq.y + eq.y &&
               cq.y - eq.y < cp.y + ep.y;
    }
    const Vec2 circle = p.box ? cq : cp, box = p.box ? cp : cq, half = p.box ? ep : eq;
    const float r = p.box ? q.radius : p.radius;
    // The point of the box closest to the circle's centre. With the centre inside the box it is
    // the centre itself, so the distance is 0 and any positive radius makes contact.
    Vec2 nearest{std::clamp(circle.x, box.x - half.x, box.x + half.x),
                 std::clamp(circle.y, box.y - half.y, box.y + half.y)};
    return (circle - nearest).SqrLength() < r * r;
}

// Random scenes against an all-pairs reference. Coordinates are multiples of 1/16 so every sum and
// product is exact and exact touching happens often.
TEST(ContactSystem, MatchesAllPairsReferenceOnRandomScenes) {
    // Chosen by seed % 4, so eight seeds use each size twice. Even seeds, the crowded ones, get
    // cells of 3 or 1, and odd seeds get 0.25 or 0.5.
    const float cellSizes[] = {1.0f, 0.25f, 3.0f, 0.5f};
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        std::mt19937 rng(seed);
        // Returns a multiple of 1/16 with both ends included: q(16, 64) gives 1.0 to 4.0. The
        // plain remainder is used because the standard fixes the output of mt19937 but not that of
        // its distributions, so a failing seed gives the same scene with every library.
        auto q = [&](int lo, int hi) { return (lo + static_cast<int>(rng() % (hi - lo + 1))) / 16.0f; };
        auto chance = [&](int percent) { return static_cast<int>(rng() % 100) < percent; };
        ContactSystem contacts(cellSizes[seed % 4]);
        // Odd seeds spread few proxies wide (hashed cells), even ones crowd many (a cell per bucket).
        const bool crowded = seed % 2 == 0;
        const int extent = crowded ? 128 : 320;
        bool meets[4][4];
        // Draws the upper half of the table and mirrors it for the model. The system is told each
        // pair once, so it has to apply the setting in both directions itself.
        auto randomiseLayers = [&] {
            for (int a = 0; a < 4; ++a) {
                for (int b = a; b < 4; ++b) {
                    // Ranges never meet ranges, so they can look through the cells of the rest.
                    meets[a][b] = meets[b][a] = (a != 0 || b != 0) && chance(60);
                    contacts.SetLayerCollision(a, b, meets[a][b]);
                }
            }
        };
        randomiseLayers();
        uint32_t created = 0;
        // Layer 0 holds large shapes (ranges), 1 and 2 small ones, 3 anything up to huge.
        auto randomShape = [&](ModelProxy& m) {
            // Radius and half extents are both drawn whichever shape is chosen. A lower limit of 0
            // lets some shapes come out without an interior.
            m.box = chance(30);
            if (m.layer == 0) {
                m.radius = q(16, 64);
                m.half = {q(16, 48), q(16, 48)};
            } else if (m.layer < 3) {
                m.radius = q(0, 8);
                m.half = {q(0, 8), q(0, 8)};
            } else {
                m.radius = chance(5) ? 12.0f : q(0, 48);
                m.half = chance(5) ? Vec2{9, 0.5f} : Vec2{q(0, 40), q(0, 40)};
            }
        };
        auto make = [&] {
            ModelProxy m;
            // The multiplier is odd, so multiplying modulo 2^32 gives different results for
            // different counters. The first two owners are 2654435762 and 1013904227, so the later
            // proxy can have the lower key. Adding 1 keeps the key above 0.
            m.owner = (++created * 2654435761u) % 4294967296u + 1;  // unique, not in creation order
            m.position = {q(-extent, extent), q(-extent, extent)};
            m.offset = chance(20) ? Vec2{q(-16, 16), q(-16, 16)} : Vec2{};
            m.layer = static_cast<int>(rng() % 4);
            randomShape(m);
            m.enabled = chance(90);
            m.active = chance(90);
            ProxyDef d;
            d.owner = m.owner;
            d.position = m.position;
            d.offset = m.offset;
            d.shape = m.box ? ProxyShape::Box : ProxyShape::Circle;
            d.radius = m.radius;
            d.halfExtents = m.half;
            d.enabled = m.enabled;
            d.active = m.active;
            d.layer = m.layer;
            m.id = contacts.Create(d);
            return m;
        };
        std::vector<ModelProxy> model;
        for (int i = 0; i < (crowded ? 300 : 120); ++i)
            model.push_back(make());
        std::set<std::pair<uint64_t, uint64_t>> before;
        for (int step = 0; step < 40; ++step) {
            std::set<uint64_t> destroyed;
            // Each proxy is changed in the model first and then copied to the system through every
            // setter, so most calls pass a value that has not changed and must cause no events.
            for (size_t i = 0; i < model.size(); ++i) {
                ModelProxy& m = model[i];
                if (chance(60)) m.position += Vec2{q(-24, 24), q(-24, 24)};
                if (chance(5)) m.enabled = !m.enabled;
                if (chance(5)) m.active = !m.active;
                if (chance(3)) m.layer = static_cast<int>(rng() % 4);
                if (chance(3)) randomShape(m);
                contacts.SetPosition(m.id, m.position);
                contacts.SetEnabled(m.id, m.enabled);
                contacts.SetActive(m.id, m.active);
                contacts.SetLayer(m.id, m.layer);
                // Sets the shape kind together with its size, since randomShape may have turned a
                // circle into a box or the reverse.
                if (m.box) {
                    contacts.SetBox(m.id, m.half);
                } else {
                    contacts.SetCircle(m.id, m.radius);
                }
                if (chance(3)) {
                    // The owner is noted before the entry is overwritten. Replacements get new
                    // owners, so a key in this set cannot belong to a live proxy.
                    destroyed.insert(m.owner);
                    contacts.Destroy(m.id);
                    m = make();
                }
            }
            // The table changes after steps 9, 19, 29 and 39 have moved their proxies but before
            // Step runs, so both kinds of change meet in one update.
            if (step % 10 == 9) randomiseLayers();

            std::set<std::pair<uint64_t, uint64_t>> now;
            for (size_t i = 0; i < model.size(); ++i) {
                for (size_t j = i + 1; j < model.size(); ++j) {
                    if (!ModelContact(model[i], model[j], meets)) continue;
                    // minmax puts the lower owner first, matching the way the system reports
                    // pairs.
                    now.insert(std::minmax(model[i].owner, model[j].owner));
                }
            }
            // Contacts found before but not now are leaves, and the reverse are enters. Both sets
            // are sorted by owner pair, so walking them in turn gives the exact order required of
            // Step.
            Events expected;
            for (const auto& [a, b] : before) {
                if (!now.count({a, b}))
                    expected.push_back(Exit(a, b, destroyed.count(a), destroyed.count(b)));
            }
            for (const auto& [a, b] : now) {
                if (!before.count({a, b})) expected.push_back(Enter(a, b));
            }
            // Stops at the first difference, because the later steps build on the contacts of this
            // one.
            ASSERT_EQ(StepEvents(contacts), expected) << "seed " << seed << " step " << step;
            ASSERT_EQ(contacts.ContactCount(), now.size());
            before = now;
        }
    }
}

}  // namespace
}  // namespace engine
