// Build-time tool: synthesises the seventeen recordings of the sound library and writes them
// as one block of PCM data in catalogue order (embedded into the program), plus a WAV file of
// each for listening to. Every recording is mastered to the loudness of its role, and the
// loudness measured on the stored samples is written beside the WAV files.

#include "Loudness.h"
#include "Mastering.h"
#include "Mix.h"
#include "Sounds.h"

#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>

namespace {

using Synthesiser = synth::Take (*)(const Recording&);

// Indexed by Recording::Number in main, so the entries must stand in the order of the catalogue
// numbers; two swapped entries would still compile and put the wrong sound under a name. If
// RecordingCount grows without a new entry here, the last slot is a null pointer, which main would
// call.
constexpr Synthesiser Synthesisers[RecordingCount] = {
    synth::CannonShot,
    synth::Fire,
    synth::PressMachine,
    synth::ChainMachine,
    synth::BuildingSite,
    synth::Trucks,
    synth::Blackbird,
    synth::Sparrows,
    synth::Explosion,
    synth::HeavyMachineGun,
    synth::DistantMachineGun,
    synth::Reload,
    synth::Hit,
    synth::ShortDyingCry,
    synth::LongDyingCry,
    synth::CryOfPain,
    synth::DrumMusic,
};

// Eight-bit samples are stored unsigned around 128, sixteen-bit ones signed with the low byte
// first. Scaling by 127 and 32767 keeps both ends symmetric: in eight bits -1, 0 and 1 become 1,
// 128 and 255. Channels stay interleaved as they are in the take.
std::string Encode(const Recording& r, const synth::Take& take) {
    std::string pcm;
    pcm.reserve(r.Bytes());
    for (double s : take.samples) {
        const double x = std::clamp(s, -1.0, 1.0);
        if (r.Bits == 8) {
            pcm.push_back(static_cast<char>(std::clamp(std::lround(x * 127) + 128, 0L, 255L)));
        } else {
            // Going through the unsigned type makes the shift below work on plain bits for
            // negative samples too: -1.0 becomes -32767, or 0x8001, stored as 0x01 and then 0x80.
            const auto v =
                static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(x * 32767)));
            pcm.push_back(static_cast<char>(v & 0xFF));
            pcm.push_back(static_cast<char>(v >> 8));
        }
    }
    return pcm;
}

// Bits above the requested number of bytes are dropped, so the value must fit: 36 in four bytes
// gives 0x24, 0, 0, 0.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The header is 44 bytes long, and the first size field counts everything after itself, hence 36
// plus the data. A 16-bit stereo recording has a blockAlign of 4, the bytes of one frame.
std::string Wav(const Recording& r, const std::string& pcm) {
    const int blockAlign = r.Channels * r.Bits / 8;
    std::string wav = "RIFF";
    PutLittleEndian(wav, static_cast<std::uint32_t>(36 + pcm.size()), 4);
    wav += "WAVEfmt ";
    PutLittleEndian(wav, 16, 4);
    PutLittleEndian(wav, 1, 2);
    PutLittleEndian(wav, static_cast<std::uint32_t>(r.Channels), 2);
    PutLittleEndian(wav, static_cast<std::uint32_t>(r.Rate), 4);
    PutLittleEndian(wav, static_cast<std::uint32_t>(r.Rate * blockAlign), 4);
    PutLittleEndian(wav, static_cast<std::uint32_t>(blockAlign), 2);
    PutLittleEndian(wav, static_cast<std::uint32_t>(r.Bits), 2);
    wav += "data";
    PutLittleEndian(wav, static_cast<std::uint32_t>(pcm.size()), 4);
    return wav + pcm;
}

// The samples as stored, back to -1..1, for measuring what the game will play.
std::vector<double> Decode(const Recording& r, const std::string& pcm) {
    // Dividing by 128 and 32768 mirrors the integer range rather than the factors of Encode, so a
    // full-scale 8-bit sample comes back as 127/128, about 0.992. The casts to an unsigned byte
    // matter because plain char may be signed.
    std::vector<double> samples;
    samples.reserve(pcm.size());
    if (r.Bits == 8) {
        for (char byte : pcm) samples.push_back((static_cast<std::uint8_t>(byte) - 128) / 128.0);
    } else {
        for (std::size_t i = 0; i + 1 < pcm.size(); i += 2)
            samples.push_back(
                static_cast<std::int16_t>(static_cast<std::uint8_t>(pcm[i]) |
                                          (static_cast<std::uint8_t>(pcm[i + 1]) << 8)) /
                32768.0);
    }
    return samples;
}

// A failed open leaves the stream in its failed state and the write then does nothing, so the one
// test at the end reports both cases.
bool Write(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " <pcm block file> <wav folder>\n";
        return 2;
    }
    std::string block;
    block.reserve(RecordingsTotalBytes);
    std::ostringstream table;
    table << std::fixed << std::setprecision(1);
    for (const Recording& r : Recordings) {
        synth::Take take = Synthesisers[r.Number](r);
        const RoleTarget& target = TargetOfRecording(r.Number);
        synth::Master(take, target.lufs);
        // Loudness is measured on the encoded bytes, not on the take, so that clamping and
        // rounding are part of the result.
        const std::string pcm = Encode(r, take);
        table << std::left << std::setw(10) << r.Name << std::right << std::setw(7)
              << loudness::Integrated(Decode(r, pcm), r.Channels, r.Rate) << " LUFS  ("
              << target.name << ", target " << target.lufs << ")\n";
        // The recordings lie in the block without separators, so one of the wrong length would
        // shift each recording after it. The run stops before anything of it is appended.
        if (pcm.size() != r.Bytes()) {
            std::cerr << r.Name << ": " << pcm.size() << " bytes instead of " << r.Bytes() << "\n";
            return 1;
        }
        if (!Write(std::string(argv[2]) + "/" + std::string(r.Name) + ".wav", Wav(r, pcm))) {
            std::cerr << "cannot write " << r.Name << ".wav\n";
            return 1;
        }
        block += pcm;
    }
    if (!Write(std::string(argv[2]) + "/loudness.txt", table.str())) {
        std::cerr << "cannot write loudness.txt\n";
        return 1;
    }
    // The block is written last, so a failure earlier in the run leaves the block file as it was.
    if (!Write(argv[1], block)) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
