// Stands in for libFuzzer in ordinary builds: runs the seed files given on the
// command line (files or folders), then deterministic mutations of them, so every
// build exercises the parsers on malformed input.   DRIVER [-runs=N] SEED...
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// splitmix64: a fixed sequence, so a failure reproduces.
struct Rng {
  uint64_t state = 0x9E3779B97F4A7C15u;
  uint64_t Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }
  size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(Next() % n); }
};

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Run(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

// Characters that matter to the parsers, so mutations reach their branches.
constexpr std::string_view kInteresting = "\"\\#\n\r\t {}[]:,-.0123456789eE";

std::string Mutate(std::string s, const std::vector<std::string>& seeds, Rng& rng) {
  const int edits = 1 + static_cast<int>(rng.Below(4));
  for (int e = 0; e < edits; ++e) {
    const size_t at = rng.Below(s.size() + 1);
    switch (rng.Below(6)) {
      case 0:
        if (at < s.size()) s[at] = static_cast<char>(s[at] ^ (1 << rng.Below(8)));
        break;
      case 1:
        s.insert(at, 1, static_cast<char>(rng.Below(256)));
        break;
      case 2:
        s.insert(at, 1, kInteresting[rng.Below(kInteresting.size())]);
        break;
      case 3:
        s.erase(at, rng.Below(8));
        break;
      case 4: {
        const std::string& other = seeds[rng.Below(seeds.size())];
        const size_t from = rng.Below(other.size() + 1);
        s.insert(at, other.substr(from, rng.Below(32)));
        break;
      }
      default:
        s.resize(at);
        break;
    }
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  long runs = 20000;
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.starts_with("-runs=")) {
      runs = std::strtol(arg.c_str() + 6, nullptr, 10);
    } else if (std::filesystem::is_directory(arg)) {
      for (const auto& e : std::filesystem::directory_iterator(arg)) files.push_back(e.path());
    } else {
      files.emplace_back(arg);
    }
  }
  std::sort(files.begin(), files.end());  // directory order differs between machines
  std::vector<std::string> seeds;
  for (const auto& f : files) seeds.push_back(ReadFile(f));
  if (seeds.empty()) {
    std::fprintf(stderr, "usage: %s [-runs=N] SEED_FILE_OR_DIR...\n", argv[0]);
    return 2;
  }
  for (const std::string& s : seeds) Run(s);
  Rng rng;
  for (long i = 0; i < runs; ++i) Run(Mutate(seeds[rng.Below(seeds.size())], seeds, rng));
  std::printf("%zu seeds and %ld mutations ran\n", seeds.size(), runs);
  return 0;
}
