/*
 * Turns material JSON into Material objects and checks both the values read and the refusals. Two
 * tests go through an AssetCatalog over a fixture folder and look at what the callback received
 * after one engine step. The other hands text straight to ParseMaterial, where a refusal is a null
 * result plus an error string.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/MaterialLoader.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {

TEST(MaterialLoader, ReadsShaderQueueColoursAndFloats) {
    Engine engine;
    AssetCatalog catalog(std::string(LUMORO_SOURCE_DIR) + "/tests/fixtures/materials");
    MaterialPtr m;
    // The callback writes to a local by reference, so m stays null if the load or the cast fails,
    // and the ASSERT below stops before any dereference.
    catalog.Load("glossy", [&](AssetPtr a) { m = AssetCast<Material>(a); });
    engine.Step(1.0 / 60);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->name, "glossy");
    EXPECT_EQ(m->shader(), "Lit");
    EXPECT_EQ(m->queue(), Material::kQueueOnBackground);
    EXPECT_EQ(m->color(), Color::FromHex(0xE53935));
    EXPECT_EQ(m->GetColor(Material::kColor2), (Color{0, 0.5f, 1, 0.25f}));
    EXPECT_FLOAT_EQ(m->GetFloat(Material::kGloss), 0.3f);
    EXPECT_FLOAT_EQ(m->GetFloat(Material::kShininess), 18);
    EXPECT_TRUE(catalog.IsLoaded("glossy"));
}

TEST(MaterialLoader, ABrokenFileLoadsAsNullAndNamesItsKeyAndFault) {
    Engine engine;
    AssetCatalog catalog(std::string(LUMORO_SOURCE_DIR) + "/tests/fixtures/materials");
    LogCapture log;
    // Tells a callback that ran with null from one that never ran, since both leave got empty.
    bool called = false;
    AssetPtr got;
    catalog.Load("misspelt", [&](AssetPtr a) { called = true, got = a; });
    engine.Step(1.0 / 60);
    EXPECT_TRUE(called);
    EXPECT_FALSE(got);
    EXPECT_TRUE(log.Contains("material misspelt: unknown member \"colours\""));
}

TEST(MaterialLoader, RefusesWhatItCannotDraw) {
    struct Case {
        const char* name;
        const char* text;
        const char* error;
    };
    // Errors are compared whole, not by substring. Cut-off JSON and a valid array share one
    // message, and an empty shader name counts as no shader.
    const Case cases[] = {
        {"not an object", "[1, 2]", "not a JSON object"},
        {"not JSON", "{\"shader\": ", "not a JSON object"},
        {"no shader", R"({"colors": {"_Color": "#FFFFFF"}})", "no \"shader\""},
        {"empty shader", R"({"shader": ""})", "no \"shader\""},
        {"colour of six digits only", R"({"shader": "Lit", "colors": {"_Color": "#FFF"}})",
         "in \"colors\", a bad value for \"_Color\""},
        {"float as text", R"({"shader": "Lit", "floats": {"_Gloss": "0.3"}})",
         "in \"floats\", a bad value for \"_Gloss\""},
        {"group not an object", R"({"shader": "Lit", "floats": [0.3]})",
         "not an object: \"floats\""},
        {"negative queue", R"({"shader": "Lit", "renderQueue": -1})",
         "\"renderQueue\" is not a queue number"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseMaterial(c.text, error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
    // The smallest accepted material: a shader alone is enough, and colour and queue fall back to
    // white and the geometry queue.
    std::string error;
    MaterialPtr plain = ParseMaterial(R"({"shader": "Unlit"})", error);
    ASSERT_TRUE(plain) << error;
    EXPECT_EQ(plain->shader(), "Unlit");
    EXPECT_EQ(plain->color(), Color::White());
    EXPECT_EQ(plain->queue(), Material::kQueueGeometry);
}

}  // namespace
