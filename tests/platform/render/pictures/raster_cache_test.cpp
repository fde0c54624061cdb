/*
 * Checks that a rasterised SVG is stored as a PNG on disk and served from there on the next
 * request with the same art and size. Most tests call Rasterize, then call it again and read
 * fromCache, the picture and the log that comes back inside the result. That log reaches a
 * QuietLog only through FlushTo, so warnings are counted after flushing. Other tests damage an
 * entry, block the folder, make writes fail, or let several workers ask for one entry together; in
 * each of these the caller must still get a proper picture.
 */
#include "platform/render/pictures/raster_cache.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/job_system.h"
#include "platform/render/render_test_support.h"
#include "support/env_override.h"

namespace engine {
namespace {

using test::Bytes;
using test::HALF_RED_SVG;

// The members build on one another in declaration order: the folder lies inside the scratch folder
// and the cache is made from that path. Moving cache above folder would hand it a path that is not
// constructed yet.
class RasterCacheTest : public ::testing::Test {
protected:
    test::ScratchFolder scratch;
    std::filesystem::path folder = scratch / "raster";
    RasterCache cache{folder};
    std::vector<std::uint8_t> svg = Bytes(HALF_RED_SVG);

    // Asks the cache itself for the path, so the tests depend on no particular naming of entries,
    // only on the same art and size giving the same path.
    std::filesystem::path Entry(int w, int h) const { return cache.EntryPath(svg, w, h); }
};

// Comparing whole pictures also proves that storing as PNG and decoding again loses nothing,
// translucent pixels included.
TEST_F(RasterCacheTest, SecondRequestDecodesTheStoredPngInsteadOfRasterising) {
    LoadedImage first = cache.Rasterize(svg, 80, 80, "half_red.svg");
    ASSERT_TRUE(first.ok);
    EXPECT_FALSE(first.fromCache);
    EXPECT_TRUE(first.log.Empty());
    ASSERT_TRUE(std::filesystem::exists(Entry(80, 80)));

    LoadedImage second = cache.Rasterize(svg, 80, 80, "half_red.svg");
    ASSERT_TRUE(second.ok);
    EXPECT_TRUE(second.fromCache);
    EXPECT_TRUE(second.image == first.image);
}

TEST_F(RasterCacheTest, ContentAndSizeEachSelectTheirOwnEntry) {
    ASSERT_TRUE(cache.Rasterize(svg, 80, 80, "half_red.svg").ok);
    std::string art(HALF_RED_SVG);
    // The seven characters of width=" are skipped, so the index lands on the 5 and the attribute
    // becomes width="40". The text keeps its length and stays a valid drawing; only its content
    // differs.
    art[art.find("width=\"50\"") + 7] = '4';  // one changed byte of art is a different picture
    const std::vector<std::uint8_t> edited = Bytes(art);

    // The 80 x 80 entry already exists here, so a hit would mean the height is left out of the
    // key. The next line does the same for the content: label and size match the stored entry,
    // only the art differs.
    EXPECT_FALSE(cache.Rasterize(svg, 80, 40, "half_red.svg").fromCache);
    EXPECT_FALSE(cache.Rasterize(edited, 80, 80, "half_red.svg").fromCache);
    EXPECT_NE(Entry(80, 80), Entry(80, 40));
    EXPECT_NE(Entry(80, 80), cache.EntryPath(edited, 80, 80));
}

// Uses the overload that takes a path. The second call must hit the entry the first one stored,
// and a file that is not there gives a placeholder of the asked size, so a caller can lay it out
// like the real picture.
TEST_F(RasterCacheTest, ReadsSvgFilesFromDiskAndReportsMissingOnes) {
    test::WriteFile(scratch / "half_red.svg", HALF_RED_SVG);
    EXPECT_TRUE(cache.Rasterize(scratch / "half_red.svg", 32, 32).ok);
    EXPECT_TRUE(cache.Rasterize(scratch / "half_red.svg", 32, 32).fromCache);

    LoadedImage missing = cache.Rasterize(scratch / "gone.svg", 32, 32);
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(test::IsPlaceholder(missing.image));
    EXPECT_EQ(missing.image.Width(), 32);
    test::QuietLog log;
    missing.log.FlushTo(log);
    EXPECT_TRUE(log.Has(LogLevel::Error, {"gone.svg"}));
}

struct DamagedEntryCase {
    const char* name;
    // A plain function pointer is enough because the damaging lambdas capture nothing; each gets
    // the path of the entry to spoil.
    void (*damage)(const std::filesystem::path& entry);
};

// The fixture already brings in ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class DamagedEntries : public RasterCacheTest, public ::testing::WithParamInterface<DamagedEntryCase> {};

// Three requests for one key: the first stores a good entry, which is then damaged, the second
// must notice and draw afresh, and the third shows that the second one replaced the file. A
// damaged entry costs only time, so it is a warning and not an error.
TEST_P(DamagedEntries, AreIgnoredWithAWarningAndOverwritten) {
    const LoadedImage original = cache.Rasterize(svg, 64, 64, "half_red.svg");
    ASSERT_TRUE(original.ok);
    GetParam().damage(Entry(64, 64));

    LoadedImage recovered = cache.Rasterize(svg, 64, 64, "half_red.svg");
    EXPECT_TRUE(recovered.ok);
    EXPECT_FALSE(recovered.fromCache);
    EXPECT_TRUE(recovered.image == original.image);
    test::QuietLog log;
    recovered.log.FlushTo(log);
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"raster cache", "half_red.svg"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    // Rewritten, so the start after this one is a hit again.
    LoadedImage again = cache.Rasterize(svg, 64, 64, "half_red.svg");
    EXPECT_TRUE(again.fromCache);
    EXPECT_TRUE(again.log.Empty());
}

// The entries fail at different depths. Half a PNG still starts with a valid signature, and the 8
// x 8 picture decodes without trouble, so only comparing its size with the 64 x 64 asked for can
// reject it.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedEntries,
    ::testing::Values(
        DamagedEntryCase{"Garbage", [](const std::filesystem::path& e) { test::WriteFile(e, "not a png at all"); }},
        DamagedEntryCase{"Truncated",
                         [](const std::filesystem::path& e) {
                             const std::string png = test::ReadFile(e);
                             test::WriteFile(e, std::string_view(png).substr(0, png.size() / 2));
                         }},
        DamagedEntryCase{"Empty", [](const std::filesystem::path& e) { test::WriteFile(e, ""); }},
        // Entries in another format the decoder knows were once decoded as that: a
        // 54-byte BMP header claiming 2^28 x 2^28 pixels was allocated for, and
        // SVG text without a size leaked its drawing.
        DamagedEntryCase{"BmpClaimingAHugePicture",
                         [](const std::filesystem::path& e) {
                             // The length is given because the literal holds zero bytes, at the
                             // first of which a plain C string would end. These 30 bytes are then
                             // padded with 24 zeros to the full 54.
                             const std::string bmp(
                                 "BM\x36\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0"
                                 "\0\0\0\x10\0\0\0\x10\x01\0\x20\0",
                                 30);
                             test::WriteFile(e, bmp + std::string(54 - bmp.size(), '\0'));
                         }},
        DamagedEntryCase{"SvgText", [](const std::filesystem::path& e) { test::WriteFile(e, "<svg"); }},
        DamagedEntryCase{"WrongSize",
                         [](const std::filesystem::path& e) { ASSERT_TRUE(SavePng(PixelImage(8, 8), e)); }}),
    [](const ::testing::TestParamInfo<DamagedEntryCase>& info) { return std::string(info.param.name); });

// A regular file as the parent makes creating the folder impossible whoever runs the test, where
// permission bits would not stop root. Three sizes mean three separate entries, so the one warning
// has to cover all of them.
TEST(RasterCacheFolder, AnUnwritableFolderStillRasterisesAndWarnsOnce) {
    test::ScratchFolder scratch;
    test::WriteFile(scratch / "blocker", "a file where the folder should be");
    RasterCache cache(scratch / "blocker" / "raster");
    test::QuietLog log;
    for (int size : {16, 24, 32}) {
        LoadedImage loaded = cache.Rasterize(Bytes(HALF_RED_SVG), size, size, "half_red.svg");
        EXPECT_TRUE(loaded.ok);
        EXPECT_EQ(loaded.image.Width(), size);
        loaded.log.FlushTo(log);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"not writable"}));
}

// A full disk, or one that keeps fewer bytes than it was given: what was not written whole is no
// entry, no temporary is left behind, the picture is still drawn, and the log says so once.
TEST(RasterCacheFolder, AFailedWriteLeavesNoEntryAndWarnsOnce) {
    const struct {
        const char* name;
        bool reportsFailure;  // false: the writer claims success for a cut-off file
        const char* warning;
    } cases[] = {
        {"full disk", true, "No space left on device"},
        {"cut-off file reported as written", false, "took 7 on the disk"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScratchFolder scratch;
        // The second argument replaces the function that writes the file, which lets the test fail
        // a write without filling a disk.
        RasterCache cache(scratch / "raster", [&](const std::filesystem::path& file,
                                                  std::span<const std::uint8_t> bytes, std::string& error) {
            // Seven bytes land on the disk in both cases; only the return value differs. In the
            // second case the writer claims success, so the cache has to find the short file by
            // comparing sizes, and its message must give the 7 it found.
            test::WriteFile(file, std::string(bytes.begin(), bytes.begin() + 7));
            error = "cannot write: No space left on device";
            return !c.reportsFailure;
        });
        test::QuietLog log;
        for (int size : {16, 24, 32}) {
            LoadedImage loaded = cache.Rasterize(Bytes(HALF_RED_SVG), size, size, "half_red.svg");
            EXPECT_TRUE(loaded.ok);
            EXPECT_FALSE(test::IsPlaceholder(loaded.image));
            loaded.log.FlushTo(log);
        }
        // is_empty throws for a path that does not exist, so this also requires the folder itself
        // to be there.
        EXPECT_TRUE(std::filesystem::is_empty(scratch / "raster")) << "no entry and no temporary";
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Has(LogLevel::Warning, {"raster", c.warning})) << log.Captured().front().text;
    }
}

// Without a folder there is nowhere to store, which is a choice and not a fault: the picture is
// drawn, nothing is logged, and the entry path is empty too.
TEST(RasterCacheFolder, AnEmptyFolderTurnsCachingOff) {
    RasterCache cache({});
    LoadedImage loaded = cache.Rasterize(Bytes(HALF_RED_SVG), 16, 16, "half_red.svg");
    EXPECT_TRUE(loaded.ok);
    EXPECT_FALSE(loaded.fromCache);
    EXPECT_TRUE(loaded.log.Empty());
    EXPECT_TRUE(cache.EntryPath(Bytes(HALF_RED_SVG), 16, 16).empty());
}

using testing_support::EnvOverride;

// With both variables set the first one wins and HOME is ignored. Only the HOME route adds .cache,
// since XDG_CACHE_HOME already names a cache folder.
TEST(RasterCacheFolder, DefaultFollowsXdgCacheHomeThenHomeInTheGamesOwnFolder) {
    {
        EnvOverride xdg("XDG_CACHE_HOME", "/tmp/xdg-cache");
        EnvOverride home("HOME", "/home/player");
        EXPECT_EQ(RasterCache::DefaultFolder("some-game"), std::filesystem::path("/tmp/xdg-cache/some-game/raster"));
    }
    {
        EnvOverride xdg("XDG_CACHE_HOME", "");  // set but empty counts as unset
        EnvOverride home("HOME", "/home/player");
        EXPECT_EQ(RasterCache::DefaultFolder("some-game"),
                  std::filesystem::path("/home/player/.cache/some-game/raster"));
    }
}

TEST(RasterCacheThreads, WorkersSharingOneCacheAllGetTheSamePictureAndLeaveNoTemporaries) {
    test::ScratchFolder scratch;
    RasterCache cache(scratch.Path());
    test::QuietLog log;
    const std::vector<std::uint8_t> svg = Bytes(HALF_RED_SVG);
    // Drawn without the cache, so the folder is still empty when the jobs start and they compete
    // to create the same entry.
    const PixelImage expected = RasterizeSvg(svg, 128, 128, "half_red.svg").image;

    constexpr int JOBS = 24;
    std::vector<std::shared_ptr<LoadedImage>> results;
    {
        // The cache, the art and the log are captured by reference and so must outlive the job
        // system, which this inner scope ends before the results are read.
        JobSystem jobs(4, log);
        for (int i = 0; i < JOBS; ++i) {
            // Each job writes to its own result, and the shared pointer keeps that alive for both
            // callbacks, so the workers share nothing but the cache and the art.
            auto result = std::make_shared<LoadedImage>();
            results.push_back(result);
            jobs.Submit([&cache, &svg, result] { *result = cache.Rasterize(svg, 128, 128, "half_red.svg"); },
                        [&log, result] { result->log.FlushTo(log); });
        }
        jobs.WaitIdle();
    }
    for (const auto& result : results) {
        EXPECT_TRUE(result->ok);
        EXPECT_TRUE(result->image == expected);
    }
    // Losing the race to store the entry, or finding it there already, is normal and must not be
    // logged.
    EXPECT_TRUE(log.Captured().empty());
    int files = 0;
    for (const auto& item : std::filesystem::directory_iterator(scratch.Path())) {
        ++files;
        EXPECT_EQ(item.path().extension(), ".png") << item.path();
    }
    // All 24 jobs ask for one key, so exactly one file may remain; a leftover temporary would
    // raise the count or show another extension.
    EXPECT_EQ(files, 1);
}

}  // namespace
}  // namespace engine
