#include "standin/windows/remote_texture.h"

namespace brek::standin {
namespace {

constexpr milliseconds download_time = 500ms;

}  // namespace

void remote_texture::load(std::string_view address, milliseconds now) {
  is_set_ = true;
  arrives_at_.reset();
  if (address.find("://") != std::string_view::npos) arrives_at_ = now + download_time;
}

std::string_view remote_texture::picture(milliseconds now) const {
  if (arrives_at_ && now >= *arrives_at_) return arrived_picture;
  return progress_;
}

}  // namespace brek::standin
