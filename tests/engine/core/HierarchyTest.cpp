/*
 * Covers the object tree: how poses combine from parent to child, how nodes are moved, ordered and
 * found, and which objects outlive a scene change. Transform results are compared within a small
 * tolerance because they pass through floating-point rotations. Lookups and component searches are
 * tried with inactive objects in the tree, since those are skipped unless asked for.
 */
#include "EngineFixture.h"
#include "engine/core/Math.h"

using namespace eng;

namespace {
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST_F(EngineTest, YawMinus90TurnsLocalXOntoWorldZ) {
    auto* go = GameObject::Create("a");
    // Fixes the sign of a yaw: at -90 degrees local x lands on world z, and local z on world -x.
    go->transform()->SetLocalEulerAngles({0, -90, 0});
    ExpectNear(go->transform()->right(), {0, 0, 1});
    ExpectNear(go->transform()->forward(), {-1, 0, 0});
    ExpectNear(go->transform()->TransformPoint({2, 0, 0}), {0, 0, 2});
}

TEST_F(EngineTest, EulerAnglesRoundTrip) {
    const std::vector<Vec3> table = {
        {0, 0, 0}, {30, 45, 60}, {10, 270, 0}, {350, 10, 180}, {0, 0, 90}};
    for (const Vec3& e : table) {
        Quat q = Quat::Euler(e);
        // Compares the rotations and not the angles, because different triples can describe one
        // rotation: a pitch of 350 equals one of -10.
        Quat back = Quat::Euler(q.EulerAngles());
        EXPECT_LT(Quat::Angle(q, back), 0.01f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST_F(EngineTest, WorldPoseComposesThroughParents) {
    auto* p = GameObject::Create("p");
    p->transform()->SetLocalPosition({1, 0, 0});
    p->transform()->SetLocalEulerAngles({0, 90, 0});
    p->transform()->SetLocalScale({2, 2, 2});
    auto* c = GameObject::Create("c", p->transform());
    // Scale applies first, then rotation, then the parent's position: (1, 0, 0) doubles to (2, 0,
    // 0), turns to (0, 0, -2) and moves to (1, 0, -2).
    c->transform()->SetLocalPosition({1, 0, 0});
    // Local +x of the parent points to world -z after a yaw of 90.
    ExpectNear(c->transform()->position(), {1, 0, -2});
    ExpectNear(c->transform()->lossyScale(), {2, 2, 2});
    // Takes a world position and stores the matching local one. Undoing the parent gives (4, 5,
    // 5), turned back to (-5, 5, 4) and halved to (-2.5, 2.5, 2).
    c->transform()->SetPosition({5, 5, 5});
    ExpectNear(c->transform()->position(), {5, 5, 5});
    ExpectNear(p->transform()->InverseTransformPoint({5, 5, 5}), c->transform()->localPosition());
}

TEST_F(EngineTest, ReparentKeepsWorldPoseOrLocal) {
    auto* a = GameObject::Create("a");
    a->transform()->SetLocalPosition({10, 0, 0});
    auto* b = GameObject::Create("b");
    b->transform()->SetLocalPosition({1, 2, 3});
    // With true the world pose is kept, so the local x becomes 1 - 10 = -9.
    b->transform()->SetParent(a->transform(), true);
    ExpectNear(b->transform()->position(), {1, 2, 3});
    ExpectNear(b->transform()->localPosition(), {-9, 2, 3});
    // With false the local numbers are kept, so they become the world position once there is no
    // parent.
    b->transform()->SetParent(nullptr, false);
    ExpectNear(b->transform()->position(), {-9, 2, 3});
}

TEST_F(EngineTest, ParentUnderOwnChildIsRefused) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b", a->transform());
    // Accepting this would close a loop in the tree, so the call leaves both parents as they were.
    a->SetParent(b);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(EngineTest, FindByPathAndSiblingOrder) {
    auto* root = GameObject::Create("Root");
    auto* x = GameObject::Create("X", root->transform());
    auto* y = GameObject::Create("Y", root->transform());
    auto* leaf = GameObject::Create("Leaf", y->transform(), false);
    // A search by path from a node also reaches inactive objects, whereas the static Find needs
    // true as its second argument.
    EXPECT_EQ(root->Find("Y/Leaf"), leaf);
    EXPECT_EQ(root->Find("Y/Nope"), nullptr);
    EXPECT_EQ(leaf->Path(), "Root/Y/Leaf");
    EXPECT_EQ(GameObject::Find("Leaf", false), nullptr);  // inactive
    EXPECT_EQ(GameObject::Find("Leaf", true), leaf);
    EXPECT_EQ(GameObject::Find("Root/Y", false), y);
    // Moving X to the end shifts Y down to index 0 and leaves X at 1.
    x->transform()->SetAsLastSibling();
    EXPECT_EQ(root->transform()->GetChild(0), y->transform());
    EXPECT_EQ(x->siblingIndex(), 1u);
    x->SetSiblingIndex(0);
    EXPECT_EQ(root->transform()->GetChild(0), x->transform());
}

TEST_F(EngineTest, GetComponentsSearchTheTree) {
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("C", root->transform());
    auto* off = GameObject::Create("Off", root->transform(), false);
    child->AddComponent<Host>();
    off->AddComponent<Host>();
    // The inactive child's Host is left out by default, and passing true brings it in.
    EXPECT_EQ(root->GetComponentsInChildren<Host>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Host>(true).size(), 2u);
    // The search upwards begins at the object itself, so the child's own transform is the answer.
    EXPECT_EQ(child->GetComponentInParent<Transform>(), child->transform());
}

TEST_F(EngineTest, ScenesKeepOnlyObjectsMarkedToSurvive) {
    int built = 0;
    // The builder fills the scene when the switch takes place, and the counter shows that it ran
    // once.
    engine.scenes().Register("Main", [&](Scene&) {
        ++built;
        GameObject::Create("MainThing");
    });
    auto* keep = GameObject::Create("DontDestroy");
    Engine::DontDestroyOnLoad(keep);
    GameObject::Create("Temp");
    // True means that the name is registered. The old objects stay until the next Step, so code
    // after the call can still use them.
    EXPECT_TRUE(engine.scenes().LoadScene("Main"));
    EXPECT_NE(GameObject::Find("Temp", false), nullptr);  // switch happens at frame end
    engine.Step(0.01);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(GameObject::Find("Temp", false), nullptr);
    EXPECT_EQ(GameObject::Find("DontDestroy", false), keep);
    EXPECT_NE(GameObject::Find("MainThing", false), nullptr);
    EXPECT_FALSE(engine.scenes().LoadScene("Nowhere"));
}
