/*
 * Simulates a download by comparing times given by the caller.
 */
#include "standin/windows/remote_texture.h"

namespace brek::standin {
namespace {

constexpr milliseconds download_time = 500ms;

}  // namespace

void remote_texture::load(std::string_view address, std::string_view picture, milliseconds now) {
  is_set_ = true;
  arrived_ = picture;
  // Cleared first, so that an address without "://" does not inherit the previous one's arrival.
  arrives_at_.reset();
  if (address.find("://") != std::string_view::npos) arrives_at_ = now + download_time;
}

std::string_view remote_texture::picture(milliseconds now) const {
  if (arrives_at_ && now >= *arrives_at_) return arrived_;
  return progress_;
}

}  // namespace brek::standin
