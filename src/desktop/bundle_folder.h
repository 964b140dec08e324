#pragma once

namespace brek::desktop {

// The bundle of the source tree that this program was built from.
const char* bundle_folder();

}  // namespace brek::desktop
