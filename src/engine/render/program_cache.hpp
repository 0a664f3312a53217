#pragma once
// Linked GL programs kept between runs as the driver's own binaries (program binaries: GL 4.1,
// GL_ARB_get_program_binary, GLES 3.0), in the data folder, so a later run links none of them from
// source. A binary is kept with the whole of what made it (the sources, the attribute slots and
// the driver's name and version); one made by another driver or for other sources is never tried,
// and one the driver refuses is dropped and built again from source.

#include <epoxy/gl.h>

#include <filesystem>
#include <string>

namespace pf {

class ProgramCache {
 public:
  // `folder` holds the binaries (created when first needed); empty, or a driver that offers no
  // binary format: nothing is kept.
  explicit ProgramCache(std::filesystem::path folder);

  // Whether programs are kept at all.
  bool enabled() const { return enabled_; }
  // A program linked from the binary kept for `source`, or 0 (none kept, or the driver refused it).
  GLuint load(const std::string& source) const;
  // Keeps the binary of a program just linked from `source`.
  void keep(const std::string& source, GLuint program) const;

 private:
  std::filesystem::path file_of(const std::string& key) const;
  std::string key_of(const std::string& source) const;

  std::filesystem::path folder_;
  std::string driver_;  // vendor, renderer and version: a binary is only for the driver that made it
  bool enabled_ = false;
};

}  // namespace pf
