// Tracker modules through libopenmpt, rendered in stereo at the output rate.
#include "Platform/Audio/AudioDecoders.h"
#include "Platform/Audio/AudioTypes.h"

#include <libopenmpt/libopenmpt.h>

namespace Brantle::Platform
{
namespace
{
class TrackerDecoder final : public IAudioDecoder
{
public:
    explicit TrackerDecoder(openmpt_module* module) : m_module(module)
    {
        // Linear interpolation: cheap, and what game mixers have always used for modules.
        openmpt_module_set_render_param(m_module, OPENMPT_MODULE_RENDER_INTERPOLATIONFILTER_LENGTH, 2);
        // Play the song once; looping is the channel's business.
        openmpt_module_set_repeat_count(m_module, 0);
    }

    ~TrackerDecoder() override { openmpt_module_destroy(m_module); }

    int GetRate() const override { return kAudioOutputRate; }
    int GetChannels() const override { return 2; }

    std::size_t Read(float* out, std::size_t frames) override
    {
        return openmpt_module_read_interleaved_float_stereo(m_module, kAudioOutputRate, frames, out);
    }

    bool Rewind() override
    {
        openmpt_module_set_position_seconds(m_module, 0.0);
        return true;
    }

private:
    openmpt_module* m_module;
};
} // namespace

std::unique_ptr<IAudioDecoder> OpenTrackerDecoder(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return nullptr;
    int error = 0;
    const char* message = nullptr;
    openmpt_module* module =
        openmpt_module_create_from_memory2(data, size, &openmpt_log_func_silent, nullptr,
                                           &openmpt_error_func_ignore, nullptr, &error, &message, nullptr);
    if (message)
        openmpt_free_string(message);
    if (!module)
        return nullptr;
    return std::make_unique<TrackerDecoder>(module);
}
} // namespace Brantle::Platform
