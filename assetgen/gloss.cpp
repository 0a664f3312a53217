#include "gloss.hpp"

#include <algorithm>

namespace pinfall::assetgen {

void draw_soft_shadow(Image& image, const Shape& shape, glm::vec2 offset, float blur, Color color) {
  image.draw(shape.moved(offset), color, std::max(blur, 1.0f));
}

float draw_glossy(Image& image, const Shape& body_at_rest, Color base, bool pressed) {
  const Box& b = body_at_rest.bounds();
  const float size = std::min(b.max.x - b.min.x, b.max.y - b.min.y);
  const float drop = pressed ? size * 0.03f : 0.0f;
  const Shape body = body_at_rest.moved({0.0f, drop});
  const float rim = std::max(2.0f, size * 0.035f);
  const float top = b.min.y + drop;
  const float bottom = b.max.y + drop;

  // The ledge under the body: a darker copy showing below it, which a press pushes the body onto.
  // Layers leave out what the next layer covers (less a small overlap, so no seam shows): the hidden
  // parts cost nothing to draw.
  const float ledge = size * 0.045f;
  const Shape ledge_shape = body_at_rest.moved({0.0f, ledge});
  const float blur = size * (pressed ? 0.08f : 0.12f);
  image.draw(body_at_rest.moved({0.0f, ledge + size * 0.04f}) - body.grown(-blur * 0.5f - 2.0f),
             with_alpha(kBlack, 0.30f), blur);
  image.draw(ledge_shape - body.grown(-2.0f), darken(base, 0.45f));

  const Shape face = body.grown(-rim);
  image.draw(body - face.grown(-2.0f), darken(base, pressed ? 0.30f : 0.18f));
  if (pressed) {
    image.draw(face, Paint::vertical(top, bottom, darken(base, 0.22f), darken(base, 0.05f)));
    // Inset: the face is shaded along its top edge as if the rim casts a shadow into it.
    image.draw(face - face.moved({0.0f, size * 0.07f}), with_alpha(kBlack, 0.22f), 3.0f);
  } else {
    image.draw(face,
               Paint::linear({0.0f, top}, {0.0f, bottom},
                             {{0.0f, lighten(base, 0.28f)}, {0.55f, base}, {1.0f, darken(base, 0.10f)}}));
    // The highlight: the upper part of the face, fading out downwards.
    const Shape gloss = face.grown(-rim * 0.8f) & face.moved({0.0f, -(bottom - top) * 0.45f});
    image.draw(gloss,
               Paint::vertical(top, top + (bottom - top) * 0.55f, with_alpha(kWhite, 0.42f),
                               with_alpha(kWhite, 0.04f)),
               1.5f);
  }
  return drop;
}

}  // namespace pinfall::assetgen
