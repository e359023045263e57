/*
 * Checks that instantiating copies a whole object tree, redirects references inside it to the
 * copies and leaves outside references alone. A component with several kinds of Ref fields serves
 * as the probe, and its journal shows when a copy is created. Further tests cover the active flag
 * of the copy and how a Ref turns empty once the frame that destroyed its target has ended.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineTestSupport_test.h"

namespace engine {
namespace {

using testing::Journal;
using testing::RunFrame;

class Holder : public ComponentOf<Holder> {
public:
    int value = 0;
    Ref<SceneObject> label;    // inside the tree
    Ref<Holder> peer;          // inside the tree (a component)
    Ref<SceneObject> outside;  // outside the tree
    std::vector<Ref<SceneObject>> list;
    Journal* journal = nullptr;
    // A Ref field left out here would not be remapped, and its copy would still point into the
    // original tree.
    void VisitRefs(RefVisitor& v) override {
        v(label);
        v(peer);
        v(outside);
        v(list);
    }
    // The journal pointer is copied like the other plain fields, so a copy writes into the journal
    // of its original.
    void OnCreate() override {
        if (journal) journal->push_back("create " + owner().name());
    }
};

TEST(Instantiate, CopiesTheTreeAndPointsInnerRefsAtTheCopy) {
    Journal journal;
    Engine engine;
    Scene& scene = engine.scenes().activeScene();
    SceneObject& outside = scene.CreateObject("Canvas");
    SceneObject& parent = scene.CreateObject("Panel");
    SceneObject& tmpl = scene.CreateTemplate("Button");
    tmpl.transform().localPosition = {3, 4, 1};
    tmpl.SetTag("MainCamera");
    tmpl.SetLayer(5);
    SceneObject& label = scene.CreateObject("Label", &tmpl);
    Holder& holder = tmpl.AddComponent<Holder>();
    // This holder gets no journal, so the copied label adds no line to the expected journal below.
    Holder& labelHolder = label.AddComponent<Holder>();
    holder.value = 7;
    holder.journal = &journal;
    holder.label = label;
    holder.peer = labelHolder;
    holder.outside = outside;
    // One entry inside the tree and one outside, to show that list elements are remapped one by
    // one.
    holder.list = {label, outside};
    EXPECT_TRUE(journal.empty());  // templates are inactive

    // Passing the component instead of its object returns the matching component of the copy,
    // while the whole Button tree is still copied.
    Holder& copy = Engine::Instantiate(holder, &parent);
    SceneObject& root = copy.owner();
    EXPECT_EQ(root.name(), "Button(Clone)");
    EXPECT_EQ(root.parent(), &parent);
    EXPECT_TRUE(root.activeSelf());
    EXPECT_FALSE(root.isTemplate());
    EXPECT_EQ(root.transform().localPosition, (Vector3{3, 4, 1}));
    EXPECT_EQ(root.tag(), "MainCamera");
    EXPECT_EQ(root.layer(), 5);
    EXPECT_EQ(copy.value, 7);
    ASSERT_EQ(root.childCount(), 1u);
    SceneObject& copiedLabel = root.child(0);
    EXPECT_EQ(copiedLabel.name(), "Label");
    EXPECT_EQ(copy.label.get(), &copiedLabel);
    EXPECT_EQ(copy.peer.get(), copiedLabel.GetComponent<Holder>());
    EXPECT_EQ(copy.outside.get(), &outside);
    EXPECT_EQ(copy.list[0].get(), &copiedLabel);
    EXPECT_EQ(copy.list[1].get(), &outside);
    EXPECT_EQ(journal, (Journal{"create Button(Clone)"}));
    // The template is untouched.
    EXPECT_EQ(holder.label.get(), &label);
    // The active flag is changed on the copy alone.
    EXPECT_FALSE(tmpl.activeSelf());
    EXPECT_EQ(tmpl.childCount(), 1u);
}

TEST(Instantiate, ActiveFlagsFollowTheOriginalUnlessTold) {
    struct Case {
        const char* name;
        bool templateOriginal, originalActive;
        std::optional<bool> active;
        bool expected;
    };
    // An explicit value wins over both flags of the original; without one, being a template or
    // being active is enough for an active copy.
    const Case cases[] = {
        {"inactive plain object", false, false, std::nullopt, false},
        {"active plain object", false, true, std::nullopt, true},
        {"template", true, false, std::nullopt, true},
        {"template told inactive", true, false, false, false},
        {"inactive object told active", false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        Scene& scene = engine.scenes().activeScene();
        SceneObject& o = c.templateOriginal ? scene.CreateTemplate("T") : scene.CreateObject("T");
        o.SetActive(c.originalActive);
        SceneObject& inactiveChild = scene.CreateObject("Child", &o);
        // The child stays inactive in each case, even when the root is told to be active, since
        // the override reaches only the root.
        inactiveChild.SetActive(false);
        SceneObject& copy = Engine::Instantiate(o, nullptr, c.active);
        EXPECT_EQ(copy.activeSelf(), c.expected);
        EXPECT_FALSE(copy.child(0).activeSelf());
        EXPECT_EQ(copy.scene(), &scene);
    }
}

TEST(Ref, ReadsAsAbsentOnceTheTargetIsFreed) {
    Engine engine;
    SceneObject& parent = Engine::CreateObject("Parent");
    SceneObject& child = Engine::CreateObject("Child", &parent);
    Holder& h = child.AddComponent<Holder>();
    Ref<SceneObject> parentRef(parent), childRef(child);
    Ref<Holder> holderRef(h);
    // A Ref to a base type made from another Ref must follow the same target and turn empty with
    // it.
    Ref<Component> baseRef = holderRef;
    engine.BeginFrame(0.02, {});
    // Destroying the parent also takes the child and its holder, which are never destroyed
    // directly here.
    Engine::Destroy(&parent);
    EXPECT_TRUE(childRef);  // present until the end of the frame
    EXPECT_EQ(holderRef.get(), &h);
    engine.EndFrame();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(holderRef.get(), nullptr);
    EXPECT_EQ(baseRef.get(), nullptr);
    EXPECT_TRUE(holderRef == nullptr);
    // One more frame runs after the objects have been freed, with the empty refs still around.
    RunFrame(engine);
}

}  // namespace
}  // namespace engine
