/*
 * Builds one logger over standard error and, when it opens, a log file, then makes it spdlog's
 * default so that later logging calls reach both.
 */
#include "engine/app/log_setup.hpp"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <vector>

namespace pf {

void setup_logging(const std::filesystem::path& data_folder, const std::string& level) {
  std::vector<spdlog::sink_ptr> sinks;
  sinks.push_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());
  std::string file_problem;
  try {
    sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>((data_folder / "pinfall.log").string(), true));
  } catch (const spdlog::spdlog_ex& e) {
    file_problem = e.what();
  }
  auto logger = std::make_shared<spdlog::logger>("pinfall", sinks.begin(), sinks.end());
  logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
  spdlog::set_default_logger(logger);
  const auto lvl = spdlog::level::from_str(level);
  // from_str also gives off for a name it does not know, so "verbose" ends up here while a real
  // "off" does not.
  if (lvl == spdlog::level::off && level != "off") {
    spdlog::set_level(spdlog::level::info);
    spdlog::warn("unknown log level \"{}\"; using info", level);
  } else {
    spdlog::set_level(lvl);
  }
  logger->flush_on(spdlog::level::warn);
  // Held back until now because the logger did not exist when the open failed.
  if (!file_problem.empty()) spdlog::error("no log file in {}: {}", data_folder.string(), file_problem);
}

}  // namespace pf
