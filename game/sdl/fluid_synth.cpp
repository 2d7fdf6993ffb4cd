#include "game/sdl/fluid_synth.h"

namespace game {
namespace {

void DiscardFluidLog(int, const char*, void*) {}

constexpr int kLogLevels[] = {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG};

}  // namespace

FluidSynth::FluidSynth(const FluidLibrary& fluid, int frequency, const char* soundFont, int voices) : fluid_(fluid) {
  for (int level : kLogLevels) fluid.fluid_set_log_function(level, &DiscardFluidLog, nullptr);
  settings_ = fluid.new_fluid_settings();
  if (settings_ == nullptr) return;
  fluid.fluid_settings_setnum(settings_, "synth.sample-rate", frequency);
  fluid.fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
  fluid.fluid_settings_setint(settings_, "synth.polyphony", voices);
  synth_ = fluid.new_fluid_synth(settings_);
  if (synth_ != nullptr && fluid.fluid_synth_sfload(synth_, soundFont, 1) == FLUID_FAILED) {
    fluid.delete_fluid_synth(synth_);
    synth_ = nullptr;
  }
  if (synth_ != nullptr) fluid.fluid_synth_set_gain(synth_, kGain);
}

FluidSynth::~FluidSynth() {
  if (synth_ != nullptr) fluid_.delete_fluid_synth(synth_);
  if (settings_ != nullptr) fluid_.delete_fluid_settings(settings_);
}

}  // namespace game
