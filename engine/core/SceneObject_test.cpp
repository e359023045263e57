#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"

namespace engine {
namespace {

std::string Order(const SceneObject& parent) {
    std::string names;
    for (const auto& child : parent.children()) names += child->name();
    return names;
}

// A child moved among its siblings lands at the index asked for, the others
// keeping their order; an index past the end is the end.
TEST(SceneObject, ASiblingIndexMovesAChildAndKeepsTheOthersInOrder) {
    struct Case {
        const char* name;
        char moved;
        size_t to;
        const char* order;
    };
    const Case cases[] = {
        {"to the front", 'D', 0, "DABCE"},  {"down one", 'C', 1, "ACBDE"},
        {"up two", 'B', 3, "ACDBE"},        {"to the end", 'A', 4, "BCDEA"},
        {"past the end", 'B', 99, "ACDEB"}, {"where it is", 'C', 2, "ABCDE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        SceneObject& parent = Engine::CreateObject("Layer");
        for (const char* name : {"A", "B", "C", "D", "E"}) Engine::CreateObject(name, &parent);
        SceneObject& moved = *parent.FindChild(std::string(1, c.moved));
        moved.SetSiblingIndex(c.to);
        EXPECT_EQ(Order(parent), c.order);
        EXPECT_EQ(moved.SiblingIndex(), std::min<size_t>(c.to, 4));
    }
}

}  // namespace
}  // namespace engine
