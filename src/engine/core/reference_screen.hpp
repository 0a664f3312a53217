#pragma once
// The screen the scenes are made for: 720 x 1280, upright. Screen layouts give their sizes in its
// pixels and cameras frame the scene for its shape; other screens scale both from it.

namespace pf {

inline constexpr float kReferenceWidth = 720.0f;
inline constexpr float kReferenceHeight = 1280.0f;
// Width over height.
inline constexpr float kReferenceAspect = kReferenceWidth / kReferenceHeight;

}  // namespace pf
