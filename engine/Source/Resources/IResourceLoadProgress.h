// What the caller of ResourceManager::Load may pass to follow a load.
#pragma once

namespace Brantle
{
class IResourceLoadProgress
{
public:
    // The fraction 0..1 of the group's events read so far.
    virtual void SetProgress(float fraction) = 0;
    // True stops the load after the current element.
    virtual bool IsCancelled() = 0;

protected:
    ~IResourceLoadProgress() = default;
};
} // namespace Brantle
