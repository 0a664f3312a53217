#include "engine/core/sequence.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace pf {

void Sequence::promise_type::unhandled_exception() {
  // No exception crosses the frame loop: the sequence ends here and says why.
  try {
    throw;
  } catch (const std::exception& e) {
    spdlog::error("a timed sequence ended with an error: {}", e.what());
  } catch (...) {
    spdlog::error("a timed sequence ended with an unknown error");
  }
}

Sequence& Sequence::operator=(Sequence&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

void WaitSeconds::await_suspend(Sequence::Handle h) const {
  auto& p = h.promise();
  const SequenceScheduler* s = p.scheduler;
  p.wake_at = (s ? s->now() : 0.0) + seconds;
  p.waited_frame = s ? s->frame() : 0;
}

SequenceScheduler::~SequenceScheduler() {
  for (auto& e : entries_) e.handle.destroy();
}

void SequenceScheduler::start(Sequence sequence, Component* owner) {
  Sequence::Handle h = sequence.release();
  if (!h) return;
  h.promise().scheduler = this;
  run(h, owner);
}

void SequenceScheduler::run(Sequence::Handle h, const Component* owner) {
  h.resume();
  if (h.done())
    h.destroy();
  else
    entries_.push_back({h, owner});
}

void SequenceScheduler::resume_due(double now, uint64_t frame) {
  set_clock(now, frame);
  // Take the due ones out first: a resumed step may start new sequences or end others.
  auto keep = std::stable_partition(entries_.begin(), entries_.end(), [&](const Entry& e) {
    const auto& p = e.handle.promise();
    return !(p.wake_at <= now && p.waited_frame < frame);
  });
  std::vector<Entry> due(keep, entries_.end());
  entries_.erase(keep, entries_.end());
  std::stable_sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
    return a.handle.promise().wake_at < b.handle.promise().wake_at;
  });
  // Owners are only removed at the end of the frame, so every due handle is still alive here.
  for (const auto& e : due) run(e.handle, e.owner);
}

void SequenceScheduler::end_owned_by(const Component* owner) {
  std::erase_if(entries_, [owner](Entry& e) {
    if (e.owner != owner) return false;
    e.handle.destroy();
    return true;
  });
}

}  // namespace pf
