/*
 * Returns the folder that the build sets through the macro BREK_BUNDLE_FOLDER.
 */
#include "desktop/bundle_folder.h"

namespace brek::desktop {

const char* bundle_folder() { return BREK_BUNDLE_FOLDER; }

}  // namespace brek::desktop
