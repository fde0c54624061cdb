#pragma once
// Shared by the render tests: a scratch folder, a log that records instead of printing, and small
// SVG drawings whose pixels are easy to predict.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/pictures/pixel_image.h"

namespace engine::test {

/// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder() {
        static std::atomic<int> counter{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info ? info->name() : "test";
        for (char& c : name)
            if (c == '/') c = '_';  // parameterised test names
        path = std::filesystem::temp_directory_path() / ("zr-render-" + name + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::string& file) const { return path / file; }

private:
    std::filesystem::path path;
};

/// A Log that keeps its lines for the test and prints nothing.
struct QuietLog : Log {
    QuietLog() {
        SetCapture(true);
        SetEchoToStderr(false);
    }
    /// True when a line at this level contains every one of the parts.
    bool Has(LogLevel level, std::initializer_list<std::string_view> parts) const {
        for (const Entry& entry : Captured()) {
            if (entry.level != level) continue;
            bool all = true;
            for (std::string_view part : parts) all = all && entry.text.find(part) != std::string::npos;
            if (all) return true;
        }
        return false;
    }
    int Count(LogLevel level) const {
        int n = 0;
        for (const Entry& entry : Captured()) n += entry.level == level;
        return n;
    }
};

/// A 100 x 100 drawing: the left half solid red, the right half empty.
inline constexpr std::string_view HALF_RED_SVG =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
    R"(<rect x="0" y="0" width="50" height="100" fill="#ff0000"/></svg>)";

inline std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

inline void WriteFile(const std::filesystem::path& file, std::string_view contents) {
    std::ofstream out(file, std::ios::binary);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// True when every channel of a is within tolerance of b.
inline bool Near(Rgba8 a, Rgba8 b, int tolerance = 2) {
    const auto close = [&](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

inline std::string Describe(Rgba8 c) {
    char text[32];
    std::snprintf(text, sizeof text, "(%d, %d, %d, %d)", c.r, c.g, c.b, c.a);
    return text;
}

inline bool IsPlaceholder(const PixelImage& image) {
    return !image.Empty() && image == PixelImage::Placeholder(image.Width(), image.Height());
}

}  // namespace engine::test
