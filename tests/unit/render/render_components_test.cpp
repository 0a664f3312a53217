// The render components and settings as scene files give them, in a run without GL: fields load,
// built-in mesh names and materials are checked, bad values are refused with where and what, and
// the material operations game code uses.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "temp_dir.hpp"
#include "engine/core/core_components.hpp"
#include "engine/core/engine.hpp"
#include "engine/data/asset_catalog.hpp"
#include "engine/data/scene_loader.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/render_setup.hpp"

namespace pf {
namespace {

// Each test gets a fresh fixture, so the engine, the catalog and the files in the temporary folder
// start out the same. A test writes its JSON files, loads a scene through the engine as the game
// would, then looks at the loaded component or at the loader's message.
class RenderSceneTest : public ::testing::Test {
 protected:
  RenderSceneTest() {
    register_core_components(types_);
    register_render_components(types_);
    // The catalog is added first because both the render data and the scene loader are handed a
    // reference to it.
    auto& catalog = engine_.systems().add(std::make_unique<AssetCatalog>(std::vector{folder_.path()}));
    install_render_data(engine_, catalog);
    // Registered under the SceneSource type, which is the type error() looks it up by.
    engine_.systems().add<SceneSource>(std::make_unique<SceneLoader>(catalog));
    // Red has a texture and a shininess while blue has only a colour, so a test can tell replacing
    // a material from merging two.
    write("materials/red.json", R"({"color": [1, 0, 0, 1], "texture": "bricks", "shininess": 12})");
    write("materials/blue.json", R"({"color": [0, 0, 1, 1]})");
  }

  void write(const std::string& relative, const std::string& text) {
    const auto file = folder_.path() / relative;
    std::filesystem::create_directories(file.parent_path());
    // Any earlier file of that name is overwritten, and the temporary stream closes at the end of
    // the statement, so the text is complete on disk before a load reads it.
    std::ofstream(file) << text;
  }

  // Loads a scene of one object "Thing" with these components; false with error() set when refused.
  bool load(const std::string& components, const std::string& settings = "{}") {
    // Both arguments are pasted in as raw JSON. With {"type": "Light"} and no settings the file
    // reads {"settings": {}, "objects": [{"name": "Thing", "components": [{"type": "Light"}]}]}.
    // Several components can be passed when separated by commas.
    write("scene.json", R"({"settings": )" + settings + R"(, "objects": [{"name": "Thing", "components": [)" +
                            components + "]}]}");
    return engine_.load_scene_now({(folder_.path() / "scene.json").string()});
  }
  std::string error() { return engine_.systems().get<SceneSource>().last_error(); }
  template <class T>
  T& component() {
    // Nothing is checked here: the scene, the object and the component must all exist, so call
    // this only after a load that succeeded.
    return *engine_.scene()->find_any("Thing")->get_component<T>();
  }

  // Members are destroyed in reverse order, so the engine goes before the type registry it was
  // built with, and the folder goes last.
  pf::test::TempDir folder_;
  TypeRegistry types_;
  Engine engine_{types_};
};

TEST_F(RenderSceneTest, BuiltInMeshNamesLoadWithoutADisplay) {
  for (const char* mesh : {"box", "sphere", "cylinder", "capsule", "plane", "torus", "pin"}) {
    // An ASSERT rather than an EXPECT, since component() below would dereference whatever a
    // refused scene left behind.
    ASSERT_TRUE(load(std::string(R"({"type": "MeshRenderer", "mesh": ")") + mesh + "\"}"))
        << mesh << ": " << error();
    EXPECT_EQ(component<MeshRenderer>().mesh.name, mesh);
  }
}

TEST_F(RenderSceneTest, FieldsLoadWithTheirDefaults) {
  ASSERT_TRUE(load(R"({"type": "MeshRenderer", "mesh": "box", "material": "red", "cast_shadows": false})"))
      << error();
  const auto& r = component<MeshRenderer>();
  EXPECT_EQ(r.material.name, "red");
  EXPECT_FALSE(r.cast_shadows);
  // The JSON leaves this field out, so true is its default, whereas cast_shadows above was turned
  // off explicitly.
  EXPECT_TRUE(r.receive_shadows);
  // Red has a colour of its own, but the renderer's field holds only an override and stays empty
  // without one.
  EXPECT_FALSE(r.color.has_value());
  // An absent colour is written back as null, so the state dump shows there is none.
  EXPECT_TRUE(r.type().field("color")->write(r).is_null());
}

TEST_F(RenderSceneTest, ColourOverrideReplacesTheMaterialsColour) {
  ASSERT_TRUE(load(R"({"type": "MeshRenderer", "mesh": "box", "material": "red", "color": [0, 1, 0, 0.5]})"))
      << error();
  const auto& r = component<MeshRenderer>();
  ASSERT_TRUE(r.color.has_value());
  // All four channels come from the override, alpha included: red's [1, 0, 0, 1] becomes [0, 1, 0,
  // 0.5]. The shininess of 12 still comes from red.json.
  EXPECT_EQ(r.effective_material().color, Vec4(0, 1, 0, 0.5f));
  EXPECT_EQ(r.effective_material().shininess, 12);
  // 0.5 has an exact float value, so the written field can be compared with parsed JSON without a
  // tolerance.
  EXPECT_EQ(r.type().field("color")->write(r), nlohmann::json::parse("[0, 1, 0, 0.5]"));
}

TEST_F(RenderSceneTest, CustomLatheLoads) {
  // No "mesh" is given here, as the profile takes its place; giving both is refused, as the cases
  // of the next test show.
  ASSERT_TRUE(
      load(R"({"type": "MeshRenderer", "lathe_profile": [[0.2, 0], [0.3, 0.5], [0, 1]], "segments": 12})"))
      << error();
  EXPECT_EQ(component<MeshRenderer>().lathe_profile.size(), 3u);
}

TEST_F(RenderSceneTest, BadRenderersAreRefusedWithWhereAndWhat) {
  struct Case {
    const char* component;
    const char* says;
  };
  // Each text is a fragment the message must contain. Giving neither a mesh nor a profile and
  // giving both lead to the same message. The two bad colours differ: [2, 0, 0, 1] has the right
  // shape but a channel out of range, while "red" is not a list at all.
  const Case cases[] = {
      {R"({"type": "MeshRenderer", "mesh": "pyramid"})", "no mesh named \"pyramid\""},
      {R"({"type": "MeshRenderer"})", "either \"mesh\""},
      {R"({"type": "MeshRenderer", "mesh": "box", "lathe_profile": [[1, 0], [1, 1]]})", "either \"mesh\""},
      {R"({"type": "MeshRenderer", "lathe_profile": [[1, 0]]})", "at least two"},
      {R"({"type": "MeshRenderer", "lathe_profile": [[1, 0], [1, 1]], "segments": 1})", "segments"},
      {R"({"type": "MeshRenderer", "mesh": "box", "material": "green"})", "no material named \"green\""},
      {R"({"type": "MeshRenderer", "mesh": "box", "color": [2, 0, 0, 1]})", "\"color\""},
      {R"({"type": "MeshRenderer", "mesh": "box", "color": "red"})", "field \"color\""},
      {R"({"type": "Light", "kind": "Spot"})", "one of Directional, Point"},
      {R"({"type": "Light", "intensity": 9})", "\"intensity\""},
      {R"({"type": "Light", "shadow_distance": 0})", "\"shadow_distance\""},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(load(c.component)) << c.component;
    EXPECT_NE(error().find(c.says), std::string::npos) << c.component << "\n  said: " << error();
    // The object's name is the "where" part and is required for every case, whichever component
    // was refused.
    EXPECT_NE(error().find("object \"Thing\""), std::string::npos) << error();
  }
}

TEST_F(RenderSceneTest, BrokenMaterialFileStopsTheSceneNamingBothFiles) {
  // The second closing bracket after the colour makes the file invalid JSON on its first line,
  // which is the position the message has to give.
  write("materials/broken.json", R"({"color": [1, 0, 0]], })");
  EXPECT_FALSE(load(R"({"type": "MeshRenderer", "mesh": "box", "material": "broken"})"));
  EXPECT_NE(error().find("scene.json"), std::string::npos) << error();
  EXPECT_NE(error().find("field \"material\": "), std::string::npos) << error();
  EXPECT_NE(error().find("broken.json: not valid JSON: parse error at line 1"), std::string::npos) << error();
}

TEST_F(RenderSceneTest, LightsLoadAndPointAlongTheirObjectsZ) {
  // Written by hand because load() has no way to give the object a rotation.
  write("scene.json", R"({"objects": [{"name": "Thing", "rotation": [90, 0, 0],
      "components": [{"type": "Light", "kind": "Point", "range": 4, "color": [1, 0.5, 0]}]}]})");
  ASSERT_TRUE(engine_.load_scene_now({(folder_.path() / "scene.json").string()})) << error();
  const auto& l = component<Light>();
  EXPECT_EQ(l.kind, LightKind::Point);
  EXPECT_EQ(l.range, 4);
  // Pitched down by 90 degrees, +z points straight down.
  EXPECT_NEAR(l.direction().y, -1.0f, 1e-5f);
}

TEST_F(RenderSceneTest, SetMaterialReplacesTheWholeMaterial) {
  ASSERT_TRUE(load(R"({"type": "MeshRenderer", "mesh": "box", "material": "red"})")) << error();
  auto& r = component<MeshRenderer>();
  // Changes the old material's instance first, so that there is something for set_material to
  // discard.
  r.material_instance().set_main_texture(TextureRef{"stripes"});
  r.set_material(MaterialRef{"blue"});
  EXPECT_EQ(r.material.name, "blue");
  // Blue.json names no texture, so after the switch neither "stripes" nor red's "bricks" may
  // remain.
  EXPECT_EQ(r.effective_material().color, Vec4(0, 0, 1, 1));
  // The texture set through the old material's instance left with it.
  EXPECT_TRUE(r.material_instance().main_texture().empty());
}

TEST_F(RenderSceneTest, MaterialInstanceChangesTheTextureAndKeepsTheRest) {
  write("scene.json", R"({"objects": [
      {"name": "Thing", "components": [{"type": "MeshRenderer", "mesh": "box", "material": "red"}]},
      {"name": "Other", "components": [{"type": "MeshRenderer", "mesh": "box", "material": "red"}]}]})");
  ASSERT_TRUE(engine_.load_scene_now({(folder_.path() / "scene.json").string()})) << error();
  auto& r = component<MeshRenderer>();
  // Before any change the instance shows the values of the shared material, here the texture from
  // red.json.
  EXPECT_EQ(r.material_instance().main_texture().name, "bricks");
  r.material_instance().set_main_texture(TextureRef{"lane_2"});
  const Material m = r.effective_material();
  EXPECT_EQ(m.texture.name, "lane_2");
  EXPECT_EQ(m.color, Vec4(1, 0, 0, 1));
  EXPECT_EQ(m.shininess, 12);
  // The shared material and its other users are untouched.
  const auto& other = *engine_.scene()->find_any("Other")->get_component<MeshRenderer>();
  EXPECT_EQ(other.effective_material().texture.name, "bricks");
}

TEST_F(RenderSceneTest, LightingSettingsAreReadAndCheckedPerScene) {
  ASSERT_TRUE(load(R"({"type": "Camera"})",
                   R"({"ambient": [0.2, 0.3, 0.4], "fog": {"color": [1, 1, 1], "start": 5, "end": 50}})"))
      << error();
  // Lighting settings are looked up in the scene's own systems, while the scene source is found in
  // the engine's.
  const auto& s = engine_.scene()->systems().get<RenderSettings>();
  EXPECT_EQ(s.ambient, Vec3(0.2f, 0.3f, 0.4f));
  // The settings never switch fog on separately; giving the "fog" object is enough.
  EXPECT_TRUE(s.fog);
  EXPECT_EQ(s.fog_end, 50);

  struct Case {
    const char* settings;
    const char* says;
  };
  // The cases run from a wrong type and an out-of-range channel to a fog range that runs backwards
  // (10 to 5) and a misspelt key, which must be reported with the accepted keys instead of being
  // ignored.
  const Case cases[] = {
      {R"({"ambient": "dim"})", "\"ambient\""},
      {R"({"ambient": [2, 0, 0]})", "\"ambient\""},
      {R"({"fog": 1})", "\"fog\""},
      {R"({"fog": {"start": 10, "end": 5}})", "start < end"},
      {R"({"fog": {"colour": [1, 1, 1]}})",
       "settings \"fog\": unknown key \"colour\" (one of color, start, end)"},
  };
  for (const Case& c : cases) {
    // The component is the same valid camera as above, so only the settings can cause the refusal.
    EXPECT_FALSE(load(R"({"type": "Camera"})", c.settings)) << c.settings;
    EXPECT_NE(error().find(c.says), std::string::npos) << c.settings << "\n  said: " << error();
  }
}

}  // namespace
}  // namespace pf
