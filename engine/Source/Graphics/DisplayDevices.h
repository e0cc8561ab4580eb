// The table of drawing devices: every adapter's devices with the display
// modes each can draw to, listed once per run on the first display set-up,
// and the choice of one device by a fixed order of preference.
//
// Rules:
// - The table holds at most DisplayDeviceTableSize records; a further accepted
//   device is ignored with a log line.
// - One chip is known to corrupt its texture memory (IsBrokenHardware) and is
//   never chosen as a hardware device.
// - UI thread only; the table is process-wide and unguarded.
#pragma once

#include "Platform/IDisplaySystem.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Brantle::Graphics
{
constexpr int DisplayDeviceTableSize = 20;

// Results of the functions below.
constexpr std::int32_t DeviceResultOk = 0;
constexpr std::int32_t DeviceResultNoDevices = static_cast<std::int32_t>(0x81000002); // none reported
constexpr std::int32_t DeviceResultNoneAccepted = static_cast<std::int32_t>(0x81000003);
constexpr std::int32_t DeviceResultNoChoice = static_cast<std::int32_t>(0x81000004);
constexpr std::int32_t DeviceResultInvalidArgument = static_cast<std::int32_t>(0x80070057);

struct DisplayDeviceRecord
{
    Platform::AdapterIdentifier identifier;
    // The adapter's description for a device of a secondary adapter, else the
    // device's name; at most 39 characters.
    std::string description;
    int adapter = 0; // index in the platform's adapter list
    int device = 0;  // index in the adapter's device list
    Platform::DrawingDeviceInfo caps;
    bool hardware = false;
    bool primaryAdapter = false;
    bool canRenderWindowed = false;
    std::optional<std::uint64_t> totalVideoMemory;
    std::optional<std::uint64_t> freeVideoMemory;
    // 640 x 480 x 32 when the device has it, else zero.
    Platform::DisplayModeInfo fullscreenMode;
    bool windowed = false; // set when the device is chosen
    // Modes of 16, 24 or 32 bits the device can draw to, by width, height, depth.
    std::vector<Platform::DisplayModeInfo> modes;
    int modeCount = 0;
    int currentMode = 0; // index of 640 x 480 x 32
    bool desktopCompatible = false;
    bool stereo = false;
};

// May refuse a device by returning a negative value.
using DeviceConfirmFunction = std::function<std::int32_t(const Platform::AdapterInfo& adapter,
                                                         const Platform::DrawingDeviceInfo& device)>;

// Fills the table from the platform's adapters. DeviceResultNoDevices when no
// device was reported at all, DeviceResultNoneAccepted when none was accepted.
std::int32_t EnumerateDisplayDevices(Platform::IDisplaySystem& system,
                                     const DeviceConfirmFunction& confirm = {});
// Either out may be null. The records stay valid until the next enumeration.
void GetDeviceList(DisplayDeviceRecord** records, int* count);
// The preferred device (hardware unless softwareOnly, then software, then the
// reference device); sets its windowed flag. DeviceResultNoChoice when none fits.
std::int32_t ChooseDevice(DisplayDeviceRecord** out, bool softwareOnly);
// Frees every record's modes and empties the table (the window calls it when it goes).
void FreeDeviceList();
// True (with a log line) for the chip known to corrupt its texture memory.
bool IsBrokenHardware(const DisplayDeviceRecord& record);
} // namespace Brantle::Graphics
