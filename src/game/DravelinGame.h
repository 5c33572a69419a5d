#pragma once
// The level controller on the level object "ColorBlockGame": holds the board
// rules (BoardGame) and presents them: boxes, doors, gates, links and crates
// as scene objects, the pointer turned into picks and drags on every physics
// step, the countdown each frame, and the win and fail with their services.
#include <memory>
#include <string>
#include <vector>

#include "core/PrepareInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/model/BoardGame.h"

namespace eng {
class ComponentFields;
class WorldText;
}  // namespace eng
class AppInput;
class DravelinBomb;
class DravelinBox;
class DravelinHammer;
class DravelinColorObstacle;
class DravelinGameExit;
class DravelinGameScene;
class DravelinMatRes;
class PostEffectOutline;

class DravelinGame : public eng::Component, public IBoardView {
  public:
    const char* TypeName() const override { return "DravelinGame"; }
    static DravelinGame* Instance;

    // Builds the level object's parts when they are not set on the template.
    static DravelinGame* CreateLevelObject();

    static void Describe(eng::ComponentFields&) {}
    // The template aliases a level needs preloaded.
    static std::vector<std::string> LevelTemplates(const LevelConfig& config);
    // Every colour the level can show, in first-seen order: doors (with the
    // colours they turn to), boxes (unbreakable kinds as GRAY) and their
    // second colours, and GRAY.
    static std::vector<GameColor> LevelColors(const LevelConfig& config);
    // Preloads the templates and the colour materials, then StartLevel.
    eng::Routine AsyncStartLevel(LevelConfig config, std::string fileName, int level = 1);
    // Builds and starts a checked level (`level` is the player's level number).
    void StartLevel(const LevelConfig& config, const std::string& fileName, int level = 1);
    void OnGameStart();
    // The tutorial dialog has closed: the pre-level boosters are handed out (once).
    void OnTutorialClose();

    BoardGame& Board() { return *board_; }
    DravelinGameData& Data() { return board_->Data(); }
    bool HasLevel() const { return board_ != nullptr; }
    DravelinGameScene* Scene() const { return scene_; }
    DravelinBox* BoxView(int index) const;
    DravelinGameExit* ExitView(const BoardExit& exit) const;
    const std::vector<DravelinColorObstacle*>& Gates() const { return gates_; }

    // Pointer handling (subscribed to AppInput) and the drag's physics step.
    void OnPointDown();
    void OnPointUp();
    // The ground point under a screen point; false when the ray misses.
    bool GroundPoint(eng::Vec2 screen, BoardPoint& out) const;

    void ExitFail(float delayTime);
    void OnBoxExitAnimeEnd(BoardBox& box) { board_->OnBoxExitAnimeEnd(box); }
    void GamePause() { board_->GamePause(); }
    void GamePursue() { board_->GamePursue(); }
    void GameRevive() { board_->GameRevive(); }
    void GameFail(GameFailType type) { board_->GameFail(type); }
    void Boom();
    void Boom2();
    // Adds seconds with the playing screen's animation; uiPos is on the canvas.
    void AddTimeAnim(int time, eng::Vec3 uiPos, bool showAnime);
    eng::Routine AysncAddTimeAnim(int time, eng::Vec3 uiPos, bool showAnime);
    // Props: 1 freeze, 2 missile, 3 hammer, 4 vacuum. False when the prop
    // cannot start now (won, lost, another prop waiting): spend nothing then.
    bool UseItem1(bool isGuide);
    bool UseItem2(bool isGuide) { return UseTargetingItem(2, isGuide); }
    bool UseItem3(bool isGuide) { return UseTargetingItem(3, isGuide); }
    bool UseItem4(bool isGuide) { return UseTargetingItem(4, isGuide); }
    bool UseItem(int itemID, bool isGuide);
    // Cancels the prop that waits for its target and gives it back; true
    // when one was given back.
    bool ItemRevoke(int itemID);
    // The touch on the board while a prop waits for its target.
    void SelectItem2Box(BoardPoint groundPos);
    void SelectItem3Box(BoardPoint groundPos);
    void SelectItem4Box(BoardPoint groundPos);
    eng::Routine AysncItem2(BoardBox* box, Vec2i node);
    eng::Routine AysncItem3(BoardBox* box, BoardWood* wood);
    eng::Routine AysncItem4(GameColor color);
    DravelinBomb* Bomb() const { return _bomb; }
    eng::GameObject* VacuumObject() const { return _vacuumObj; }

    // The boosters record the level was entered with (read by the in-level dialogs).
    const PrepareInfo& GetPrepareInfo() const { return _prepare; }
    void SetPrepareInfo(const PrepareInfo& info) { _prepare = info; }

    void TestGameWin();
    void TestGameFail(GameFailType type) { board_->GameFail(type); }

    // IBoardView
    void OnBoxCreated(BoardBox& box) override;
    void OnBoxVisible(BoardBox& box, bool visible) override;
    void OnBoxPlaced(BoardBox& box) override;
    void OnBoxShake(BoardBox& box) override;
    void OnBoxChanged(BoardBox& box) override;
    void OnSelectBox(BoardBox& box) override;
    void OnSelected(const std::vector<int>& boxes, bool isGray) override;
    void OnSelectEnd() override;
    void OnBoxLeave(BoardExit& exit, BoardBox& box) override;
    void OnExitChanged(BoardExit& exit) override;
    void OnExitKeyTaken(BoardExit& exit, BoardBox& keyBox) override;
    void OnLinkChanged(IBoxLink& link) override;
    void OnExitPropMoved(IExitProp& prop, BoardExit& from, BoardExit& to) override;
    void OnDelayedWork() override;
    void OnLinkRemoved(IBoxLink& link) override;
    void OnWoodChanged(BoardWood& wood) override;
    void OnBoxEffect(BoardBox& box, BoxEffect effect) override;
    void OnBoxKeyTaken(BoardBox& taker, BoardBox& keyBox) override;
    void OnAddTime(BoardBox* box, int seconds, bool showAnime) override;
    void OnBoom(GameFailType type) override;
    void OnWin() override;
    void OnFail(GameFailType type) override;

  protected:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void BuildObjects();
    void BuildPropObjects();
    bool UseTargetingItem(int itemID, bool isGuide);
    // The prop's effect is over: touches come back unless the strike ended
    // the level, the board takes picks again and the stuck test runs.
    void EndItem();
    void RecordWin();

    std::unique_ptr<BoardGame> board_;
    DravelinGameScene* scene_ = nullptr;
    DravelinMatRes* res_ = nullptr;
    PostEffectOutline* outline_ = nullptr;
    AppInput* input_ = nullptr;
    eng::EventToken downToken_ = 0, upToken_ = 0;
    std::vector<DravelinBox*> boxes_;
    std::vector<DravelinColorObstacle*> gates_;
    std::vector<std::pair<IBoxLink*, eng::GameObject*>> links_;
    std::vector<eng::GameObject*> woods_;
    std::vector<eng::WorldText*> woodLabels_;
    DravelinBomb* _bomb = nullptr;
    DravelinHammer* _hammerObj = nullptr;
    eng::GameObject* _vacuumObj = nullptr;
    eng::GameObject* _vaccumPoint = nullptr;
    PrepareInfo _prepare;
    int level_ = 1;
    int difficulty_ = 1;  // the level's badges
    std::string fileName_;
};
