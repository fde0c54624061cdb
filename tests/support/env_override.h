#pragma once
// Sets (or, with nullptr, removes) an environment variable for one scope and restores it after.
#include <cstdlib>
#include <optional>
#include <string>

namespace testing_support {

class EnvOverride {
public:
    EnvOverride(const char* name_, const char* value) : name(name_) {
        if (const char* old = std::getenv(name)) saved = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvOverride() {
        if (saved)
            setenv(name, saved->c_str(), 1);
        else
            unsetenv(name);
    }
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

private:
    const char* name;
    std::optional<std::string> saved;
};

}  // namespace testing_support
