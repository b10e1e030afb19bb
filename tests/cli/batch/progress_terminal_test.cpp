// The progress line on a real terminal (a pseudo-terminal): drawn on stderr
// when stdout goes elsewhere, never when stdout is the same terminal, where it
// would land inside the results ("14276/300000 rowsPathway:  row 14276").
// The batch's transition state is a named pipe filled after 1.5 s, so the
// batch runs past the second after which the line is due.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

using testing_support::read_bytes;
using testing_support::TempFolder;
using testing_support::write_bytes;

const fs::path DATA = fs::path(KORVAN_TEST_DATA_DIR) / "run";

struct TerminalRun {
  int status = -1;
  std::string terminal;  // what reached the terminal
};

// Runs the batch with stderr, and stdout unless `stdout_file` is given, on a
// new pseudo-terminal.
TerminalRun batch_on_terminal(const fs::path& folder, const fs::path& stdout_file) {
  TerminalRun run;
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return run;
  const std::string slave_name = ptsname(master);
  const pid_t child = fork();
  if (child == 0) {
    setsid();
    const int slave = open(slave_name.c_str(), O_RDWR);
    const int out = stdout_file.empty() ? slave : open(stdout_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (slave < 0 || out < 0 || chdir(folder.c_str()) != 0) _exit(90);
    dup2(out, STDOUT_FILENO);
    dup2(slave, STDERR_FILENO);
    execl(KORVAN_CLI_PATH, "korvan-cli", "batch", "table.csv", static_cast<char*>(nullptr));
    _exit(91);
  }
  std::thread filler([&folder] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const std::string text = read_bytes(DATA / "ts_two_jobs.log");
    const int fifo = open((folder / "slow.log").c_str(), O_WRONLY);
    if (fifo < 0) return;
    (void)!write(fifo, text.data(), text.size());
    close(fifo);
  });
  char buffer[4096];
  for (ssize_t count; (count = read(master, buffer, sizeof buffer)) > 0;) run.terminal.append(buffer, count);
  filler.join();
  waitpid(child, &run.status, 0);
  close(master);
  return run;
}

class ProgressOnATerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"minimum.log", "product.log"}) fs::copy_file(DATA / name, folder_.path() / name);
    ASSERT_EQ(mkfifo((folder_.path() / "slow.log").c_str(), 0600), 0);
    write_bytes(folder_.path() / "table.csv",
                "title,react1,ts,ts_job,prod1\nslow,minimum.log,slow.log,2,product.log\n");
  }
  TempFolder folder_;
};

TEST_F(ProgressOnATerminal, IsDrawnWhenStdoutGoesElsewhere) {
  const fs::path results = folder_.path() / "stdout.txt";
  const TerminalRun run = batch_on_terminal(folder_.path(), results);
  ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status << run.terminal;
  EXPECT_NE(run.terminal.find("korvan-cli: 0/1 rows"), std::string::npos) << run.terminal;
  EXPECT_EQ(read_bytes(results).rfind("Pathway:  slow\n", 0), 0u);
}

TEST_F(ProgressOnATerminal, IsNotDrawnWhenStdoutIsTheSameTerminal) {
  const TerminalRun run = batch_on_terminal(folder_.path(), {});
  ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status << run.terminal;
  EXPECT_EQ(run.terminal.find("rows"), std::string::npos) << run.terminal;
  EXPECT_EQ(run.terminal.find('\x1b'), std::string::npos) << run.terminal;
  EXPECT_EQ(run.terminal.rfind("Pathway:  slow\r\n", 0), 0u) << run.terminal;
}

}  // namespace
}  // namespace korvan
