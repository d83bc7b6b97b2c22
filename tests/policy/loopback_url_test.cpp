#include "policy/loopback_url.h"

#include <gtest/gtest.h>
#include <string>

namespace bridge {
namespace {

TEST(LoopbackURL, NamesThisMachineInThreeWays) {
    for (const auto* url : {"http://127.0.0.1:3000", "http://localhost:3000", "http://[::1]:3000", "http://127.0.0.1",
                            "http://localhost/", "http://[::1]/", "HTTP://LOCALHOST:1", "hTTp://LocalHost:65535/"})
        EXPECT_TRUE(isLoopbackURL(url)) << url;
}

TEST(LoopbackURL, MayHaveAPath) {
    for (const auto* url : {"http://localhost/agent", "http://localhost:3000/agent/v1/", "http://localhost/a%20b",
                            "http://localhost/-._~!$&'()*+,;=:@", "http://localhost//"})
        EXPECT_TRUE(isLoopbackURL(url)) << url;
}

TEST(LoopbackURL, HasTheSchemeHTTP) {
    for (const auto* url :
         {"https://127.0.0.1:3000", "ftp://localhost", "file:///etc/passwd", "ws://localhost", "localhost",
          "127.0.0.1:3000", "//127.0.0.1", "http:127.0.0.1", "http:/127.0.0.1", "http//127.0.0.1", "httpx://localhost",
          "xhttp://localhost", ":http://localhost", "http\t://localhost", "://localhost"})
        EXPECT_FALSE(isLoopbackURL(url)) << url;
}

TEST(LoopbackURL, NamesNoOtherHost) {
    for (const auto* url : {"http://example.com",
                            "http://127.0.0.1.evil.example",
                            "http://localhost.evil.example",
                            "http://evil.localhost",
                            "http://localhost.",
                            "http://127.0.0.1.",
                            "http://127.0.0.2",
                            "http://127.1",
                            "http://0x7f.1",
                            "http://0177.0.0.1",
                            "http://2130706433",
                            "http://0.0.0.0",
                            "http://127.0.0.01",
                            "http://0",
                            "http://[::]",
                            "http://[0:0:0:0:0:0:0:1]",
                            "http://[::ffff:127.0.0.1]",
                            "http://::1",
                            "http://::1:3000",
                            "http://[::1",
                            "http://[::1]evil",
                            "http://[::1%25lo]",
                            "http://[127.0.0.1]",
                            "http://[localhost]",
                            "http://%6cocalhost",
                            "http://127%2e0.0.1",
                            "http://localhost%00.evil.example",
                            "http://locаlhost" /* а */,
                            "http://ｌｏｃａｌｈｏｓｔ",
                            "http://１２７.0.0.1",
                            "http://127。0。0。1",
                            "http://loca\u017fhost",
                            "http://localho\u017ft",
                            "http://10.0.0.1",
                            "http://169.254.169.254",
                            "http://",
                            "http:///",
                            "http:///127.0.0.1",
                            "http://:3000"})
        EXPECT_FALSE(isLoopbackURL(url)) << url;
}

TEST(LoopbackURL, HasNoUser) {
    for (const auto* url :
         {"http://127.0.0.1@evil.example", "http://user@127.0.0.1", "http://user:pw@127.0.0.1", "http://@127.0.0.1",
          "http://:@127.0.0.1", "http://127.0.0.1:80@evil.example", "http://127.0.0.1:80:80",
          "http://localhost:3000@127.0.0.1", "http://localhost%40evil.example"})
        EXPECT_FALSE(isLoopbackURL(url)) << url;
}

TEST(LoopbackURL, HasAPortThatExistsOrNone) {
    for (const auto* url : {"http://127.0.0.1:", "http://127.0.0.1:/", "http://127.0.0.1:0", "http://127.0.0.1:65536",
                            "http://127.0.0.1:99999", "http://127.0.0.1:4294967376", "http://127.0.0.1:080",
                            "http://127.0.0.1:+80", "http://127.0.0.1:-80", "http://127.0.0.1:8 0",
                            "http://127.0.0.1:0x50", "http://127.0.0.1:80a", "http://127.0.0.1:٣٠٠٠"})
        EXPECT_FALSE(isLoopbackURL(url)) << url;
}

TEST(LoopbackURL, HasNoQueryAndNoFragment) {
    for (const auto* url : {"http://localhost?", "http://localhost?a=b", "http://localhost/?a", "http://localhost#",
                            "http://localhost/#a", "http://localhost#@evil.example", "http://localhost?@evil.example"})
        EXPECT_FALSE(isLoopbackURL(url)) << url;
}

TEST(LoopbackURL, HasNoCharacterThatIsOutOfPlace) {
    for (const auto* url : {"http://localhost\\@evil.example",
                            "http:\\\\localhost",
                            "http://localhost\\",
                            "http://localhost/a\\b",
                            "http://local host",
                            "http://localhost /",
                            "http://localhost/a b",
                            "http://localhost\t",
                            "http://localhost/\r\nHost: evil",
                            "http://localhost/\x7f",
                            "http://localhost/\x01",
                            "http://localhost/ü",
                            "http://localhost/%",
                            "http://localhost/%2",
                            "http://localhost/%zz",
                            "http://localhost/<",
                            "http://localhost/\"",
                            "http://localhost/`",
                            "http://localhost/{a}",
                            "http://localhost/a|b",
                            "http://localhost/[a]",
                            "http://localhost/^",
                            " http://localhost",
                            "http://localhost ",
                            ""})
        EXPECT_FALSE(isLoopbackURL(url)) << url;
    EXPECT_FALSE(isLoopbackURL(std::string_view("http://localhost\0/", 18)));
    EXPECT_FALSE(isLoopbackURL(std::string_view("http://localhost/\0", 18)));
}

TEST(LoopbackURL, TakesAnyBytesWithoutHarm) {
    for (int byte = 0; byte < 256; ++byte) {
        const std::string host = "http://localhost" + std::string(1, static_cast<char>(byte));
        EXPECT_EQ(isLoopbackURL(host), byte == '/') << byte;
    }
    EXPECT_FALSE(isLoopbackURL("http://" + std::string(100'000, '1')));
}

} // namespace
} // namespace bridge
