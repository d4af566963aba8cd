// Writes a content folder for fighting enemy kinds (see enemies/harness/ArenaContent.h):
//   arena-content [--enemy <Kind>:<n>]... [--hp N] [--atk N] [--stand SECONDS] [--content DIR] OUT

#include <cstdio>
#include <string>

#include "enemies/harness/ArenaContent.h"

namespace {

// Returns the exit status for bad arguments, 2, so that main can return the call directly; a
// failed write gives 1 instead.
int Usage() {
  std::fprintf(stderr,
               "usage: arena-content [--enemy <Kind>:<n>]... [--hp N] [--atk N] [--stand SECONDS] [--content "
               "DIR] OUT\n");
  return 2;
}

bool ParseInt(const std::string& text, int& value) {
  // Nine digits at most keeps the value within 999999999, which fits an int, so stoi cannot
  // overflow. Signs are refused, and value is left alone on failure.
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  value = std::stoi(text);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  planetbot::ArenaContent arena;
  std::string source = std::string(PLANETBOT_SOURCE_DIR) + "/content";
  std::string out;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // An option given last without its value matches no branch that needs one and ends in the
    // usage message.
    bool hasValue = i + 1 < argc;
    if (a == "--enemy" && hasValue) {
      planetbot::ArenaContent::Enemies e;
      if (!planetbot::ArenaContent::ParseSpawn(argv[++i], e)) return Usage();
      // Repeated --enemy options add up in the order given, while for the other options the last
      // one wins.
      arena.Spawns.push_back(e);
    } else if ((a == "--hp" || a == "--atk") && hasValue) {
      int v = 0;
      if (!ParseInt(argv[++i], v)) return Usage();
      (a == "--hp" ? arena.BaseHp : arena.BaseAtk) = v;
    } else if (a == "--stand" && hasValue) {
      int v = 0;
      if (!ParseInt(argv[++i], v)) return Usage();
      arena.StandSeconds = static_cast<float>(v);
    } else if (a == "--content" && hasValue) {
      source = argv[++i];
    } else if (!a.starts_with("--") && out.empty()) {
      out = a;
    } else {
      return Usage();
    }
  }
  // Also catches an empty OUT argument, which the loop accepts.
  if (out.empty()) return Usage();
  std::string error;
  if (!arena.Write(source, out, error)) {
    std::fprintf(stderr, "arena-content: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s\n", out.c_str());
  return 0;
}
