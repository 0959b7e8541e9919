// Opening an address in the external browser, or one of the game's own shipped pages.
#pragma once

#include <string_view>

namespace platform {

class Browser {
  public:
    virtual ~Browser() = default;
    virtual void open(std::string_view url) = 0;
    // Opens the page `file` that ships with the game (a plain file name of the game's own, such
    // as "walkthrough.html") at the fragment `fragment` ("" for none). Names that are not a
    // plain file name and fragment are refused.
    virtual void openOwnPage(std::string_view file, std::string_view fragment) = 0;
};

// Whether `file` is a plain file name and `fragment` a plain fragment: letters, digits, '-',
// '_' and (in the file name, not first) '.'.
bool isOwnPageName(std::string_view file, std::string_view fragment);

}  // namespace platform
