#include "tests/support/public_data.h"
#include "tests/support/running_bridge.h"
#include "tests/support/wire_client.h"

namespace bridge {
namespace {

const std::string health = requestBytes("GET", "/health");

TEST(Framing, AnswerIsFixedToTheByteButForItsBody) {
    const RunningBridge bridge;
    const auto answer = exchange(health);
    const auto blank = answer.bytes.find("\r\n\r\n");
    const auto bodySize = answer.bytes.size() - blank - 4;
    EXPECT_EQ(answer.bytes.substr(0, blank + 4),
              "HTTP/1.1 200 OK\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: " +
                  std::to_string(bodySize) + "\r\nConnection: close\r\nCache-Control: no-store\r\n\r\n");
}

TEST(Framing, ComesInPiecesOfAnySize) {
    const RunningBridge bridge;
    WireClient client;
    for (const char byte : health)
        ASSERT_TRUE(client.send({&byte, 1}));
    EXPECT_EQ(readAnswer(client.receiveAll()).status, 200);
}

TEST(Framing, OneRequestForEachConnection) {
    const RunningBridge bridge;
    WireClient client;
    client.send(health + health + "POST /v1/execute HTTP/1.1\r\n\r\n");
    const auto bytes = client.receiveAll();
    EXPECT_EQ(bytes.find("HTTP/1.1", 1), std::string::npos);
    EXPECT_EQ(readAnswer(bytes).status, 200);
    EXPECT_FALSE(client.wasReset());
}

TEST(Framing, VersionMayBeMissing) {
    const RunningBridge bridge;
    EXPECT_EQ(exchange("GET /health\r\nauthorization: Bearer credential-of-the-tests\r\n\r\n").status, 200);
}

TEST(Framing, RequestThatEndsTooSoonIsIncomplete) {
    const RunningBridge bridge;
    for (const std::string_view bytes :
         {"", "GET", "GET /health HTTP/1.1\r\nHost: a\r\n", "GET\r\n\r\n", "\r\n\r\n",
          "POST / HTTP/1.1\r\nContent-Length: 5\r\n\r\nabcd", "POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n",
          "GET /\xff HTTP/1.1\r\n\r\n", "\x16\x03\x01\x02 a TLS greeting"}) {
        WireClient client;
        client.send(bytes);
        client.endSending();
        const auto answer = readAnswer(client.receiveAll());
        EXPECT_EQ(answer.status, 400) << bytes;
        EXPECT_EQ(answer.code(), "bad_request") << bytes;
        EXPECT_EQ(answer.message(), "Incomplete HTTP request.") << bytes;
        EXPECT_EQ(answer.requestId(), std::nullopt);
    }
}

TEST(Framing, WholeRequestIsAnsweredAlsoWhenThePeerHasEndedItsSide) {
    const RunningBridge bridge;
    WireClient client;
    client.send(health);
    client.endSending();
    EXPECT_EQ(readAnswer(client.receiveAll()).status, 200);
}

std::string bodyOfLength(size_t whole) {
    const auto head = requestBytes("POST", "/v1/execute", std::string(1'000'000, ' ')).find("\r\n\r\n") + 4;
    return std::string(whole - head, ' ');
}

TEST(Framing, RequestOfExactlyTheLimitIsProcessed) {
    const RunningBridge bridge;
    const auto bytes = requestBytes("POST", "/v1/execute", bodyOfLength(1'048'576));
    ASSERT_EQ(bytes.size(), 1'048'576u);
    EXPECT_EQ(exchange(bytes).code(), "invalid_json");
}

TEST(Framing, OneByteMoreIsTooLarge) {
    const RunningBridge bridge;
    const auto bytes = requestBytes("POST", "/v1/execute", bodyOfLength(1'048'577));
    ASSERT_EQ(bytes.size(), 1'048'577u);
    const auto answer = exchange(bytes);
    EXPECT_EQ(answer.status, 413);
    EXPECT_TRUE(answer.bytes.starts_with("HTTP/1.1 413 Payload Too Large\r\n"));
    EXPECT_EQ(answer.code(), "request_too_large");
    EXPECT_EQ(answer.message(), "Request exceeds 1 MB.");
}

// The client goes on sending long after the bridge has made up its mind. The answer must not be lost to a reset.
TEST(Framing, AnswerReachesAPeerThatIsStillSending) {
    const RunningBridge bridge;
    const std::string megabyte(1 << 20, 'x');
    for (const std::string_view head :
         {"POST /v1/execute HTTP/1.1\r\nContent-Length: 33554432\r\n\r\n",   // 413
          "POST /v1/execute HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", // 401: has no body for us
          "POST /v1/execute HTTP/1.1\r\nContent-Length: a lot\r\n\r\n"}) {
        WireClient client;
        ASSERT_TRUE(client.send(head));
        for (int count = 0; count < 32; ++count)
            ASSERT_TRUE(client.send(megabyte)) << head;
        client.endSending();
        const auto answer = readAnswer(client.receiveAll());
        EXPECT_FALSE(client.wasReset()) << head;
        EXPECT_TRUE(answer.status == 413 || answer.status == 401) << head << answer.status;
    }
}

// Files as their project publishes them: \\r\\n is written out, line ends of the file itself are not part of the data.
std::string publishedRequest(const std::filesystem::path& file) {
    std::string bytes;
    const auto text = readFile(file);
    for (size_t index = 0; index < text.size(); ++index) {
        const auto escape = text.substr(index, 2);
        const auto* meant = escape == "\\r" ? "\r" : escape == "\\n" ? "\n" : escape == "\\t" ? "\t" : nullptr;
        if (meant)
            bytes += meant;
        else if (text[index] != '\n' && text[index] != '\r')
            bytes += text[index];
        if (meant) ++index;
    }
    return bytes;
}

TEST(PublicHTTPRequests, AreAllAnswered) {
    REQUIRE_PUBLIC_DATA("http/gunicorn");
    const RunningBridge bridge;
    size_t seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(publicData("http/gunicorn"))) {
        if (entry.path().extension() != ".http") continue;
        const auto bytes = publishedRequest(entry.path());
        HTTPRequestReader reader;
        const bool isWhole = reader.add(bytes) == HTTPRequestReader::State::complete;
        WireClient client;
        client.send(bytes);
        client.endSending();
        const auto answer = readAnswer(client.receiveAll());
        EXPECT_EQ(answer.code(), isWhole ? "unauthorized" : "bad_request") << entry.path().filename();
        ++seen;
    }
    EXPECT_GT(seen, 100u);
}

} // namespace
} // namespace bridge
