/*
 * Holds one image surface and one typesetter for the painter's whole life. Each paint lends both
 * to a canvas, lets the windows draw, then ends the typesetter's frame and passes on the bytes
 * that its caches freed. The getters and the PNG writer read that same image.
 */
#include "desktop/painter.h"

#include "desktop/cairo_canvas.h"
#include "standin/windows/screen.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace brek::desktop {

struct painter::tools {
  typesetter type;
  surface_handle image;
};

painter::painter(const standin::device_profile& device)
    : pixels_per_point_(device.pixels_per_point), tools_(std::make_unique<tools>()) {
  // The casts cut off part pixels: 100.5 points at 1.5 pixels each give 150.
  tools_->image.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24,
                                                 static_cast<int>(device.screen.w * pixels_per_point_),
                                                 static_cast<int>(device.screen.h * pixels_per_point_)));
}

// Defined where `tools` is complete, as the unique_ptr needs that to delete it.
painter::~painter() = default;

const standin::text_measurer& painter::metrics() const { return tools_->type; }

void painter::paint(const standin::screen& windows) {
  cairo_canvas target(tools_->image.get(), pixels_per_point_, tools_->type);
  windows.paint(target);
  cairo_surface_flush(tools_->image.get());
  // Has to follow the painting, since ending the frame may destroy surfaces that the canvas was
  // given.
  trim_heap(tools_->type.end_frame());
}

// The GNU C library keeps freed memory for later use; give it back once the caches have let enough go.
void painter::trim_heap(std::size_t freed) {
  constexpr std::size_t enough = 4 << 20;
  freed_since_trim_ += freed;
  if (freed_since_trim_ < enough) return;
  // The surplus is not carried over: 3 MiB and then 2 MiB trim once and leave 0.
  freed_since_trim_ = 0;
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void painter::write_png(const std::string& path) const {
  if (cairo_surface_write_to_png(tools_->image.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(path + ": cannot be written");
  }
}

int painter::width() const { return cairo_image_surface_get_width(tools_->image.get()); }
int painter::height() const { return cairo_image_surface_get_height(tools_->image.get()); }
int painter::bytes_per_row() const { return cairo_image_surface_get_stride(tools_->image.get()); }
const std::uint8_t* painter::pixels() const { return cairo_image_surface_get_data(tools_->image.get()); }

}  // namespace brek::desktop
