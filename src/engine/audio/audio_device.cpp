/*
 * Holds the one audio device, and the master volume apart from it, so that a volume can be set
 * before a device exists.
 */
#include "engine/audio/audio_device.h"

namespace Engine {
namespace {

std::unique_ptr<AudioDevice> device;
float masterVolume = 1;

}  // namespace

void AudioListener::SetDevice(std::unique_ptr<AudioDevice> newDevice) {
    device = std::move(newDevice);
    // Hands the kept volume to the new device.
    SetVolume(masterVolume);
}

AudioDevice* AudioListener::Device() { return device.get(); }

float AudioListener::Volume() { return masterVolume; }

void AudioListener::SetVolume(float volume) {
    masterVolume = volume;
    if (device) device->SetMasterVolume(volume);
}

}  // namespace Engine
