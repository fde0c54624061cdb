// Any bytes as an automation script: every line reads as a command or an error, never as a
// command that could not end, and each command's object path is matched against the chain of
// names the line before it named, so a pattern of many "**" must stay quick.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "platform/app/object_query.h"
#include "platform/app/script_command.h"

namespace {

using engine::ScriptCommand;

void CheckCommand(const ScriptCommand& c) {
    using Verb = ScriptCommand::Verb;
    FUZZ_CHECK(std::isfinite(c.seconds) && c.seconds >= 0);
    FUZZ_CHECK(c.frames >= 0);
    FUZZ_CHECK(std::isfinite(c.point.x) && std::isfinite(c.point.y));
    const bool needsPath = c.verb == Verb::Click || c.verb == Verb::Down || c.verb == Verb::MoveToObject ||
                           c.verb == Verb::Drag || c.verb == Verb::Screenshot;
    FUZZ_CHECK(needsPath == !c.path.empty());
    FUZZ_CHECK((c.verb == Verb::Fit) == !c.sizes.empty());
    for (const engine::Vec2 size : c.sizes)
        FUZZ_CHECK(std::isfinite(size.x) && std::isfinite(size.y) && size.x >= 1 && size.y >= 1);
}

std::vector<std::string> Names(const std::string& path) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = std::min(path.find('/', start), path.size());
        names.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> names = {"Canvas", "MainMenu", "PlayButton"};
    for (size_t start = 0; start <= script.size();) {
        const size_t end = std::min(script.find('\n', start), script.size());
        const engine::ScriptLine read = engine::ParseScriptLine(script.substr(start, end - start));
        start = end + 1;
        if (!read.Ok()) {
            FUZZ_CHECK(read.command.verb == ScriptCommand::Verb::Nothing);
            continue;
        }
        CheckCommand(read.command);
        if (read.command.path.empty()) continue;
        engine::PathPattern(read.command.path).Matches(names);
        names = Names(read.command.path);
    }
    return 0;
}
