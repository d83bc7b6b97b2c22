#pragma once

// The tests of the contract stand here: one file of a program includes this and names its adapters.

#include "base/event_loop.h"
#include "base/platform_error.h"
#include "platform/http_client.h"
#include "tools/agent_server/stand_in_agent_server.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace bridge {

struct HTTPClientKind {
    std::string name;
    std::function<std::unique_ptr<HTTPClient>(EventLoop&)> make;
};

inline void PrintTo(const HTTPClientKind& kind, std::ostream* out) {
    *out << kind.name;
}

inline std::string nameOf(const testing::TestParamInfo<HTTPClientKind>& info) {
    return info.param.name;
}

// Over a real server on this machine.
class HTTPClientContract : public testing::TestWithParam<HTTPClientKind> {
protected:
    using Behaviour = StandInAgentServer::Behaviour;

    HTTPRequest request(const std::string& path = "/apple-bridge/native/pair") const {
        return {"POST", server.url() + path, {{"Content-Type", "application/json"}}, "{}", std::chrono::hours(1)};
    }
    HTTPResponse send(HTTPRequest what) { return loop.runUntilDone(client->send(std::move(what))); }
    std::string failure(HTTPRequest what) {
        try {
            const auto answer = send(std::move(what));
            return "answered " + std::to_string(answer.status);
        } catch (const PlatformError& error) {
            EXPECT_STRNE(error.what(), "");
            return "failed";
        }
    }
    std::string failure(Behaviour behaviour) {
        server.behave(behaviour);
        return failure(request());
    }

    EventLoop loop;
    StandInAgentServer server;
    std::unique_ptr<HTTPClient> client = GetParam().make(loop);
};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(HTTPClientContract);

TEST_P(HTTPClientContract, SendsMethodPathHeadersAndBodyAsTheyAre) {
    auto sent = request("/some/path");
    sent.headers["X-Fox"] = "red";
    sent.body = std::string("{\"a\":\0\"🦊\"}", 14);
    send(sent);
    const auto received = server.received().at(0);
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.path, "/some/path");
    EXPECT_EQ(received.headers.at("content-type"), "application/json");
    EXPECT_EQ(received.headers.at("x-fox"), "red");
    EXPECT_EQ(received.body, sent.body);
    EXPECT_FALSE(received.headers.contains("cookie"));
    EXPECT_FALSE(received.headers.contains("authorization"));
}

TEST_P(HTTPClientContract, SendsOtherMethodsAndEmptyBodies) {
    for (const auto* method : {"GET", "POST", "PUT", "DELETE"}) {
        auto sent = request();
        sent.method = method;
        sent.body.clear();
        send(sent);
        EXPECT_EQ(server.received().back().method, method);
        EXPECT_EQ(server.received().back().body, "");
    }
}

TEST_P(HTTPClientContract, SendsALargeBodyWhole) {
    auto sent = request();
    sent.body = std::string(2 * 1024 * 1024, 'y');
    send(sent);
    EXPECT_EQ(server.received().at(0).body, sent.body);
}

TEST_P(HTTPClientContract, BringsEveryStatusWithItsBody) {
    for (const int status : {200, 201, 299, 400, 403, 404, 500, 503}) {
        server.answerWith(status, "body of " + std::to_string(status));
        const auto answer = send(request());
        EXPECT_EQ(answer.status, status);
        EXPECT_EQ(answer.body, "body of " + std::to_string(status));
    }
}

TEST_P(HTTPClientContract, ARedirectIsTheAnswerAndIsNotFollowed) {
    server.behave(Behaviour::redirecting);
    EXPECT_EQ(send(request()).status, 307);
    EXPECT_EQ(server.redirectVisits(), 0);
}

TEST_P(HTTPClientContract, UsesNoProxy) {
    for (const auto* name : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
        setenv(name, server.redirectURL().c_str(), 1);
    server.answerWith(200, "direct");
    EXPECT_EQ(send(request()).body, "direct");
    EXPECT_EQ(server.redirectVisits(), 0);
    for (const auto* name : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
        unsetenv(name);
}

TEST_P(HTTPClientContract, ReachesThisMachineByItsName) {
    server.answerWith(200, "home");
    auto sent = request();
    sent.url = "http://LocalHost:" + std::to_string(server.port()) + "/";
    EXPECT_EQ(send(sent).body, "home");
}

TEST_P(HTTPClientContract, TakesAnAnswerOfOneMebibyteAndNotMore) {
    server.answerWith(200, std::string(1024 * 1024, 'z'));
    EXPECT_EQ(send(request()).body.size(), 1024U * 1024);
    server.answerWith(200, std::string(1024 * 1024 + 1, 'z'));
    EXPECT_EQ(failure(request()), "failed");
}

TEST_P(HTTPClientContract, AnAnswerWithoutEndIsAnError) {
    EXPECT_EQ(failure(Behaviour::flooding), "failed");
}

TEST_P(HTTPClientContract, AClosedConnectionIsAnError) {
    EXPECT_EQ(failure(Behaviour::hangingUp), "failed");
}

TEST_P(HTTPClientContract, WhatIsNotHTTPIsAnError) {
    EXPECT_EQ(failure(Behaviour::notHTTP), "failed");
}

TEST_P(HTTPClientContract, SilenceIsAnErrorWhenTheTimeIsOver) {
    server.behave(Behaviour::silent);
    auto sent = request();
    sent.timeout = std::chrono::milliseconds(50);
    EXPECT_EQ(failure(sent), "failed");
}

TEST_P(HTTPClientContract, TheTimeIsForTheWholeExchange) {
    server.behave(Behaviour::dripping);
    auto sent = request();
    sent.timeout = std::chrono::milliseconds(100);
    EXPECT_EQ(failure(sent), "failed");
}

TEST_P(HTTPClientContract, NobodyThereIsAnError) {
    auto sent = request();
    {
        const StandInAgentServer gone;
        sent.url = gone.url();
    }
    EXPECT_EQ(failure(sent), "failed");
}

TEST_P(HTTPClientContract, SpeaksHTTPOnly) {
    for (const auto* url : {"file:///etc/hostname", "ftp://127.0.0.1/", "gopher://127.0.0.1/", "", "http://",
                            "http://127.0.0.1:1/\r\nX-Odd: 1"}) {
        auto sent = request();
        sent.url = url;
        EXPECT_EQ(failure(sent), "failed") << url;
    }
}

TEST_P(HTTPClientContract, GivesNoCredentialsOfItsOwn) {
    auto sent = request();
    sent.url = "http://user:password@127.0.0.1:" + std::to_string(server.port()) + "/";
    EXPECT_EQ(failure(sent), "failed");
    EXPECT_TRUE(server.received().empty());
}

TEST_P(HTTPClientContract, LineBreaksCanNotAddToTheRequest) {
    auto sent = request();
    sent.headers["X-Fox"] = "red\r\nX-Smuggled: 1";
    EXPECT_EQ(failure(sent), "failed");
    sent = request();
    sent.method = "POST / HTTP/1.1\r\nX-Smuggled: 1\r\n\r\nGET";
    EXPECT_EQ(failure(sent), "failed");
    EXPECT_TRUE(server.received().empty());
}

TEST_P(HTTPClientContract, ADroppedTaskHangsUp) {
    server.behave(Behaviour::silent);
    {
        auto dropped = client->send(request());
        dropped.start();
        server.waitForRequests(1);
    }
    server.waitForHangUps(1);
}

TEST_P(HTTPClientContract, GoesOnAfterADroppedTask) {
    server.behave(Behaviour::silent);
    {
        auto dropped = client->send(request());
        dropped.start();
        server.waitForRequests(1);
    }
    server.answerWith(200, "next");
    EXPECT_EQ(send(request()).body, "next");
}

TEST_P(HTTPClientContract, DestroyingTheClientWaitsForNobody) {
    server.behave(Behaviour::silent);
    {
        auto dropped = client->send(request());
        dropped.start();
        auto behind = client->send(request());
        behind.start();
        server.waitForRequests(1);
    }
    client.reset();
    server.waitForHangUps(1);
}

} // namespace bridge
