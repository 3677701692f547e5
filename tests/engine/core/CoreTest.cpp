// Events, ordered maps, random draws, Base64, transforms and the object finds.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Base64.h"
#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/World.h"

using namespace engine;

// Exercises the engine's basic parts one behaviour at a time, from events, maps, random numbers,
// the clock and text encodings to transforms, object lookups and input. Tests that create objects
// or feed input hold a World of their own for as long as they run. Random and Clock keep static
// state, so their tests reset it first. Many expectations are exact sequences or worked numbers,
// so a change in order shows up as well as a wrong value.
TEST(Event, HandlersMayRemoveThemselvesAndOwnedHandlersDieWithTheirOwner) {
    engine::testing::World world;
    Event<int> ev;
    std::vector<std::string> calls;
    // Declared ahead of the handler, which captures it by reference and reads it only when
    // invoked, after Add has returned the id.
    Event<int>::Id self = 0;
    self = ev.Add([&](int v) {
        calls.push_back("once" + std::to_string(v));
        ev.Remove(self);
    });
    auto* owner = SceneObject::Create("Screen");
    ev.Add(owner, [&](int v) { calls.push_back("owned" + std::to_string(v)); });
    ev.Add([&](int v) {
        calls.push_back("last" + std::to_string(v));
        ev.Add([&](int) { calls.push_back("late"); });  // waits for the next call
    });
    ev.Invoke(1);
    DestroyImmediate(owner);
    ev.Invoke(2);
    // The first call runs the three handlers in order of adding, and the first one removes itself.
    // The second call finds the owned handler gone with its owner. It runs "last2" and the "late"
    // handler added during the first call, while the one added just now waits, so "late" appears
    // once.
    EXPECT_EQ(calls, (std::vector<std::string>{"once1", "owned1", "last1", "last2", "late"}));
}

TEST(OrderedMap, WalksInInsertionOrderAndKeepsThePlaceOnReassignment) {
    OrderedMap<std::string, int> m;
    m.Set("b", 1);
    m.Set("a", 2);
    m.Set("c", 3);
    // Both calls return false because the key exists, but Set replaces the value and Add leaves it
    // alone.
    EXPECT_FALSE(m.Set("b", 4));
    EXPECT_FALSE(m.Add("a", 9));
    m.Remove("a");
    // The new value starts at 0, so this gives 5.
    m["d"] += 5;  // a new key through the subscript
    m["c"] += 1;
    std::vector<std::pair<std::string, int>> items(m.begin(), m.end());
    // "b" stays first although its value changed later, and "c" went from 3 to 4.
    EXPECT_EQ(items, (std::vector<std::pair<std::string, int>>{{"b", 4}, {"c", 4}, {"d", 5}}));
    EXPECT_EQ(*m.Find("c"), 4);
}

TEST(OrderedMap, FindsEveryKeyAcrossGrowthAndRemovals) {
    // Against a plain list of the entries: keys that share low bits, growth past several table sizes, room
    // made ahead, removals from the front, the middle and the end, and re-insertion of a removed key.
    OrderedMap<int, int> m;
    std::vector<std::pair<int, int>> model;
    // Compares the walk order with the list and looks up each key. A failed ASSERT leaves only
    // this lambda, so the test goes on with its next step, and the step name tells which one
    // failed.
    const auto check = [&](const char* step) {
        ASSERT_EQ((std::vector<std::pair<int, int>>(m.begin(), m.end())), model) << step;
        for (const auto& [k, v] : model) ASSERT_TRUE(m.Find(k) && *m.Find(k) == v) << step << " " << k;
        EXPECT_FALSE(m.Contains(-1)) << step;
    };
    for (int i = 0; i < 100; ++i) {
        // Multiples of 64 have their six lowest bits at zero, so a table that picked slots by low
        // bits alone would pile these keys together.
        EXPECT_TRUE(m.Add(i * 64, i));
        model.emplace_back(i * 64, i);
    }
    check("added");
    m.Reserve(300);
    check("reserved");
    // Key 64 was added for i = 1, so Add refuses it; it is also entry 1 of the list changed below.
    EXPECT_FALSE(m.Add(64, 0));
    m[64] = 7;
    model[1].second = 7;
    check("reassigned");
    // The first, a middle and the last entry. The others must close up in order and still be
    // found.
    for (const int k : {0, 50 * 64, 99 * 64}) {
        EXPECT_TRUE(m.Remove(k));
        model.erase(std::find_if(model.begin(), model.end(), [k](const auto& e) { return e.first == k; }));
    }
    EXPECT_FALSE(m.Remove(0));
    check("removed");
    // A key that was removed counts as new: Set returns true and the entry goes to the end, not
    // back to its old place at the front.
    EXPECT_TRUE(m.Set(0, 5));
    model.emplace_back(0, 5);
    check("re-inserted");
    m.Clear();
    model.clear();
    check("cleared");
    // The map must take entries again after Clear.
    EXPECT_TRUE(m.Add(3, 3));
    EXPECT_EQ(m.At(3), 3);
}

TEST(Random, ScriptedDrawsComeFirstAndRangesKeepTheirEnds) {
    Random::Reset();
    // Scripted values are handed out in order, one to each draw, whole or fractional.
    Random::Script({3, 0.25, 99});
    EXPECT_EQ(Random::Range(0, 10), 3);
    EXPECT_FLOAT_EQ(Random::Range(0.0f, 1.0f), 0.25f);
    EXPECT_EQ(Random::Range(0, 10), 9);  // clamped into a .. b - 1
    // The script is used up, so these are generated draws. The upper end is left out for whole
    // numbers, giving 2 to 4, but allowed for fractions.
    for (int i = 0; i < 200; ++i) {
        int v = Random::Range(2, 5);
        EXPECT_GE(v, 2);
        EXPECT_LE(v, 4);
        float f = Random::Range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
    }
    // An empty range gives its lower end.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(Random, DrawsAreCountedFromTheLastSeed) {
    Random::Reset();
    Random::Script({1});
    Random::Range(0, 4);  // scripted
    Random::Range(0.0f, 1.0f);
    Random::Range(3, 3);  // an empty range draws nothing
    // The scripted draw counts like the generated one, and the empty range does not, which leaves
    // two.
    EXPECT_EQ(Random::DrawCount(), 2u);
    Random::Seed(7);
    EXPECT_EQ(Random::DrawCount(), 0u);
    const int first = Random::Range(0, 1000);
    // Seeding again with the same number repeats the draw and sets the count back to zero, hence
    // the single draw at the end.
    Random::Seed(7);
    EXPECT_EQ(Random::Range(0, 1000), first);
    EXPECT_EQ(Random::DrawCount(), 1u);
}

TEST(Clock, ScaledTimeIsCappedRealTimeIsNot) {
    Clock::Reset();
    Clock::Advance(2.0);
    // A frame of 2 s is cut to the cap for scaled time only; the unscaled delta keeps the full 2
    // s.
    EXPECT_FLOAT_EQ(Clock::DeltaTime(), Clock::kMaxDeltaTime);
    EXPECT_FLOAT_EQ(Clock::UnscaledDeltaTime(), 2.0f);
    Clock::TimeScale(0.5f);
    Clock::Advance(0.1);
    // 0.1 s at scale 0.5, which lies below the cap.
    EXPECT_FLOAT_EQ(Clock::DeltaTime(), 0.05f);
    // The sum of the raw steps, 2.0 and 0.1, with neither cap nor scale applied.
    EXPECT_NEAR(Clock::RealtimeSinceStartup(), 2.1, 1e-9);
    EXPECT_EQ(Clock::FrameCount(), 2);
}

TEST(Base64, RoundTripsAndRefusesMalformedText) {
    // The last sample starts with a zero byte, so its length is given; otherwise the string would
    // end up empty.
    const std::string samples[] = {"",     "f",     "fo",     "foo",
                                   "foob", "fooba", "foobar", std::string("\0\xff\x10", 3)};
    const char* encoded[] = {"", "Zg==", "Zm8=", "Zm9v", "Zm9vYg==", "Zm9vYmE=", "Zm9vYmFy", "AP8Q"};
    for (std::size_t i = 0; i < std::size(samples); ++i) {
        EXPECT_EQ(Base64Encode(samples[i]), encoded[i]);
        auto back = Base64Decode(encoded[i]);
        ASSERT_TRUE(back);
        EXPECT_EQ(std::string(back->begin(), back->end()), samples[i]);
    }
    // These fail for wrong length, padding in the wrong place, a line break or a foreign
    // character. "bbb=" and "Zh==" look well formed, but the unused low bits of their last
    // character are not zero: "h" is 33, where a single byte allows only multiples of 16.
    for (const char* bad : {"Zg=", "Zg=a", "Z===", "Zm9v\n", "Zm9*", "=Zm9", "bbb=", "Zh=="})
        EXPECT_FALSE(Base64Decode(bad)) << bad;
    EXPECT_TRUE(IsValidUtf8("h\xc3\xa9llo"));
    // In turn a sequence cut short, an overlong form, a surrogate and a value above U+10FFFF.
    for (const char* bad : {"\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"})
        EXPECT_FALSE(IsValidUtf8(bad));
}

// The check reads ASCII a word at a time, so every sequence is tried at every offset around the word
// boundaries, with ASCII before and after it, and every valid sequence also cut short at the end.
TEST(Utf8, SequencesAreJudgedAlikeAtEveryOffset) {
    struct Case {
        std::string bytes;
        bool valid;
    };
    const Case cases[] = {
        {"\x7f", true},
        {"\xc2\x80", true},           // U+0080, the first two-byte value
        {"\xdf\xbf", true},           // U+07FF
        {"\xe0\xa0\x80", true},       // U+0800
        {"\xed\x9f\xbf", true},       // U+D7FF, just below the surrogates
        {"\xee\x80\x80", true},       // U+E000, just above them
        {"\xef\xbf\xbf", true},       // U+FFFF
        {"\xf0\x90\x80\x80", true},   // U+10000
        {"\xf4\x8f\xbf\xbf", true},   // U+10FFFF, the last value
        {"\xc0\x80", false},          // overlong NUL
        {"\xc1\xbf", false},          // overlong U+007F
        {"\xe0\x9f\xbf", false},      // overlong U+07FF
        {"\xf0\x8f\xbf\xbf", false},  // overlong U+FFFF
        {"\xed\xa0\x80", false},      // U+D800
        {"\xed\xbf\xbf", false},      // U+DFFF
        {"\xf4\x90\x80\x80", false},  // above U+10FFFF
        {"\xf5\x80\x80\x80", false},
        {"\xff", false},
        {"\x80", false},      // a continuation without a lead
        {"\xc3\x28", false},  // a lead followed by ASCII
        {"\xe2\x82\x28", false},
        {"\xf0\x9f\x98\x28", false},
        {"\xc3\xa9\xbf", false},  // one continuation too many
    };
    for (const Case& c : cases) {
        for (std::size_t before :
             {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 63, 64, 65, 79, 80, 130}) {
            // The tail varies too, so a bad sequence is met both at the very end of the text and
            // ahead of further whole words.
            for (std::size_t after : {0, 1, 7, 8, 9, 16, 64}) {
                const std::string text = std::string(before, 'a') + c.bytes + std::string(after, 'z');
                EXPECT_EQ(IsValidUtf8(text), c.valid)
                    << "case " << &c - cases << " at " << before << "+" << after;
            }
            // Only valid sequences of two or more bytes can be cut into a broken beginning.
            if (!c.valid || c.bytes.size() < 2) continue;
            for (std::size_t cut = 1; cut < c.bytes.size(); ++cut) {
                // For the three bytes of U+0800 this leaves first one byte and then two, both
                // incomplete.
                const std::string head = std::string(before, 'a') + c.bytes.substr(0, cut);
                EXPECT_FALSE(IsValidUtf8(head))
                    << "case " << &c - cases << " cut to " << cut << " at " << before;
                // The same cut with ASCII behind it: the text no longer ends early, but a letter
                // stands where a continuation byte is due.
                EXPECT_FALSE(IsValidUtf8(head + std::string(8, 'z')))
                    << "case " << &c - cases << " cut " << cut;
            }
        }
    }
    EXPECT_TRUE(IsValidUtf8(""));
    // A zero byte is valid text, and the explicit length keeps it in the string.
    EXPECT_TRUE(IsValidUtf8(std::string("\0ab", 3)));
}

TEST(Transform, HierarchyOperationsFollowTheLeftHandedConventions) {
    engine::testing::World world;
    auto* parent = SceneObject::Create("P");
    auto* child = SceneObject::Create("C", parent);
    auto& pt = parent->GetTransform();
    auto& ct = child->GetTransform();
    pt.Position({10, 0, 0});
    pt.EulerAngles({0, 90, 0});  // a yaw of 90 turns forward (+z) to the right (+x)
    ct.LocalPosition({0, 0, 1});
    EXPECT_EQ(pt.Forward(), Vector3(1, 0, 0));
    // The child lies one unit along the parent's forward, which now points to +x, so 10 + 1 = 11.
    EXPECT_EQ(ct.Position(), Vector3(11, 0, 0));
    EXPECT_EQ(pt.InverseTransformPoint({11, 0, 0}), Vector3(0, 0, 1));
    // A direction is only turned; the parent's position of 10 is not added.
    EXPECT_EQ(pt.TransformDirection({0, 0, 1}), Vector3(1, 0, 0));

    ct.SetParent(nullptr, true);  // world position stays
    EXPECT_EQ(ct.Position(), Vector3(11, 0, 0));
    // The local values are kept as numbers and read against the new parent, so the child moves in
    // the world this time.
    ct.SetParent(&pt, false);  // local values stay
    EXPECT_EQ(ct.LocalPosition(), Vector3(11, 0, 0));

    ct.LocalPosition({0, 0, 0});
    // The child now sits at (10, 0, 0) and looks along world +z, whatever the yaw of its parent.
    ct.LookAt(Vector3(10, 0, 5));
    EXPECT_EQ(ct.Forward(), Vector3(0, 0, 1));
    ct.Translate({0, 0, 2});  // along its own forward
    EXPECT_EQ(ct.Position(), Vector3(10, 0, 2));
    // The offset from the pivot is (0, 0, 2). A turn of 90 about the up axis makes it (2, 0, 0),
    // which gives x = 12.
    ct.RotateAround(Vector3(10, 0, 0), Vector3::Up(), 90);
    EXPECT_EQ(ct.Position(), Vector3(12, 0, 0));

    pt.LocalScale({2, 2, 2});
    // The child keeps its own scale of 1, so the parent's 2 comes through unchanged.
    EXPECT_EQ(ct.LossyScale(), Vector3(2, 2, 2));
}

TEST(Finds, PathsSearchesAndActivity) {
    engine::testing::World world;
    auto* root = SceneObject::Create("UIRoot");
    auto* panel = SceneObject::Create("Panel", root);
    auto* button = SceneObject::Create("Button", panel);
    auto* hidden = SceneObject::Create("Hidden", root);
    // A second Button, under the inactive branch, so the searches below have two candidates.
    SceneObject::Create("Button", hidden);
    hidden->SetActive(false);
    button->Tag("Respawn");

    EXPECT_EQ(&root->GetTransform().Find("Panel/Button")->GetObject(), button);
    EXPECT_EQ(root->GetTransform().Find("Button"), nullptr);                         // direct paths only
    // Panel comes before Hidden, so its Button is the one reached first.
    EXPECT_EQ(&root->GetTransform().FindInChildren("Button")->GetObject(), button);  // depth first
    EXPECT_NE(root->GetTransform().Find("Hidden/Button"), nullptr);  // inactive children count
    EXPECT_EQ(SceneObject::Find("Hidden"), nullptr);                 // global finds see active objects
    EXPECT_EQ(SceneObject::Find("UIRoot/Panel/Button"), button);
    EXPECT_EQ(SceneObject::FindWithTag("Respawn"), button);
    EXPECT_EQ(button->GetTransform().SiblingIndex(), 0);
    // Hidden was created second, so this has to move it ahead of Panel.
    hidden->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(root->GetTransform().GetChild(0)->GetObject().Name(), "Hidden");
}

namespace {
// Lookups by type see through bases, interfaces beside Component and types that answer no.
struct LookupHittable {
    // Makes the type polymorphic, so that a cast at run time can work from it and the right
    // destructor runs through a pointer to it.
    virtual ~LookupHittable() = default;
    int m_hits = 0;
};
class LookupShape : public Component {
    ENGINE_COMPONENT(LookupShape)
};
// LookupHittable is the second base here, so a pointer to it generally differs from the address of
// the ball itself.
class LookupBall : public LookupShape, public LookupHittable {
    ENGINE_COMPONENT(LookupBall)
};
// Shares the interface with the ball but not the shape base, so the two lookups must give
// different sets.
class LookupWall : public Component, public LookupHittable {
    ENGINE_COMPONENT(LookupWall)
};
class LookupLabel : public Component {
    ENGINE_COMPONENT(LookupLabel)
};
}  // namespace

TEST(Finds, LookupsByTypeAnswerAsACastOfEachComponentWouldEveryTime) {
    engine::testing::World world;
    auto* a = SceneObject::Create("A");
    LookupLabel* label = a->AddComponent<LookupLabel>();
    LookupBall* ball = a->AddComponent<LookupBall>();
    LookupWall* wall = a->AddComponent<LookupWall>();
    auto* b = SceneObject::Create("B");
    LookupLabel* lone = b->AddComponent<LookupLabel>();
    // Twice over: the second round takes the answers learnt in the first.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Every component matches this type, and the one added first is returned.
        EXPECT_EQ(a->GetComponent<Component>(), label);
        EXPECT_EQ(a->GetComponent<LookupShape>(), ball);
        EXPECT_EQ(a->GetComponent<LookupBall>(), ball);
        EXPECT_EQ(a->GetComponent<LookupWall>(), wall);
        // The expected pointer is adjusted to the second base. An answer remembered from the first
        // round must carry that adjustment along.
        EXPECT_EQ(a->GetComponent<LookupHittable>(), static_cast<LookupHittable*>(ball));
        EXPECT_EQ(a->GetComponents<LookupHittable>(),
                  (std::vector<LookupHittable*>{static_cast<LookupHittable*>(ball),
                                                static_cast<LookupHittable*>(wall)}));
        EXPECT_EQ(b->GetComponent<LookupLabel>(), lone);
        EXPECT_EQ(b->GetComponent<LookupShape>(), nullptr);
        EXPECT_EQ(b->GetComponent<LookupHittable>(), nullptr);
        // Asking a component searches the object it sits on, which holds only a label.
        EXPECT_EQ(lone->GetComponent<LookupBall>(), nullptr);
        EXPECT_EQ(SceneObject::FindObjectsOfType<LookupShape>(), (std::vector<LookupShape*>{ball}));
    }
}

TEST(Finds, ChildByPathAnswersTheObjectItsTransformOrItsComponent) {
    engine::testing::World world;
    auto* root = SceneObject::Create("Root");
    auto* panel = SceneObject::Create("Panel", root);
    auto* button = SceneObject::Create("Button", panel);
    LookupBall* ball = button->AddComponent<LookupBall>();
    auto* hidden = SceneObject::Create("Hidden", root);
    auto* inner = SceneObject::Create("Inner", hidden);
    LookupLabel* label = inner->AddComponent<LookupLabel>();
    hidden->SetActive(false);
    SceneObject::Create("Button", root);  // beside the deeper one: the direct child is the one found

    struct Case {
        const char* path;
        SceneObject* found;
    };
    // Each part must name a direct child, so "Inner" alone is not found. An empty path or an empty
    // part, from a leading, trailing or doubled slash, finds nothing and does not fall back to the
    // object itself.
    const Case cases[] = {
        {"Panel", panel},           {"Panel/Button", button}, {"Hidden/Inner", inner},  // inactive ones count
        {"Panel/Missing", nullptr}, {"Inner", nullptr},       {"", nullptr},
        {"Panel/", nullptr},        {"/Panel", nullptr},      {"Panel//Button", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(root->FindChild(c.path), c.found);
        EXPECT_EQ(root->FindChild<Transform>(c.path), c.found ? &c.found->GetTransform() : nullptr);
    }
    // Panel and Hidden were created before it under Root, so the direct Button has index 2.
    EXPECT_EQ(root->FindChild("Button"), &root->GetTransform().GetChild(2)->GetObject());
    EXPECT_EQ(root->FindChild<LookupBall>("Panel/Button"), ball);
    // The interface is found through the component, and the pointer is adjusted as in a cast.
    EXPECT_EQ(root->FindChild<LookupHittable>("Panel/Button"), static_cast<LookupHittable*>(ball));
    EXPECT_EQ(root->FindChild<LookupLabel>("Panel/Button"), nullptr);  // the object has none
    EXPECT_EQ(root->FindChild<LookupLabel>("Hidden/Inner"), label);
    EXPECT_EQ(root->FindChild<LookupLabel>("Hidden/Missing"), nullptr);
    EXPECT_EQ(panel->FindChild("Button"), button);  // from any object down
}

TEST(Input, FedInputIsSeenFromTheNextFrameOn) {
    engine::testing::World world;
    world.Touch(3, TouchPhase::Began, {100, 50});
    world.Key(KeyCode::D, true);
    // Nothing is visible yet: fed input waits for the next step, so code within one frame sees a
    // steady state.
    EXPECT_EQ(Input::TouchCount(), 0);
    world.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::D));
    // Holding D alone pushes the horizontal axis to its positive end.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    world.Step();
    EXPECT_EQ(Input::TouchCount(), 0);  // touches pass once
    // Without a release the key stays held, but the press itself is reported for a single frame.
    EXPECT_TRUE(Input::GetKey(KeyCode::D));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::D));
    world.Key(KeyCode::D, false);
    world.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::D));
    EXPECT_EQ(Screen::Width(), 1136);
}
