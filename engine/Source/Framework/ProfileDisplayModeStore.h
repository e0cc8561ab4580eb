// The window's display mode in the current profile: the raw 4-byte record
// "Brantle_Window". A profile without the record, or with one of another size,
// has none; no current profile (before the profiles start, after they end)
// has none either and stores nothing.
#pragma once

#include "Framework/IDisplayModeStore.h"

namespace Brantle
{
class ProfileDisplayModeStore final : public IDisplayModeStore
{
public:
    static constexpr const wchar_t* RecordKey = L"Brantle_Window";

    // The one store, made on first use and kept until exit.
    static ProfileDisplayModeStore& Get();

    bool Load(int& mode) override;
    void Save(int mode) override;
    void AddChangeListener(std::function<void()> listener) override;

private:
    ProfileDisplayModeStore() = default;
};
} // namespace Brantle
