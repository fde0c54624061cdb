/*
 * Checks WriteFileBytes against the real file system, both for what it returns and for the error
 * text it leaves behind. Successful writes are proved by reading the file back and comparing it
 * with the bytes that were handed in, and failures by looking for the system's reason in the
 * message.
 */
#include "platform/store/file_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/render/render_test_support.h"

namespace engine {
namespace {

const std::vector<std::uint8_t> BYTES(10000, 'x');  // more than one stdio buffer: the write itself fails

TEST(FileWriter, WritesTheWholeFileOrSaysWhyNot) {
    test::ScratchFolder scratch;
    const struct {
        const char* name;
        std::filesystem::path file;
        FileSync sync;
        const char* error;  // nullptr: written
    } cases[] = {
        {"new file", scratch / "out.bin", FileSync::No, nullptr},
        {"stored on the disk", scratch / "durable.bin", FileSync::ToDisk, nullptr},
        // A full disk accepts the file's name and refuses its bytes.
        {"full disk", "/dev/full", FileSync::No, "No space left on device"},
        {"missing folder", scratch / "gone" / "out.bin", FileSync::No, "cannot open: No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const bool written = WriteFileBytes(c.file, BYTES, c.sync, error);
        EXPECT_EQ(written, c.error == nullptr) << error;
        if (c.error) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            continue;
        }
        std::stringstream text;
        // A file that could not be opened adds nothing to the text, so it shows up in the
        // comparison below as an empty string.
        text << std::ifstream(c.file, std::ios::binary).rdbuf();
        EXPECT_EQ(text.str(), std::string(BYTES.begin(), BYTES.end()));
    }
}

TEST(FileWriter, ReplacesWhatTheFileHeld) {
    test::ScratchFolder scratch;
    // The old contents are twice as long as the new ones: bytes left over from them would make the
    // size 20000 instead of 10000.
    test::WriteFile(scratch / "out.bin", std::string(20000, 'y'));
    std::string error;
    ASSERT_TRUE(WriteFileBytes(scratch / "out.bin", BYTES, FileSync::No, error)) << error;
    EXPECT_EQ(std::filesystem::file_size(scratch / "out.bin"), BYTES.size());
}

}  // namespace
}  // namespace engine
