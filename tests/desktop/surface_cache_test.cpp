/*
 * Checks which painted surfaces the cache keeps under a fixed byte budget. A test paints by key,
 * learns whether the surface had to be made, and closes the frame to see how many bytes are let
 * go.
 */
#include "desktop/surface_cache.h"

#include <gtest/gtest.h>

#include <string>

namespace brek::desktop {
namespace {

// Four bytes a pixel: ten by ten is 400 bytes.
surface_handle square(int side) {
  return surface_handle(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side));
}

class surface_cache_test : public ::testing::Test {
 protected:
  // True when it had to be made.
  bool paint(const std::string& key, int side = 10) {
    bool made = false;
    // The maker runs on a miss alone, which is how the test tells a kept surface from a new one.
    cairo_surface_t* surface = cache.find_or_make(key, [&] {
      made = true;
      return square(side);
    });
    EXPECT_EQ(cairo_image_surface_get_width(surface), side);
    return made;
  }

  // Room for exactly three of the ten by ten squares.
  surface_cache<std::string> cache{1200};
};

TEST_F(surface_cache_test, lets_the_least_recently_painted_go_when_the_budget_is_full) {
  for (const auto* key : {"a", "b", "c"}) EXPECT_TRUE(paint(key));
  cache.end_frame(10);
  // Painting a again makes b the oldest, so d pushes out b. Its 400 bytes are reported when the
  // frame ends.
  EXPECT_FALSE(paint("a"));
  EXPECT_TRUE(paint("d"));
  EXPECT_EQ(cache.bytes(), 1200);
  EXPECT_EQ(cache.end_frame(10), 400);
  EXPECT_FALSE(paint("a") || paint("c") || paint("d"));
  EXPECT_TRUE(paint("b"));
}

TEST_F(surface_cache_test, lets_go_of_what_the_last_frames_have_not_painted) {
  paint("a");
  paint("b");
  // Both were painted in the frame now ending, so an age limit of one frame spares them. In the
  // next frame b is left out and goes.
  EXPECT_EQ(cache.end_frame(1), 0);
  paint("a");
  EXPECT_EQ(cache.end_frame(1), 400);
  EXPECT_EQ(cache.bytes(), 400);
  EXPECT_FALSE(paint("a"));
  EXPECT_TRUE(paint("b"));
}

TEST_F(surface_cache_test, keeps_nothing_larger_than_the_budget_beyond_its_frame) {
  paint("a");
  paint("b");
  // Twenty by twenty is 1600 bytes, more than the whole budget. It is not counted, displaces
  // nothing and is made anew for each painting; both copies are let go at the frame's end.
  EXPECT_TRUE(paint("large", 20));
  EXPECT_EQ(cache.bytes(), 800);
  EXPECT_FALSE(paint("a") || paint("b"));
  EXPECT_TRUE(paint("large", 20));
  EXPECT_EQ(cache.end_frame(10), 2 * 1600);
  EXPECT_EQ(cache.end_frame(10), 0);
}

}  // namespace
}  // namespace brek::desktop
