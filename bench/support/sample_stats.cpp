#include "support/sample_stats.hpp"

#include <algorithm>
#include <cmath>

namespace pf::bench {

double percentile(std::vector<double> samples, double p) {
  if (samples.empty()) return 0;
  // Nearest rank: the smallest sample with at least p percent of the samples at or below it.
  const double rank = std::ceil(p / 100.0 * static_cast<double>(samples.size()));
  const size_t at = static_cast<size_t>(std::clamp(rank, 1.0, static_cast<double>(samples.size()))) - 1;
  std::nth_element(samples.begin(), samples.begin() + static_cast<long>(at), samples.end());
  return samples[at];
}

}  // namespace pf::bench
