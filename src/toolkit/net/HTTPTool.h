#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace BrevantTools {

class HTTPTool {
public:
    /// Posts the file as a multipart form from a worker thread, on which the callback then gets the reply's text.
    /// A failure is logged and gets no answer. Main thread only.
    static void Upload_Request_Thread(const std::string& url, const std::filesystem::path& file,
                                      std::function<void(const std::string&)> callback);
};

}  // namespace BrevantTools
