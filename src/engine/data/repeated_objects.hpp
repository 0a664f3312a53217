#pragma once
// Repeated objects in scene and template files. A file may name lists of objects in its own
// "templates" section and use one wherever an object could stand:
//   "templates": {"pin_icon": [{"name": "pin_icon_{n}", "components": [...]}]}
//   {"template": "pin_icon", "count": 10, "step": [0.05, 0, 0]}
//   {"template": "banner", "each": [{"kind": "strike"}, {"kind": "spare"}]}
// Copy k (from 1) is the template's objects with {n} in their texts replaced by k and, with "each",
// {key} by the value the k-th entry gives it (a text that is only "{key}" becomes the value itself,
// a number or an array as well as a text), then moved by k - 1 times "step". The copies take the
// use's place, in order; a template may use other templates, never itself.

#include <nlohmann/json.hpp>

namespace pf {

// Replaces every template use in a file's "objects" by the objects it makes and removes the
// "templates" section. Throws DataError saying which use, copy and placeholder is wrong.
void expand_repeated_objects(nlohmann::json& file);

}  // namespace pf
