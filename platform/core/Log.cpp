/*
 * Sends each log line to standard error, an optional file and the registered sinks, with one mutex
 * guarding the shared state. LogCapture is built on top: it registers a sink that stores entries
 * in its own list under its own mutex, and its queries read that list.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>

namespace pb {
namespace {

struct LogState {
  std::mutex Mutex;
  LogLevel Console = LogLevel::Info;
  std::map<int, Log::Sink> Sinks;
  // Ids only grow and are not reused, so a stale id cannot remove a later sink. The map also makes
  // sinks run in the order they were added.
  int NextSink = 1;
  std::unique_ptr<std::ofstream> File;
};

LogState& State() {
  static LogState* state = new LogState();  // never destroyed: logging works during static teardown
  return *state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "[info] ";
    case LogLevel::Warning:
      return "[warning] ";
    case LogLevel::Error:
      return "[error] ";
  }
  return "";
}

}  // namespace

void Log::Info(std::string_view message) {
  Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
  Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
  Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
  LogEntry entry{level, std::string(message)};
  std::vector<Sink> sinks;
  {
    auto& s = State();
    std::lock_guard lock(s.Mutex);
    // With the console at Warning (1), an Info line (0) is skipped here but still reaches the file
    // and the sinks.
    if (level >= s.Console) {
      std::fprintf(stderr, "%s%s\n", Prefix(level), entry.Message.c_str());
    }
    if (s.File) {
      *s.File << Prefix(level) << entry.Message << '\n';
      // Flushed per line, so lines already written survive a crash of the process.
      s.File->flush();
    }
    // Copied so the calls happen after the lock is released: the mutex is not recursive, and a
    // sink that logs or adds a sink would otherwise deadlock.
    for (auto& [id, sink] : s.Sinks) sinks.push_back(sink);
  }
  for (auto& sink : sinks) sink(entry);
}

void Log::SetConsoleLevel(LogLevel level) {
  std::lock_guard lock(State().Mutex);
  State().Console = level;
}

LogLevel Log::ConsoleLevel() {
  std::lock_guard lock(State().Mutex);
  return State().Console;
}

void Log::SetFile(const std::string& path) {
  std::lock_guard lock(State().Mutex);
  if (path.empty()) {
    State().File.reset();
  } else {
    // Append mode keeps what the file already holds. If opening fails, the stream stays in a
    // failed state and writes to it do nothing.
    State().File = std::make_unique<std::ofstream>(path, std::ios::app);
  }
}

int Log::AddSink(Sink sink) {
  std::lock_guard lock(State().Mutex);
  int id = State().NextSink++;
  State().Sinks.emplace(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  std::lock_guard lock(State().Mutex);
  State().Sinks.erase(id);
}

struct LogCapture::Impl {
  mutable std::mutex Mutex;
  std::vector<LogEntry> Entries;
};

LogCapture::LogCapture() : _impl(new Impl()) {
  Impl* impl = _impl;
  _sink = Log::AddSink([impl](const LogEntry& e) {
    std::lock_guard lock(impl->Mutex);
    impl->Entries.push_back(e);
  });
}

LogCapture::~LogCapture() {
  Log::RemoveSink(_sink);
  delete _impl;
}

std::vector<LogEntry> LogCapture::Entries() const {
  std::lock_guard lock(_impl->Mutex);
  // Returns a copy, so the caller can walk it while other threads keep logging.
  return _impl->Entries;
}

bool LogCapture::Contains(std::string_view text) const {
  return Count(text) > 0;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  std::lock_guard lock(_impl->Mutex);
  for (auto& e : _impl->Entries) {
    if (e.Level >= level && e.Message.find(text) != std::string::npos) return true;
  }
  return false;
}

int LogCapture::Count(std::string_view text) const {
  std::lock_guard lock(_impl->Mutex);
  int n = 0;
  for (auto& e : _impl->Entries) {
    // Counts lines, not occurrences: a line holding the text twice adds 1.
    if (e.Message.find(text) != std::string::npos) ++n;
  }
  return n;
}

std::string LogCapture::All() const {
  std::lock_guard lock(_impl->Mutex);
  std::string out;
  for (auto& e : _impl->Entries) {
    out += Prefix(e.Level);
    out += e.Message;
    out += '\n';
  }
  return out;
}

void LogCapture::Clear() {
  std::lock_guard lock(_impl->Mutex);
  _impl->Entries.clear();
}

}  // namespace pb
