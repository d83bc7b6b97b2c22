#include "tests/support/running_bridge.h"
#include "tests/support/wire_client.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace bridge {
namespace {

WireAnswer healthWith(const std::string& header) {
    return exchange("GET /health HTTP/1.1\r\n" + header + "\r\n\r\n");
}

TEST(Authentication, UnpairedBridgeRefusesEverythingFirst) {
    RunningBridge bridge;
    bridge.unpair();
    for (const std::string& bytes : {requestBytes("GET", "/health"), requestBytes("POST", "/v1/execute", "{"),
                                     requestBytes("GET", "/nowhere"), std::string("GET /health HTTP/1.1\r\n\r\n")}) {
        const auto answer = exchange(bytes);
        EXPECT_EQ(answer.status, 401);
        EXPECT_EQ(answer.code(), "pairing_required");
        EXPECT_EQ(answer.message(), "Pair Brindlefox Apple Bridge with Agent Server first.");
        EXPECT_EQ(answer.requestId(), std::nullopt);
    }
}

TEST(Authentication, CredentialMustBeExact) {
    const RunningBridge bridge;
    EXPECT_EQ(healthWith("Authorization: Bearer credential-of-the-tests").status, 200);
    EXPECT_EQ(healthWith("AUTHORIZATION:\t Bearer credential-of-the-tests \t").status, 200);
    for (const auto header :
         {"X: y", "Authorization: bearer credential-of-the-tests", "Authorization: Bearer  credential-of-the-tests",
          "Authorization: Bearer\tcredential-of-the-tests", "Authorization: Bearer credential-of-the-test",
          "Authorization: Bearer credential-of-the-testss", "Authorization: Bearer credential-of-the-testS",
          "Authorization: Bearer ", "Authorization: Bearer", "Authorization: credential-of-the-tests", "Authorization:",
          "Authorization: Basic credential-of-the-tests", "Proxy-Authorization: Bearer credential-of-the-tests",
          ":Authorization: Bearer credential-of-the-tests", "Authorization : Bearer credential-of-the-tests",
          "Authorization: Bearer credential-of-the-tests\r\nAuthorization: Bearer x"}) {
        const auto answer = healthWith(header);
        EXPECT_EQ(answer.status, 401) << header;
        EXPECT_EQ(answer.code(), "unauthorized") << header;
        EXPECT_EQ(answer.message(), "The Agent Server credential is missing or invalid.") << header;
    }
}

TEST(Authentication, ComesBeforeTheEndpoint) {
    const RunningBridge bridge;
    EXPECT_EQ(exchange("GET /nowhere HTTP/1.1\r\n\r\n").code(), "unauthorized");
    EXPECT_EQ(exchange("POST /v1/execute HTTP/1.1\r\nContent-Length: 1\r\n\r\n{").code(), "unauthorized");
}

TEST(Endpoints, AreExact) {
    const RunningBridge bridge;
    for (const auto& [method, path] :
         std::initializer_list<std::pair<const char*, const char*>>{{"GET", "/health?x=1"},
                                                                    {"GET", "/health/"},
                                                                    {"GET", "/Health"},
                                                                    {"get", "/health"},
                                                                    {"POST", "/health"},
                                                                    {"HEAD", "/health"},
                                                                    {"GET", "/v1/execute"},
                                                                    {"PUT", "/v1/execute"},
                                                                    {"POST", "/v1/execute/"},
                                                                    {"POST", "//v1/execute"},
                                                                    {"GET", "/"},
                                                                    {"OPTIONS", "*"},
                                                                    {"GET", "http://127.0.0.1:32123/health"}}) {
        const auto answer = exchange(requestBytes(method, path));
        EXPECT_EQ(answer.status, 404) << method << path;
        EXPECT_EQ(answer.code(), "not_found") << method << path;
        EXPECT_EQ(answer.message(), "Unknown bridge endpoint.");
    }
}

TEST(Log, HasALineForEachRequestAndNothingOfWhatWasSaid) {
    const RunningBridge bridge;
    exchange(requestBytes("GET", "/health"));
    exchange("GET /secret-path HTTP/1.1\r\nAuthorization: Bearer secret-guess\r\n\r\n");
    call("files.read_text", R"({"rootID":"secret-root","path":"secret-name"})");
    call("secret.operation", R"("secret-payload")");
    execute("secret-body");
    WireClient hasty;
    hasty.send("GET /secret");
    hasty.endSending();
    hasty.receiveAll();
    const auto log = bridge.log();
    for (const auto* line : {" health 200 ", " unauthorized 401 ", " files.read_text 400 ", " unknown-operation 400 ",
                             " invalid-json 400 ", " incomplete 400 "})
        EXPECT_NE(log.find(line), std::string::npos) << line << "in\n" << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 6);
    EXPECT_EQ(log.find("secret"), std::string::npos) << log;
    EXPECT_EQ(log.find(RunningBridge::credential), std::string::npos) << log;
}

TEST(Health, TellsNameVersionAndPermissions) {
    RunningBridge bridge;
    bridge.enableAll(false);
    const auto answer = exchange(requestBytes("GET", "/health"));
    ASSERT_EQ(answer.status, 200);
    EXPECT_EQ(answer.requestId(), std::nullopt);
    const auto health = answer.result();
    EXPECT_EQ(*health.object()->at("name").string(), "Brindlefox Apple Bridge");
    EXPECT_FALSE(health.object()->at("version").string()->empty());
    const auto& permissions = *health.object()->at("permissions").object();
    EXPECT_EQ(permissions.size(), 11u);
    EXPECT_EQ(*permissions.at("health").string(), "unavailable");
    EXPECT_EQ(*permissions.at("home").string(), "unavailable");
    EXPECT_EQ(*permissions.at("calendar").string(), "notDetermined");
    EXPECT_EQ(writeJSON(permissions.at("calendarResources")), R"({"allowed":0,"available":0})");
    EXPECT_EQ(writeJSON(permissions.at("reminderListResources")), R"({"allowed":0,"available":0})");
    EXPECT_EQ(*permissions.at("fileRoots").number(), 1);
    EXPECT_EQ(permissions.at("capabilities").object()->size(), 47u);
    EXPECT_EQ(*permissions.at("capabilities").object()->at("files.list").boolean(), false);
}

} // namespace
} // namespace bridge
