/*
 * Turns a PCM WAV file into a track of 16-bit stereo. The whole file is read into one string, and
 * the chunks are views into it, so they are valid only while LoadWav runs. The format chunk is
 * checked before any sample is read, since the channel count and sample width found there set the
 * step through the data.
 */
#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "Track.h"

namespace player {
namespace {

// Goes from the last byte to the first, so 44 AC 00 00 becomes 0xAC44, or 44100. Callers must make
// sure that the bytes exist, and more than four would overflow the result.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
    std::uint32_t value = 0;
    while (size-- > 0) value = value << 8 | static_cast<std::uint8_t>(bytes[offset + size]);
    return value;
}

// A chunk that claims more than the file holds is cut short.
std::string_view FindChunk(std::string_view chunks, std::string_view id) {
    while (chunks.size() >= 8) {
        const std::string_view body = chunks.substr(8, LittleEndian(chunks, 4, 4));
        if (chunks.starts_with(id)) return body;
        // Chunks are padded to an even length: a body of 5 bytes takes 14 with its header. The
        // minimum covers a last chunk whose padding byte is absent.
        chunks.remove_prefix(std::min(chunks.size(), 8 + body.size() + body.size() % 2));
    }
    // A chunk that is absent and one that is empty look alike to the caller.
    return {};
}

}  // namespace

Track LoadWav(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("the sound file cannot be opened");
    const std::string content(std::istreambuf_iterator<char>(file), {});
    const std::string_view bytes = content;
    if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
        throw std::runtime_error("the sound file is not a WAV file");
    }

    constexpr std::uint32_t kPcm = 1;
    constexpr std::uint32_t kExtensible = 0xFFFE;
    const std::string_view format = FindChunk(bytes.substr(12), "fmt ");
    if (format.size() < 16) throw std::runtime_error("the WAV file has no format chunk");
    // An extensible header keeps the real format code at offset 24, so at least 26 bytes are
    // needed to read it. A shorter one is judged by its outer code and rejected.
    const bool extensible = LittleEndian(format, 0, 2) == kExtensible && format.size() >= 26;
    const std::size_t channels = LittleEndian(format, 2, 2);
    const std::uint32_t rate = LittleEndian(format, 4, 4);
    const std::size_t width = LittleEndian(format, 14, 2) / 8;
    if (LittleEndian(format, extensible ? 24 : 0, 2) != kPcm || channels == 0 || rate == 0 || rate > 768000 ||
        width == 0 || width > 4) {
        throw std::runtime_error("the WAV file does not hold PCM samples of 8 to 32 bits");
    }

    // Of more than two channels, only the first two are kept.
    Track track{.name = path.stem().wstring(),
                .sourceUrl = std::filesystem::absolute(path).make_preferred().wstring(),
                .channels = channels == 1 ? 1 : 2,
                .sampleRate = static_cast<int>(rate)};
    const std::string_view data = FindChunk(bytes.substr(12), "data");
    // A 24-bit sample drops its lowest byte. For 8 bits, flipping the top bit moves the middle,
    // 0x80, to 0, and 0xFF becomes 32512.
    const auto sampleAt = [&](std::size_t offset) {
        // Only 8-bit samples are unsigned; of wider ones the top 16 bits are enough.
        return static_cast<std::int16_t>(width == 1 ? (LittleEndian(data, offset, 1) ^ 0x80) << 8
                                                    : LittleEndian(data, offset + width - 2, 2));
    };
    // An incomplete group of samples at the end is dropped.
    for (std::size_t at = 0; at + channels * width <= data.size(); at += channels * width) {
        track.samples.push_back({sampleAt(at), sampleAt(channels > 1 ? at + width : at)});
    }
    if (track.samples.empty()) throw std::runtime_error("the WAV file has no samples");
    return track;
}

}  // namespace player
