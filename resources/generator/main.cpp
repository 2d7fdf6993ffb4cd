// tobrek_media_generator: writes the game's sound content.
//   --media-dir DIR          the three tunes and three effects into DIR
//   --explosion-source FILE  the explosion as a C++ source file
//   --explosion-wav FILE     the explosion as a WAV file, for the Windows build's resources
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "effects.h"
#include "explosion.h"
#include "midi_writer.h"
#include "tunes.h"
#include "wav_writer.h"

namespace {

namespace fs = std::filesystem;
using namespace tobrek::media;

// Written beside the target and renamed over it, so a build that stops half
// way never leaves a cut-off file that looks finished.
void WriteFile(const fs::path& path, std::string_view bytes) {
  const fs::path temporary = fs::path(path).concat(".part");
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + temporary.string());
  }
  fs::rename(temporary, path);
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
  WriteFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void WriteMedia(const fs::path& folder) {
  fs::create_directories(folder);
  WriteFile(folder / "flourish.mid", WriteStandardMidi(FlourishTune()));
  WriteFile(folder / "onestop.mid", WriteStandardMidi(OneStopTune()));
  WriteFile(folder / "town.mid", WriteStandardMidi(TownTune()));
  WriteFile(folder / "ir_end.wav", WavImage16(NumberRevealEffect(), kEffectSampleRate));
  WriteFile(folder / "Ir_begin.wav", WavImage16(AreaRevealEffect(), kEffectSampleRate));
  WriteFile(folder / "tada.wav", WavImage16(FanfareEffect(), kEffectSampleRate));
}

enum class ExplosionForm { CppSource, WavFile };

void WriteExplosion(const fs::path& file, ExplosionForm form) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  const Bytes image = WavImage8(ExplosionSamples(), kExplosionSampleRate);
  if (form == ExplosionForm::CppSource)
    WriteFile(file, ExplosionSource(image));
  else
    WriteFile(file, image);
}

int Usage() {
  std::cerr << "usage: tobrek_media_generator [--media-dir DIR] [--explosion-source FILE] [--explosion-wav FILE]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc % 2 == 0) return Usage();
  try {
    for (int i = 1; i + 1 < argc; i += 2) {
      const std::string_view option = argv[i];
      if (option == "--media-dir")
        WriteMedia(argv[i + 1]);
      else if (option == "--explosion-source")
        WriteExplosion(argv[i + 1], ExplosionForm::CppSource);
      else if (option == "--explosion-wav")
        WriteExplosion(argv[i + 1], ExplosionForm::WavFile);
      else
        return Usage();
    }
  } catch (const std::exception& error) {
    std::cerr << "tobrek_media_generator: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
