#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time.h"

namespace brek::standin {

// A widget's picture from an address. Nothing is fetched: a web address arrives after a while as the picture
// that the bundle has for it, and any other address never arrives.
class remote_texture {
 public:
  static constexpr std::string_view indicator_picture = "loading_indicator";

  void show_indicator_while_loading() { progress_ = std::string(indicator_picture); }
  void show_image_while_loading(std::string_view image) { progress_ = std::string(image); }

  void load(std::string_view address, std::string_view picture, milliseconds now);
  // A picture of the bundle took its place.
  void forget() {
    is_set_ = false;
    arrives_at_.reset();
  }

  bool is_set() const { return is_set_; }
  // Empty while the widget keeps showing what it showed before.
  std::string_view picture(milliseconds now) const;
  bool turns(milliseconds now) const { return picture(now) == indicator_picture; }

 private:
  bool is_set_ = false;
  std::optional<milliseconds> arrives_at_;  // None for an address that cannot be fetched.
  std::string arrived_;
  std::string progress_;
};

}  // namespace brek::standin
