#pragma once
// The typeface, found once and opened per pixel size on demand: the font file the game ships
// (GameInfo::fontFile) when it is there, which is the one way on every platform; otherwise the
// first installed family of the game's list (GameInfo::fontFamilies), found through fontconfig
// where there is one. With neither an error is logged once and text is simply not drawn.
//
// Main thread only: FreeType faces are not thread-safe, so all text is laid out and rendered on
// the main thread.
#include <SDL_ttf.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/pictures/font_choice.h"

namespace engine {

/// A font file as fontconfig reports it: the path and the face index inside it.
struct FontFile {
    std::filesystem::path path;
    int faceIndex = 0;
    std::string family;
};

class FontLibrary {
public:
    /// Finds the font as choice says and logs which one it uses, or an error when none is found.
    explicit FontLibrary(Log& log, FontChoice choice = {});
    /// Closes every font it opened. TTF_Font pointers it handed out die with it.
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// Asks fontconfig for the regular face of a family; nullopt when it is not installed (fontconfig
    /// always offers its nearest match, so the matched family is checked against the asked one).
    /// Costs a few milliseconds: it loads fontconfig's configuration.
    static std::optional<FontFile> FindFamily(std::string_view family);

    /// True when a font file was found and SDL_ttf is ready.
    bool Available() const { return available; }
    /// The font in use; empty path when none.
    const FontFile& Font() const { return font; }
    /// The font at pixelSize (clamped to 1..MAX_PIXEL_SIZE), opened on first use; nullptr when no
    /// font is available. Do not close it, and do not keep it past the next Get of another size:
    /// only the MAX_OPEN_SIZES sizes used last stay open.
    TTF_Font* Get(int pixelSize);
    /// How many sizes are open now (each holds a file and a face).
    int OpenSizes() const { return static_cast<int>(opened.size()); }

    static constexpr int MAX_PIXEL_SIZE = 1024;
    /// Text is drawn at its size times the window's scale, so resizing a window asks for new sizes
    /// without end; the sizes one screen uses stay open, the rest are closed.
    static constexpr int MAX_OPEN_SIZES = 12;

private:
    /// Sets font to the first family fontconfig has; false (and the error logged) when none.
    bool FindInstalled(const std::vector<std::string>& families, const std::filesystem::path& missingFile);

    Log& log;
    FontFile font;
    bool available = false;
    bool ttfStarted = false;
    struct OpenSize {
        int pixelSize;
        TTF_Font* ttf;
    };
    std::vector<OpenSize> opened;         // the last used first
    std::unordered_set<int> failedSizes;  // each logged once, never tried again
};

}  // namespace engine
