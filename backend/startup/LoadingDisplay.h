#pragma once

#include <string>

namespace planetbot {

class LoadingViewElements;

/// What a loading screen (splash or loader) shows now. An unchanged percentage or retry
/// state is not written to the document again; without elements only the state is kept.
class LoadingDisplay {
 public:
  /// `screen` prefixes the percentage in the log ("Splash", "Loader").
  explicit LoadingDisplay(std::string screen) : _screen(std::move(screen)) {}

  int Percent() const { return _percent; }
  bool RetryVisible() const { return _retryVisible; }

  void ShowPercentage(int percent, const LoadingViewElements* elements);
  void SetRetryVisible(bool visible, const LoadingViewElements* elements);
  /// Hides the retry panel whatever it showed before (a screen's start).
  void HideRetry(const LoadingViewElements* elements);

 private:
  std::string _screen;
  int _percent = -1;
  bool _retryVisible = false;
};

}  // namespace planetbot
