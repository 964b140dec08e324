#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "standin/device_profile.h"

namespace brek::standin {
class screen;
class text_measurer;
}  // namespace brek::standin

namespace brek::desktop {

// Paints a device's screen into an image of 32-bit RGB pixels.
class painter {
 public:
  explicit painter(const standin::device_profile& device);
  ~painter();

  // For the engine, so that texts are measured as they are painted.
  const standin::text_measurer& metrics() const;

  void paint(const standin::screen& windows);
  void write_png(const std::string& path) const;

  int width() const;
  int height() const;
  int bytes_per_row() const;
  const std::uint8_t* pixels() const;

 private:
  struct tools;

  void trim_heap(std::size_t freed);

  double pixels_per_point_;
  std::size_t freed_since_trim_ = 0;
  std::unique_ptr<tools> tools_;
};

}  // namespace brek::desktop
