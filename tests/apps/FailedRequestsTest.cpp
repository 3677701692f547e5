// Failed requests told on standard output: once per server while it keeps failing, again after it answered.
#include <gtest/gtest.h>

#include "qel/FailedRequests.h"

namespace {

TEST(FailedRequests, AServerIsToldOnceUntilItAnswersAgain) {
    struct Step {
        const char* url;
        const char* error;
        const char* line;  // expected; "" for none
    };
    const char* refused = "Failed to connect to 127.0.0.1 port 9: Couldn't connect to server";
    const Step steps[] = {
        {"http://127.0.0.1:9/static/v.txt?time=4242", refused,
         "qel: a request to http://127.0.0.1:9/static/v.txt failed: Failed to connect to 127.0.0.1 port 9: "
         "Couldn't connect to server"},
        // The same server again, by another path or with another error: already told.
        {"http://127.0.0.1:9/ads/config", refused, ""},
        {"http://127.0.0.1:9/static/v.txt?time=77", "HTTP 500", ""},
        // Another server is its own.
        {"http://127.0.0.1:8100/game?action=userHandler.login", "HTTP 500",
         "qel: a request to http://127.0.0.1:8100/game failed: HTTP 500"},
        {"http://127.0.0.1:8100/game?action=userHandler.login", "", ""},
        // After an answer, its next failure is told again; the first one stays quiet.
        {"http://127.0.0.1:8100?action=chat", "timed out",
         "qel: a request to http://127.0.0.1:8100 failed: timed out"},
        {"http://127.0.0.1:9/static/v.txt?time=1", refused, ""},
        {"not an address", "could not start the request",
         "qel: a request to not an address failed: could not start the request"},
    };
    qelapp::FailedRequests failed;
    for (const Step& step : steps) EXPECT_EQ(failed.OnEnd(step.url, step.error), step.line) << step.url;
}

}  // namespace
