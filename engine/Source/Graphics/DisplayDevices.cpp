/*
 * Fills a process-wide fixed-size table of drawing devices from the platform's adapters and picks
 * one from it. Enumeration clears the table and copies each usable adapter's shared fields into a
 * template. It sorts that adapter's modes once and turns each accepted device into a record
 * holding only the modes of depths the device can draw. GetDeviceList and ChooseDevice hand out
 * pointers into the same table, and the next enumeration overwrites them.
 */
#include "Graphics/DisplayDevices.h"

#include "Base/Log.h"

#include <algorithm>
#include <array>

namespace Brantle::Graphics
{
namespace
{
// count is the number of filled records and never exceeds the array size.
struct DeviceTable
{
    std::array<DisplayDeviceRecord, DisplayDeviceTableSize> records;
    int count = 0;
    int reported = 0; // devices the platform reported, accepted or not
};

DeviceTable& Table()
{
    static DeviceTable table;
    return table;
}

// Maps 16, 24 and 32 bits to depth flags. Any other depth gives 0, which the mode filter treats as
// unsupported.
unsigned DepthBit(int bitsPerPixel)
{
    switch (bitsPerPixel)
    {
    case 16:
        return Platform::RenderDepth::Bits16;
    case 24:
        return Platform::RenderDepth::Bits24;
    case 32:
        return Platform::RenderDepth::Bits32;
    default:
        return 0;
    }
}

// Orders by width, then height, then depth. stable_sort keeps the platform's order among modes
// with equal keys.
bool ModeLess(const Platform::DisplayModeInfo& a, const Platform::DisplayModeInfo& b)
{
    if (a.width != b.width)
        return a.width < b.width;
    if (a.height != b.height)
        return a.height < b.height;
    return a.bitsPerPixel < b.bitsPerPixel;
}
} // namespace

std::int32_t EnumerateDisplayDevices(Platform::IDisplaySystem& system, const DeviceConfirmFunction& confirm)
{
    DeviceTable& table = Table();
    FreeDeviceList();
    // FreeDeviceList leaves the reported count alone, so it is reset here.
    table.reported = 0;

    const std::vector<Platform::AdapterInfo> adapters = system.EnumerateAdapters();
    for (std::size_t a = 0; a < adapters.size(); ++a)
    {
        const Platform::AdapterInfo& adapter = adapters[a];
        if (!adapter.usable)
            continue;

        DisplayDeviceRecord templ;
        templ.identifier = adapter.identifier;
        // The index also counts unusable adapters, so it matches the platform's list.
        templ.adapter = static_cast<int>(a);
        templ.primaryAdapter = adapter.primary;
        templ.canRenderWindowed = adapter.canRenderWindowed;
        templ.totalVideoMemory = adapter.totalVideoMemory;
        templ.freeVideoMemory = adapter.freeVideoMemory;
        // ChooseDevice considers only records with this flag set.
        templ.desktopCompatible = adapter.primary && adapter.canRenderWindowed;

        std::vector<Platform::DisplayModeInfo> sorted = adapter.modes;
        std::stable_sort(sorted.begin(), sorted.end(), ModeLess);

        for (std::size_t d = 0; d < adapter.devices.size(); ++d)
        {
            const Platform::DrawingDeviceInfo& device = adapter.devices[d];
            // Devices are counted before the filters, so a device that is reported but refused
            // still avoids DeviceResultNoDevices.
            ++table.reported;
            const bool hardware = device.hardwareRasterization;
            // Secondary adapters contribute hardware devices only.
            if (!adapter.primary && !hardware)
                continue;
            if (confirm && confirm(adapter, device) < 0)
                continue;

            DisplayDeviceRecord record = templ;
            record.device = static_cast<int>(d);
            record.caps = device;
            record.hardware = hardware;
            record.description = (adapter.primary ? device.name : adapter.description).substr(0, 39);
            for (const Platform::DisplayModeInfo& mode : sorted)
            {
                const unsigned bit = DepthBit(mode.bitsPerPixel);
                if (bit == 0 || !(device.renderDepths & bit))
                    continue;
                // If several modes are 640 x 480 x 32, the last one in sorted order becomes
                // current.
                if (mode.width == 640 && mode.height == 480 && mode.bitsPerPixel == 32)
                {
                    record.currentMode = static_cast<int>(record.modes.size());
                    record.fullscreenMode = mode;
                }
                record.stereo = record.stereo || mode.stereo;
                record.modes.push_back(mode);
            }
            // A device with no drawable mode is dropped before it can take a table slot.
            if (record.modes.empty())
                continue;
            record.modeCount = static_cast<int>(record.modes.size());

            // Example: with 20 records stored, a 21st accepted device is logged and dropped, and
            // the result stays Ok.
            if (table.count >= DisplayDeviceTableSize)
            {
                BRANTLE_LOG("Display: device table full (%d devices), %s on %s ignored\n",
                            DisplayDeviceTableSize, device.name.c_str(), adapter.description.c_str());
                continue;
            }
            table.records[table.count++] = std::move(record);
        }
    }
    // Devices that were seen but all refused give NoneAccepted, not NoDevices.
    if (table.reported == 0)
        return DeviceResultNoDevices;
    if (table.count == 0)
        return DeviceResultNoneAccepted;
    return DeviceResultOk;
}

void GetDeviceList(DisplayDeviceRecord** records, int* count)
{
    DeviceTable& table = Table();
    if (records)
        *records = table.records.data();
    if (count)
        *count = table.count;
}

std::int32_t ChooseDevice(DisplayDeviceRecord** out, bool softwareOnly)
{
    if (!out)
        return DeviceResultInvalidArgument;
    DeviceTable& table = Table();
    DisplayDeviceRecord* preferred = nullptr;
    DisplayDeviceRecord* hardware = nullptr;
    DisplayDeviceRecord* software = nullptr;
    DisplayDeviceRecord* reference = nullptr;
    // Within each class, the last matching record in table order wins.
    for (int i = 0; i < table.count; ++i)
    {
        DisplayDeviceRecord& record = table.records[i];
        if (!record.desktopCompatible)
            continue;
        if (record.hardware)
        {
            // A broken chip is skipped, and logged again, on every call.
            if (IsBrokenHardware(record))
                continue;
            if (record.caps.kind == Platform::DeviceKind::PreferredHardware)
                preferred = &record;
            else
                hardware = &record;
        }
        else if (record.caps.kind == Platform::DeviceKind::Reference)
            reference = &record;
        else
            software = &record;
    }

    DisplayDeviceRecord* chosen = nullptr;
    if (!softwareOnly && preferred)
        chosen = preferred;
    else if (!softwareOnly && hardware)
        chosen = hardware;
    else if (software)
        chosen = software;
    else if (reference)
        chosen = reference;
    if (!chosen)
        return DeviceResultNoChoice;
    // The flag stays set until the table is cleared.
    chosen->windowed = true;
    *out = chosen;
    return DeviceResultOk;
}

void FreeDeviceList()
{
    DeviceTable& table = Table();
    // Assigning a default record releases each record's strings and mode vector.
    for (DisplayDeviceRecord& record : table.records)
        record = DisplayDeviceRecord();
    table.count = 0;
}

bool IsBrokenHardware(const DisplayDeviceRecord& record)
{
    const Platform::AdapterIdentifier& id = record.identifier;
    // Every identifier field and the description must match; a near match counts as working
    // hardware.
    if (id.vendorId == 0x1002 && id.deviceId == 0x4C57 && id.subSysId == 0x01491028 && id.revision == 0 &&
        id.description == "MOBILITY RADEON 7500C")
    {
        BRANTLE_LOG("Broken 3D Hardware: ATI Mobility Radeon 7500C fails to manage texture memory correctly "
                    "causing display corruption.\n");
        return true;
    }
    return false;
}
} // namespace Brantle::Graphics
