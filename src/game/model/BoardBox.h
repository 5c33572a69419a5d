#pragma once
// One box of the board: its shape, anchor, live record and kind components.
// The box owns no rule beyond locking and aggregation: its components answer.
#include <memory>
#include <vector>

#include "game/model/IBoxProp.h"
#include "game/model/LevelConfig.h"
#include "game/model/ShapeCatalog.h"

class BoardCopy;
class BoardGame;

class BoardBox {
  public:
    // The config's shape id must be in the catalogue; Pos is the anchor cell.
    BoardBox(BoardGame& game, LevelBoxConfig config, int index, Vec2i pos);
    ~BoardBox();
    // The same box on a copied board, its components copied too (they point
    // into the old board until RebindProps).
    BoardBox(const BoardBox& other, BoardCopy& copy);
    void RebindProps(const BoardCopy& copy);
    BoardBox(const BoardBox&) = delete;
    BoardBox& operator=(const BoardBox&) = delete;

    BoardGame& Game() const { return *game_; }
    int Index() const { return index_; }
    int ID() const { return config_.id; }
    GameColor Color() const { return config_.color; }
    LevelBoxProp Prop() const { return config_.propType; }
    const std::vector<int>& PropValue() const { return config_.propValue; }
    const LevelBoxConfig& Config() const { return config_; }
    const std::vector<Vec2i>& Offsets() const { return offsets_; }
    Vec2i Size() const { return size_; }
    bool IsExit() const { return isExit_; }
    bool isLock() const { return isLock_; }
    bool IsDouble() const { return IsDoubleKind(Prop()); }

    // Anchor cell (written at drops) and the live position of the anchor's
    // centre on the ground (moves while held).
    Vec2i Pos;
    BoardPoint Position;
    // False once the box is hidden (inside a crate, or struck before the
    // board hears of its departure): what it carries can no longer be taken.
    bool Visible = true;

    // Builds the components of the box's kind; throws LevelFormatError when a
    // component is not available in this build.
    void InitProp();
    void InitPieces();
    void AddProp(int component, const std::vector<int>& value);
    void SetProp(std::unique_ptr<IBoxProp> prop, const std::vector<int>& value);
    const std::vector<std::unique_ptr<IBoxProp>>& Props() const { return props_; }
    template <class T>
    T* FindProp() const {
        for (auto& p : props_)
            if (auto* t = dynamic_cast<T*>(p.get())) return t;
        return nullptr;
    }

    void Lock() { isLock_ = true; }
    void UnLock();
    bool CanSelect() const { return !isLock_ && canSelect_; }

    bool TrySelect();
    bool CanXMove();
    bool CanYMove();
    bool CanExit();
    bool CanItem2Applied();
    bool OnItem2Applied();
    bool CanItem3Applied();
    bool OnItem3Applied();
    bool CanItem4Applied();
    bool OnItem4Applied();
    int PropCount();
    void OnOtherBoxExit(BoardBox& box, bool realExit, bool isExit);
    void OnGameRevive(GameFailType type);
    void OnFrame(float dt);
    void OnExit(bool isRealExit);
    void Shake();

    // Cells covered now, from the live position (clamped onto the board).
    std::vector<Vec2i> CellsNow() const;
    // The pieces a missile leaves when it destroys the cell at this offset.
    const std::vector<BombPiece>& GetBombPieces(Vec2i offset) const;
    void ChangePieceProp(LevelBoxProp prop, const std::vector<int>& value);
    void ChangeColor(GameColor color) { config_.color = color; }
    void SetPropValue(std::vector<int> values) { config_.propValue = std::move(values); }

  private:
    template <class F>
    bool AskUntilFalse(F f);
    template <class F>
    bool AskAll(F f);

    BoardGame* game_;
    LevelBoxConfig config_;
    int index_;
    std::vector<BoxOffset> cells_;
    std::vector<Vec2i> offsets_;
    Vec2i size_;
    bool canSelect_ = true;
    bool isExit_ = false;
    bool isLock_ = false;
    std::vector<std::unique_ptr<IBoxProp>> props_;
};
