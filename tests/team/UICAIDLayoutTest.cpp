// The list operations of the list layouts: insertion places, ranges in array order, removal by place
// and by child, and clearing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameComponents.h"
#include "engine/testing/World.h"
#include "team/UICAIDTable.h"

using namespace VornQel;

namespace {

struct LayoutListTest : ::testing::Test {
    LayoutListTest() {
        RegisterGameComponents();
        table = engine::SceneObject::Create("Table")->AddComponent<UICAIDTable>();
        for (const char* name : {"A", "B", "C", "D", "E"}) objects[name] = engine::SceneObject::Create(name);
    }
    engine::Transform* T(const std::string& name) { return &objects.at(name)->GetTransform(); }
    std::string Names() const {
        std::string out;
        for (const auto& entry : table->children()) out += entry ? entry->Name() : "?";
        return out;
    }

    engine::testing::World world;
    UICAIDTable* table = nullptr;
    std::map<std::string, engine::SceneObject*> objects;
};

}  // namespace

TEST_F(LayoutListTest, InsertionsRangesAndRemovalsKeepTheirOrder) {
    struct Step {
        std::function<void(LayoutListTest&)> act;
        const char* names;
    };
    const std::vector<engine::Transform*> abc = {T("A"), T("B"), T("C")};
    const Step steps[] = {
        {[](LayoutListTest& t) { t.table->Add(t.T("D"), false); }, "D"},
        {[&abc](LayoutListTest& t) { t.table->InsertRange(0, false, &abc); }, "ABCD"},
        {[](LayoutListTest& t) { t.table->Insert(99, t.T("E"), false); }, "ABCDE"},  // clamped to the end
        {[](LayoutListTest& t) { t.table->Remove(5, false, false); }, "ABCDE"},      // position = count
        {[](LayoutListTest& t) { t.table->Remove(-1, false, false); }, "ABCDE"},
        {[](LayoutListTest& t) { t.table->Remove(1, false, false); }, "ACDE"},
        {[](LayoutListTest& t) { t.table->Remove(t.T("D"), false, false); }, "ACE"},
        {[](LayoutListTest& t) { t.table->InsertRange(1, false, nullptr); }, "ACE"},
        {[](LayoutListTest& t) { t.table->Insert(-3, t.T("B"), false); }, "BACE"},  // clamped to the start
    };
    // An entry keeps its local place, turn and scale when it moves under the layout.
    engine::SceneObject* holder = engine::SceneObject::Create("Holder");
    holder->GetTransform().LocalPosition({100, 0, 0});
    objects["D"]->GetTransform().SetParent(&holder->GetTransform(), false);
    objects["D"]->GetTransform().LocalPosition({3, 4, 5});
    objects["D"]->GetTransform().LocalScale({2, 2, 2});
    for (const Step& s : steps) {
        s.act(*this);
        EXPECT_EQ(Names(), s.names);
    }
    // A removed entry stays in the scene, under the layout.
    EXPECT_EQ(objects["D"]->Parent(), &table->GetObject());
    EXPECT_EQ(objects["D"]->GetTransform().LocalPosition(), engine::Vector3(3, 4, 5));
    EXPECT_EQ(objects["D"]->GetTransform().LocalScale(), engine::Vector3(2, 2, 2));
    table->Clear(true, false);
    EXPECT_EQ(Names(), "");
    world.Step();
    EXPECT_EQ(engine::SceneObject::Find("A"), nullptr);
    EXPECT_NE(engine::SceneObject::Find("D"), nullptr);
}
