#include "src/ui/Rating.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Registry.h"

namespace wf {

// The opener hands on only http and https addresses.
void Rating::RatingUs() { Platform::current().urls().open(Platform::current().app().storePageUrl); }

}  // namespace wf

using wf::Rating;

WF_COMPONENT(Rating) { WF_METHODS(RatingUs); }
