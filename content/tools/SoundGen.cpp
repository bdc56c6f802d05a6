// The content build's sound generator: synthesises every sound of the sound sheet (content/sheets/sound.csv:
// id, name, kind, file) into the output folder — effects as 16-bit .wav, music loops as .ogg. A row without
// a recipe, a kind other than "effect" or "music", or a file that cannot be written fails the build with the
// row named.
#include <sndfile.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "content/tools/SoundGenEffects.h"
#include "content/tools/SoundGenMusic.h"
#include "content/tools/SoundGenSynth.h"
#include "content/tools/ToolArguments.h"
#include "engine/data/Csv.h"

namespace {

using namespace soundgen;

// In seconds. Generate rejects only what is longer, so an effect of exactly 0.5 passes.
constexpr float kLongestEffect = 0.5f;
constexpr float kEffectPeak = 0.7f;  // effects stand out; music sits well below them
constexpr float kMusicPeak = 0.3f;
constexpr double kMusicQuality = 0.4;  // Vorbis quality 0..1: small files, clean enough for soft loops

struct Row {
  std::string id, name, kind, file;
};

// An FNV-1a hash of the name, so a sound gets the same seed in every build, which std::hash
// doesn't promise across libraries. The unsigned char keeps bytes above 127 from being
// sign-extended, and overflow simply wraps.
uint32_t SeedOf(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

// The result is false every time, so a caller can report and give up in one return statement.
bool Fail(const Row& row, const std::string& why) {
  std::cerr << "sound.csv: row " << row.id << " (" << row.name << "): " << why << "\n";
  return false;
}

bool Write(const std::filesystem::path& path, const std::vector<float>& samples, bool music) {
  SF_INFO info{};
  info.samplerate = kSampleRate;
  info.channels = 1;
  info.format = music ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) return false;
  if (music) {
    // The command takes a pointer to a double, hence the local copy, and it must come before the
    // first samples are written, when the encoder is set up.
    double quality = kMusicQuality;
    sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  }
  // With one channel, the count of samples is also the count of frames.
  bool ok = sf_write_float(file, samples.data(), sf_count_t(samples.size())) == sf_count_t(samples.size());
  // The close stands first so that it runs even after a short write; a failure while finishing the
  // file counts too.
  return sf_close(file) == 0 && ok;
}

bool Generate(const Row& row, const std::filesystem::path& folder) {
  std::vector<float> samples;
  bool music = row.kind == "music";
  if (music) {
    const MusicStyle* style = MusicRecipe(row.name);
    if (!style) return Fail(row, "no music recipe of that name");
    samples = Render(Compose(*style), LoopLength(*style), true, SeedOf(row.name));
    Normalise(samples, kMusicPeak);
  } else if (row.kind == "effect") {
    const std::vector<Layer>* layers = EffectRecipe(row.name);
    if (!layers) return Fail(row, "no effect recipe of that name");
    // Checked before rendering, so an overlong effect stops here with no samples made.
    if (Extent(*layers) > kLongestEffect) return Fail(row, "the effect is longer than half a second");
    samples = Render(*layers, Extent(*layers), false, SeedOf(row.name));
    Normalise(samples, kEffectPeak);
  } else {
    return Fail(row, "kind \"" + row.kind + "\" is neither effect nor music");
  }
  std::string wanted = music ? ".ogg" : ".wav";
  // The comparison is case-sensitive: "click.WAV" is refused for an effect.
  if (std::filesystem::path(row.file).extension() != wanted) return Fail(row, "its file should end in " + wanted);
  // For "ui/click.wav" filename() gives "click.wav", which differs from the cell, so the row
  // fails. Output therefore lands directly in the given folder.
  if (std::filesystem::path(row.file).filename() != row.file) return Fail(row, "the file name holds a folder");
  // Write has no open handle left by now, so null asks libsndfile for its global error text, such
  // as why an open failed.
  if (!Write(folder / row.file, samples, music)) return Fail(row, std::string("cannot write: ") + sf_strerror(nullptr));
  return true;
}

std::vector<Row> ReadSheet(const std::string& path) {
  std::vector<engine::Csv::Row> cells = engine::Csv::ReadFile(path);
  // The empty test comes first because cells[0] doesn't exist in an empty sheet. Column names and
  // their order must match exactly, as the cells below are read by position.
  if (cells.empty() || cells[0] != engine::Csv::Row{"id", "name", "kind", "file"})
    throw std::runtime_error(path + ": the header must be id,name,kind,file");
  std::vector<Row> rows;
  for (size_t i = 1; i < cells.size(); ++i) {
    // The header is index 0, so the first sound is reported as row 1. Unlike a fault in Generate,
    // a wrong cell count throws and ends the run before any sound is written.
    if (cells[i].size() != 4) throw std::runtime_error(path + ": row " + std::to_string(i) + " needs four cells");
    rows.push_back({cells[i][0], cells[i][1], cells[i][2], cells[i][3]});
  }
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  if (!ToolArguments::Valid(argc, argv, 2, "soundgen SOUND_SHEET OUTPUT_FOLDER")) return ToolArguments::kUsageError;
  try {
    std::vector<Row> rows = ReadSheet(argv[1]);
    std::filesystem::create_directories(argv[2]);
    bool ok = true;
    // Generate stands left of && so that it runs for each row even after a failure, and one run
    // names all the failing rows.
    for (const Row& row : rows) ok = Generate(row, argv[2]) && ok;
    if (!ok) return 1;
    std::cout << "sounds ok: " << rows.size() << " clips in " << argv[2] << "\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
}
