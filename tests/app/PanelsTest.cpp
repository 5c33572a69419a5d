/*
 * Drives the UI manager on a headless display: test panels are opened, shown again, prepared
 * ahead, hidden and closed, and the toast, confirm dialog, tap guard and image flight get tests of
 * their own. The fixture builds the manager and the toast from prefabs, and Open() steps frames
 * until the open callback answers. UI_TestPanel records what reached it, so a test can compare its
 * counters with what GetPanel and the log report. Loads and the removal of closed panels take
 * frames to finish, so checks on them come after Frames(). The time scale and popsAhead are static
 * state that a test puts back after changing it.
 */
#include <SDL.h>

#include "CatalogFixture.h"
#include "core/MyUtils.h"
#include "core/ObjCache.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RasterPool.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/render/Layer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/PQDC.h"
#include "ui/ToastMgr.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"
#include "ui/UI_ConfirmDialog.h"
#include "ui/UI_ImageFly.h"
#include "ui/UI_LoadingPanel.h"

namespace {

// A panel that says which record it was shown with.
class UI_TestPanel : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_TestPanel"; }
    eng::Text* label = nullptr;
    int shows = 0, closes = 0;
    std::string lastValue;
    bool opened = false;

    void OnShow(PanelDataPtr data) override {
        UIPanel::OnShow(std::move(data));
        ++shows;
        auto text = DataAs<PanelData<std::string>>();
        lastValue = text ? text->value : "<none>";
        if (label) label->SetText(lastValue);
        ShowAime([this] { opened = true; }, 0);
    }
    void OnClose() override { ++closes; }
    bool OpensWithAime() const override { return popsAhead; }
    // Static, so it can be set before any instance exists: PreparePanel builds its copy itself and
    // the test has no object to configure. It holds for later tests too, so whoever sets it must
    // clear it again.
    static inline bool popsAhead = false;
    static void Describe(eng::ComponentFields& f) { f.Add("label", &UI_TestPanel::label); }
};

const PanelConfig kTestBG{"UI_TestBG", UILayer::BG, UIType::Singleton};
const PanelConfig kTestPanel{"UI_TestPanel", UILayer::Panel, UIType::Singleton};
const PanelConfig kTestPop{"UI_TestPop", UILayer::Pop, UIType::Singleton};
const PanelConfig kTestGuide{"UI_TestGuide", UILayer::Guide, UIType::Singleton};

class Panels : public CatalogTest {
  protected:
    // The component type is registered before any test panel is built, so its name can be
    // resolved. The display is 360 x 640 while the UI canvas is 720 x 1280, which makes one pixel
    // two canvas units.
    Panels() {
        eng::ComponentRegistry::Shared().Register<UI_TestPanel>("UI_TestPanel");
        eng::Display::Options o;
        o.headless = true;
        o.width = 360;
        o.height = 640;
        display.Open(o);
        eng::Display::SetMain(&display);
    }
    // SetMain holds a pointer to a member of this fixture, so it is cleared before that member is
    // destroyed.
    ~Panels() override { eng::Display::SetMain(nullptr); }

    void SetUp() override {
        LoadTables();
        ui = Build("prefabs/ui/UIMgr")->GetComponent<UIMgr>();
        ASSERT_TRUE(ui);
        toast = Build("prefabs/ui/Toast")->GetComponent<ToastMgr>();
        ASSERT_TRUE(toast);
    }

    // A load answers through its callback, at once or some frames later. The loop steps at most
    // five frames and stops as soon as the prefab has arrived; without one the result is null.
    eng::GameObject* Build(const std::string& key) {
        eng::PrefabPtr prefab;
        catalog.Load<eng::Prefab>(key, [&](eng::PrefabPtr p) { prefab = p; });
        for (int i = 0; i < 5 && !prefab; ++i) Frames(1);
        return prefab ? prefab->Instantiate(nullptr) : nullptr;
    }

    // Opens and waits for the callback.
    UIPanel* Open(const PanelConfig& config, PanelDataPtr data = nullptr) {
        UIPanel* shown = nullptr;
        // Null is a legitimate answer for a panel that could not be opened, so shown alone can't
        // tell "failed" from "not answered yet". The separate flag does, and a missing answer
        // fails the test under the panel's key.
        bool answered = false;
        ui->AsyncOpenPanel(config, std::move(data), [&](UIPanel* p) {
            shown = p;
            answered = true;
        });
        for (int i = 0; i < 5 && !answered; ++i) Frames(1);
        EXPECT_TRUE(answered) << config.UIKey;
        return shown;
    }

    bool Shot(const std::string& path) {
        // Clearing first keeps an earlier frame's pixels out of the picture, since a closed panel
        // would otherwise still be seen where nothing is drawn over it.
        display.Clear(eng::Color::FromHex(0xF4EBDD));
        eng::Canvas::DrawAll(display);
        return display.SaveScreenshot(path);
    }

    eng::Display display;
    eng::EventSystem events;
    UIMgr* ui = nullptr;
    ToastMgr* toast = nullptr;
};

PanelDataPtr Text(std::string s) {
    return std::make_shared<PanelData<std::string>>(std::move(s));
}

TEST_F(Panels, OpenReopenAndClose) {
    auto* first = dynamic_cast<UI_TestPanel*>(Open(kTestPop, Text("一")));
    ASSERT_TRUE(first);
    // The object carries the UI key from the config, while the log line names the component type.
    // The two differ here because several configs share UI_TestPanel.
    EXPECT_EQ(first->gameObject()->name(), "UI_TestPop");
    EXPECT_EQ(first->transform()->parent(), ui->_popRoot);
    EXPECT_EQ(ui->GetPanel<UI_TestPanel>(kTestPop), first);
    EXPECT_TRUE(log.Contains("打开 UI_TestPanel"));

    // A second open shows the live instance again with the new record.
    auto* again = dynamic_cast<UI_TestPanel*>(Open(kTestPop, Text("二")));
    EXPECT_EQ(again, first);
    EXPECT_EQ(first->shows, 2);
    EXPECT_EQ(first->lastValue, "二");

    // A record of another type reads as none, and so does no record.
    Open(kTestPop, std::make_shared<PanelData<int>>(5));
    EXPECT_EQ(first->lastValue, "<none>");
    Open(kTestPop, nullptr);
    EXPECT_EQ(first->lastValue, "<none>");

    // A raw pointer can't show that the first instance is gone, as a new one might get the same
    // address. The weak handle empties when the object is destroyed, which is checked after a
    // frame has run.
    eng::Weak<UI_TestPanel> firstHandle(first);
    first->Close();
    EXPECT_EQ(first->closes, 1);
    EXPECT_EQ(ui->GetPanel<UI_TestPanel>(kTestPop), nullptr);
    Frames(1);
    // Counted after the close and before the reopening, so an equal count afterwards proves that
    // no new load was started, while shows == 1 proves that the instance is a new one.
    const uint64_t loads = catalog.loadsStarted();
    auto* reopened = dynamic_cast<UI_TestPanel*>(Open(kTestPop));
    ASSERT_TRUE(reopened);
    EXPECT_FALSE(firstHandle);
    EXPECT_EQ(reopened->shows, 1);
    EXPECT_EQ(catalog.loadsStarted(), loads);  // from the kept template

    // Hiding only deactivates the panel, and GetPanel still finds it. Closing takes it out of the
    // manager and runs OnClose, and a second close must not run OnClose again.
    ui->HidePanel(kTestPop);
    EXPECT_FALSE(reopened->gameObject()->activeSelf());
    EXPECT_EQ(ui->GetPanel<UI_TestPanel>(kTestPop), reopened);
    ui->ClosePanel(kTestPop);
    ui->ClosePanel(kTestPop);  // nothing left to close
    EXPECT_EQ(reopened->closes, 1);
    // The direct OpenPanel needs something ready to build from. This test never opened the guide
    // panel, so the call throws instead of waiting for a load as AsyncOpenPanel does.
    EXPECT_THROW(ui->OpenPanel(kTestGuide, nullptr), std::logic_error);
}

TEST_F(Panels, AnOpenerAlwaysHearsBack) {
    const PanelConfig unknown{"UI_NotInTheTable", UILayer::Pop, UIType::Singleton};
    const PanelConfig broken{"UI_BrokenLayout", UILayer::Pop, UIType::Singleton};
    const PanelConfig noPanel{"UI_NoPanel", UILayer::Pop, UIType::Singleton};
    // Three different ways to fail: a key without an entry, a layout that can't be built and a
    // prefab without a panel. In each the callback gets null, the item inside the record is
    // completed and the log names the key. Were the item left pending, a routine waiting on it
    // would never go on.
    for (const PanelConfig* c : {&unknown, &broken, &noPanel}) {
        AAItemPtr waiting = ObjCache::GetAAItem();
        EXPECT_EQ(Open(*c, std::make_shared<PanelDataWithAAItem<int>>(waiting, 3)), nullptr)
            << c->UIKey;
        EXPECT_TRUE(waiting->isOk) << c->UIKey;  // the pop-up chain goes on
        EXPECT_TRUE(log.Contains(c->UIKey)) << c->UIKey;
    }
    // The record may also carry the item as its plain value instead of using PanelDataWithAAItem;
    // a failed open has to complete that form as well.
    AAItemPtr plain = ObjCache::GetAAItem();
    Open(unknown, std::make_shared<PanelData<AAItemPtr>>(plain));
    EXPECT_TRUE(plain->isOk);
}

TEST_F(Panels, TheOpeningAnimationStartsOnTheNextFrame) {
    auto* panel = dynamic_cast<UI_TestPanel*>(Open(kTestPanel));
    ASSERT_TRUE(panel);
    auto* group = panel->gameObject()->GetComponent<eng::CanvasGroup>();
    eng::Transform* child = panel->gameObject()->FindChild("Panel")->transform();
    // Open() returns as soon as the callback answers, so these are the starting values of the
    // animation: fully transparent and at half size. They must be set by then, or the panel would
    // flash at full size before it pops.
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(child->localScale().x, 0.5f);
    engine.RunFor(0.5);
    EXPECT_TRUE(panel->opened);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_NEAR(child->localScale().x, 1.0f, 1e-4);

    // A panel without the parts of the animation says so and stays as it is.
    auto* bare = panel->gameObject()->AddComponent<UIPanel>();
    panel->gameObject()->FindChild("Panel")->SetName("Other");
    bare->ShowAime(nullptr, 0);
    EXPECT_TRUE(log.Contains("UI显示动画失败,UIName:UI_TestPanel msg:"));
}

TEST_F(Panels, APanelPreparedAheadOpensWithItsPicturesMade) {
    // popsAhead is false here, so the copy is needed only to start the pictures and is gone after
    // one frame. The missing log line shows that it was never opened.
    ui->PreparePanel(kTestPanel);
    Frames(1);
    // Built asleep and gone again: nothing of it runs or stays.
    EXPECT_EQ(ui->GetPanel<UI_TestPanel>(kTestPanel), nullptr);
    EXPECT_TRUE(ui->_panelRoot->gameObject()->children().empty());
    EXPECT_FALSE(log.Contains("打开 UI_TestPanel"));

    auto* panel = dynamic_cast<UI_TestPanel*>(Open(kTestPanel));
    ASSERT_TRUE(panel);
    auto* image = panel->gameObject()->FindChild("Panel")->GetComponent<eng::Image>();
    ASSERT_TRUE(image && image->sprite());
    const eng::Sprite& sprite = *image->sprite();
    EXPECT_LE(sprite.preparing(), 1u);  // the raster made ahead, nothing more
    // The raster is made in the background and has to be uploaded in slices from this side. The
    // loop allows up to 2000 rounds with a one-millisecond pause, about two seconds at the least,
    // so a slow machine doesn't fail the test.
    for (int i = 0; i < 2000 && sprite.preparing() > 0; ++i) {
        eng::Sprite::UploadPrepared(5);
        if (sprite.preparing() > 0) SDL_Delay(1);
    }
    ASSERT_EQ(sprite.preparing(), 0u);
    // Its first frames (the opening pop from half its size) make no picture.
    const size_t made = eng::RasterPool::rasterised();
    for (int frame = 0; frame < 4; ++frame) {
        Frames(1);
        eng::Canvas::DrawAll(display);
    }
    EXPECT_EQ(eng::RasterPool::rasterised(), made);
}

// A panel whose opening pops it up: the copy built ahead stays, asleep and
// hidden, until its pop has been caught, and the pop's picture is drawn
// ahead; the first frames of the opening take it over and draw again only
// the label OnShow set.
TEST_F(Panels, APanelThatPopsUpIsPreparedWithItsPopDrawnAhead) {
    UI_TestPanel::popsAhead = true;
    ui->PreparePanel(kTestPanel);
    Frames(1);
    EXPECT_EQ(ui->GetPanel<UI_TestPanel>(kTestPanel), nullptr);
    EXPECT_FALSE(ui->_panelRoot->gameObject()->children().empty());
    // The pictures must be uploaded before the pop can be caught, so this wait comes ahead of the
    // drawing loop below.
    for (int i = 0; i < 2000 && !eng::Sprite::AllPreparedUploaded(); ++i) {
        eng::Sprite::UploadPrepared(5);
        SDL_Delay(1);
    }
    // The pop is caught by drawing, which is why each round draws and then steps a frame. It ends
    // when one layer has been put aside, or after ten rounds.
    for (int frame = 0; frame < 10 && eng::Layer::Aside() == 0; ++frame) {
        eng::Canvas::DrawAll(display);
        Frames(1);
    }
    EXPECT_EQ(eng::Layer::Aside(), 1);
    // With the layer set aside the copy has served its purpose and is removed, still without ever
    // having been opened.
    EXPECT_TRUE(ui->_panelRoot->gameObject()->children().empty());
    EXPECT_FALSE(log.Contains("打开 UI_TestPanel"));

    ASSERT_TRUE(Open(kTestPanel));
    // The count starts after the opening, so it covers just the four frames drawn below. One
    // redraw is allowed, for the label whose text OnShow replaced; more would mean that the
    // prepared layer was not used.
    const long redraws = eng::Layer::Redraws();
    for (int frame = 0; frame < 4; ++frame) {
        Frames(1);
        eng::Canvas::DrawAll(display);
    }
    // Zero layers aside shows that the opened panel took over the prepared one, so it doesn't stay
    // behind holding memory.
    EXPECT_EQ(eng::Layer::Aside(), 0);
    EXPECT_EQ(eng::Layer::Redraws(), redraws + 1);
    UI_TestPanel::popsAhead = false;
}

TEST_F(Panels, BlockerLoadingAndConfirm) {
    EXPECT_FALSE(ui->IsTouchBlocked());
    ui->DontTouch();
    EXPECT_TRUE(ui->IsTouchBlocked());
    ui->CanTouch();
    EXPECT_FALSE(ui->IsTouchBlocked());

    auto* bar = ui->_loading->_imgLoading;
    ui->ShowLoading(2);
    EXPECT_TRUE(ui->_loading->gameObject()->activeSelf());
    EXPECT_EQ(bar->color(), ui->_loading->_color2);
    // Numbers on either side of the colours must leave the bar with the same colour that 2 gives.
    for (int other : {0, 4}) {
        ui->_loading->ShowColor(other);
        EXPECT_EQ(bar->color(), ui->_loading->_color2);
    }
    ui->HideLoading();
    EXPECT_FALSE(ui->_loading->gameObject()->activeSelf());

    int confirmed = 0;
    // The title is not set, so the dialog has to show its own default, 提示. The same record serves
    // both openings, which works because confirming leaves its callback in place.
    auto data = std::make_shared<PanelData_Confirm>();
    data->content = "确定要离开吗？";
    data->confireCallback = [&] { ++confirmed; };
    auto* dialog = dynamic_cast<UI_ConfirmDialog*>(Open(UIConfig::UI_ConfirmDialog, data));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->_lbTitle->text(), "提示");
    EXPECT_EQ(dialog->_lbContent->text(), "确定要离开吗？");
    dialog->Btn_Confirm();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(ui->GetPanel<UI_ConfirmDialog>(UIConfig::UI_ConfirmDialog), nullptr);
    Frames(1);
    auto* again = dynamic_cast<UI_ConfirmDialog*>(Open(UIConfig::UI_ConfirmDialog, data));
    // Closing leaves the dialog without a confirmation, so the counter stays at the 1 from the
    // first dialog.
    again->Btn_Close();
    EXPECT_EQ(confirmed, 1);
}

TEST_F(Panels, ToastsRestartAndRunWhileTimeIsStopped) {
    // SetUp has already built a ToastMgr, and a second one is refused by an exception.
    EXPECT_THROW(boot->AddComponent<ToastMgr>(), std::logic_error);
    // With game time stopped, the toast can rise only if it runs on unscaled time.
    eng::Time::SetTimeScale(0);
    toast->Tips("第一条");
    engine.RunFor(0.3);
    const float risen = toast->m_BgTransform->anchoredPosition().y;
    EXPECT_GT(risen, 50);
    // A new text doesn't queue behind the running one: it replaces the text and starts again from
    // height 0 in the same call, before any frame.
    toast->Tips("第二条");
    EXPECT_FLOAT_EQ(toast->m_BgTransform->anchoredPosition().y, 0);
    EXPECT_EQ(toast->m_lbTip->text(), "第二条");
    // Timed from the second toast: at 1.25 s it has reached 320 but still counts as running, and
    // at 1.75 s it has finished and is hidden. Had the first toast's schedule continued, it would
    // be 0.3 s ahead.
    engine.RunFor(1.25);
    EXPECT_NEAR(toast->m_BgTransform->anchoredPosition().y, 320, 1);
    EXPECT_TRUE(toast->bAniming);
    engine.RunFor(0.5);
    EXPECT_FALSE(toast->bAniming);
    EXPECT_FALSE(toast->m_BgTransform->gameObject()->activeSelf());
    eng::Time::SetTimeScale(1);
}

TEST_F(Panels, TheDoubleTapGuardCountsGameTime) {
    // A true result means "too soon, ignore this tap". The first tap passes because the guard has
    // no earlier one to compare with.
    PQDC guard = PQDC::Default();
    EXPECT_FALSE(guard.PreventQuickTwiceClick(0.5f));
    engine.RunFor(0.2);
    EXPECT_TRUE(guard.PreventQuickTwiceClick(0.5f));
    eng::Time::SetTimeScale(0);
    engine.RunFor(1);
    EXPECT_TRUE(guard.PreventQuickTwiceClick(0.5f));  // no game time has passed
    eng::Time::SetTimeScale(1);
    // Game time since the accepted tap is now 0.2 + 0.35 = 0.55 s, past the 0.5 s window. It is
    // only 0.35 s since the refused taps, so a refused tap must not restart the window. The tap
    // accepted here does, which is why the next one is refused.
    engine.RunFor(0.35);
    EXPECT_FALSE(guard.PreventQuickTwiceClick(0.5f));
    EXPECT_TRUE(guard.PreventQuickTwiceClick(0.5f));
}

TEST_F(Panels, ScreenBoxesAreFractionsFromTheTopLeft) {
    auto* panel = Open(kTestPop);
    auto* box =
        static_cast<eng::RectTransform*>(panel->gameObject()->FindChild("Panel")->transform());
    // Lets the opening animation bring the panel to full size; measured earlier, the box would
    // come out smaller.
    engine.RunFor(0.5);
    // 300 x 180 canvas units in the middle of a 720 x 1280 canvas.
    const MyUtils::ScreenBox b = MyUtils::GetScreenBox(*box, *ui->Canvas());
    // The left edge is at 360 - 150 = 210 of 720 units, about 0.292, and the top edge at 640 - 90
    // = 550 of 1280, about 0.430. The centre is the same from either side, so it is the edges that
    // show the origin.
    EXPECT_NEAR(b.x, (360 - 150) / 720.0f, 1e-3);
    EXPECT_NEAR(b.y, (640 - 90) / 1280.0f, 1e-3);
    EXPECT_NEAR(b.width, 300 / 720.0f, 1e-3);
    EXPECT_NEAR(b.height, 180 / 1280.0f, 1e-3);
}

TEST_F(Panels, AFlightToTheRightBendsUpward) {
    auto* fly = dynamic_cast<UI_ImageFly*>(Open(UIConfig::UI_ImageFly));
    ASSERT_TRUE(fly);
    EXPECT_FLOAT_EQ(fly->imgRT()->localScale().x, 0);
    const eng::Vec3 start = fly->imgRT()->TransformPoint({0, 0, 0});
    // The target differs from the start only in x, so a straight flight would keep y unchanged.
    // The height found halfway is therefore the bend itself.
    fly->PlayAnim(nullptr, start + eng::Vec3{200, 0, 0});
    engine.RunFor(0.3 + 0.5);
    EXPECT_NEAR(fly->imgRT()->localScale().x, 1, 1e-4);
    const eng::Vec2 mid = fly->imgRT()->anchoredPosition();
    EXPECT_GT(mid.y, 50);
    EXPECT_GT(mid.x, 50);
    // At 1.4 s in total the flight is over and the panel has closed itself; nobody else closes it
    // here.
    engine.RunFor(0.6);
    EXPECT_EQ(ui->GetPanel<UI_ImageFly>(UIConfig::UI_ImageFly), nullptr);
}

TEST_F(Panels, EveryLayerWithTheBlockerAndAToast) {
    // Keeps a pointer to the config, which is fine as the configs are constants of this file and
    // outlive the test.
    struct Placed {
        const PanelConfig* config;
        const char* text;
        eng::Vec2 at;
    };
    const Placed placed[] = {{&kTestBG, "背景层", {-170, 380}},
                             {&kTestPanel, "界面层", {170, 380}},
                             {&kTestPop, "弹窗层", {-170, 120}},
                             {&kTestGuide, "引导层", {170, 120}}};
    std::vector<UI_TestPanel*> panels;
    for (const Placed& p : placed) {
        auto* panel = dynamic_cast<UI_TestPanel*>(Open(*p.config, Text(p.text)));
        ASSERT_TRUE(panel) << p.text;
        // Every config must land under the root of its own layer, since the roots decide which
        // panel covers which.
        EXPECT_EQ(panel->transform()->parent(), ui->LayerRoot(p.config->Layer));
        auto* box =
            static_cast<eng::RectTransform*>(panel->gameObject()->FindChild("Panel")->transform());
        box->SetAnchoredPosition(p.at);
        panels.push_back(panel);
    }
    ui->DontTouch();
    toast->Tips("金币不足！");
    // Early enough to picture the panels in the middle of their opening; the further half second
    // lets each one finish and report opened.
    engine.RunFor(0.07);
    ASSERT_TRUE(Shot("/tmp/lumoro_panels_opening.png"));
    engine.RunFor(0.5);
    for (auto* p : panels) EXPECT_TRUE(p->opened);
    ASSERT_TRUE(Shot("/tmp/lumoro_panels_open.png"));

    // The blocker covers the panels: a press lands on it.
    eng::Canvas* hitCanvas = nullptr;
    eng::Graphic* hit =
        eng::Canvas::RaycastAll(ui->Canvas()->CanvasToScreen({190, 260}), &hitCanvas);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject(), ui->_dontTouch);

    // The frame after closing lets the closed objects go before the last picture is taken.
    for (auto* p : panels) p->Close();
    ui->CanTouch();
    Frames(1);
    ASSERT_TRUE(Shot("/tmp/lumoro_panels_closed.png"));
    for (const Placed& p : placed) EXPECT_EQ(ui->GetPanel<UI_TestPanel>(*p.config), nullptr);
}

}  // namespace
