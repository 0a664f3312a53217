#pragma once
// This process's resident memory, from /proc/self/status.

namespace pf::bench {

// Resident memory now (VmRSS), in kB; -1 when it cannot be read.
long resident_kb();
// The most resident memory so far (VmHWM), in kB; -1 when it cannot be read.
long peak_resident_kb();

}  // namespace pf::bench
