/*
 * Remembers the last percentage and retry state of a loading screen and passes changes on to
 * LoadingProgress, so per-frame calls neither rewrite the document nor repeat the log line.
 */
#include "backend/startup/LoadingDisplay.h"

#include "backend/startup/LoadingProgress.h"
#include "backend/startup/LoadingViewElements.h"

namespace planetbot {

void LoadingDisplay::ShowPercentage(int percent, const LoadingViewElements* elements) {
  if (percent == _percent) return;
  // Stored even without elements, so repeating the same value once elements exist writes nothing.
  _percent = percent;
  if (elements)
    LoadingProgress::Show(percent, elements->ProgressLabel.get(), elements->ProgressBar.get(), _screen);
}

void LoadingDisplay::SetRetryVisible(bool visible, const LoadingViewElements* elements) {
  if (visible == _retryVisible) return;
  _retryVisible = visible;
  if (elements)
    LoadingProgress::SetRetryVisible(visible, elements->RetryContainer.get(),
                                     elements->ProgressContainer.get());
}

void LoadingDisplay::HideRetry(const LoadingViewElements* elements) {
  // Skips the unchanged test on purpose: the flag starts false, so SetRetryVisible(false) would
  // leave the document's initial display untouched.
  _retryVisible = false;
  if (elements)
    LoadingProgress::SetRetryVisible(false, elements->RetryContainer.get(),
                                     elements->ProgressContainer.get());
}

}  // namespace planetbot
