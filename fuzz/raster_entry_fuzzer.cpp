// Any bytes as a raster cache entry for a picture of 48 x 48 pixels: read as that picture, or
// refused with a reason, without decoding more than such a picture needs (the run's memory limits
// make a large allocation a finding).
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz_check.h"
#include "platform/render/pictures/raster_cache.h"

namespace {
constexpr int SIDE = 48;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::LoadedImage entry = engine::ReadRasterEntry(std::span(data, size), SIDE, SIDE, "entry.png");
    FUZZ_CHECK(entry.ok == entry.log.Empty());
    if (entry.ok) FUZZ_CHECK(entry.image.Width() == SIDE && entry.image.Height() == SIDE);
    return 0;
}
