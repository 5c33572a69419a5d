/*
 * Builds object trees from JSON templates and checks that component fields, references between
 * nodes, button handlers and clip-end calls come out as written. Probe has a field for each kind
 * of value and records the calls it gets. The fixture registers it, parses a template, requests
 * the assets the template depends on and steps the engine, so that Instantiate comes after the
 * loads. Faults inside a well-formed template are gathered as problem lines while the rest is
 * built, whereas text of the wrong shape is refused by Parse.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ClipEndCall.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/render/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace eng;

namespace {

// Every kind of field, set from a template.
class Probe : public Component {
  public:
    const char* TypeName() const override { return "Probe"; }
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    Vec2 v2;
    Vec3 v3;
    Color tint;
    std::shared_ptr<Sprite> icon;
    GameObject* node = nullptr;
    Text* text = nullptr;
    Weak<Image> image;
    std::vector<int> numbers;
    std::vector<GameObject*> nodes;
    std::vector<std::string> calls;
    // Taken inside Awake, because once Instantiate has returned nothing else would show whether
    // references were set before Awake or after it.
    bool awakeSawText = false;

    // The three methods differ in parameters (none, an int, a string), so calls by name are tried
    // with each shape of argument.
    void Btn_Hello() { calls.push_back("hello"); }
    void Btn_Page(int page) { calls.push_back("page " + std::to_string(page)); }
    void OnClipEnd(const std::string& arg) { calls.push_back("clip " + arg); }

    // Ties template keys to members and method names to functions. A key that is not listed here
    // is reported as an unknown field, as "extra" is further down. The members calls and
    // awakeSawText are left out because they hold results.
    static void Describe(ComponentFields& f) {
        f.Add("flag", &Probe::flag);
        f.Add("count", &Probe::count);
        f.Add("speed", &Probe::speed);
        f.Add("label", &Probe::label);
        f.Add("v2", &Probe::v2);
        f.Add("v3", &Probe::v3);
        f.Add("tint", &Probe::tint);
        f.Add("icon", &Probe::icon);
        f.Add("node", &Probe::node);
        f.Add("text", &Probe::text);
        f.Add("image", &Probe::image);
        f.Add("numbers", &Probe::numbers);
        f.Add("nodes", &Probe::nodes);
        f.Method("Btn_Hello", &Probe::Btn_Hello);
        f.Method("Btn_Page", &Probe::Btn_Page);
        f.Method("OnClipEnd", &Probe::OnClipEnd);
    }

  protected:
    void Awake() override { awakeSawText = text != nullptr; }
};

// Node paths are relative to the root, and an empty path means the root itself. B is inactive and
// comes later in the text than the Probe that refers to it, so references have to resolve across
// both.
const char* kTemplate = R"({
  "name": "Root",
  "rect": {"size": [200, 100]},
  "components": [{"type": "Probe", "flag": true, "count": 3, "speed": 1.5, "label": "标签",
                  "v2": [1, 2], "v3": [1, 2, 3], "tint": "#FF000080", "icon": "sprites/star",
                  "node": "A/B", "text": "A/B", "image": "C", "numbers": [4, 5],
                  "nodes": ["", "A", "C"]}],
  "children": [
    {"name": "A", "children": [
      {"name": "B", "active": false, "components": [{"type": "Text", "text": "你好"}]}]},
    {"name": "C", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [5, 5], "offsetMax": [-5, -5]},
     "components": [{"type": "Image"}, {"type": "Button", "onClick": ["Btn_Hello", {"method": "Btn_Page", "arg": 2}]}]}
  ]
})";

class PrefabTest : public ::testing::Test {
  protected:
    void SetUp() override { ComponentRegistry::Shared().Register<Probe>("Probe"); }
    // Parses, then asks the catalog for each dependency and hands what arrives to the prefab
    // through Hold. A parse failure is reported with its error text and returned as null, so
    // callers assert on the result before using it.
    PrefabPtr Load(const std::string& text) {
        std::string error;
        PrefabPtr p = Prefab::Parse(text, "prefabs/test", error);
        EXPECT_TRUE(p) << error;
        if (!p) return nullptr;
        // The callback copies key, because it may run during the Step below, after the loop's
        // reference has ended.
        for (const std::string& key : p->Dependencies())
            catalog.Load(key, [p, key](AssetPtr a) { p->Hold(key, a); });
        engine.Step(1.0 / 60);
        return p;
    }
    // Declared before the catalog, so it is constructed first and destroyed last.
    Engine engine;
    AssetCatalog catalog{std::string(LUMORO_SOURCE_DIR) + "/tests/fixtures/ui"};
};

TEST_F(PrefabTest, SetsEveryFieldAndResolvesReferencesBeforeAwake) {
    PrefabPtr p = Load(kTemplate);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Dependencies(), std::vector<std::string>{"sprites/star"});
    std::vector<std::string> problems;
    GameObject* root = p->Instantiate(nullptr, &problems);
    ASSERT_TRUE(root);
    // The streamed front() is evaluated only when the check fails, which is when the list has an
    // entry.
    EXPECT_TRUE(problems.empty()) << problems.front();
    auto* probe = root->GetComponent<Probe>();
    ASSERT_TRUE(probe);
    EXPECT_TRUE(probe->flag);
    EXPECT_EQ(probe->count, 3);
    EXPECT_FLOAT_EQ(probe->speed, 1.5f);
    EXPECT_EQ(probe->label, "标签");
    EXPECT_EQ(probe->v2, Vec2(1, 2));
    EXPECT_EQ(probe->v3, Vec3(1, 2, 3));
    EXPECT_EQ(probe->tint, Color::FromHex(0xFF000080, true));
    EXPECT_TRUE(probe->icon && probe->icon->isVector());
    EXPECT_EQ(probe->node, root->Find("A/B"));
    EXPECT_EQ(probe->text, root->Find("A/B")->GetComponent<Text>());
    EXPECT_EQ(probe->image.Get(), root->Find("C")->GetComponent<Image>());
    EXPECT_EQ(probe->numbers, (std::vector<int>{4, 5}));
    // The empty path in the template gives root as the first element.
    EXPECT_EQ(probe->nodes, (std::vector<GameObject*>{root, root->Find("A"), root->Find("C")}));
    EXPECT_TRUE(probe->awakeSawText);
    EXPECT_FALSE(root->Find("A/B")->activeSelf());
    // A node under a rect node is a rect node too; offsets stretch it.
    auto* c = dynamic_cast<RectTransform*>(root->Find("C")->transform());
    ASSERT_TRUE(c);
    // C is anchored to all of its parent and inset by 5 on each side, so the 200 by 100 root
    // leaves 200 - 10 = 190 by 100 - 10 = 90.
    EXPECT_EQ(c->rect().size(), Vec2(190, 90));

    // One click runs the onClick entries in their listed order: the bare name calls a method
    // without arguments, and the object form passes its arg 2 as an int.
    root->Find("C")->GetComponent<Button>()->Click();
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"hello", "page 2"}));
    // What a clip's end event calls.
    EXPECT_TRUE(ComponentRegistry::Shared().Invoke(*root, "OnClipEnd", "fade"));
    // An unknown method name gives a false return, so a caller can tell that nothing was called.
    EXPECT_FALSE(ComponentRegistry::Shared().Invoke(*root, "NoSuchMethod"));
    EXPECT_EQ(probe->calls.back(), "clip fade");
}

TEST_F(PrefabTest, ReportsWhatItCannotSetAndBuildsTheRest) {
    LogCapture log;
    // Holds six separate faults: a path to no node, a node without the wanted Text, a string where
    // a number belongs, an asset that does not load, an undescribed key and an unregistered
    // component type.
    PrefabPtr p = Load(R"({"name": "R", "rect": {},
        "components": [{"type": "Probe", "node": "Gone", "text": "A", "count": "three",
                        "icon": "sprites/none", "extra": 1},
                       {"type": "Nobody"}],
        "children": [{"name": "A"}]})");
    ASSERT_TRUE(p);
    std::vector<std::string> problems;
    GameObject* root = p->Instantiate(nullptr, &problems);
    ASSERT_TRUE(root && root->GetComponent<Probe>());
    // The exact count makes a duplicate or surplus report fail, which the substring checks below
    // would let pass.
    ASSERT_EQ(problems.size(), 6u);
    auto has = [&](const std::string& s) {
        for (const auto& line : problems)
            if (line.find(s) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("prefabs/test: R Probe.node: no node \"Gone\""));
    EXPECT_TRUE(has("R Probe.text: node \"A\" lacks what the field wants"));
    EXPECT_TRUE(has("R Probe.count: bad value \"three\""));
    EXPECT_TRUE(has("R Probe.icon: missing asset \"sprites/none\""));
    EXPECT_TRUE(has("R Probe.extra: unknown field"));
    EXPECT_TRUE(has("unknown component type \"Nobody\""));
    EXPECT_TRUE(log.Contains("no node \"Gone\""));

    std::string error;
    // Unlike the faults above, children that are not a list and text that is not JSON leave
    // nothing to build, so Parse itself returns null.
    EXPECT_FALSE(Prefab::Parse("{\"children\": 3}", "k", error));
    EXPECT_FALSE(Prefab::Parse("{nope", "k", error));
}

}  // namespace

namespace {

// ClipEndCall sits on the child while the method belongs to a component on the parent, so the call
// has to travel up the tree.
TEST_F(PrefabTest, AClipEndCallsANamedMethodAbove) {
    GameObject* root = GameObject::Create("Root");
    auto* probe = root->AddComponent<Probe>();
    // Created inactive so that method, argument and clip are filled in before SetActive(true)
    // enables the components.
    GameObject* child = GameObject::Create("Anim", root->transform(), false);
    auto* anim = child->AddComponent<Animation>();
    auto* call = child->AddComponent<ClipEndCall>();
    call->method = "OnClipEnd";
    call->argument = "shown";
    call->clip = "open";
    child->SetActive(true);
    // Only "open" matches the call's clip. Raising "close" first shows the filter at work: without
    // it calls would hold two entries.
    anim->onClipEnd.Raise("close");
    anim->onClipEnd.Raise("open");
    EXPECT_EQ(probe->calls, std::vector<std::string>{"clip shown"});
}

}  // namespace
