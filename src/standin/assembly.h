#pragma once

#include "standin/device_profile.h"
#include "standin/parts.h"

namespace brek::standin {

class log_book;
class server;
class text_measurer;

// What the parts of an engine are made from.
struct assembly {
  part_list& parts;
  server& host;
  const device_profile& device;
  const text_measurer& metrics;
  log_book& log;

  template <class Part>
  Part& get() const {
    return parts.get<Part>();
  }
};

// Makes all parts, in the order in which they run in a frame.
void assemble(const assembly& with);

}  // namespace brek::standin
