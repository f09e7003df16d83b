#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Text settings kept in a JSON object file under assets/ ("Settings/links.json"). A missing file,
// one that is not an object, or a key without text is logged; what could not be read keeps its
// value. `emptyNote` ends the log line of an unreadable file ("the outside links are empty").
void ReadTextSettings(std::string_view file, std::string_view emptyNote,
                      std::initializer_list<std::pair<const char*, std::string*>> keys);
// The same for text already read; `file` only names it in the log.
void ParseTextSettings(std::string_view file, std::string_view text, std::string_view emptyNote,
                       std::initializer_list<std::pair<const char*, std::string*>> keys);

}  // namespace engine
