#include <unistd.h>

#include <csignal>
#include <iostream>
#include <new>

#include "cli/checked_output.h"
#include "cli/command_line.h"
#include "cli/standard_descriptors.h"

int main(int argc, char** argv) {
  const korvan::StandardDescriptors standard = korvan::hold_closed_standard_descriptors();
  // Past a file-size limit a write fails with "File too large" and is
  // reported, instead of the signal ending the program without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  // A closed stdout fails every write with "Bad file descriptor", as before it was held.
  korvan::CheckedOutput stdout_buffer(standard.stdout_was_closed ? -1 : STDOUT_FILENO);
  std::ostream out(&stdout_buffer);
  int code = 0;
  try {
    code = korvan::run_command_line(argc, argv, out, std::cerr);
  } catch (const std::bad_alloc&) {
    std::cerr << "korvan-cli: out of memory\n";
    code = 1;
  }
  if (const auto failure = stdout_buffer.finish()) {
    std::cerr << "korvan-cli: cannot write output: " << *failure << '\n';
    if (code == 0) code = 1;
  }
  return code;
}
