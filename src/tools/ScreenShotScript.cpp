/*
 * Saves a picture when F goes down, numbering it with a counter kept in the settings.
 */
#include "tools/ScreenShotScript.hpp"

#include <algorithm>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/screen_capture.hpp"
#include "engine/input/input.hpp"
#include "engine/store/data_folder.hpp"
#include "state/keys.hpp"
#include "state/settings.hpp"

namespace pf {

static constexpr int kKeyF = 'f';
static constexpr int kMaxFactor = 8;  // the largest picture the capture makes

void ScreenShotScript::describe(Describer<ScreenShotScript>& d) {
  d.field("imageName", &ScreenShotScript::imageName).field("resolutionX", &ScreenShotScript::resolutionX);
}

// The stored number replaces any value the field had before.
void ScreenShotScript::on_start() { imageName = state::settings(*this).get_int(state::keys::ImageName); }

void ScreenShotScript::on_update() {
  if (!engine().systems().get<Input>().key_down(kKeyF)) return;
  // Raised before use, so a stored 4 gives "Image5.png"; it is stored even when no capture system
  // exists.
  ++imageName;
  state::settings(*this).set_int(state::keys::ImageName, imageName);
  log("meknvlkefnvldknv");
  // Without a data folder the path starts at the working directory.
  const auto* folder = engine().systems().find<store::DataFolder>();
  const auto file = (folder ? folder->path() : std::filesystem::path(".")) / "screenshots" /
                    ("Image" + std::to_string(imageName) + ".png");
  // A factor of 0 becomes 1 and 20 becomes 8.
  if (auto* capture = engine().systems().find<ScreenCapture>())
    capture->capture(file, std::clamp(resolutionX, 1, kMaxFactor));
}

}  // namespace pf
