#pragma once

#include <algorithm>

#include "standin/server/server.h"

// The timer of whatever an object is busy with: growing, making or being built.
namespace brek::standin {

inline milliseconds time_left(const server& host, const farm_object& object) {
  return std::max(object.ready_at.value_or(0ms) - host.now(), 0ms);
}

// Starts the timer unless it runs. Once the time is up, stops it and answers true.
inline bool run_timer(const server& host, farm_object& object, milliseconds duration) {
  if (!object.ready_at) object.ready_at = host.now() + duration;
  if (*object.ready_at > host.now()) return false;
  object.ready_at.reset();
  return true;
}

// Sells the time that is left for gold.
inline bool speed_up_work(server& host, int object_id) {
  farm_object* object = host.home().find_object(object_id);
  if (!object || !object->ready_at) return false;
  if (!host.home().settle({{"gold", -server::speed_up_price(time_left(host, *object))}})) return false;
  object->ready_at = host.now();
  return true;
}

}  // namespace brek::standin
