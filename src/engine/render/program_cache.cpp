/*
 * Stores linked GL programs as files and reads them back, so a later run can skip compiling and
 * linking. Loading and keeping build the same key from the driver's strings and the source text,
 * then hash it into a file name. The full key is also written into the file, so two keys with the
 * same hash read as a miss and not as a wrong program. The constructor decides once whether the
 * cache works, and without that both calls return at once.
 */
#include "engine/render/program_cache.hpp"

#include <spdlog/spdlog.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace pf {

namespace fs = std::filesystem;

static constexpr char kMagic[8] = {'P', 'F', 'P', 'R', 'O', 'G', '0', '1'};

static std::string gl_text(GLenum name) {
  const auto* s = reinterpret_cast<const char*>(glGetString(name));
  return s ? s : "";
}

// With a folder given, this needs a current GL context, as it asks the driver for its version and
// strings. Each early return leaves enabled_ false.
ProgramCache::ProgramCache(fs::path folder) : folder_(std::move(folder)) {
  if (folder_.empty()) return;
  const bool has_binaries = epoxy_is_desktop_gl()
                                ? epoxy_gl_version() >= 41 || epoxy_has_gl_extension("GL_ARB_get_program_binary")
                                : epoxy_gl_version() >= 30;
  if (!has_binaries) return;
  // A driver can support the calls and still offer zero formats, which leaves nothing to fetch or
  // load.
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  if (formats <= 0) return;
  driver_ = gl_text(GL_VENDOR) + "\n" + gl_text(GL_RENDERER) + "\n" + gl_text(GL_VERSION) + "\n" +
            gl_text(GL_SHADING_LANGUAGE_VERSION);
  enabled_ = true;
}

std::string ProgramCache::key_of(const std::string& source) const {
  return driver_ + "\n" + source;
}

fs::path ProgramCache::file_of(const std::string& key) const {
  // FNV-1a names the file; the whole key inside it decides.
  uint64_t h = 1469598103934665603ull;
  // The unsigned product wraps at 64 bits, as the hash expects, and unsigned char keeps bytes
  // above 127 from being sign-extended.
  for (unsigned char c : key) h = (h ^ c) * 1099511628211ull;
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.bin", static_cast<unsigned long long>(h));
  return folder_ / name;
}

GLuint ProgramCache::load(const std::string& source) const {
  if (!enabled_) return 0;
  const std::string key = key_of(source);
  const fs::path file = file_of(key);
  std::ifstream in(file, std::ios::binary);
  if (!in) return 0;
  const std::vector<char> bytes(std::istreambuf_iterator<char>(in), {});
  // magic, key length, key, binary format, the binary
  const size_t head = sizeof kMagic + sizeof(uint32_t);
  uint32_t key_size = 0;
  GLenum format = 0;
  // The size is tested first, so neither the compare nor the length copy below reads past the end
  // of a short file.
  if (bytes.size() < head || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return 0;
  std::memcpy(&key_size, bytes.data() + sizeof kMagic, sizeof key_size);
  // The head is 8 + 4 = 12 bytes, so a 500-byte key needs a file of at least 12 + 500 + 4 = 516
  // bytes, and the binary starts at offset 516.
  if (key_size != key.size() || bytes.size() < head + key_size + sizeof format) return 0;
  if (std::memcmp(bytes.data() + head, key.data(), key_size) != 0) return 0;
  std::memcpy(&format, bytes.data() + head + key_size, sizeof format);
  const size_t at = head + key_size + sizeof format;
  const GLuint p = glCreateProgram();
  glProgramBinary(p, format, bytes.data() + at, static_cast<GLsizei>(bytes.size() - at));
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (ok) {
    spdlog::debug("program linked from its kept binary {}", file.string());
    return p;
  }
  // Refused (the driver was updated, the file was damaged): built again from source and kept anew.
  glDeleteProgram(p);
  std::error_code ec;
  fs::remove(file, ec);
  spdlog::debug("program binary {} refused by the driver; linking from source", file.string());
  return 0;
}

void ProgramCache::keep(const std::string& source, GLuint program) const {
  if (!enabled_) return;
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0) return;
  std::vector<char> binary(static_cast<size_t>(length));
  GLenum format = 0;
  GLsizei written = 0;
  glGetProgramBinary(program, length, &written, &format, binary.data());
  if (written <= 0) return;
  const std::string key = key_of(source);
  const auto key_size = static_cast<uint32_t>(key.size());
  std::error_code ec;
  fs::create_directories(folder_, ec);
  const fs::path file = file_of(key);
  // Written under another name and renamed when complete, so a write cut short never sits under
  // the name that load opens.
  const fs::path part = file.string() + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(kMagic, sizeof kMagic);
    out.write(reinterpret_cast<const char*>(&key_size), sizeof key_size);
    out.write(key.data(), static_cast<std::streamsize>(key.size()));
    out.write(reinterpret_cast<const char*>(&format), sizeof format);
    out.write(binary.data(), written);
    // Flushing here brings out errors, such as a full disk, that buffered writes would still hide.
    if (!out.flush()) {
      spdlog::debug("cannot keep a program binary in {}", folder_.string());
      fs::remove(part, ec);
      return;
    }
  }
  fs::rename(part, file, ec);
  if (ec)
    fs::remove(part, ec);
  else
    spdlog::debug("program binary kept in {}", file.string());
}

}  // namespace pf
