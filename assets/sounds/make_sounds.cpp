// Writes the five feedback sounds: four short cheerful chimes for a right
// answer and one soft low tone for a wrong one. Made at build time so the
// recordings are ours and need no tool beyond the compiler.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Samples per second, used both to step time in render and in the wave header.
constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979323846;

// One bell note. start is its offset from the beginning of the sound, so the notes of a chime
// overlap.
struct Note {
    double start;      // seconds
    double frequency;  // Hz
    double length;     // seconds
    double level;      // 0..1
};

// A soft bell: a sine with a quieter octave, quick rise, gentle decay.
double bell(double t, const Note &note, bool bright)
{
    if (t < 0 || t > note.length)
        return 0;
    // The note rises linearly over its first 12 ms and falls to silence over its last 40 ms, so it
    // neither clicks on nor is cut off. Between the two, the exponential decay fades it, faster
    // for bright notes.
    const double attack = std::min(1.0, t / 0.012);
    const double decay = std::exp(-t * (bright ? 5.0 : 3.5));
    const double release = std::min(1.0, (note.length - t) / 0.04);
    const double w = 2 * Pi * note.frequency * t;
    const double tone =
        std::sin(w) + (bright ? 0.25 * std::sin(2 * w) + 0.08 * std::sin(3 * w) : 0.1 * std::sin(2 * w));
    return note.level * attack * decay * release * tone;
}

std::vector<std::int16_t> render(const std::vector<Note> &notes, bool bright)
{
    double total = 0;
    for (const Note &n : notes)
        total = std::max(total, n.start + n.length);
    // The sound lasts until the latest note ends, and the extra sample covers the instant of that
    // end.
    std::vector<std::int16_t> samples(static_cast<size_t>(total * Rate) + 1);
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        double value = 0;
        for (const Note &n : notes)
            value += bell(t - n.start, n, bright);
        // Overlapping notes can sum past 1, so the sum is clamped first. Scaling by 30000 then
        // keeps peaks below the 16-bit limit of 32767.
        samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 30000));
    }
    return samples;
}

void put32(std::ofstream &out, std::uint32_t v) { out.write(reinterpret_cast<const char *>(&v), 4); }
void put16(std::ofstream &out, std::uint16_t v) { out.write(reinterpret_cast<const char *>(&v), 2); }

bool writeWave(const std::string &path, const std::vector<std::int16_t> &samples)
{
    std::ofstream out(path, std::ios::binary);
    // Two bytes per 16-bit mono sample.
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size counts everything after its own 8 bytes: 4 for WAVE, 24 for the fmt chunk and
    // 8 for the data header, 36 in all, plus the samples.
    put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, Rate);
    // Bytes per second, then bytes per sample frame and bits per sample, for one channel of 16
    // bits.
    put32(out, Rate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, bytes);
    out.write(reinterpret_cast<const char *>(samples.data()), bytes);
    // True only if the file opened and every write succeeded.
    return static_cast<bool>(out);
}

// Equal temperament from A4 at 440 Hz: C5, 3 semitones up, gives 440 × 2^(3/12) ≈ 523.25 Hz.
double note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const int C5 = 3, D5 = 5, E5 = 7, G5 = 10, A5 = 12, C6 = 15, E6 = 19;
    const std::vector<std::vector<Note>> chimes = {
        {{0.00, note(C5), 0.45, 0.35}, {0.09, note(E5), 0.45, 0.35}, {0.18, note(G5), 0.55, 0.38}},
        {{0.00, note(G5), 0.40, 0.35}, {0.10, note(C6), 0.60, 0.40}},
        {{0.00, note(E5), 0.35, 0.33},
         {0.08, note(G5), 0.35, 0.33},
         {0.16, note(C6), 0.35, 0.33},
         {0.24, note(E6), 0.55, 0.30}},
        {{0.00, note(D5), 0.35, 0.33},
         {0.09, note(A5), 0.35, 0.33},
         {0.18, note(C6), 0.35, 0.30},
         {0.18, note(E5), 0.55, 0.25}},
    };
    bool ok = true;
    for (size_t i = 0; i < chimes.size(); ++i)
        ok = writeWave(folder + "/si" + std::to_string(i + 1) + ".wav", render(chimes[i], true)) && ok;
    // Two soft falling notes, low and round: "not yet", never a buzzer.
    const int G3 = -14, E3 = -17;
    ok = writeWave(folder + "/no.wav", render({{0.00, note(G3), 0.30, 0.45}, {0.22, note(E3), 0.45, 0.45}}, false))
        && ok;
    // Exit code 2 is used for wrong usage and 1 when any file failed.
    return ok ? 0 : 1;
}
