// Reads each Gaussian output file given and prints nothing: the reader
// alone, timed as a process beside `wc -l` and another build's reader.
#include <cstddef>

#include "core/gaussian/read_log_gaussian.h"

int main(int argc, char** argv) {
  std::size_t jobs = 0;
  for (int i = 1; i < argc; ++i) jobs += korvan::read_log_gaussian(argv[i]).Estructuras.size();
  return jobs == 0 ? 1 : 0;
}
