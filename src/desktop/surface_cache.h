#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "desktop/c_handle.h"

namespace brek::desktop {

using surface_handle = c_handle<cairo_surface_t, cairo_surface_destroy>;

inline std::size_t bytes_of(cairo_surface_t* surface) {
  return static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) *
         static_cast<std::size_t>(cairo_image_surface_get_height(surface));
}

// Ready surfaces by key, bounded by bytes. Zooming makes new sizes all the time, so what no frame has painted
// for a while goes, and the least recently painted goes first when the budget is full. A surface larger than
// the whole budget is not kept: it lasts until the end of the frame.
template <class Key>
class surface_cache {
 public:
  explicit surface_cache(std::size_t budget) : budget_(budget) {}

  template <class Render>
  cairo_surface_t* find_or_make(const Key& key, Render render) {
    if (const auto known = entries_.find(key); known != entries_.end()) {
      known->second.painted = frame_;
      return known->second.surface.get();
    }
    surface_handle made = render();
    const std::size_t bytes = bytes_of(made.get());
    if (bytes > budget_) return this_frame_only_.emplace_back(std::move(made)).get();
    while (!entries_.empty() && bytes_ + bytes > budget_) drop(least_recent());
    bytes_ += bytes;
    return entries_.emplace(key, entry{std::move(made), bytes, frame_}).first->second.surface.get();
  }

  // Ends a frame: drops what the last `kept_frames` frames have not painted, and says how many bytes went
  // since the last end, for room or for age.
  std::size_t end_frame(std::uint64_t kept_frames) {
    for (auto each = entries_.begin(); each != entries_.end();) {
      each = frame_ - each->second.painted >= kept_frames ? drop(each) : std::next(each);
    }
    for (const surface_handle& passing : this_frame_only_) freed_ += bytes_of(passing.get());
    this_frame_only_.clear();
    ++frame_;
    return std::exchange(freed_, 0);
  }

  std::size_t bytes() const { return bytes_; }

 private:
  struct entry {
    surface_handle surface;
    std::size_t bytes;
    std::uint64_t painted;
  };
  using place = typename std::map<Key, entry>::iterator;

  place least_recent() {
    place oldest = entries_.begin();
    for (auto each = entries_.begin(); each != entries_.end(); ++each) {
      if (each->second.painted < oldest->second.painted) oldest = each;
    }
    return oldest;
  }

  place drop(place gone) {
    bytes_ -= gone->second.bytes;
    freed_ += gone->second.bytes;
    return entries_.erase(gone);
  }

  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::size_t freed_ = 0;
  std::uint64_t frame_ = 0;
  std::map<Key, entry> entries_;
  std::vector<surface_handle> this_frame_only_;
};

}  // namespace brek::desktop
