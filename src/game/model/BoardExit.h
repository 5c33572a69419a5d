#pragma once
// A door: a band of cells on one edge of the board with a colour, its kind and
// the barriers standing on it. Owns the leaving rule and the stuck-test answer.
#include <functional>
#include <memory>
#include <vector>

#include "game/model/IExitProp.h"
#include "game/model/LevelConfig.h"

class BoardGame;
class DravelinGameData;

class BoardExit {
  public:
    BoardExit(BoardGame& game, const LevelExitConfig& config);
    ~BoardExit();
    // The same door with copies of its kinds, on a copied board.
    BoardExit(const BoardExit& other, BoardGame& game);
    BoardExit(const BoardExit&) = delete;
    BoardExit& operator=(const BoardExit&) = delete;

    BoardGame& Game() const { return *game_; }
    LevelExitConfig Config;  // colour and width change at run time

    // Where the scene stands the door (x, z) and its turn about the vertical axis.
    BoardPoint WorldPos;
    float RotationY = 0;

    Vec2i Dir1() const { return dir1_; }
    Vec2i Dir2() const { return dir2_; }
    Vec2i StartNode() const { return startNode_; }
    int Depth() const { return size_; }
    // Band cell (column i, depth j).
    Vec2i BandCell(int i, int j) const { return startNode_ + dir1_ * i + dir2_ * j; }
    void SetExitPos(Vec2i startPos, int width);
    // The door `steps` places away in the door list: clockwise is towards
    // the list's front, counter-clockwise towards its end, wrapping.
    BoardExit& Neighbour(bool clockwise, int steps) const;
    void GetExitDir(Vec2i& startPos, Vec2i& dir1, Vec2i& dir2, int& size) const;
    // The band test shared by the door and the kinds with a band of their own:
    // some box cell touches the band's first row, and each lies in a column
    // with nothing before it (`blockedAt(column)` counts barriers standing there).
    static bool PassesBand(const DravelinGameData& data, BoardBox& box, Vec2i start, Vec2i dir1,
                           Vec2i dir2, int width, int depth,
                           const std::function<int(int)>& blockedAt = {});

    // Services the kinds use for their looks; the view reads them.
    void ChangeColor(GameColor color);
    void ShowStar();
    bool StarShown() const { return starShown_; }
    void HideEdge();
    bool EdgeHidden() const { return edgeHidden_; }

    // Creates the kind component; throws LevelFormatError for a kind not built.
    void InitProp();
    void SetProp(std::unique_ptr<IExitProp> prop);
    std::unique_ptr<IExitProp> RemoveProp() { return std::move(exitProp_); }
    std::unique_ptr<IExitProp> RemoveMoveDoorProp(IExitProp* prop);
    IExitProp* GetProp() const { return exitProp_.get(); }
    const std::vector<std::unique_ptr<IExitProp>>& Barriers() const { return barriers_; }
    bool HasProp() const { return exitProp_ || !barriers_.empty(); }
    LevelExitProp PropType() const;

    bool CheckReturn(BoardBox& box);
    bool CheckFail(BoardBox& box);

    void OnOtherBoxExit(BoardBox& box, bool isRealExit, bool isExitOrItem4);
    void OnOtherBoxExitAnime(GameColor color, bool isExitOrItem4);
    void OnItem4End(GameColor color);
    void OnGameRevive(GameFailType type);

  private:
    template <class F>
    void EachProp(F f);

    BoardGame* game_;
    Vec2i dir1_, dir2_, startNode_;
    int size_ = 0;
    bool starShown_ = false;
    bool edgeHidden_ = false;
    std::unique_ptr<IExitProp> exitProp_;
    std::vector<std::unique_ptr<IExitProp>> barriers_;
};
