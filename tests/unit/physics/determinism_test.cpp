// The same fixture and inputs give bitwise the same result, within one process and across two.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/core/scene.hpp"
#include "event_recorder.hpp"
#include "physics_harness.hpp"

namespace pf::test {
namespace {

// A ball thrown into the rack for three seconds; the bits of every object's position and
// rotation, and the deck's events, as text.
std::string run_rack() {
  PhysicsHarness h;
  if (!h.load("rack")) return "load failed: " + h.load_error();
  h.engine().instantiate("PinRack", Vec3(0), Quat(1, 0, 0, 0));
  h.frames(20);
  h.body("Ball").set_velocity({0.05f, 0, 7.5f});
  h.body("Ball").set_angular_velocity({0, 3, 0});
  h.frames(180);
  std::vector<Object*> all;
  h.scene().collect(all);
  std::string out;
  char buf[16];
  for (Object* o : all) {
    out += o->path() + ":";
    const Vec3 p = o->position();
    const Quat q = o->rotation();
    for (float f : {p.x, p.y, p.z, q.w, q.x, q.y, q.z}) {
      uint32_t bits;
      std::memcpy(&bits, &f, sizeof bits);
      std::snprintf(buf, sizeof buf, "%08x", bits);
      out += buf;
    }
    out += "\n";
  }
  for (const auto& e : h.component<EventRecorder>("Deck").events) out += e + "\n";
  return out;
}

TEST(Determinism, TwoRunsInOneProcessAreBitwiseEqual) {
  const std::string first = run_rack();
  EXPECT_NE(first.find("exit Cylinder_"), std::string::npos) << "the throw should knock a pin out:\n"
                                                             << first;
  EXPECT_EQ(first, run_rack());
}

// Set in the second process, which then prints its run between markers instead of testing.
constexpr const char* kChildVariable = "PINFALL_PHYSICS_DETERMINISM_CHILD";

TEST(Determinism, ARunInAnotherProcessIsBitwiseEqual) {
  if (std::getenv(kChildVariable)) {
    std::printf("<<<RUN\n%s>>>RUN\n", run_rack().c_str());
    return;
  }
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  int pipe_fd[2];
  ASSERT_EQ(pipe(pipe_fd), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    dup2(pipe_fd[1], STDOUT_FILENO);
    close(pipe_fd[0]);
    close(pipe_fd[1]);
    const std::string exe = self.string();
    setenv(kChildVariable, "1", 1);
    execl(exe.c_str(), exe.c_str(), "--gtest_filter=Determinism.ARunInAnotherProcessIsBitwiseEqual",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipe_fd[1]);
  std::string output;
  char buf[4096];
  for (ssize_t n; (n = read(pipe_fd[0], buf, sizeof buf)) > 0;) output.append(buf, static_cast<size_t>(n));
  close(pipe_fd[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  const auto begin = output.find("<<<RUN\n");
  const auto end = output.find(">>>RUN");
  ASSERT_NE(begin, std::string::npos) << output;
  ASSERT_NE(end, std::string::npos) << output;
  EXPECT_EQ(output.substr(begin + 7, end - begin - 7), run_rack());
}

}  // namespace
}  // namespace pf::test
