/*
 * Sends the user requests and reports whether each reply carries the success code. Each request
 * method checks its first argument, encodes two fields as a form or a query, and starts a routine
 * on this component that waits for the reply and then calls back. The component is created at
 * first use and kept across scenes.
 */
#include "toolkit/net/HttpSever.h"

#include <nlohmann/json.hpp>

#include "engine/net/WebRequest.h"
#include "engine/scene/Binder.h"

namespace BrevantTools {

using namespace engine;

namespace {

std::string Form(std::string_view key1, std::string_view value1, std::string_view key2, std::string_view value2) {
    // Values are encoded so that an "&" or "=" in one cannot start another field; the keys go out
    // as they are.
    return fmt::format("{}={}&{}={}", key1, PercentEncode(value1), key2, PercentEncode(value2));
}

bool IsGiven(const std::string& subject) {
    if (subject.empty()) LogError("发送数据为空");
    return !subject.empty();
}

// Takes its arguments by value, because the coroutine goes on after its caller has returned and a
// reference could dangle.
Routine Exchange(HttpRequest options, HttpSever::Callback callback) {
    const auto request = WebRequest::Send(options);
    co_await Until([&] { return request->isDone; });
    // The query names the user, which is all that this server asks of a caller, so it stays out of the log.
    if (!request->error.empty()) LogError("{}: {}", options.url.substr(0, options.url.find('?')), request->error);
    // The flag comes from the body alone; the request's error only goes to the log.
    if (callback) callback(HttpSever::CheckDataCode(request->body), request->body);
}

}  // namespace

HttpSever& HttpSever::Instance() {
    // Adding the component has to run OnCreate, which fills _instance, before the next line reads
    // it.
    if (!*_instance) Object::Create("HttpSever").Add<HttpSever>();
    return **_instance;
}

void HttpSever::OnCreate() {
    _instance = this;
    Self().KeepAcrossScenes();
}

// The try covers the whole function, so text that is not JSON and a missing head or code both end
// as false.
bool HttpSever::CheckDataCode(std::string_view data) try {
    const Json code = ParseJson("the reply", data).at("head").at("code");
    return code == 200 || code == "200";
} catch (const std::exception&) {
    return false;
}

void HttpSever::QuickLogin(const std::string& IMEI, const std::string& user_name, Callback callback) {
    if (IsGiven(IMEI)) StartRoutine(Server_Post(httpUrl, Form("imei", IMEI, "user_name", user_name), callback));
}

void HttpSever::ThridLogin(const std::string& openID, const std::string& user_name, Callback callback) {
    if (!IsGiven(openID)) return;
    StartRoutine(Server_Post(httpUrl + "/third", Form("openid", openID, "user_name", user_name), callback));
}

void HttpSever::GetUserInfo(const std::string& userId, Callback callback) {
    if (!IsGiven(userId)) return;
    StartRoutine(Server_Get(httpUrl + "/user/msg?" + Form("user_id", userId, "aim_user_id", userId), callback));
}

void HttpSever::UpdateUserInfo(const std::string& userId, const std::string& gameData, Callback callback) {
    if (!IsGiven(userId)) return;
    StartRoutine(Server_Post(httpUrl + "/userupdate", Form("user_id", userId, "per_data", gameData), callback));
}

Routine HttpSever::Server_Post(std::string url, std::string form, Callback callback) {
    return Exchange({.url = url, .method = "POST", .form = form, .timeoutSeconds = 30}, callback);
}

Routine HttpSever::Server_Get(std::string url, Callback callback) {
    return Exchange({.url = url, .timeoutSeconds = 30}, callback);
}

}  // namespace BrevantTools
