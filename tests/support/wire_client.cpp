#include "tests/support/wire_client.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>

namespace bridge {

namespace {

const std::string* member(const JSONValue& value, const char* first, const char* second = nullptr) {
    const auto* object = value.object();
    if (!object || !object->contains(first)) return nullptr;
    return second ? member(object->at(first), second) : object->at(first).string();
}

} // namespace

WireClient::WireClient() : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in place{};
    place.sin_family = AF_INET;
    place.sin_port = htons(32123);
    place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(m_socket.get(), reinterpret_cast<const sockaddr*>(&place), sizeof place) != 0)
        throw std::runtime_error("nobody listens on 127.0.0.1:32123");
}

bool WireClient::send(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::send(m_socket.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    return true;
}

void WireClient::endSending() {
    shutdown(m_socket.get(), SHUT_WR);
}

std::string WireClient::receiveAll() {
    std::string bytes;
    char part[65536];
    while (true) {
        const ssize_t count = recv(m_socket.get(), part, sizeof part, 0);
        if (count < 0 && errno == EINTR) continue;
        m_wasReset = count < 0;
        if (count <= 0) return bytes;
        bytes.append(part, static_cast<size_t>(count));
    }
}

void WireClient::vanish() {
    const linger rudely{1, 0};
    setsockopt(m_socket.get(), SOL_SOCKET, SO_LINGER, &rudely, sizeof rudely);
    m_socket = {};
}

std::string WireAnswer::code() const {
    const auto* found = member(body, "error", "code");
    return found ? *found : "";
}

std::string WireAnswer::message() const {
    const auto* found = member(body, "error", "message");
    return found ? *found : "";
}

std::optional<std::string> WireAnswer::requestId() const {
    const auto* found = member(body, "requestId");
    return found ? std::optional(*found) : std::nullopt;
}

JSONValue WireAnswer::result() const {
    const auto* object = body.object();
    return object && object->contains("result") ? object->at("result") : JSONValue{};
}

WireAnswer readAnswer(std::string bytes) {
    WireAnswer answer{std::move(bytes), 0, {}};
    if (!answer.bytes.starts_with("HTTP/1.1 ")) return answer;
    answer.status = std::stoi(answer.bytes.substr(9, 3));
    if (const auto blank = answer.bytes.find("\r\n\r\n"); blank != std::string::npos)
        answer.body = parseJSON(std::string_view(answer.bytes).substr(blank + 4));
    return answer;
}

std::string requestBytes(std::string_view method, std::string_view path, std::string_view body) {
    std::string bytes(method);
    bytes.append(" ").append(path).append(
        " HTTP/1.1\r\nHost: 127.0.0.1:32123\r\nAuthorization: Bearer credential-of-the-tests\r\n");
    if (!body.empty()) bytes += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return bytes.append("\r\n").append(body);
}

WireAnswer exchange(std::string_view bytes) {
    WireClient client;
    client.send(bytes);
    return readAnswer(client.receiveAll());
}

WireAnswer execute(std::string_view body) {
    return exchange(requestBytes("POST", "/v1/execute", body));
}

WireAnswer call(std::string_view operation, std::string_view payload, std::optional<bool> confirmed) {
    std::string body = R"({"requestId":"r","operation":)" + writeJSON({std::string(operation)});
    if (!payload.empty()) body.append(R"(,"payload":)").append(payload);
    if (confirmed) body += *confirmed ? R"(,"confirmed":true)" : R"(,"confirmed":false)";
    return execute(body + "}");
}

} // namespace bridge
