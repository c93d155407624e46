// Writing clips to disk: plain 16-bit PCM WAV, and Ogg Vorbis for the music.
#include "sound/sounds.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace sound {

namespace {

// Writes the low byte first, the order WAV needs, whatever the host's byte order: 0x1234 goes out
// as 34 12.
void put16(std::ofstream& out, uint16_t v) {
    char b[2] = {char(v & 0xff), char(v >> 8)};
    out.write(b, 2);
}
void put32(std::ofstream& out, uint32_t v) {
    char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
    out.write(b, 4);
}

std::ofstream open(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    return out;
}

// Closing here flushes buffered bytes while a failure can still be thrown; the stream's destructor
// would swallow it. Earlier failed writes leave the stream in error too, so this one check covers
// them all.
void close(std::ofstream& out, const std::filesystem::path& file) {
    out.close();
    if (!out) throw std::runtime_error("failed writing " + file.string());
}

} // namespace

void writeWav(const std::filesystem::path& file, const Samples& mono) {
    std::ofstream out = open(file);
    uint32_t data = uint32_t(mono.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first eight bytes: 1000 samples make 2000 data bytes and a
    // size of 2036.
    put32(out, 36 + data);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, uint32_t(sampleRate));
    put32(out, uint32_t(sampleRate * 2));
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, data);
    // Clamping comes before scaling so that loud samples saturate instead of wrapping round; -1
    // becomes -32767 and 1 becomes 32767.
    for (float v : mono)
        put16(out, uint16_t(int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f))));
    close(out, file);
}

void writeOgg(const std::filesystem::path& file, const Samples& stereo, float quality) {
    std::ofstream out = open(file);
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, sampleRate, quality) != 0) {
        vorbis_info_clear(&info);
        throw std::runtime_error("the Vorbis encoder refused its settings");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", "Jigsaw theme");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x4a1953);
    auto writePage = [&](const ogg_page& page) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    };
    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    ogg_page page;
    // Flushing forces the three headers out even though the page is not full, so audio starts on a
    // fresh page as Vorbis requires.
    while (ogg_stream_flush(&stream, &page) != 0)
        writePage(page);

    // Moves finished blocks through analysis and bitrate management into packets, then pages.
    // Pageout releases only pages that are ready, so a remainder may wait in the stream for a
    // later call or the final flush.
    auto drain = [&] {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0)
                    writePage(page);
            }
        }
    };
    // A frame is one left and right pair. 10000 frames go in as 4096, 4096 and 1808; an unpaired
    // last sample is dropped.
    const std::size_t frames = stereo.size() / 2, chunk = 4096;
    for (std::size_t done = 0; done < frames; done += chunk) {
        std::size_t n = std::min(chunk, frames - done);
        float** buffer = vorbis_analysis_buffer(&dsp, int(n));
        for (std::size_t i = 0; i < n; ++i) {
            buffer[0][i] = stereo[(done + i) * 2];
            buffer[1][i] = stereo[(done + i) * 2 + 1];
        }
        // Inside the loop n is at least 1, which matters because a count of zero signals end of
        // stream.
        vorbis_analysis_wrote(&dsp, int(n));
        drain();
    }
    // End of stream: the encoder flushes its last blocks and marks the final page.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page) != 0)
        writePage(page);
    // The block goes before the dsp state it belongs to, and info goes last because the dsp state
    // refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    close(out, file);
}

} // namespace sound
