#include "platform/audio/Audio.h"
#include "platform/scene/TypeRegistry.h"

namespace kavrel {

void AddAudioTypes(TypeRegistry& types) {
    types.Add<AudioSource>();
    types.AddImporter(".wav", AudioClip::Import);
}

}  // namespace kavrel
