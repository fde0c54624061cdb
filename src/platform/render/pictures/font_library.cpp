/*
 * Settles on one font file at construction, then hands out that file opened at the pixel sizes
 * asked for. The constructor takes the chosen file when it exists, else walks the family list
 * through fontconfig, and starts SDL_ttf only once a font is known. Each failure there logs an
 * error and returns with available still false, which makes Get answer null from then on. Get
 * keeps open sizes ordered by last use and remembers the sizes that failed.
 */
#include "platform/render/pictures/font_library.h"

#include <algorithm>
#include <system_error>

#if __has_include(<fontconfig/fontconfig.h>)
#include <fontconfig/fontconfig.h>
// Selects between two FontConfig classes with the same Find, so the code after them needs no
// conditionals.
#define ZR_HAVE_FONTCONFIG 1
#endif

namespace engine {

namespace {

#ifdef ZR_HAVE_FONTCONFIG
// A private configuration rather than FcInit's global one: it is freed again when the search is
// over, so a finished search leaves nothing behind in the process.
class FontConfig {
public:
    // config is null when loading fails; Find then reports the family as missing and the
    // destructor has nothing to destroy.
    FontConfig() : config(FcInitLoadConfigAndFonts()) {}
    ~FontConfig() {
        if (config) FcConfigDestroy(config);
    }
    // A copy would destroy the same config a second time.
    FontConfig(const FontConfig&) = delete;
    FontConfig& operator=(const FontConfig&) = delete;

    std::optional<FontFile> Find(std::string_view family) const {
        if (!config) return std::nullopt;
        // fontconfig needs a terminated string, which a string_view does not promise. wantedName
        // points into this copy, so it must live until the comparisons below are done.
        const std::string wanted(family);
        const auto* wantedName = reinterpret_cast<const FcChar8*>(wanted.c_str());
        FcPattern* pattern = FcPatternCreate();
        if (!pattern) return std::nullopt;
        FcPatternAddString(pattern, FC_FAMILY, wantedName);
        FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
        // FcFontMatch expects both substitutions first: the configuration's own rules, then
        // defaults for whatever is still unset.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        FcPatternDestroy(pattern);
        if (!match) return std::nullopt;

        std::optional<FontFile> found;
        FcChar8* matchedFamily = nullptr;
        // A font may carry several family names, so each is compared, ignoring case: "dejavu sans"
        // accepts DejaVu Sans. A substitute font with no equal name leaves found empty.
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &matchedFamily) == FcResultMatch; ++i) {
            if (FcStrCmpIgnoreCase(matchedFamily, wantedName) != 0) continue;
            FcChar8* file = nullptr;
            int index = 0;
            if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) break;
            if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
            // file and matchedFamily point into match, so they are copied here, before match is
            // destroyed.
            found = FontFile{reinterpret_cast<const char*>(file), index, reinterpret_cast<const char*>(matchedFamily)};
            break;
        }
        FcPatternDestroy(match);
        return found;
    }

private:
    FcConfig* config;
};
#else
// No fontconfig on this platform: the game passes the font file it ships instead.
class FontConfig {
public:
    std::optional<FontFile> Find(std::string_view) const { return std::nullopt; }
};
#endif

}  // namespace

std::optional<FontFile> FontLibrary::FindFamily(std::string_view family) { return FontConfig().Find(family); }

FontLibrary::FontLibrary(Log& log_, FontChoice choice) : log(log_) {
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing, so such a path
    // counts as absent.
    if (!choice.file.empty() && std::filesystem::is_regular_file(choice.file, ec)) {
        // The file is not opened yet, so its stem serves as the family name: Title.ttf is logged
        // as Title.
        font = FontFile{choice.file, 0, choice.file.stem().string()};
    } else if (!choice.file.empty() && choice.families.empty()) {
        log.Error("font file '" + choice.file.string() + "' not found; text will not be drawn");
        return;
    } else if (!FindInstalled(choice.families, choice.file)) {
        return;
    }
    if (TTF_Init() != 0) {
        log.Error(std::string("cannot start SDL_ttf: ") + TTF_GetError() + "; text will not be drawn");
        return;
    }
    // Lets the destructor pair TTF_Quit with a successful TTF_Init only.
    ttfStarted = true;
    available = true;
    log.Info("font: " + font.family + " (" + font.path.string() + ")");
}

bool FontLibrary::FindInstalled(const std::vector<std::string>& families, const std::filesystem::path& missingFile) {
    std::string tried;
    // One loaded configuration serves the whole list, whereas each FindFamily call loads its own.
    const FontConfig fontConfig;
    for (const std::string& family : families) {
        if (std::optional<FontFile> file = fontConfig.Find(family)) {
            font = *file;
            break;
        }
        // Only misses are collected: with A, B, C wanted and B installed, the warning names A as
        // missing and B as used.
        tried += (tried.empty() ? "" : ", ") + family;
    }
    if (font.path.empty()) {
        log.Error("no font found (looked for " + (tried.empty() ? std::string("nothing") : tried) +
                  " through fontconfig" +
                  (missingFile.empty() ? "" : ", and for the file '" + missingFile.string() + "'") +
                  "); text will not be drawn");
        return false;
    }
    if (!tried.empty()) log.Warning("font " + tried + " not installed; using " + font.family);
    return true;
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed while SDL_ttf is still running, hence before TTF_Quit.
    for (const OpenSize& size : opened) TTF_CloseFont(size.ttf);
    if (ttfStarted) TTF_Quit();
}

TTF_Font* FontLibrary::Get(int pixelSize) {
    if (!available) return nullptr;
    // Clamping comes before both lookups, so 0 and -5 share the entry of size 1.
    pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
    const auto found =
        std::find_if(opened.begin(), opened.end(), [&](const OpenSize& s) { return s.pixelSize == pixelSize; });
    if (found != opened.end()) {
        // Moves the hit to the front and keeps the rest in order: A, B, C with C found becomes C,
        // A, B.
        std::rotate(opened.begin(), found, found + 1);
        return opened.front().ttf;
    }
    if (failedSizes.count(pixelSize)) return nullptr;
    // SDL_ttf measures sizes in points at 72 dpi, which makes one point one pixel.
    TTF_Font* ttf = TTF_OpenFontIndex(font.path.string().c_str(), pixelSize, font.faceIndex);
    if (!ttf) {
        log.Error("cannot open font '" + font.path.string() + "' at " + std::to_string(pixelSize) +
                  " px: " + TTF_GetError());
        failedSizes.insert(pixelSize);
        return nullptr;
    }
    // Runs only after the new size has opened, so a failed open evicts nothing. The back entry is
    // the one unused for longest.
    if (static_cast<int>(opened.size()) >= MAX_OPEN_SIZES) {
        TTF_CloseFont(opened.back().ttf);
        opened.pop_back();
    }
    opened.insert(opened.begin(), {pixelSize, ttf});
    return ttf;
}

}  // namespace engine
