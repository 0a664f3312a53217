#pragma once
// Every stored-setting key of the game. Integers unless marked; an absent integer reads 0.

#include <string_view>

namespace pf::state::keys {

inline constexpr std::string_view sound = "sound";              // 1: sound and music on; else off
inline constexpr std::string_view Speaker = "Speaker";          // never written; read only for a log line
inline constexpr std::string_view evirnment = "evirnment";      // lane environment number
inline constexpr std::string_view Ballm = "Ballm";              // ball number
inline constexpr std::string_view level = "level";              // level chosen before play, 1 to 3
inline constexpr std::string_view playerteam = "playerteam";    // the player's team flag
inline constexpr std::string_view oppentsteam = "oppentsteam";  // the opponent's team flag
inline constexpr std::string_view bestscore = "bestscore";      // best single-player total
inline constexpr std::string_view score = "score";              // text: the timed mode's high-score table
inline constexpr std::string_view ImageName = "ImageName";      // number of the last screenshot
inline constexpr std::string_view advert_game_id = "advert_game_id";  // text: the advertising service's game identifier
inline constexpr std::string_view house_adverts = "house_adverts";    // 1: the built-in service shows its own adverts

}  // namespace pf::state::keys
