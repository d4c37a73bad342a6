#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/Config.h"
#include "engine/PerRun.h"
#include "engine/scene/Component.h"

namespace BrevantTools {

/// The client of the maker's servers (the name is short of a letter, and it serves nothing).
class HttpSever : public engine::Component {
public:
    /// Whether the reply passed `CheckDataCode`, and its text; false and "" when the request failed.
    using Callback = std::function<void(bool, const std::string&)>;

    static HttpSever& Instance();
    /// Whether the text is a JSON object whose head.code reads 200. It never throws.
    static bool CheckDataCode(std::string_view data);

    /// The user API. An empty first argument is refused, without an answer.
    void QuickLogin(const std::string& IMEI, const std::string& user_name, Callback callback);
    void ThridLogin(const std::string& openID, const std::string& user_name, Callback callback);
    void GetUserInfo(const std::string& userId, Callback callback);
    void UpdateUserInfo(const std::string& userId, const std::string& gameData, Callback callback);

    std::string httpUrl = core::Config::Current().userDataServer;

protected:
    void OnCreate() override;

private:
    static engine::Routine Server_Post(std::string url, std::string form, Callback callback);
    static engine::Routine Server_Get(std::string url, Callback callback);

    static inline engine::PerRun<engine::Ref<HttpSever>> _instance;
};

}  // namespace BrevantTools
