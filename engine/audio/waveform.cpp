/*
 * Converts between the bytes of a WAV file and 16-bit samples in memory. Reading finds the format
 * and data chunks by their tags, checks the format before computing sizes from it, and widens
 * 8-bit samples. Writing has one fixed layout and is always 16-bit, so an 8-bit file that is read
 * and written back grows.
 */
#include "engine/audio/waveform.h"

#include <cstring>

#include "engine/base/bytes.h"

namespace engine {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint32_t kLowestRate = 1000;
constexpr std::uint32_t kHighestRate = 384000;
constexpr std::size_t kFileHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;

// Copied to and from files as raw bytes, so the order and width of the fields are the file format.
// The assertion below catches a change in size, but not two swapped fields of equal width.
struct FormatChunk {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t rate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
};
static_assert(sizeof(FormatChunk) == 16);

// Each search starts at the first chunk, so the chunks may come in any order. A size that runs
// past the end throws, even in a chunk that is only being skipped.
std::string_view FindChunk(std::string_view chunks, std::string_view tag) {
    for (ByteReader reader(chunks); reader.Left() >= kChunkHeaderSize;) {
        const std::string_view name = reader.Take(tag.size());
        const std::string_view body = reader.Take(reader.Read<std::uint32_t>());
        if (name == tag) return body;
        // A body of 5 bytes is followed by one byte of padding, a body of 6 by none. The minimum
        // accepts a file that ends without its last padding byte.
        reader.Take(std::min(body.size() % 2, reader.Left()));  // chunks are padded to an even size
    }
    throw InputError("the WAV file has no \"{}\" chunk", tag);
}

void CheckSupported(const FormatChunk& format) {
    if (format.encoding != kPcm || (format.bitsPerSample != 8 && format.bitsPerSample != 16)) {
        throw InputError("the WAV file is not 8- or 16-bit PCM");
    }
    if (format.channels != 1 && format.channels != 2) throw InputError("the WAV file is neither mono nor stereo");
    if (format.rate < kLowestRate || format.rate > kHighestRate) {
        throw InputError("the WAV file has a sample rate of {}", format.rate);
    }
}

void AppendChunkHeader(std::string& file, std::string_view tag, std::size_t size) {
    file += tag;
    AppendBytes(file, static_cast<std::uint32_t>(size));
}

}  // namespace

Waveform Waveform::FromWav(std::string_view bytes) {
    // The size is tested first, because substr throws std::out_of_range, not InputError, when it
    // starts past the end. The size field in the file header is not read.
    if (bytes.size() < kFileHeaderSize || !bytes.starts_with("RIFF") ||
        !bytes.substr(kChunkHeaderSize).starts_with("WAVE")) {
        throw InputError("not a WAV file");
    }
    const std::string_view chunks = bytes.substr(kFileHeaderSize);
    // Takes the first 16 bytes, so a longer format chunk is accepted and a shorter one throws.
    const auto format = ByteReader(FindChunk(chunks, "fmt ")).Read<FormatChunk>();
    CheckSupported(format);

    const std::string_view data = FindChunk(chunks, "data");
    // Counts whole frames: 16-bit stereo has 4 bytes a frame, so 10 bytes give 2 frames and the
    // last 2 bytes are dropped. CheckSupported has ruled out a divisor of zero.
    const std::size_t frames = data.size() / (format.bitsPerSample / 8 * format.channels);
    if (frames == 0) throw InputError("the WAV file holds no sound");

    Waveform wave{static_cast<int>(format.rate), format.channels, std::vector<std::int16_t>(frames * format.channels)};
    if (format.bitsPerSample == 16) {
        std::memcpy(wave.Samples.data(), data.data(), wave.Samples.size() * sizeof(std::int16_t));
    } else {
        for (std::size_t i = 0; i < wave.Samples.size(); ++i) {
            // 8-bit samples are unsigned, with silence at 128. So 0 becomes -32768, 128 becomes 0
            // and 255 becomes 32512, all within 16 bits.
            wave.Samples[i] = static_cast<std::int16_t>((static_cast<std::uint8_t>(data[i]) - 128) * 256);
        }
    }
    return wave;
}

std::string Waveform::ToWav() const {
    const auto frameSize = static_cast<std::uint16_t>(Channels * sizeof(std::int16_t));
    const FormatChunk format{.encoding = kPcm,
                             .channels = static_cast<std::uint16_t>(Channels),
                             .rate = static_cast<std::uint32_t>(Rate),
                             .bytesPerSecond = static_cast<std::uint32_t>(Rate) * frameSize,
                             .bytesPerFrame = frameSize,
                             .bitsPerSample = 16};
    const std::size_t dataSize = Samples.size() * sizeof(std::int16_t);
    constexpr std::string_view kKind = "WAVE";

    std::string file;
    // Counts all that follows this header: 4 + 16 + 16 bytes and the data. For 100 mono samples
    // that is 236, in a file of 244 bytes.
    AppendChunkHeader(file, "RIFF", kKind.size() + 2 * kChunkHeaderSize + sizeof format + dataSize);
    file += kKind;
    AppendChunkHeader(file, "fmt ", sizeof format);
    AppendBytes(file, format);
    AppendChunkHeader(file, "data", dataSize);
    file.append(reinterpret_cast<const char*>(Samples.data()), dataSize);
    return file;
}

}  // namespace engine
