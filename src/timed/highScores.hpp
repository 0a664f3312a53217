#pragma once
// The high-score panel of the timed mode: the ten stored entries in a scrolling list, the first
// three places in colour. It is opened by activating its object.

#include <string>
#include <string_view>

#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/gui/screen_image.hpp"

namespace pf {

class highScores : public Component {
 public:
  static void describe(Describer<highScores>& d);

  std::string highScoresString = "Player|0";  // the table on show; the stored one from the start
  SkinRef skin1;                              // the panel's skin
  Vec2 scrollPosition{0.0f};                  // scroll offset of the list, pixels
  float namesSpace = 10;                      // left edge of the name column, pixels
  float scoreSpace = 20;                      // from the screen's middle to the score column, pixels
  ComponentRef<ScreenImage> list_box;         // the picture behind the list; unset: the list is not clipped

  // The text without any "/" and then without any "|": a name fit for the table.
  static std::string Clean(std::string_view text);

  // Reads the table, storing the default one when there is none.
  void on_start() override;
  // The panel. The list is drawn clipped to list_box and takes the pointer only over it, so what
  // lies over the rest of the screen (the panel's close button, a panel opened over it) hears it.
  void on_gui() override;
};

}  // namespace pf
