// Writes the small Ogg Vorbis file the loader tests read: 0.25 s of a 660 Hz sine, stereo at
// 44.1 kHz (so loading must also resample), the right channel at half the left's level.
//   make_test_ogg OUT.ogg
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

// Encodes a generated tone in one pass: samples go into the Vorbis analysis state, come out as
// blocks, become packets, and are gathered into Ogg pages written to the output. The three header
// packets must enter the stream before any audio packet. Exit code 2 means wrong arguments, 1 a
// failed open, encoder setup or close.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_test_ogg OUT.ogg\n");
        return 2;
    }
    FILE* out = std::fopen(argv[1], "wb");
    if (!out) return 1;
    constexpr int RATE = 44100, FRAMES = RATE / 4;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, RATE, 0.1f) != 0) return 1;
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);  // fixed serial: the file is the same every time
    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    ogg_page page;
    // Flush forces out partly filled pages, where pageout would wait for more data. Vorbis
    // requires audio to start on a fresh page after the headers.
    while (ogg_stream_flush(&stream, &page)) {
        std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out);
        std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out);
    }
    float** buffer = vorbis_analysis_buffer(&dsp, FRAMES);
    for (int i = 0; i < FRAMES; ++i) {
        // The left channel peaks at 0.5 and the right at 0.25, so neither reaches full scale.
        const float s = 0.5f * std::sin(2.0f * 3.14159265f * 660.0f * static_cast<float>(i) / RATE);
        buffer[0][i] = s;
        buffer[1][i] = 0.5f * s;
    }
    vorbis_analysis_wrote(&dsp, FRAMES);
    // A count of zero marks the end of input. Without it the final packet would carry no
    // end-of-stream flag, and the loop below would not see the last page.
    vorbis_analysis_wrote(&dsp, 0);
    ogg_packet packet;
    bool done = false;
    while (!done && vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            // Yields a page only once enough data has gathered, or when the end-of-stream packet
            // forces out the remainder.
            while (!done && ogg_stream_pageout(&stream, &page)) {
                std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out);
                std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out);
                done = ogg_page_eos(&page) != 0;
            }
        }
    }
    // The block and analysis state go before info, because the analysis state keeps a pointer to
    // it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return std::fclose(out) == 0 ? 0 : 1;
}
