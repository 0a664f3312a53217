#pragma once
// Order statistics of a set of timings.

#include <vector>

namespace pf::bench {

// The p-th percentile (0..100) of the samples, nearest rank; 0 for no samples.
double percentile(std::vector<double> samples, double p);

}  // namespace pf::bench
