#pragma once

#include <memory>
#include <string>

#include "platform/services/AuthenticationBackend.h"
#include "platform/services/PlayerAuthentication.h"
#include "platform/services/SessionTokenFile.h"

namespace pb {

/// Signs the player in against the cloud module through a backend (in process or over HTTP)
/// and keeps the session in its own owner-only file for the next start. A kept session that
/// the backend refuses is forgotten and reported as expired, so the next sign-in makes a new
/// player rather than failing for ever.
///
/// Games-service sign-in: this platform has no games service, so a code is refused.
/// Main thread only; owned through a shared pointer (completions check it still lives).
class CloudPlayerAuthentication final : public IPlayerAuthentication,
                                        public std::enable_shared_from_this<CloudPlayerAuthentication> {
 public:
  explicit CloudPlayerAuthentication(std::shared_ptr<IAuthenticationBackend> backend,
                                     std::filesystem::path tokenFile = SessionTokenFile::DefaultPath());

  bool IsAuthorized() const override { return _authorized; }
  bool SessionTokenExists() const override { return _tokenFile.Read().has_value(); }
  std::string PlayerId() const override { return _playerId; }
  Task<void> SignInAnonymouslyAsync() override;
  Task<void> SignInWithGamesServiceAsync(const std::string& authCode) override;
  std::string AccessToken() const override { return _authorized ? _sessionToken : std::string(); }
  void SessionRejected() override;

  const SessionTokenFile& TokenFile() const { return _tokenFile; }

 private:
  void Finish(const Task<SignInAnswer>& task, bool usedKeptSession);

  std::shared_ptr<IAuthenticationBackend> _backend;
  SessionTokenFile _tokenFile;
  bool _authorized = false;
  std::string _playerId;
  std::string _sessionToken;
};

}  // namespace pb
