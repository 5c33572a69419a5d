/*
 * Builds the fixed surroundings of a level from the board's data and fits the camera to them. Init
 * does the work in order: base meshes, camera, ground, doors, walls, then covers for the missing
 * cells. Board cells are one unit wide and start at the world origin, while the level config
 * counts from one cell further out, hence the shifts by one below. Wall meshes are stretched on
 * demand and shared through caches keyed by width. The board is kept by pointer and must outlive
 * this component.
 */
#include "game/DravelinGameScene.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/BoardMeshes.h"
#include "game/BoardPiece.h"
#include "game/CameraFit.h"
#include "game/DravelinGameExit.h"
#include "game/DravelinMatRes.h"
#include "game/GameRes.h"
#include "game/PuzzleServices.h"
#include "game/model/BoardGame.h"

namespace {
PieceLook Look(uint32_t rgb, eng::Vec3 size = {1, 0.2f, 1}) {
    PieceLook l;
    l.color = eng::Color::FromHex(rgb);
    l.size = size;
    // Lifts the centre by half the height so that the piece stands on the ground: a height of 0.2
    // puts it at 0.1.
    l.center = {0, size.y / 2, 0};
    return l;
}
constexpr uint32_t kWall = 0x8C9BE3, kCover = 0x8C9BE3;
// The rim's height: below a box's top so boxes by the wall still show whole.
constexpr float kRimHeight = 0.3f;
// Covers that meet the rim draw after the walls and corners beside them, so
// no inner face of the rim shows through a cover's top: the bottom wall
// stands nearer the camera than its covers, the others level or further.
// Still before the boxes a row nearer the camera (0.7 nearer).
constexpr float kCoverOrder = -0.45f, kBottomCoverOrder = -0.7f;
}  // namespace

// These values are read once, in Init, so the template has to set them before that.
void DravelinGameScene::Describe(eng::ComponentFields& f) {
    f.Add("cameraEuler", &DravelinGameScene::cameraEuler);
    f.Add("cameraFov", &DravelinGameScene::cameraFov);
    f.Add("background", &DravelinGameScene::background);
}

void DravelinGameScene::Init(BoardGame& board, DravelinMatRes& res) {
    board_ = &board;
    const DravelinGameData& data = board.Data();
    // These base meshes must exist before BuildWalls, which stretches them to each wall's width.
    edgeMesh_ = BoardMeshes::EdgePiece(0.5f, kRimHeight);
    thickMesh_ = BoardMeshes::EdgePiece(1.0f, kRimHeight);
    extraThickMesh_ = BoardMeshes::EdgePiece(2.0f, kRimHeight);
    cornerMesh_ = BoardMeshes::CornerPiece(kRimHeight);

    auto* cam = eng::GameObject::Create("Camera", transform());
    cam->transform()->SetEulerAngles(cameraEuler);
    camera_ = cam->AddComponent<eng::Camera>();
    camera_->fieldOfView = cameraFov;
    camera_->backgroundColor = background;
    // A door's lid lowered into the ground sinks out of sight under its opening.
    camera_->hasFloor = true;
    camera_->SetMain(true);
    // The fit reads the field of view and the forward direction, so the angles and the lens have
    // to be set before this call.
    InitCamera();

    Vec2i size = data.LevelSize;
    // Shared by materials through a global, not set on one piece; x and y hold the board's size in
    // cells.
    eng::Material::SetGlobalVector(eng::Material::kLevelSize,
                                   {static_cast<float>(size.x), static_cast<float>(size.y), 0, 0});
    PieceLook groundLook = Look(0xF3EEFF, {1, 0, 1});
    groundLook.color2 = eng::Color::FromHex(0xE3DAF6);
    groundLook.shader = "Ground";
    groundLook.border = 0.5f;
    auto* ground = BoardPiece::Create("BoardGround", transform(), groundLook)->gameObject();
    // A unit square scaled to the board and centred on it: a 6 by 8 board puts it at (3, 0, 4), so
    // it covers the cells from the origin.
    ground->transform()->SetPosition({size.x * 0.5f, 0, size.y * 0.5f});
    ground->transform()->SetLocalScale({static_cast<float>(size.x), 1, static_cast<float>(size.y)});

    for (auto& exit : data.Exits) {
        auto* go = GameRes::Create("BoardExit", transform());
        go->transform()->SetPosition({exit->WorldPos.x, 0, exit->WorldPos.y});
        go->transform()->SetEulerAngles({0, exit->RotationY, 0});
        auto* door = go->GetComponent<DravelinGameExit>();
        // The created object may already carry the component; a second one is added only if it
        // does not.
        if (!door) door = go->AddComponent<DravelinGameExit>();
        door->Init(*exit, *this, res);
        // Keeps the doors in the order of the model's exits, so an index into one list fits the
        // other.
        exits_.push_back(door);
    }
    BuildWalls(board.Config());

    BuildCovers(board.Config(), size);
}

void DravelinGameScene::BuildCovers(const LevelConfig& config, Vec2i size) {
    // A missing cell is rim: its cover rises to the walls' height and joins
    // them and its missing neighbours, facing only the real cells, so the
    // rim runs round the board's real shape.
    auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < size.x && y < size.y; };
    // The map has a border one cell wide, so board cell (0, 0) is map[1][1]. The inside test comes
    // first and stops a neighbour outside the board from being looked up.
    auto real = [&](int x, int y) { return inside(x, y) && config.map[x + 1][y + 1] != 0; };
    PieceLook cover = Look(kCover, {1, kRimHeight, 1});
    // The order is left, right, bottom, top. It fixes what the indices of faced and toFrame mean,
    // so toFrame[2] below is the bottom side.
    const Vec2i steps[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y) {
            if (config.map[x + 1][y + 1] != 0) continue;
            bool faced[4], toFrame[4];
            for (int s = 0; s < 4; ++s) {
                faced[s] = real(x + steps[s].x, y + steps[s].y);
                toFrame[s] = !inside(x + steps[s].x, y + steps[s].y);
            }
            BoardPiece* clip = BoardPiece::Create("BoardMapClip", transform(), cover);
            clip->Renderer()->SetMesh(BoardMeshes::CoverPiece(kRimHeight, faced, toFrame));
            // Only covers on the board's edge change their draw order. One in a bottom corner
            // touches two sides of the frame and takes the bottom value.
            if (toFrame[0] || toFrame[1] || toFrame[2] || toFrame[3])
                clip->Renderer()->material()->SetFloat(
                    eng::Material::kOffset, toFrame[2] ? kBottomCoverOrder : kCoverOrder);
            clip->transform()->SetPosition({x + 0.5f, 0, y + 0.5f});
        }
}

// Usable only after Init has set the camera and the board. It moves the camera but keeps its
// angles, since the fit is worked out along the current view direction.
void DravelinGameScene::InitCamera() {
    // Both sizes are cast before dividing, otherwise a portrait screen of 1080 by 1920 could give
    // 0 instead of 0.5625.
    float a =
        static_cast<float>(camera_->pixelWidth()) / static_cast<float>(camera_->pixelHeight());
    CameraFitResult fit = FitBoardCamera(board_->Data().LevelSize, a, camera_->fieldOfView,
                                         camera_->aspect(), camera_->transform()->forward());
    if (fit.setScaler) PuzzleServices::Current().SetScaler(fit.scaler);
    camera_->transform()->SetPosition(fit.position);
}

void DravelinGameScene::BuildWalls(const LevelConfig& config) {
    using W = WallType;
    PieceLook wall = Look(kWall);
    for (const LevelWallConfig& w : config.walls) {
        // Undoes the config's one-cell border: a wall at (1, 1) gets its corner at the world
        // origin and its mid at (0.5, 0, 0.5).
        eng::Vec3 corner{w.pos.x - 1.0f, 0, w.pos.y - 1.0f};
        eng::Vec3 mid = corner + eng::Vec3{0.5f, 0, 0.5f};
        eng::MeshPtr mesh;
        float yaw = 0;
        eng::Vec3 at;
        // Each case has to choose both a mesh and a position; yaw stays 0 unless the case sets it.
        switch (w.type) {
            case W::HorizontalTop:
                mesh = GetEdgeMesh(w.width), at = corner + eng::Vec3{0, 0, 0.75f};
                break;
            case W::HorizontalBottom:
                mesh = GetEdgeMesh(w.width), at = corner + eng::Vec3{0, 0, 0.25f};
                break;
            case W::VerticalLeft:
                // Vertical walls reuse the horizontal mesh turned a quarter, so both directions
                // share one cache.
                mesh = GetEdgeMesh(w.width), yaw = -90, at = corner + eng::Vec3{0.25f, 0, 0};
                break;
            case W::VerticalRight:
                mesh = GetEdgeMesh(w.width), yaw = -90, at = corner + eng::Vec3{0.75f, 0, 0};
                break;
            case W::TopLeft:
                // One corner mesh serves four corners. It is placed on the cell corner opposite
                // its name, the one towards the board: top left lands at corner + (1, 0, 0),
                // bottom right at corner + (0, 0, 1).
                mesh = cornerMesh_, yaw = 90, at = mid + eng::Vec3{0.5f, 0, -0.5f};
                break;
            case W::TopRight:
                mesh = cornerMesh_, yaw = 180, at = mid + eng::Vec3{-0.5f, 0, -0.5f};
                break;
            case W::BottomLeft:
                mesh = cornerMesh_, at = mid + eng::Vec3{0.5f, 0, 0.5f};
                break;
            case W::BottomRight:
                mesh = cornerMesh_, yaw = -90, at = mid + eng::Vec3{-0.5f, 0, 0.5f};
                break;
            case W::ThickHorizontal:
                // The offset is half the depth given to EdgePiece: 0.5 for the thick piece of 1.0,
                // and 1 for the extra thick one of 2.0.
                mesh = GetEdgeThickMesh(w.width), at = corner + eng::Vec3{0, 0, 0.5f};
                break;
            case W::ThickVertical:
                mesh = GetEdgeThickMesh(w.width), yaw = -90, at = corner + eng::Vec3{0.5f, 0, 0};
                break;
            case W::ExtraThickHorizontal:
                mesh = GetEdgeExtraThickMesh(w.width), at = corner + eng::Vec3{0, 0, 1};
                break;
            case W::ExtraThickVertical:
                mesh = GetEdgeExtraThickMesh(w.width), yaw = -90, at = corner + eng::Vec3{1, 0, 0};
                break;
        }
        BoardPiece* piece = BoardPiece::Create("BoardEdge", transform(), wall);
        piece->Renderer()->SetMesh(mesh);
        piece->Renderer()->sortInSlices = true;
        piece->transform()->SetPosition(at);
        piece->transform()->SetEulerAngles({0, yaw, 0});
    }
}

eng::MeshPtr DravelinGameScene::Cached(std::map<int, eng::MeshPtr>& cache, const eng::Mesh& source,
                                       int width) {
    // The first request for a width inserts an empty slot, which is then filled; later requests
    // share that mesh. The key is the width alone, so each depth needs its own cache.
    auto& slot = cache[width];
    if (!slot) slot = BoardMeshes::Stretch(source, width);
    return slot;
}

float DravelinGameScene::RimHeight() {
    return kRimHeight;
}

eng::MeshPtr DravelinGameScene::GetEdgeMesh(int width) {
    // Makes the base mesh if Init has not yet done so. The two thicker variants below have no such
    // step and need Init first.
    if (!edgeMesh_) edgeMesh_ = BoardMeshes::EdgePiece(0.5f, kRimHeight);
    return Cached(edgeCache_, *edgeMesh_, width);
}
eng::MeshPtr DravelinGameScene::GetEdgeThickMesh(int width) {
    return Cached(thickCache_, *thickMesh_, width);
}
eng::MeshPtr DravelinGameScene::GetEdgeExtraThickMesh(int width) {
    return Cached(extraThickCache_, *extraThickMesh_, width);
}

void DravelinGameScene::CameraShake(int intensity) {
    // Levels 2 and 3 have their own values and anything else gets the weakest shake, 0.3 s at 0.1.
    // The strength has no vertical part.
    float duration = intensity == 3 ? 0.7f : intensity == 2 ? 0.5f : 0.3f;
    float strength = intensity == 3 ? 0.2f : intensity == 2 ? 0.15f : 0.1f;
    int vibrato = intensity == 3 ? 16 : intensity == 2 ? 12 : 8;
    camera_->Shake(duration, {strength, 0, strength}, vibrato, 90, true);
}

void DravelinGameScene::OnDestroy() {
    // Replaces the scaler that InitCamera may have set, so it does not stay behind when the level
    // goes.
    PuzzleServices::Current().SetScaler(0);
}
