#pragma once
// What the engine tests share with the settings store tests: the temporary folder, a log recorder
// and names for table cases.

#include "../store/case_name.hpp"
#include "../store/log_capture.hpp"
#include "temp_dir.hpp"

namespace pf::test {

using store::test::case_name;
using store::test::LogCapture;
using pf::test::TempDir;

// The lines among `lines` that hold `part`.
int count_holding(const std::vector<std::string>& lines, std::string_view part);

}  // namespace pf::test
