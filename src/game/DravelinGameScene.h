#pragma once
// The static part of a level's scene: camera fitted to the board, ground,
// door objects, wall pieces and the covers of missing cells; stretched edge
// meshes cached by width; the camera shake.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "game/model/LevelConfig.h"

namespace eng {
class ComponentFields;
}
class BoardGame;
class DravelinGameExit;
class DravelinMatRes;

class DravelinGameScene : public eng::Component {
  public:
    const char* TypeName() const override { return "DravelinGameScene"; }
    static void Describe(eng::ComponentFields& f);
    // Set on the template: the camera's look, pitched down towards the board.
    eng::Vec3 cameraEuler{52, 0, 0};
    float cameraFov = 36;
    eng::Color background = eng::Color::FromHex(0x2F3B73);

    void Init(BoardGame& board, DravelinMatRes& res);
    void InitCamera();
    eng::Camera* Camera() const { return camera_; }
    const std::vector<DravelinGameExit*>& Exits() const { return exits_; }

    // The walls' height: doors, gates and covers stand level with them.
    static float RimHeight();
    eng::MeshPtr GetEdgeMesh(int width);
    eng::MeshPtr GetEdgeThickMesh(int width);
    eng::MeshPtr GetEdgeExtraThickMesh(int width);
    void CameraShake(int intensity);

  protected:
    void OnDestroy() override;

  private:
    void BuildWalls(const LevelConfig& config);
    void BuildCovers(const LevelConfig& config, Vec2i size);
    static eng::MeshPtr Cached(std::map<int, eng::MeshPtr>& cache, const eng::Mesh& source,
                               int width);

    BoardGame* board_ = nullptr;
    eng::Camera* camera_ = nullptr;
    eng::MeshPtr edgeMesh_, thickMesh_, extraThickMesh_, cornerMesh_;
    std::map<int, eng::MeshPtr> edgeCache_, thickCache_, extraThickCache_;
    std::vector<DravelinGameExit*> exits_;
};
