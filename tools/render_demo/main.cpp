// A small board scene that shows the render path end to end: a checkered
// ground, walls, lit boxes, a selection outline, a counter label, a box
// jumping mid-flight, a spark burst and an overlay title.
//
//   render_demo --out /tmp/demo.png      headless, writes one frame
//   render_demo --window [seconds] [--shot FILE.png]
//                                        the same scene in a window (the shot
//                                        is read back from the window's frame)
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/DrawCalls.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRaster.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Shortcuts.h"

using namespace eng;

namespace {

// Board size in cells; a cell is one world unit, with x across and z along the board.
constexpr int kW = 9, kH = 12;

MaterialPtr Lit(uint32_t hex) {
    return std::make_shared<Material>("Lit", Color::FromHex(hex));
}

GameObject* AddBox(const Vec3& center, const Vec3& size, const MaterialPtr& m,
                   const char* name = "Box") {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(center);
    // The size goes into the mesh and not into the transform's scale, so a child such as the
    // counter label is not stretched with its box.
    go->AddComponent<MeshRenderer>(Mesh::Box(size), m);
    return go;
}

void BuildScene() {
    auto* camGo = GameObject::Create("Camera");
    // The tilt has to be set before forward() is read below, because the camera is placed by
    // backing away along that direction.
    camGo->transform()->SetEulerAngles({58, 0, 0});
    auto* cam = camGo->AddComponent<Camera>();
    cam->fieldOfView = 40;
    cam->backgroundColor = Color::FromHex(0x2B3A55);
    cam->SetMain(true);
    // Back along the view until the board fits both ways, as the board scene
    // fits its camera on a 9:16 screen.
    const float tanHalf = std::tan(cam->fieldOfView * 0.5f * kDeg2Rad);
    // At distance d the view is 2 * d * tanHalf high and aspect times that wide, so the larger of
    // the two distances fits both ways. For this board fitW is 9.5 and fitH is 18; at 9:16 the
    // width needs about 23.2 and the height about 24.7, so height decides. The margins below then
    // stretch that to about 33.2.
    const float fitW = std::max(kW + 0.5f, 5.0f), fitH = kH + 6.0f;
    float d = std::max(fitW / 2 / (cam->aspect() * tanHalf), fitH / 2 / tanHalf);
    // The view is aimed at a ground point 0.6 below the board's middle in z, here (4.5, 0, 5.4).
    camGo->transform()->SetPosition(Vec3{kW * 0.5f, 0, kH * 0.5f - 0.6f} -
                                    camGo->transform()->forward() * d * (1 + 1 / fitW) *
                                        (1 + 0.012f * fitH));

    Material::SetGlobalVector("_LevelSize", {kW, kH, 0, 0});
    auto ground = std::make_shared<Material>("Ground", Color::FromHex(0xDCE3EE));
    ground->SetColor("_Color2", Color::FromHex(0xC6D0DF));
    auto* g = GameObject::Create("Ground");
    g->transform()->SetPosition({kW * 0.5f, 0, kH * 0.5f});
    g->transform()->SetLocalScale({kW, 1, kH});
    g->AddComponent<MeshRenderer>(Mesh::Plane(), ground);

    // Walls one cell at a time, as the board lays its edge pieces, with two
    // doors in them: red at the bottom (x 1..2), blue on the right (z 7..9).
    auto wall = Lit(0x5A6B86);
    auto red = Lit(0xE5484D), blue = Lit(0x3E7BFA);
    // Wall pieces are one cell long and 0.3 thick. Centred 0.15 outside the board and 0.15 up,
    // they touch its edge and stand on the ground.
    const Vec3 along{1, 0.3f, 0.3f}, across{0.3f, 0.3f, 1};
    for (int x = 0; x < kW; ++x) {
        bool door = x == 1 || x == 2;
        // Door pieces are slightly taller and deeper than the wall, 0.36 and 0.34 against 0.3, so
        // they stand out from the row instead of lying flush with it.
        AddBox({x + 0.5f, 0.15f, -0.15f}, door ? Vec3{1, 0.36f, 0.34f} : along, door ? red : wall,
               door ? "DoorRed" : "Wall");
        AddBox({x + 0.5f, 0.15f, kH + 0.15f}, along, wall, "Wall");
    }
    for (int z = 0; z < kH; ++z) {
        bool door = z >= 7 && z <= 9;
        AddBox({-0.15f, 0.15f, z + 0.5f}, across, wall, "Wall");
        AddBox({kW + 0.15f, 0.15f, z + 0.5f}, door ? Vec3{0.34f, 0.36f, 1} : across,
               door ? blue : wall, door ? "DoorBlue" : "Wall");
    }
    // Both wall runs stop at the board's edge, which leaves a 0.3 square open at each corner;
    // these cubes fill them.
    for (float x : {-0.15f, kW + 0.15f})
        for (float z : {-0.15f, kH + 0.15f}) AddBox({x, 0.15f, z}, {0.3f, 0.3f, 0.3f}, wall);

    // A one-cell box is 0.86 wide, leaving 0.07 free on each side of its cell.
    const Vec3 cell{0.86f, 0.55f, 0.86f};
    // x and y are the lowest cell the piece covers and w and h its extent in cells; y and h run
    // along world z.
    struct Piece {
        int x, y, w, h;
        uint32_t color;
    };
    const Piece pieces[] = {
        {1, 1, 1, 2, 0xE5484D}, {3, 2, 2, 1, 0xF5D90A}, {6, 1, 1, 1, 0x3E7BFA},
        {2, 5, 1, 1, 0x30A46C}, {5, 4, 1, 2, 0xF76B15}, {7, 6, 1, 1, 0x8E4EC6},
        {1, 8, 2, 1, 0x05A2C2}, {4, 9, 1, 1, 0xE93D82}, {6, 9, 2, 1, 0x3E7BFA},
        {3, 7, 1, 1, 0x8B8D98},
    };
    auto outline = std::make_shared<Material>("Outline");
    outline->SetColor("_OutlineColor", Color::White());
    outline->SetFloat("_OutlineWidth", 0.06f);
    for (size_t i = 0; i < std::size(pieces); ++i) {
        const Piece& p = pieces[i];
        // Only the last cell's share is shortened, so a two-cell box is 1.86 long and the gap
        // between neighbours stays 0.14 at any length. The centre of {3, 2, 2, 1} falls at x 4, z
        // 2.5.
        Vec3 size{p.w - 1 + cell.x, cell.y, p.h - 1 + cell.z};
        auto* box = AddBox({p.x + p.w * 0.5f, cell.y * 0.5f, p.y + p.h * 0.5f}, size, Lit(p.color));
        // The outline and the counter go by position in the list above, so reordering pieces moves
        // them to other boxes.
        if (i == 4) box->GetComponent<MeshRenderer>()->AddMaterial(outline);  // picked
        if (i == 1) {  // a counter on its top
            auto* label = GameObject::Create("Counter", box->transform());
            // Local positions count from the box's centre, so half the height reaches the top
            // face. The extra 0.01 keeps the text from flickering against that face, and the 90
            // degree turn lays it flat.
            label->transform()->SetLocalPosition({0, cell.y * 0.5f + 0.01f, 0});
            label->transform()->SetLocalEulerAngles({90, 0, 0});
            auto* text = label->AddComponent<WorldText>();
            text->text = "3";
            text->height = 0.6f;
        }
    }

    // A box in mid-jump towards the blue door, and sparks where it took off.
    auto* jumper = AddBox({7.5f, cell.y * 0.5f, 3.5f}, cell, Lit(0x3E7BFA), "Jumper");
    // The move and the turn share a length of 0.7 seconds, and main takes its pictures at 0.35,
    // halfway through. Changing the duration here means changing that time too.
    DOJump(jumper->transform(), {8.5f, cell.y * 0.5f, 8.5f}, 2.0f, 1, 0.7f);
    DOLocalRotate(jumper->transform(), {0, 90, 0}, 0.7f);
    auto* sparks = GameObject::Create("Sparks");
    sparks->transform()->SetPosition({7.5f, 0.3f, 3.5f});
    auto* fx = sparks->AddComponent<ParticleSystem>();
    fx->material = Lit(0x3E7BFA);
    fx->bursts = {{0, 40}};
    fx->startSpeed = 2.5f;
    // The lifetime outlasts the 0.35 seconds before the picture, so the sparks are still alive in
    // it.
    fx->startLifetime = 0.8f;
    fx->gravity = 4;
    fx->startSize = 0.12f;
    fx->Play();
}

void DrawTitle(Display& d) {
    TexturePtr t = TextRaster::Shared().Render(d.renderer(), "Lumoro 渲染演示", d.height() / 24,
                                               Color::White(), true);
    // Without a rendered title the bar is left out as well.
    if (!t || t->empty()) return;
    // The bar is one and a half times the text's height and the text starts a quarter down: 60
    // pixel text gets a 90 pixel bar with 15 free above and below.
    SDL_Rect bar{0, 0, d.width(), t->height() * 3 / 2};
    draw::SetColor(d.renderer(), {0, 0, 0, 110});
    draw::FillRect(d.renderer(), bar);
    SDL_Rect at{(d.width() - t->width()) / 2, t->height() / 4, t->width(), t->height()};
    draw::Copy(d.renderer(), t->sdl(), {0, 0, t->width(), t->height()}, at);
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, shot;
    bool window = false;
    double seconds = 0;  // 0: until the window closes
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (a == "--shot" && i + 1 < argc) {
            shot = argv[++i];
        } else if (a == "--window") {
            window = true;
            // The number is optional: a next argument starting with '-' is left for the loop, so
            // "--window --shot a.png" works.
            if (i + 1 < argc && argv[i + 1][0] != '-') seconds = std::atof(argv[++i]);
        } else {
            std::fprintf(stderr,
                         "usage: render_demo --out FILE.png | --window [seconds] [--shot FILE]\n");
            return 2;
        }
    }
    // With no output named and no window asked for, the picture gets a default name. In window
    // mode --out is accepted but has no effect.
    if (out.empty() && !window) out = "render_demo.png";

    Engine engine;
    Display display;
    Display::Options o;
    o.title = "Lumoro render demo";
    // Both sizes are 9:16, so the camera fit gives the same framing in the window and in the file.
    o.width = window ? 405 : 720;
    o.height = window ? 720 : 1280;
    o.headless = !window;
    if (!display.Open(o)) return 1;
    Display::SetMain(&display);
    Renderer renderer(display);
    renderer.Install();
    renderer.AddOverlay(100, DrawTitle);
    BuildScene();

    if (!window) {
        renderer.SetDrawOnDemand(true);
        engine.RunFor(0.35);  // the jump's midpoint
        bool ok = false;
        // The request goes in before the step whose frame answers it. `ok` is read straight after
        // that step, so the callback must have run by then; otherwise the program exits with 1.
        renderer.RequestScreenshot(out, [&](bool saved) { ok = saved; });
        engine.Step(1.0 / 60);
        if (!ok) return 1;
        Log::Info("===>wrote " + out + " (" + std::to_string(renderer.lastTriangleCount()) +
                  " triangles)");
        return 0;
    }
    // Starting as true when no file was given switches the screenshot branch off.
    bool shotTaken = shot.empty();
    engine.AddSystem(Phase::Input, [&] {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) engine.Quit();
        if (!shotTaken && Time::time() >= 0.35) {
            // Set before the request so that later frames do not ask again.
            shotTaken = true;
            renderer.RequestScreenshot(shot);
        }
        // The time limit uses the unscaled clock, so a changed time scale does not lengthen or
        // shorten the run.
        if (seconds > 0 && Time::unscaledTime() >= seconds) engine.Quit();
    });
    engine.Run(60);
    return 0;
}
