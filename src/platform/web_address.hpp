// Web addresses: which ones the browser may open, and adding a query value to one.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// True for an http or https address with something after the scheme and no space or control
// character anywhere.
bool isWebAddress(std::string_view url);

// `address` with `key`=`value` appended as a query parameter ("?" or "&"), the value
// percent-encoded so that it cannot end the parameter or change the address.
std::string withQuery(std::string_view address, std::string_view key, std::string_view value);

// The file address (file://) of an absolute path, each name in it percent-encoded.
std::string fileAddress(const std::filesystem::path& path);

}  // namespace platform
