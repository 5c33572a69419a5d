/*
 * Runs one level and links the rules in BoardGame with what the player sees. AsyncStartLevel loads
 * templates and colours, then StartLevel creates the board, builds the views and registers this
 * object as the board's view. Pointer input is turned into floor points and passed to the board,
 * which answers through the On... methods; these look up the matching view and play its effect and
 * sound. Box and crate views are stored by the model's index, so the two sides have to agree on
 * it. Waits run as routines on this object.
 */
#include "game/DravelinGame.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Shortcuts.h"
#include "game/AppInput.h"
#include "game/BoardMeshes.h"
#include "game/BoardPiece.h"
#include "game/BoxPropView.h"
#include "game/DravelinBox.h"
#include "game/DravelinColorObstacle.h"
#include "game/DravelinGameExit.h"
#include "game/DravelinGameScene.h"
#include "game/DravelinMatRes.h"
#include "game/GameRes.h"
#include "game/PuzzleServices.h"
#include "game/boosters/DravelinGamePrepare.h"
#include "game/model/BoxKindTable.h"
#include "game/model/SimpleExitProps.h"
#include "game/screens/UI_GamePanel.h"

DravelinGame* DravelinGame::Instance = nullptr;

namespace {
PuzzleServices& Services() {
    return PuzzleServices::Current();
}

// A count lying on the board, read from above.
eng::WorldText* AddLabel(eng::Transform* parent, eng::Vec3 local, float height) {
    auto* go = eng::GameObject::Create("label", parent);
    go->transform()->SetLocalPosition(local);
    // A quarter turn about x lays the upright text flat on the board.
    go->transform()->SetLocalEulerAngles({90, 0, 0});
    auto* text = go->AddComponent<eng::WorldText>();
    text->height = height;
    return text;
}
}  // namespace

namespace {
// Returns the component the object already has, with its template settings, and adds a default one
// only when it is absent.
template <class T>
T* Ensure(eng::GameObject* go) {
    T* c = go->GetComponent<T>();
    return c ? c : go->AddComponent<T>();
}
}  // namespace

// The pointer receiver has to exist before the level object, because Awake looks it up once and
// makes no subscription if it is null.
DravelinGame* DravelinGame::CreateLevelObject() {
    GameRes::RegisterComponents();
    // The pointer receiver outlives levels; the first level makes it.
    if (!AppInput::Instance) eng::GameObject::Create("AppInput")->AddComponent<AppInput>();
    eng::GameObject* go = GameRes::Create("ColorBlockGame", nullptr);
    Ensure<DravelinGameScene>(go);
    Ensure<DravelinMatRes>(go);
    Ensure<PostEffectOutline>(go);
    Ensure<DravelinGamePrepare>(go);
    return Ensure<DravelinGame>(go);
}

// Names the templates a level may need, so they can be loaded before anything is built. Box
// components go through a set, so a kind used by ten boxes is listed once. All box shapes are
// listed whatever the level uses.
std::vector<std::string> DravelinGame::LevelTemplates(const LevelConfig& config) {
    std::vector<std::string> keys = {"ColorBlockGame", "BoardExit",     "BoardEdge", "BoardMapClip",
                                     "BoardGround",    "colorObstacle", "ExitStar",  "ExitClip"};
    std::set<int> components;
    for (const auto& b : config.boxes)
        for (int n : BoxKindTable::TemplatesOf(b.propType)) components.insert(n);
    // A crate of a nonzero type needs component 30; one of type 0 has a BoxWood template for its
    // id, added further down.
    if (config.woods)
        for (const auto& w : *config.woods)
            if (w.type != 0) components.insert(30);
    for (int n : components) keys.push_back("BoxProp" + std::to_string(n));
    for (const auto& e : config.exits)
        if (e.propType != LevelExitProp::Normal)
            keys.push_back("ExitProp" + std::to_string(static_cast<int>(e.propType)));
    for (int id = 1; id <= ShapeCatalog::kShapeCount; ++id)
        keys.push_back("Box" + std::to_string(id));
    if (config.woods)
        for (const auto& w : *config.woods)
            if (w.type == 0) keys.push_back("BoxWood" + std::to_string(w.id));
    return keys;
}

// Collects the colours to load, each once and in the order first met. It covers colours that
// appear only during play, because the materials are loaded before the level starts.
std::vector<GameColor> DravelinGame::LevelColors(const LevelConfig& config) {
    using K = LevelBoxProp;
    std::vector<GameColor> colors;
    auto add = [&colors](GameColor c) {
        if (std::find(colors.begin(), colors.end(), c) == colors.end()) colors.push_back(c);
    };
    // A value list that is too short gives no colour instead of a read past its end: with one
    // entry, index 0 has a value and index 1 has none.
    auto value = [](const LevelBoxConfig& b, size_t i) {
        return i < b.propValue.size() ? std::optional<GameColor>(GameColor(b.propValue[i]))
                                      : std::nullopt;
    };
    for (const auto& e : config.exits) {
        add(e.color);
        // Colours a door turns to during play: its list, or a loop door's second colour.
        for (GameColor c : e.changeColors) add(c);
        if (e.propType == LevelExitProp::LoopDoor) add(GameColor(e.propValue));
    }
    for (const auto& b : config.boxes) {
        // Relies on the enum's order: any kind placed between these two is treated as grey,
        // whatever its configured colour.
        const bool forcedGray = b.propType >= K::Unbreakable && b.propType <= K::ChainUnbreakable;
        add(forcedGray ? GameColor::GRAY : b.color);
        std::optional<GameColor> second;
        // The inner colour of every layered kind, the rope one included.
        if (IsDoubleKind(b.propType) || b.propType == K::ColorChange) second = value(b, 0);
        // These kinds come after the general case and replace its choice: the scissors colour sits
        // at index 1, not 0.
        if (b.propType == K::ArrowScissors) second = value(b, 1);
        if (b.propType == K::Hide || b.propType == K::ArrowHide) second = GameColor::GRAY;
        if (second) add(*second);
    }
    // Grey looks (unbreakable boxes, the vacuum's "nothing taken") can show on any level.
    add(GameColor::GRAY);
    return colors;
}

// The config and name are taken by value because the routine outlives the call; references could
// be gone by the time the loading ends.
eng::Routine DravelinGame::AsyncStartLevel(LevelConfig config, std::string fileName, int level) {
    co_await GameRes::Preload(LevelTemplates(config));
    if (auto* res = gameObject()->GetComponent<DravelinMatRes>())
        co_await res->LoadMatRes(LevelColors(config), Services().IsExamMode());
    StartLevel(config, fileName, level);
}

void DravelinGame::Awake() {
    Instance = this;
    input_ = AppInput::Instance;
    if (input_) {
        // The tokens are kept so OnDestroy can remove exactly these two handlers, which hold a
        // pointer to this object.
        downToken_ = input_->OnPointDown.Add([this] { OnPointDown(); });
        upToken_ = input_->OnPointUp.Add([this] { OnPointUp(); });
    }
}

void DravelinGame::OnDestroy() {
    // The receiver may be gone or replaced by now; input_ is used only while it is still the
    // current one.
    if (input_ && AppInput::Instance == input_) {
        input_->OnPointDown.Remove(downToken_);
        input_->OnPointUp.Remove(upToken_);
    }
    Services().CloseLevelPanels();
    Services().ReleaseGameRes();
    // From here on the board must not call back into a view that is being destroyed.
    if (board_) board_->SetView(nullptr);
    // The hooks hold this object, so they are cleared with it, but not when a newer level is
    // already the current one and has set its own. This has to come before Instance is reset, as
    // both lines test it.
    if (Instance == this) UI_GamePanel::sPropHooks = {};
    if (Instance == this) Instance = nullptr;
}

void DravelinGame::StartLevel(const LevelConfig& config, const std::string& fileName, int level) {
    scene_ = gameObject()->GetComponent<DravelinGameScene>();
    res_ = gameObject()->GetComponent<DravelinMatRes>();
    outline_ = gameObject()->GetComponent<PostEffectOutline>();
    level_ = level;
    difficulty_ = Services().LevelDifficulty(level);
    fileName_ = fileName;
    Services().ReportStartLevel(level);
    // The board fills its data while it is constructed; the scene and the object views are then
    // built from that data, in this order.
    board_ = std::make_unique<BoardGame>(config, fileName);
    scene_->Init(*board_, *res_);
    BuildObjects();
    BuildPropObjects();
    // Registered only after the views exist, so a message from the board finds something to
    // update.
    board_->SetView(this);
    UI_GamePanel::sPropHooks.use = [this](int itemID, bool isGuide) {
        return UseItem(itemID, isGuide);
    };
    UI_GamePanel::sPropHooks.revoke = [this](int itemID) { return ItemRevoke(itemID); };
    OnGameStart();
}

void DravelinGame::BuildObjects() {
    DravelinGameData& d = board_->Data();
    for (auto& b : d.Boxes) OnBoxCreated(*b);
    // Links come after the boxes, because each link object hangs from its first box's view and
    // moves along with it.
    for (IBoxLink* link : board_->Links()) {
        BoardBox& first = *d.Boxes[link->BoxIndex1()];
        auto* go = eng::GameObject::Create("BoxProp" + std::to_string(link->Template()),
                                           BoxView(first.Index())->transform());
        // The configured position is one higher on each axis than the board cell: (3, 2) means
        // cell (2, 1). Half a step in the link's direction then puts the block on the edge between
        // the two cells.
        eng::Vec3 a = ToWorld(CellCentre(link->Config().pos - Vec2i{1, 1}), 0.3f);
        eng::Vec3 step{static_cast<float>(DirectionStep(link->Config().direction).x), 0,
                       static_cast<float>(DirectionStep(link->Config().direction).y)};
        go->transform()->SetPosition(a + step * 0.5f);
        go->AddComponent<eng::MeshRenderer>(
            eng::Mesh::Box({0.35f, 0.12f, 0.35f}),
            std::make_shared<eng::Material>("Lit", eng::Color::FromHex(0xCFD8DC)));
        if (auto* counted = dynamic_cast<BoxLink2*>(link))
            AddLabel(go->transform(), {0, 0.08f, 0}, 0.3f)
                ->SetText(std::to_string(counted->Count()));
        links_.push_back({link, go});
    }
    for (Vec2i cell : d.ColorObstacles) {
        auto* go = GameRes::Create("colorObstacle", transform());
        go->transform()->SetPosition(ToWorld(CellCentre(cell)));
        auto* gate = Ensure<DravelinColorObstacle>(go);
        gate->Init(cell, d.Node(cell).Color, d, *res_);
        gates_.push_back(gate);
    }
    for (auto& w : d.Woods) {
        PieceLook look;
        look.shape = w->ID();
        // For a catalogue shape only the height counts here: 0.8, with the label at 0.82 just over
        // the top.
        look.size = {1, 0.8f, 1};
        look.color = eng::Color::FromHex(0x8D6E63);
        BoardPiece* crate =
            BoardPiece::Create("BoxWood" + std::to_string(w->ID()), transform(), look);
        crate->transform()->SetPosition(ToWorld(CellCentre(w->Pos)));
        // Crates and labels are added in step and in the order of Woods; OnWoodChanged finds both
        // by the crate's index.
        woods_.push_back(crate->gameObject());
        eng::WorldText* label = AddLabel(crate->transform(), {0, 0.82f, 0}, 0.45f);
        label->SetText(std::to_string(w->Count()));
        woodLabels_.push_back(label);
    }
}

void DravelinGame::OnGameStart() {
    auto* prepare = gameObject()->GetComponent<DravelinGamePrepare>();
    // A replay shows neither the tutorial nor the guide.
    if (Services().AddLevelReplayCount() > 1) {
        if (prepare) prepare->OnGameStart();
        return;
    }
    const int level = Services().GetLevel();
    // The tutorial pauses the level; its close resumes it and hands out the boosters.
    GamePause();
    // A negative result means no tutorial was opened, so nobody will close one: the level is
    // resumed and the boosters started here. Otherwise OnTutorialClose does the second part.
    if (Services().OpenTutorialFor(level) < 0) {
        GamePursue();
        if (prepare) prepare->OnGameStart();
    }
    if (level == 1) Services().OpenGuide();
}

void DravelinGame::OnTutorialClose() {
    if (auto* prepare = gameObject()->GetComponent<DravelinGamePrepare>()) prepare->OnGameStart();
}

DravelinBox* DravelinGame::BoxView(int index) const {
    // Null for an index out of range, and also for a slot whose box has not been created.
    return index >= 0 && index < static_cast<int>(boxes_.size()) ? boxes_[index] : nullptr;
}

DravelinGameExit* DravelinGame::ExitView(const BoardExit& exit) const {
    for (DravelinGameExit* e : scene_->Exits())
        if (e->Model() == &exit) return e;
    return nullptr;
}

// ---- pointer and drag -----------------------------------------------------

bool DravelinGame::GroundPoint(eng::Vec2 screen, BoardPoint& out) const {
    // Sends a ray from the screen point to the plane y 0 and returns the hit's x and z as the
    // board's x and y. Without a camera or a hit it returns false and leaves out as it was.
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return false;
    eng::Ray ray = cam->ScreenPointToRay(screen);
    eng::Plane ground({0, 1, 0}, {0, 0, 0});
    float enter = 0;
    if (!ground.Raycast(ray, enter)) return false;
    eng::Vec3 p = ray.GetPoint(enter);
    out = {p.x, p.z};
    return true;
}

void DravelinGame::OnPointDown() {
    if (!board_ || !input_) return;
    DravelinGameState s = board_->Data().State;
    // After a win or a fail a press does nothing; before that, the item state decides whether it
    // picks up a box or uses a booster on one.
    if (s == DravelinGameState::Win || s == DravelinGameState::Fail) return;
    BoardPoint ground;
    if (!GroundPoint(input_->PointPos(), ground)) return;
    switch (board_->Data().ItemState) {
        case DravelinItemState::Normal:
            board_->SelectBox(ground);
            break;
        case DravelinItemState::Item2:
            SelectItem2Box(ground);
            break;
        case DravelinItemState::Item3:
            SelectItem3Box(ground);
            break;
        case DravelinItemState::Item4:
            SelectItem4Box(ground);
            break;
    }
}

void DravelinGame::OnPointUp() {
    if (board_) board_->OnPointUp();
}

// Drags in fixed steps, so the board's movement does not depend on the frame rate. A level that
// ends in mid-drag releases the box. If the pointer misses the floor, the held boxes wait where
// they are for the next step.
void DravelinGame::FixedUpdate() {
    if (!board_ || !board_->IsSelect() || !input_) return;
    DravelinGameState s = board_->Data().State;
    if (s == DravelinGameState::Win || s == DravelinGameState::Fail) {
        board_->OnPointUp();
        return;
    }
    BoardPoint ground;
    if (!GroundPoint(input_->PointPos(), ground)) return;
    board_->DragStep(ground, eng::Time::fixedDeltaTime());
    for (const MoveBox& m : board_->Held()) boxes_[m.box]->FollowModel();
}

void DravelinGame::Update() {
    if (board_) board_->Tick(eng::Time::deltaTime());
}

void DravelinGame::ExitFail(float delayTime) {
    // The lambda captures nothing and gets its values as parameters, which are copied into the
    // routine. Captures would live in the lambda object, which is gone after the first wait. The
    // other routines here do the same.
    StartRoutine([](DravelinGame* self, float delay) -> eng::Routine {
        co_await eng::WaitSeconds(delay);
        self->board_->RunStuckTest();
    }(this, delayTime));
}

// ---- what the board tells --------------------------------------------------

void DravelinGame::OnBoxCreated(BoardBox& box) {
    // Movable crates use the plain shapes even where another box set is chosen.
    auto* go = GameRes::Create("Box" + std::to_string(box.ID()), transform());
    auto* view = Ensure<DravelinBox>(go);
    view->Init(box, *res_);
    // Boxes may arrive in any order: index 5 with three slots grows the list to six and leaves 3
    // and 4 null for now.
    if (static_cast<int>(boxes_.size()) <= box.Index()) boxes_.resize(box.Index() + 1);
    boxes_[box.Index()] = view;
    // A box not yet visible still gets its view, which OnBoxVisible switches on later.
    if (!box.Visible) go->SetActive(false);
}

void DravelinGame::OnBoxVisible(BoardBox& box, bool visible) {
    if (DravelinBox* v = BoxView(box.Index())) v->gameObject()->SetActive(visible);
}

void DravelinGame::OnBoxPlaced(BoardBox& box) {
    if (DravelinBox* v = BoxView(box.Index())) v->ToPos(ToWorld(box.Position));
}

void DravelinGame::OnBoxShake(BoardBox& box) {
    if (DravelinBox* v = BoxView(box.Index())) v->Shake();
}

void DravelinGame::OnBoxChanged(BoardBox& box) {
    if (DravelinBox* v = BoxView(box.Index())) v->Refresh(*res_);
}

void DravelinGame::OnSelectBox(BoardBox& box) {
    for (DravelinColorObstacle* g : gates_) g->OnSelectBox(box);
}

void DravelinGame::OnSelected(const std::vector<int>& picked, bool isGray) {
    Services().PlayBoxUp();
    std::vector<eng::MeshRenderer*> renderers;
    for (int i : picked) {
        renderers.push_back(boxes_[i]->Renderer());
        boxes_[i]->SetLifted(true);
    }
    // The last outline is cleared first, so boxes picked earlier do not keep theirs.
    outline_->HideOutlineRenderers();
    outline_->ShowOutlineRenderers(std::move(renderers), isGray);
    Services().Vibrate();
}

void DravelinGame::OnSelectEnd() {
    Services().Vibrate();
    Services().PlayBoxUp();
    for (DravelinColorObstacle* g : gates_) g->OnSelectEnd();
    outline_->HideOutlineRenderers();
    // Goes over all boxes, not just the picked ones; SetLifted returns at once for those already
    // down. The test skips empty slots.
    for (DravelinBox* b : boxes_)
        if (b) b->SetLifted(false);
}

void DravelinGame::OnBoxLeave(BoardExit& exit, BoardBox& box) {
    DravelinGameExit* door = ExitView(exit);
    DravelinBox* view = BoxView(box.Index());
    if (!door || !view) return;
    outline_->HideOutlineRenderers();
    // The door gets the callback that starts the stuck test, 0.3 s after it is called.
    door->BoxExit(view, [this] { ExitFail(0.3f); });
}

void DravelinGame::OnExitChanged(BoardExit& exit) {
    if (DravelinGameExit* door = ExitView(exit)) door->Refresh();
}

void DravelinGame::OnExitKeyTaken(BoardExit& exit, BoardBox&) {
    // The key flies to the lock for a second before the chain is shown open.
    StartRoutine([](DravelinGame* self, BoardExit* e) -> eng::Routine {
        co_await eng::WaitSeconds(1.0);
        // The door may hold another prop or none by now; the cast then gives null and only the
        // refresh runs.
        if (auto* chain = dynamic_cast<ExitChain*>(e->GetProp())) chain->KeyShown();
        self->OnExitChanged(*e);
    }(this, &exit));
}

void DravelinGame::OnLinkChanged(IBoxLink& link) {
    for (auto& [model, go] : links_)
        if (model == &link)
            if (auto* counted = dynamic_cast<BoxLink2*>(&link))
                for (auto& c : go->children())
                    if (auto* text = c->GetComponent<eng::WorldText>())
                        text->SetText(std::to_string(counted->Count()));
}

void DravelinGame::OnExitPropMoved(IExitProp& prop, BoardExit& from, BoardExit& to) {
    Services().PlayDoorMove();
    DravelinGameExit* a = ExitView(from);
    DravelinGameExit* b = ExitView(to);
    // The prop's existing view is handed from one door to the other, not made anew. The old door
    // is refreshed after giving it up, unless both are the same door.
    if (a && b) b->AdoptPropView(a->TakePropView(prop));
    if (a && a != b) a->Refresh();
}

void DravelinGame::OnDelayedWork() {
    StartRoutine([](DravelinGame* self) -> eng::Routine {
        // Put off by a frame, so the board finishes its current call before this work runs.
        co_await eng::WaitNextFrame();
        self->board_->RunDelayedWork();
    }(this));
}

void DravelinGame::OnLinkRemoved(IBoxLink& link) {
    // The link disappears from sight at once, though the model keeps it until the next frame.
    for (auto& [model, go] : links_)
        if (model == &link) go->SetActive(false);
    if (link.Template() == 8) Services().PlayLinkBroken();
    // The link leaves the list one frame later, so a departure broadcast in
    // progress still reaches it.
    StartRoutine([](DravelinGame* self) -> eng::Routine {
        co_await eng::WaitNextFrame();
        self->board_->FlushLinkRemovals();
    }(this));
}

void DravelinGame::OnWoodChanged(BoardWood& wood) {
    // An index past the list has no view and is ignored.
    if (wood.Index() >= static_cast<int>(woods_.size())) return;
    woodLabels_[wood.Index()]->SetText(std::to_string(wood.Count()));
    if (!wood.IsRemoved()) return;
    woods_[wood.Index()]->SetActive(false);
    Services().PlayWoodBroken();
}

void DravelinGame::OnBoxEffect(BoardBox& box, BoxEffect effect) {
    switch (effect) {
        case BoxEffect::IceBroken:
        case BoxEffect::Revealed:
            Services().PlayFrozenBroken();
            break;
        case BoxEffect::RopeCut:
            Services().PlayScissors();
            break;
        case BoxEffect::ChainOpened:
            Services().PlayKey();
            break;
        default:
            break;
    }
    // A revealed end of a plain link takes its box's colour.
    if (effect == BoxEffect::Revealed) OnBoxChanged(box);
}

void DravelinGame::OnBoxKeyTaken(BoardBox& taker, BoardBox& keyBox) {
    DravelinBox* to = BoxView(taker.Index());
    DravelinBox* from = BoxView(keyBox.Index());
    if (!to || !from) return;
    // A key kind carries mark 6 and opens lock 7; any other carrier here has mark 3 and goes to 4.
    // Both marks are needed, or nothing flies.
    int carried = IsKeyKind(keyBox.Prop()) ? 6 : 3;
    BoxPropView* mark = from->PropView(carried);
    BoxPropView* lock = to->PropView(IsKeyKind(keyBox.Prop()) ? 7 : 4);
    if (!mark || !lock) return;
    // The key (or scissors) flies from where it left to the lock and turns there.
    eng::GameObject* flying = GameRes::Create("BoxProp" + std::to_string(carried), transform());
    flying->transform()->SetPosition(mark->MarkPoint());
    // Stops first 1.3 above the lock and 0.35 towards -z. The second move adds (0, -1, 0.35),
    // which ends exactly 0.3 above the lock.
    eng::Vec3 target = lock->MarkPoint() + eng::Vec3{0, 1.3f, -0.35f};
    eng::DOMove(flying->transform(), target, 0.4f);
    StartRoutine([](eng::GameObject* key, eng::Vec3 at) -> eng::Routine {
        co_await eng::WaitSeconds(0.5);
        eng::DOMove(key->transform(), at + eng::Vec3{0, -1.0f, 0.35f}, 0.2f);
        co_await eng::WaitSeconds(0.5);
        // The sound comes 1 s after the start, with both moves over, and the mark vanishes 0.3 s
        // later.
        Services().PlayKey();
        co_await eng::WaitSeconds(0.3);
        key->SetActive(false);
    }(flying, target));
}

void DravelinGame::OnAddTime(BoardBox* box, int seconds, bool showAnime) {
    eng::Vec3 from = transform()->position();
    if (box)
        if (DravelinBox* v = BoxView(box->Index())) {
            BoxPropView* clock = v->PropView(31);
            // The time flies from the box's clock mark, from the box itself if it has no such
            // mark, or from this object when no box is given.
            from = clock ? clock->MarkPoint() : v->transform()->position();
        }
    Services().PlayAddTime(Services().WorldPointToUI(from), seconds, showAnime);
}

void DravelinGame::OnBoom(GameFailType) {
    Services().Vibrate();
    scene_->CameraShake(2);
    Services().PlayBoom();
}

void DravelinGame::Boom() {
    board_->Boom(GameFailType::Boom);
}

void DravelinGame::Boom2() {
    board_->Boom(GameFailType::Boom2);
}

void DravelinGame::OnFail(GameFailType type) {
    // Touch is blocked right away, so nothing can be pressed in the second before the revive panel
    // opens.
    Services().DontTouch();
    StartRoutine([](GameFailType t) -> eng::Routine {
        co_await eng::WaitSeconds(1.0);
        Services().OpenRevivePanel(t);
    }(type));
}

void DravelinGame::OnWin() {
    for (auto& b : board_->Data().Boxes) {
        if (b->IsExit()) continue;
        DravelinBox* v = BoxView(b->Index());
        // Boxes still on the board shrink away between 0.5 and 0.8 s, before the win is recorded
        // at 1 s.
        if (v) eng::DOScale(v->transform(), eng::Vec3{0, 0, 0}, 0.3f)->SetDelay(0.5f);
    }
    Services().ResetLevelReplay();
    Services().DontTouch();
    Services().CheckBadgeWhenWin(level_, difficulty_);
    StartRoutine([](DravelinGame* self) -> eng::Routine {
        co_await eng::WaitSeconds(1.0);
        self->RecordWin();
    }(this));
}

void DravelinGame::RecordWin() {
    PuzzleServices& s = Services();
    // The level and its real number are read before SetLevel moves on, because the reports are
    // about the level just passed. Save follows the coins, the win streak and the new level so
    // that it includes them, and the win panel opens last.
    int level = s.GetLevel();
    s.ReportPassLevel(level);
    int realLevel = s.TransformToRealLevel(level);
    int steps = board_->Data().OperationSteps;
    s.CollectSavingPotCoin(200);
    s.IncreaseWinStreak();
    s.SetLevel(level + 1);
    s.LogRacingWin();
    s.Save();
    s.PassMainGame(realLevel, steps);
    s.UploadGameData();
    s.UploadScore();
    s.OpenWinPanel();
}

void DravelinGame::TestGameWin() {
    // Set before the win, because RecordWin reads the step count from the board.
    board_->Data().OperationSteps = 300;
    board_->GameWin();
}

void DravelinGame::AddTimeAnim(int time, eng::Vec3 uiPos, bool showAnime) {
    StartRoutine(AysncAddTimeAnim(time, uiPos, showAnime));
}

eng::Routine DravelinGame::AysncAddTimeAnim(int time, eng::Vec3 uiPos, bool showAnime) {
    Services().PlayAddTime(uiPos, time, showAnime);
    for (const AddTimeStep& step : BoardGame::AddTimeSchedule(time)) {
        co_await eng::WaitSeconds(step.wait);
        // Each part is added after its own wait, so the timer climbs in steps along with the
        // animation instead of jumping by the full amount.
        board_->Data().Timer += static_cast<float>(step.seconds);
    }
}
