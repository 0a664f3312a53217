// Screen images and labels: placement, hit tests, picking, pointer moments, the dump, drawing.
#include "engine/gui/screen_image.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/state_dump.hpp"
#include "engine/gui/screen_label.hpp"
#include "engine/gui/screen_placement.hpp"
#include "gui_harness.hpp"
#include "store/log_capture.hpp"
#include "test_components.hpp"

namespace pf::gui::test {
namespace {

// An image placement and one point to test against it. The pivot is a share of the image's size
// counted from its lower left, and a positive y offset moves the image up, against the direction
// of screen pixels.
struct HitCase {
  const char* name;
  Vec2 screen;         // pixels
  Vec2 pivot, offset;  // of the image (100 x 100 reference pixels at the middle of the screen)
  Vec2 point;
  bool hit;
};

class ImageHit : public ::testing::TestWithParam<HitCase> {};

// On 720 x 1280 the image spans x 310..410 and y 590..690; right and bottom edges are outside.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageHit,
    ::testing::Values(
        HitCase{"TopLeftCorner", {720, 1280}, {0.5f, 0.5f}, {0, 0}, {310, 590}, true},
        HitCase{"JustInsideBottomRight", {720, 1280}, {0.5f, 0.5f}, {0, 0}, {409.9f, 689.9f}, true},
        HitCase{"RightEdge", {720, 1280}, {0.5f, 0.5f}, {0, 0}, {410, 640}, false},
        HitCase{"BottomEdge", {720, 1280}, {0.5f, 0.5f}, {0, 0}, {360, 690}, false},
        HitCase{"LeftOfLeftEdge", {720, 1280}, {0.5f, 0.5f}, {0, 0}, {309.9f, 640}, false},
        HitCase{"AboveTopEdge", {720, 1280}, {0.5f, 0.5f}, {0, 0}, {360, 589.9f}, false},
        // Half the reference height: the image is 50 x 50 at (155..205, 295..345).
        HitCase{"ScaledCorner", {360, 640}, {0.5f, 0.5f}, {0, 0}, {155, 295}, true},
        HitCase{"ScaledBeyondItsSize", {360, 640}, {0.5f, 0.5f}, {0, 0}, {206, 320}, false},
        // Pivot at the lower left: the image rises up and right from the middle.
        HitCase{"PivotLowerLeftAbove", {720, 1280}, {0, 0}, {0, 0}, {361, 639}, true},
        HitCase{"PivotLowerLeftBelow", {720, 1280}, {0, 0}, {0, 0}, {361, 641}, false},
        // An offset of 100 up moves it to y 490..590.
        HitCase{"OffsetUp", {720, 1280}, {0.5f, 0.5f}, {0, 100}, {360, 495}, true},
        HitCase{"OffsetUpLeavesOldPlace", {720, 1280}, {0.5f, 0.5f}, {0, 100}, {360, 650}, false}),
    [](const auto& p) { return std::string(p.param.name); });

// Hit testing needs no frame: the rectangle follows from the fields and the screen size at the
// moment of the call. With the pivot at the lower left the image spans x 360..460 and y 540..640,
// so (361, 639) is in it and (361, 641) just below it.
TEST_P(ImageHit, TestsTheRectangleOnTheScreen) {
  const HitCase& c = GetParam();
  GuiHarness h("", static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
  auto& image = h.add<ScreenImage>("Image", "ScreenImage", Vec3(0.5f, 0.5f, 0));
  image.pivot = c.pivot;
  image.pixel_offset = c.offset;
  EXPECT_EQ(image.hit_test(c.point), c.hit);
}

// A viewport position and the pixel rectangle it must give. Viewport y counts from the bottom of
// the layout box, and the rectangle's y from the top of the screen.
struct BoxCase {
  const char* name;
  Vec2 screen;    // pixels
  Vec2 viewport;  // the image's viewport position (100 x 100 reference pixels, centred on it)
  Rect rect;      // where it lands
};

class LayoutBoxPlacement : public ::testing::TestWithParam<BoxCase> {};

// The layout is the reference's, scaled as a whole into the largest 9:16 box the screen holds: a
// landscape window keeps it in a 405-pixel column down its middle (x 437.5 to 842.5 on 1280 x 720),
// a phone taller than 9:16 in a band across its middle (y 240 to 2160 on 1080 x 2400, at 1.5 screen
// pixels a reference pixel: 1080 / 720).
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutBoxPlacement,
    ::testing::Values(
        BoxCase{"LandscapeMiddle", {1280, 720}, {0.5f, 0.5f}, {611.875f, 331.875f, 56.25f, 56.25f}},
        BoxCase{"LandscapeRightCorner", {1280, 720}, {0.9f, 0.5f}, {773.875f, 331.875f, 56.25f, 56.25f}},
        BoxCase{"LandscapeLeftEdge", {1280, 720}, {0.0f, 0.5f}, {409.375f, 331.875f, 56.25f, 56.25f}},
        BoxCase{"Reference", {720, 1280}, {0.9f, 0.5f}, {598, 590, 100, 100}},
        BoxCase{"TallPhoneMiddle", {1080, 2400}, {0.9f, 0.5f}, {897, 1125, 150, 150}},
        BoxCase{"TallPhoneNearTheTop", {1080, 2400}, {0.5f, 0.9f}, {465, 357, 150, 150}},
        BoxCase{"TallPhoneBottomEdge", {1080, 2400}, {0.5f, 0.0f}, {465, 2085, 150, 150}},
        BoxCase{"EighteenByNine", {720, 1440}, {0.9f, 0.5f}, {598, 670, 100, 100}}),
    [](const auto& p) { return std::string(p.param.name); });

// On 1280 x 720 the scale is 720 / 1280 = 0.5625, so 100 reference pixels become 56.25. Viewport x
// 0.9 lies at 437.5 + 0.9 * 405 = 802, and half the image less gives 773.875. On 1080 x 2400,
// viewport y 0.9 lies at 240 + 0.1 * 1920 = 432, and 75 less gives 357.
TEST_P(LayoutBoxPlacement, ViewportPositionsRunAcrossTheLayoutBox) {
  const BoxCase& c = GetParam();
  GuiHarness h("", static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
  auto& image = h.add<ScreenImage>("Image", "ScreenImage", Vec3(c.viewport.x, c.viewport.y, 0));
  const Rect r = image.screen_rect();
  EXPECT_FLOAT_EQ(r.x, c.rect.x);
  EXPECT_FLOAT_EQ(r.y, c.rect.y);
  EXPECT_FLOAT_EQ(r.width, c.rect.width);
  EXPECT_FLOAT_EQ(r.height, c.rect.height);
}

// A backdrop reaches a tall screen's top and bottom edges by drawing its edge rows on; on a 9:16
// or wider screen, and for anything smaller than the box, nothing changes.
TEST(BackdropSpan, ABackdropCoversATallScreenAndNothingElseMoves) {
  // The rectangle as the layout placed it, and what it must become: rect is where it is drawn, v0
  // and v1 the texture's vertical range across it.
  struct Case {
    const char* what;
    Vec2 screen;
    Rect placed;
    bool backdrop;
    Rect rect;
    float v0, v1;
  };
  // The two tall rows grow by 240 pixels at the top and at the bottom. As the picture itself is
  // 1920 high, that is 240 / 1920 = 0.125 of it on each side, hence -0.125 to 1.125. Only the
  // vertical extent changes, even for the shade that is wider than the screen. The button, 150
  // high, is not a backdrop and keeps its range of 0 to 1.
  const Case table[] = {
      {"a backdrop on 1080 x 2400", {1080, 2400}, {0, 240, 1080, 1920}, true, {0, 0, 1080, 2400}, -0.125f, 1.125f},
      {"a wide shade on 1080 x 2400", {1080, 2400}, {-1260, 240, 3600, 1920}, true, {-1260, 0, 3600, 2400},
       -0.125f, 1.125f},
      {"a backdrop on 720 x 1280", {720, 1280}, {0, 0, 720, 1280}, true, {0, 0, 720, 1280}, 0, 1},
      {"a backdrop on 1280 x 720", {1280, 720}, {437.5f, 0, 405, 720}, true, {437.5f, 0, 405, 720}, 0, 1},
      {"a button on 1080 x 2400", {1080, 2400}, {300, 1000, 480, 150}, false, {300, 1000, 480, 150}, 0, 1},
  };
  for (const Case& c : table) {
    const BackdropSpan span = backdrop_span(c.placed, c.screen);
    // The flag tells what the rectangle is, not whether it grew: on 720 x 1280 it is set although
    // the rectangle stays the same.
    EXPECT_EQ(span.backdrop, c.backdrop) << c.what;
    EXPECT_FLOAT_EQ(span.rect.y, c.rect.y) << c.what;
    EXPECT_FLOAT_EQ(span.rect.height, c.rect.height) << c.what;
    EXPECT_FLOAT_EQ(span.rect.x, c.rect.x) << c.what;
    EXPECT_FLOAT_EQ(span.rect.width, c.rect.width) << c.what;
    EXPECT_FLOAT_EQ(span.v0, c.v0) << c.what;
    EXPECT_FLOAT_EQ(span.v1, c.v1) << c.what;
  }
}

// The settings that decide a pick. The defaults make an image that can win, so a case such as {5,
// true, false} spells out only as much as it changes.
struct Layer {
  int depth = 0;
  bool active = true;
  bool raycast = true;
};

// Two images stacked on the same spot and the name of the one a pick must return.
struct PickCase {
  const char* name;
  Layer first, second;  // in scene order, over the same place
  const char* winner;   // "" for none
};

class ImagePick : public ::testing::TestWithParam<PickCase> {};

// Depth decides first, and scene order only between equal depths. An image that is inactive or no
// raycast target drops out before depth counts, so depth 5 loses to depth 0 there.
INSTANTIATE_TEST_SUITE_P(Cases, ImagePick,
                         ::testing::Values(PickCase{"HigherDepthFirst", {1}, {0}, "First"},
                                           PickCase{"HigherDepthSecond", {0}, {1}, "Second"},
                                           PickCase{"SameDepthLaterWins", {2}, {2}, "Second"},
                                           PickCase{"InactiveNeverWins", {0}, {5, false}, "First"},
                                           PickCase{"NotARaycastTarget", {0}, {5, true, false}, "First"},
                                           PickCase{"NoneLeft", {0, false}, {0, true, false}, ""}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_P(ImagePick, TheTopmostActiveImageWins) {
  const PickCase& c = GetParam();
  GuiHarness h("");
  // The images are created in this order, which makes Second the later one in the scene and so the
  // winner of a tie.
  for (auto [name, layer] : {std::pair{"First", c.first}, {"Second", c.second}}) {
    auto& image = h.add<ScreenImage>(name, "ScreenImage", Vec3(0.5f, 0.5f, 0));
    image.depth = layer.depth;
    image.raycast_target = layer.raycast;
    image.object().set_active(layer.active);
  }
  bool blocked = false;
  const Object* under = h.gui().pick(h.scene(), {360, 640}, blocked).get();
  // Only controls block a pick. Images do not, even when none of them is eligible and the result
  // is empty.
  EXPECT_FALSE(blocked);
  EXPECT_EQ(under ? under->name() : std::string(), c.winner);
}

// The images under the pointer are found again as they are switched off and on, change depth or
// come new between picks.
TEST(ImagePick, FollowsChangesBetweenPicks) {
  // No frame runs in this test, so each pick has to notice by itself what changed since the one
  // before. Anything it remembers about the images must be renewed when an image is switched,
  // changes depth, is added or is removed.
  GuiHarness h("");
  auto under = [&h] {
    bool blocked = false;
    const Object* o = h.gui().pick(h.scene(), {360, 640}, blocked).get();
    return o ? o->name() : std::string();
  };
  auto& first = h.add<ScreenImage>("First", "ScreenImage", Vec3(0.5f, 0.5f, 0));
  auto& second = h.add<ScreenImage>("Second", "ScreenImage", Vec3(0.5f, 0.5f, 0));
  second.depth = 1;
  EXPECT_EQ(under(), "Second");
  second.object().set_active(false);
  EXPECT_EQ(under(), "First");
  second.object().set_active(true);
  EXPECT_EQ(under(), "Second");
  // Depth 2 now beats the second image's 1, although neither image was switched or moved.
  first.depth = 2;
  EXPECT_EQ(under(), "First");
  // Ties with the first image at depth 2 and wins as the later one. Its depth is set after it is
  // awake, so the value it had on waking must not stick.
  h.add<ScreenImage>("Third", "ScreenImage", Vec3(0.5f, 0.5f, 0)).depth = 2;
  EXPECT_EQ(under(), "Third");
  // Destroying and removing are separate steps. After both, the pick has to fall back to the first
  // image and may not return the object that is gone.
  h.scene().destroy(h.object("Third"));
  h.scene().remove_destroyed();
  EXPECT_EQ(under(), "First");
}

TEST(ImagePointer, EnterPressLeaveAndTheReleaseGoesToThePressedImage) {
  GuiHarness h("pointer");
  auto* log = h.object("Target").get_component<PointerLog>();
  h.frames(2);
  h.input().feed_pointer_move({360, 640});
  h.frames();
  EXPECT_EQ(log->seen, "enter ");
  h.click({360, 640}, {10, 10});  // released far away
  // The click's three frames add one word each: the press gives down, the move to (10, 10) gives
  // exit, and the release gives up. The last goes to the image that took the press, although the
  // pointer is no longer over it.
  EXPECT_EQ(log->seen, "enter down exit up ");
  // The dump lists presses and releases only. The log holds four moments by now, but the enter and
  // the exit are not among these events.
  const auto events = make_state_dump(h.engine(), nullptr)["gui"]["images"];
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["event"], "down");
  EXPECT_EQ(events[1]["event"], "up");
  EXPECT_EQ(events[1]["object"], "Target");
}

TEST(ImagePointer, ScriptsAimAtTheCentreOfAnImageOrLabel) {
  GuiHarness h("pointer");
  // The points are screen pixels on 720 x 1280 and are known before the first frame has run. An
  // object with neither an image nor a label gives no value rather than a point such as (0, 0).
  EXPECT_EQ(h.gui().screen_point_of(h.object("Target")), std::optional<Vec2>(Vec2(360, 640)));
  EXPECT_EQ(h.gui().screen_point_of(h.object("Score")), std::optional<Vec2>(Vec2(360, 128)));
  auto& plain = h.scene().create_object("Plain");
  EXPECT_FALSE(h.gui().screen_point_of(plain).has_value());
}

TEST(ImageDump, EntriesHoldTheLabelTextAndTheTextureName) {
  GuiHarness h("pointer");
  // No frame runs between this and the dump, so the dump has to read the label's present text, not
  // what was last drawn.
  h.object("Score").get_component<ScreenLabel>()->set_text("Turkey!");
  const auto d = make_state_dump(h.engine(), nullptr);
  std::map<std::string, nlohmann::json> by_name;
  for (const auto& o : d["objects"]) by_name[o["name"]] = o;
  EXPECT_EQ(by_name["Score"]["label"], "Turkey!");
  EXPECT_EQ(by_name["Target"]["image"], "red");
  // An object without a label has no such key at all, so readers must test for the key instead of
  // expecting an empty text.
  EXPECT_FALSE(by_name["Target"].contains("label"));
}

// Tells whether the GUI drew the named texture, by looking for its id among the drawn ones. The
// answer is about frames already run, so a change to an image needs a frame before it shows here.
static bool drawn(GuiHarness& h, const char* texture) {
  const auto ids = h.gui().drawn_texture_ids();
  return std::find(ids.begin(), ids.end(), h.gui().texture_id(texture)) != ids.end();
}

TEST(ImageDrawing, ANewTextureShowsInTheNextFrame) {
  GuiHarness h("pointer");
  h.frames();
  EXPECT_TRUE(drawn(h, "red"));
  EXPECT_FALSE(drawn(h, "blue"));
  // Changed after the first picture was already drawn. A single frame must both bring in the new
  // one and stop drawing the old one.
  h.object("Target").get_component<ScreenImage>()->set_texture({"blue"});
  h.frames();
  EXPECT_TRUE(drawn(h, "blue"));
  EXPECT_FALSE(drawn(h, "red"));
}

TEST(ImageDrawing, ANewSceneLoadsItsPicturesAgainAndLetsTheLastScenesGo) {
  GuiHarness h("pointer");
  h.frames();
  ASSERT_TRUE(drawn(h, "red"));
  const uintptr_t first = h.gui().texture_id("red");
  // Two more frames with the same id show that frames alone do not renew a texture, so the
  // different id after the load below can only come from the new scene.
  h.frames(2);
  EXPECT_EQ(h.gui().texture_id("red"), first) << "kept while the scene lasts";
  SceneRequest again;
  // The same scene is asked for by name, so the picture is needed again at once and still has to
  // be loaded anew.
  again.name = "pointer";
  ASSERT_TRUE(h.engine().load_scene_now(again));
  h.frames();
  EXPECT_TRUE(drawn(h, "red"));
  EXPECT_NE(h.gui().texture_id("red"), first) << "the last scene's picture was let go and loaded anew";
}

TEST(ImageDrawing, AnInactiveImageIsNotDrawn) {
  GuiHarness h("pointer");
  // Switched off before any frame has run, so the image has never been drawn. The next test covers
  // one that was on the screen already.
  h.object("Target").set_active(false);
  h.frames();
  EXPECT_FALSE(drawn(h, "red"));
}

TEST(ImageDrawing, AnImageSwitchedOffAndOnIsHiddenAndShownAgain) {
  GuiHarness h("pointer");
  h.frames();
  EXPECT_TRUE(drawn(h, "red"));
  // The image was drawn in the frame before, so whatever the GUI kept for it must be left out now
  // and taken up again when the object is switched back on.
  h.object("Target").set_active(false);
  h.frames();
  EXPECT_FALSE(drawn(h, "red"));
  h.object("Target").set_active(true);
  h.frames();
  EXPECT_TRUE(drawn(h, "red"));
}

TEST(ImageDrawing, AMissingTextureDrawsNothingAndIsReportedOnce) {
  // Made before the harness, so that it also catches errors logged while the scene loads.
  store::test::LogCapture log;
  GuiHarness h("pointer");
  h.object("Target").get_component<ScreenImage>()->set_texture({"no_such_picture"});
  // Three frames give the missing picture three chances to be reported, while exactly one error
  // line may name it.
  h.frames(3);
  EXPECT_FALSE(drawn(h, "red"));
  const auto ids = h.gui().drawn_texture_ids();
  // A missing texture must not be drawn with id 0 in its place: the image is left out altogether.
  EXPECT_EQ(std::count(ids.begin(), ids.end(), uintptr_t{0}), 0);
  const auto errors = log.lines(spdlog::level::err);
  EXPECT_EQ(
      std::count_if(errors.begin(), errors.end(),
                    [](const std::string& l) { return l.find("no_such_picture") != std::string::npos; }),
      1);
}

// The components stand alone, without an object or a scene, because fields_applied() checks
// nothing but their own values. One negative side is enough to refuse a size, even with the other
// at 10, and a font size of exactly 0 is refused as well.
TEST(ImageFields, ANegativeSizeIsRejected) {
  ScreenImage image;
  image.size = {-1, 10};
  EXPECT_THROW(image.fields_applied(), DataError);
  ScreenLabel label;
  label.font_size = 0;
  EXPECT_THROW(label.fields_applied(), DataError);
}

}  // namespace
}  // namespace pf::gui::test
