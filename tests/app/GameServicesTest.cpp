/*
 * Runs a table of addresses through GameServices::ParseCloudUrl, where an accepted address must
 * yield its host and port and a refused one must leave a problem text.
 */
#include <gtest/gtest.h>

#include "app/GameServices.h"

namespace planetbot {
namespace {

TEST(GameServicesTest, OnlyAPlainHttpServerOnThisMachineIsAccepted) {
  struct Case {
    const char* Url;
    bool Ok;
    // Compared only in accepted rows; refused rows carry fillers, because nothing is checked about
    // the outputs after a refusal.
    const char* Host;
    int Port;
  };
  for (const Case& c :
       {Case{"http://127.0.0.1:8080", true, "127.0.0.1", 8080},
        Case{"http://localhost:9000/", true, "localhost", 9000}, Case{"http://[::1]:8080", true, "::1", 8080},
        Case{"http://127.0.0.1", false, "", 0}, Case{"http://127.0.0.1:0", false, "", 0},
        Case{"http://127.0.0.1:70000", false, "", 0}, Case{"http://127.0.0.1:80a", false, "", 0},
        Case{"https://127.0.0.1:8080", false, "", 0}, Case{"127.0.0.1:8080", false, "", 0},
        // The session token would cross the network in the clear.
        Case{"http://example.com:8080", false, "", 0}, Case{"http://10.0.0.2:8080", false, "", 0}}) {
    // Every row shares the same assertions, so the trace is what tells which address failed.
    SCOPED_TRACE(c.Url);
    std::string host, problem;
    int port = 0;
    EXPECT_EQ(GameServices::ParseCloudUrl(c.Url, host, port, problem), c.Ok) << problem;
    if (c.Ok) {
      EXPECT_EQ(host, c.Host);
      EXPECT_EQ(port, c.Port);
    } else {
      EXPECT_FALSE(problem.empty());
    }
  }
}

}  // namespace
}  // namespace planetbot
