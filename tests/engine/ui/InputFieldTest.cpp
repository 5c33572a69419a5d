/*
 * Typed text, backspaces and the done key are queued globally and reach whichever field holds the
 * focus when the next frame runs. The tests move that focus by tapping, by the done key, by hiding
 * the field and by destroying it, and then check both the stored value and the shown text, which
 * carries a caret while focused. Each queue call therefore needs a stepped frame before its effect
 * can be read.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextInput.h"

using namespace eng;

namespace {

// A 400 x 80 field at the canvas's top left, with a placeholder.
struct FieldScene {
    // Declared first, so the engine and canvas exist before the constructor body builds the field
    // on them.
    UIScene s;
    InputField* field = nullptr;
    Text* text = nullptr;

    FieldScene() {
        GameObject* g = GameObject::Create<RectTransform>("Field", s.canvasObject->transform());
        auto* rt = static_cast<RectTransform*>(g->transform());
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetPivot({0, 1});
        rt->SetSizeDelta({400, 80});
        text = g->AddComponent<Text>();
        text->SetRaycastTarget(false);  // the field makes its text tappable itself
        field = g->AddComponent<InputField>();
        s.Frames(1);
    }
    // Press and release are queued together and handled in one frame. Points with x below 400 and
    // y below 80 hit the field.
    void Tap(float x, float y) {
        Input::QueuePointerDown(s.At(x, y));
        Input::QueuePointerUp(s.At(x, y));
        s.Frames(1);
    }
};

TEST(InputField, ATapTakesTheKeysAndAPressElsewhereDropsThem) {
    FieldScene f;
    TextInput::QueueText("ab");  // no field has the focus: nothing lands
    f.s.Frames(1);
    EXPECT_EQ(f.field->value(), "");

    f.Tap(100, 40);
    ASSERT_TRUE(f.field->isFocused());
    EXPECT_EQ(f.text->text(), "|");  // the caret stands in for the placeholder
    TextInput::QueueText("NOOB");
    TextInput::QueueText("兑换");
    // One backspace takes 换 whole, although it is three bytes in UTF-8.
    TextInput::QueueBackspace();
    f.s.Frames(1);
    EXPECT_EQ(f.field->value(), "NOOB兑");
    EXPECT_EQ(f.text->text(), "NOOB兑|");

    f.Tap(300, 600);  // off the field
    EXPECT_FALSE(f.field->isFocused());
    EXPECT_EQ(f.text->text(), "NOOB兑");
    TextInput::QueueText("x");
    f.s.Frames(1);
    EXPECT_EQ(f.field->value(), "NOOB兑");

    // Return hands the focus back; a hidden field lets it go as well.
    f.Tap(100, 40);
    TextInput::QueueDone();
    f.s.Frames(1);
    EXPECT_FALSE(f.field->isFocused());
    f.Tap(100, 40);
    f.field->gameObject()->SetActive(false);
    EXPECT_EQ(TextInput::focused(), nullptr);
}

TEST(InputField, TypedTextDropsControlsAndStopsAtTheLimit) {
    FieldScene f;
    struct Case {
        const char* name;
        const char* typed;
        int backspaces;
        const char* value;
    } cases[] = {
        {"plain", "ABC123", 0, "ABC123"},
        {"controls dropped", "A\tB\nC\x7f", 0, "ABC"},
        {"backspace removes a whole character", "码ab码", 2, "码a"},
        {"backspace on empty", "", 3, ""},
    };
    // One tap serves the whole table: SetValue clears the text between cases and the focus stays.
    f.Tap(100, 40);
    for (const Case& c : cases) {
        f.field->SetValue("");
        TextInput::QueueText(c.typed);
        // Backspaces come after the text in the queue, so "码ab码" with two of them loses 码 and then
        // b.
        for (int i = 0; i < c.backspaces; ++i) TextInput::QueueBackspace();
        f.s.Frames(1);
        EXPECT_EQ(f.field->value(), c.value) << c.name;
    }
    // 64 characters at most, counted in characters, not bytes.
    f.field->SetValue("");
    // 64 of these are 192 bytes, so a limit counted in bytes would stop far earlier.
    for (int i = 0; i < 70; ++i) TextInput::QueueText("码");
    f.s.Frames(1);
    std::string limit;
    for (int i = 0; i < 64; ++i) limit += "码";
    EXPECT_EQ(f.field->value(), limit);
}

TEST(InputField, ADestroyedFieldLeavesNoFocusBehind) {
    FieldScene f;
    f.Tap(100, 40);
    ASSERT_TRUE(f.field->isFocused());
    // The field pointer is not used from here on; only the global focus is asked, after text was
    // queued for a field on its way out.
    Engine::Destroy(f.field->gameObject());
    TextInput::QueueText("late");
    f.s.Frames(2);
    EXPECT_EQ(TextInput::focused(), nullptr);
}

}  // namespace
