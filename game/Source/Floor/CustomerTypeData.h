// The behaviour record of one customer type, read from a "Customers/Customer"
// element of the game settings. The customer factory owns one per type;
// customers read theirs through a pointer and never change it.
#pragma once

#include <vector>

namespace Quillbeck
{
// A span of seconds; Random draws uniformly between the two ends.
struct FloatRange
{
    float min = 0.0f;
    float max = 0.0f;

    float Random() const;
};

struct CustomerTypeData
{
    int type = 0;
    FloatRange patientTime;
    FloatRange impatientTime;
    float veryImpatientTime = 0.0f;
    float sweetPatientTimeMultiplier = 0.0f;
    float superSweetPatientTimeMultiplier = 0.0f;
    float requestPatientTimeMultiplier = 0.0f;
    float readyCartPatientTimeMultiplier = 0.0f;
    float fullCartPatientTimeMultiplier = 0.0f;
    FloatRange requestTime;
    float requestTimeFade = 0.0f;
    FloatRange requestGap;
    bool oneTimeRequestFlag = false;
    float approvalPerColorRequestFulfilled = 0.0f;
    float approvalPerObjectRequestFulfilled = 0.0f;
    int cartDollarIncreasePerColorRequestFulfilled = 0;
    int cartDollarIncreasePerObjectRequestFulfilled = 0;
    float objectRequestChance = 0.0f;
    bool fullCartRingupRequirement = false;
    bool sameColorRingupRequirement = false;
    bool uniqueFlag = false;
    int maxLevelAppearances = 0;
    // Indexed by the number of ads on the floor (0, 1, 2).
    std::vector<float> requestChance;
    // Some settings element named this type.
    bool defined = false;

    // The chance for this many ads; a count past the list takes its last entry
    // (an ad and a banner ad together count 3), none at all gives 0.
    float RequestChanceFor(int ads) const;
};
} // namespace Quillbeck
