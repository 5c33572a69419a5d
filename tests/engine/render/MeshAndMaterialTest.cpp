/*
 * Checks box and JSON meshes, materials and the renderer that holds them, mostly by changing a
 * copy and making sure the source stays as it was. Mesh cases look at bounds, winding and derived
 * normals; material cases look at property lookup, clones and engine-wide values. Most cases work
 * on plain objects without an engine. The global vector case builds two engines in turn, and the
 * renderer case runs on the EngineTest fixture because it creates game objects.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

using eng::Material;
using eng::MaterialPtr;
using eng::Mesh;
using eng::Vec3;

TEST(MeshTest, RewritingVerticesMovesTheBoundsAndLeavesTheSourceAlone) {
    // A one-cell wall piece stretched to three cells: vertices right of the
    // middle move along x by width - 1.
    auto source = Mesh::Box({1, 0.4f, 0.2f}, {0.5f, 0.2f, 0});
    auto stretched = source->Clone();
    std::vector<Vec3> verts = stretched->vertices();
    // The box is 1 wide and centred at x = 0.5, so its vertices lie at x = 0 or x = 1. Those at 1
    // go to 3 and the others stay.
    for (Vec3& v : verts)
        if (v.x > 0.5f) v.x += 2;
    // The edits were made in a separate vector, so they reach the mesh only here, and the bounds
    // have to follow.
    stretched->SetVertices(verts);
    EXPECT_EQ(stretched->bounds().max, (Vec3{3, 0.4f, 0.1f}));
    EXPECT_EQ(stretched->bounds().min, (Vec3{0, 0, -0.1f}));
    EXPECT_EQ(source->bounds().max.x, 1);
    // Moving vertices along x changes neither the index order nor the direction the box faces
    // point.
    EXPECT_EQ(stretched->triangles(), source->triangles());
    EXPECT_EQ(stretched->normals(), source->normals());
}

TEST(MeshTest, BoxFacesPointOutwards) {
    auto box = Mesh::Box();
    const auto& v = box->vertices();
    const auto& t = box->triangles();
    // Six faces of two triangles with three indices each.
    ASSERT_EQ(t.size(), 36u);
    for (size_t i = 0; i < t.size(); i += 3) {
        // The cross product of two edges gives the facing set by the winding. The default box is
        // centred on the origin, so a triangle's centre also points outwards and the dot product
        // is positive unless the winding is reversed.
        Vec3 n = Vec3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        Vec3 centre = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3;
        EXPECT_GT(Vec3::Dot(n, centre), 0) << "triangle " << i / 3;
    }
}

TEST(MeshTest, JsonMeshesAreCheckedBeforeUse) {
    auto m = Mesh::FromJson(R"({"vertices":[[0,0,0],[0,0,1],[1,0,0]],"triangles":[0,1,2]})");
    ASSERT_TRUE(m);
    // The JSON gives no normals, so they come from the triangle: edges (0,0,1) and (1,0,0) cross
    // to (0,1,0).
    EXPECT_EQ(m->normals().front(), Vec3::Up());
    // The capture has to exist before the two failing loads, which log one error each. The first
    // names vertices 1 and 2 while only vertex 0 exists.
    eng::LogCapture log;
    EXPECT_FALSE(Mesh::FromJson(R"({"vertices":[[0,0,0]],"triangles":[0,1,2]})", "bad"));
    EXPECT_FALSE(Mesh::FromJson("not json", "worse"));
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 2u);
}

TEST(MaterialTest, PropertiesByNameOrIdAndCopiesAreIndependent) {
    Material m("Lit", eng::Color(1, 0, 0));
    int offset = Material::PropertyToID("_Offset");
    EXPECT_EQ(offset, Material::kOffset);
    m.SetFloat(offset, 0.2f);
    m.SetColor("_OutlineColor", eng::Color(0, 1, 0));
    MaterialPtr copy = m.Clone();
    copy->SetColor(eng::Color(0, 0, 1));
    copy->SetFloat("_Offset", 0);
    EXPECT_EQ(m.color(), eng::Color(1, 0, 0));
    EXPECT_FLOAT_EQ(m.GetFloat("_Offset"), 0.2f);
    // The outline colour was set by name before cloning and is read by id here, so both routes
    // reach one property and the clone carries it.
    EXPECT_EQ(copy->GetColor(Material::kOutlineColor), eng::Color(0, 1, 0));
    EXPECT_FALSE(m.HasProperty("_Missing"));
    // Reading a colour that was never set gives white, which is why HasProperty is needed to tell
    // the two apart.
    EXPECT_EQ(m.GetColor("_Missing"), eng::Color::White());
}

TEST(MaterialTest, GlobalVectorsBelongToTheRunningEngine) {
    {
        eng::Engine first;
        Material::SetGlobalVector("_LevelSize", {9, 12, 0, 0});
        EXPECT_EQ(Material::GetGlobalVector(Material::kLevelSize), (eng::Vec4{9, 12, 0, 0}));
    }
    // The first engine is gone by the end of the block above, so its 9 by 12 must not show up
    // here.
    eng::Engine second;
    EXPECT_EQ(Material::GetGlobalVector("_LevelSize"), (eng::Vec4{}));
}

using MeshRendererTest = EngineTest;

TEST_F(MeshRendererTest, OwnMaterialIsACopyAndTheListIsReplaceable) {
    auto shared = std::make_shared<Material>("Lit", eng::Color(1, 0, 0));
    auto* a = eng::GameObject::Create("A")->AddComponent<eng::MeshRenderer>(Mesh::Box(), shared);
    auto* b = eng::GameObject::Create("B")->AddComponent<eng::MeshRenderer>(Mesh::Box(), shared);
    // Asking for material() gives this renderer its own copy, so the colour change does not reach
    // b, which still uses the shared one.
    a->material()->SetColor(eng::Color(0, 1, 0));
    EXPECT_EQ(a->material(), a->material());  // one copy, made once
    EXPECT_EQ(b->sharedMaterial()->color(), eng::Color(1, 0, 0));

    // Outlining appends a material; hiding keeps the others in order.
    auto outline = std::make_shared<Material>("Outline");
    b->AddMaterial(std::make_shared<Material>("Unlit"));
    b->AddMaterial(outline);
    b->AddMaterial(outline);
    std::vector<MaterialPtr> kept;
    // The list is now Lit, Unlit, Outline, Outline. Comparing shader names drops both outline
    // entries in one pass.
    for (const auto& m : b->materials())
        if (m->shader() != outline->shader()) kept.push_back(m);
    b->SetMaterials(kept);
    ASSERT_EQ(b->materials().size(), 2u);
    EXPECT_EQ(b->materials()[0], shared);
    EXPECT_EQ(b->materials()[1]->shader(), "Unlit");
}
