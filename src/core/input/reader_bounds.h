#pragma once
// What the Gaussian reader keeps at most, so that bytes that are no Gaussian
// output (or one gone wrong) end in a read error instead of taking all
// memory. No real output comes near them: a long scan or IRC run written
// with --Link1-- has some thousands of jobs, and a job's eigenvalues number
// twice its basis functions (a few tens of thousands for the largest
// molecules one computes frequencies for). The line limit is MAX_LINE_BYTES
// (line_splitter.h).

#include <cstddef>
#include <string>

namespace korvan {

// Jobs of one file: job 100,001 fails the read "more than 100,000 jobs: not
// a Gaussian output".
inline constexpr std::size_t MAX_JOBS = 100'000;

// Orbital eigenvalues kept for one job (alpha and beta, occupied and
// virtual together): one more fails the read "more than 1,000,000 orbital
// eigenvalues in one job: not a Gaussian output".
inline constexpr std::size_t MAX_ORBITAL_ENERGIES = 1'000'000;

// A bound as its messages write it: "100,000".
inline std::string bound_text(std::size_t bound) {
  std::string digits = std::to_string(bound);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

}  // namespace korvan
