#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pb {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
  LogLevel Level;
  std::string Message;
};

/// Plain-text logging. Lines go to standard error (unless muted) and to every
/// attached capture, so tests can read what was logged.
class Log {
 public:
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  /// Lines below this level are not printed to standard error (captures still see them).
  static void SetConsoleLevel(LogLevel level);
  static LogLevel ConsoleLevel();
  /// When set, every line is also appended to this file.
  static void SetFile(const std::string& path);

  using Sink = std::function<void(const LogEntry&)>;
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

/// Records every log line while it lives. Thread-safe.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> Entries() const;
  /// Whether a line at `level` or above contains `text`.
  bool Contains(std::string_view text) const;
  bool Contains(LogLevel level, std::string_view text) const;
  int Count(std::string_view text) const;
  std::string All() const;
  void Clear();

 private:
  int _sink;
  struct Impl;
  Impl* _impl;
};

}  // namespace pb
